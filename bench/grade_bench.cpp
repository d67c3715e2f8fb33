// Grading a class: 30 submissions of the shipped multiplication exercise (10 cases
// each) read from files and graded, on one thread and on two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "exercises/exercise_reader.h"
#include "exercises/grading.h"
#include "exercises/submissions.h"

namespace tobrin {
namespace {

// Of the 30 copies, those at i % 3 == 2 (2, 5, ... 29) are wrong, so 10 fail and 20 pass.
constexpr int kClassSize = 30;

// A class folder of copies of the sample solution and the wrong submission, two to
// one, so that the class has both kinds of work; made once, removed at exit.
struct Class {
  Class() {
    // The process id in the name keeps two benchmark processes from sharing one folder.
    folder = std::filesystem::temp_directory_path() /
             ("tobrin_grade_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string exercises = std::string(TOBRIN_BENCH_DATA_DIR) + "/exercises/";
    for (int i = 0; i < kClassSize; ++i) {
      const char* source = i % 3 == 2 ? "multiply/wrong.ram" : "multiply/solution.ram";
      std::filesystem::copy_file(exercises + source,
                                 folder / ("pupil" + std::to_string(i) + ".ram"));
    }
    // The exercise is read and prepared once, so iterations time grading alone; submissions are
    // found in the folder just filled.
    prepared = PrepareExercise(ReadExercise(exercises + "multiply.toml"), TOBRIN_BENCH_DATA_DIR);
    submissions = FindSubmissions(prepared.exercise, {folder.string()});
  }
  ~Class() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  PreparedExercise prepared;
  std::vector<Submission> submissions;
};

// A function-local static is built on first use, so only the first benchmark pays for copying
// files; its destructor removes the folder at exit.
const Class& TheClass() {
  static const Class the_class;
  return the_class;
}

void GradeClass(benchmark::State& bench, unsigned threads) {
  const Class& the_class = TheClass();
  // Any other class size or case count would make the figures measure different work.
  if (the_class.submissions.size() != kClassSize || the_class.prepared.exercise.cases.size() != 10) {
    bench.SkipWithError("the class or the exercise is not the one measured");
    return;
  }
  int passed = 0;
  for (auto _ : bench) {
    const std::vector<SubmissionResult> results =
        GradeSubmissions(the_class.prepared, the_class.submissions, threads);
    // Reset on each pass, so after the loop it holds the count of the last grading.
    passed = 0;
    for (const SubmissionResult& r : results) passed += r.passed() ? 1 : 0;
    benchmark::DoNotOptimize(passed);
  }
  // 30 * 2 / 3 = 20, the copies of the sample solution.
  if (passed != kClassSize * 2 / 3) bench.SkipWithError("the grades are not the expected ones");
}

void BM_GradeClassOneThread(benchmark::State& bench) { GradeClass(bench, 1); }
void BM_GradeClassTwoThreads(benchmark::State& bench) { GradeClass(bench, 2); }
// Real time is measured, because with two threads the time of the main thread alone would miss the
// work of the second.
BENCHMARK(BM_GradeClassOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradeClassTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tobrin::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  using tobrin::bench::PrintFigure;
  using Reporter = tobrin::bench::SummaryReporter;
  const auto* one = reporter.Find("BM_GradeClassOneThread");
  const auto* two = reporter.Find("BM_GradeClassTwoThreads");
  // A benchmark skipped with an error or filtered out is not found; then one line notes the
  // missing figure and the exit stays 0.
  if (one == nullptr || two == nullptr) {
    tobrin::bench::PrintMissing("grading 30 x 10");
    return 0;
  }
  const double one_ms = Reporter::Milliseconds(*one);
  const double two_ms = Reporter::Milliseconds(*two);
  PrintFigure("grading 30 x 10, 1 thread", one_ms, "ms", "<= 200 ms", one_ms <= 200);
  PrintFigure("grading 30 x 10, 2 threads", two_ms, "ms", "<= 200 ms", two_ms <= 200);
  // The speed-up is one_ms / two_ms, e.g. 120 ms and 80 ms give 1.5x; the aim is met only when two
  // threads are faster.
  PrintFigure("grading: speed-up of a second core", one_ms / two_ms, "x", "> 1", one_ms > two_ms);
  return 0;
}

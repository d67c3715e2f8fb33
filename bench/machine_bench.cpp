// Speed of the machine without a window: micro-operations per second through the
// macro step, and a RAM file written and read back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_summary.h"
#include "looping_machine.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

using bench::LoopingMachine;
using bench::kLoopInstructions;

// Micro-operations of one pass through the loop, counted by micro steps, so the figure
// follows the standard set rather than a number written here.
long MicroOpsPerPass() {
  MachineState state = LoopingMachine();
  long steps = 0;
  do {
    if (MicroStep(state).StopsRunning()) return 0;
    ++steps;
  } while (!(state.pc == 0 && state.MpcAddress() == 0) && steps < 1000);
  return steps;
}

void BM_MacroStepLoop(benchmark::State& bench) {
  const long ops_per_pass = MicroOpsPerPass();
  if (ops_per_pass == 0 || ops_per_pass >= 1000) {
    bench.SkipWithError("the loop program does not come back to 000");
    return;
  }
  MachineState state = LoopingMachine();
  bool stopped = false;
  for (auto _ : bench) {
    for (int i = 0; i < kLoopInstructions; ++i) stopped |= MacroStep(state).StopsRunning();
    benchmark::DoNotOptimize(state.acc_lo);
  }
  if (stopped || state.pc != 0 || state.MpcAddress() != 0) {
    bench.SkipWithError("the loop halted or lost its place");
    return;
  }
  bench.SetItemsProcessed(bench.iterations() * ops_per_pass);
  bench.counters["ops_per_pass"] = static_cast<double>(ops_per_pass);
}
BENCHMARK(BM_MacroStepLoop);

// The grader's path: the loop run by RunToHalt without hooks (no history, no observer,
// no breakpoints), which must cost no more than the bare macro steps above.
void BM_RunToHaltLoop(benchmark::State& bench) {
  const long ops_per_pass = MicroOpsPerPass();
  MachineState state = LoopingMachine();
  constexpr int kPasses = 256;
  bool stopped = false;
  for (auto _ : bench) {
    const RunRecord run = RunToHalt(state, kPasses * kLoopInstructions);
    stopped |= run.end != RunEnd::kStepLimit || run.steps != kPasses * kLoopInstructions;
    benchmark::DoNotOptimize(state.acc_lo);
  }
  if (stopped || state.pc != 0 || state.MpcAddress() != 0 || ops_per_pass == 0) {
    bench.SkipWithError("the loop halted or lost its place");
    return;
  }
  bench.SetItemsProcessed(bench.iterations() * kPasses * ops_per_pass);
}
BENCHMARK(BM_RunToHaltLoop);

// The same with every micro-operation recorded into a history of the default bound; the
// history fills and then drops its oldest chunks as the window's would in a long run.
void BM_MacroStepLoopWithHistory(benchmark::State& bench) {
  const long ops_per_pass = MicroOpsPerPass();
  MachineState state = LoopingMachine();
  History history(state, bench.range(0) * std::size_t{1024 * 1024});
  bool stopped = false;
  for (auto _ : bench) {
    for (int i = 0; i < kLoopInstructions; ++i) stopped |= MacroStep(state, history).StopsRunning();
    benchmark::DoNotOptimize(state.acc_lo);
  }
  if (stopped || state.pc != 0 || state.MpcAddress() != 0 || ops_per_pass == 0) {
    bench.SkipWithError("the loop halted or lost its place");
    return;
  }
  bench.SetItemsProcessed(bench.iterations() * ops_per_pass);
}
// The default bound of 256 MB, which the run keeps filling with fresh memory, and a
// bound of 8 MB, which the run reaches at once and then writes into memory freed by
// the chunks it drops.
BENCHMARK(BM_MacroStepLoopWithHistory)->Arg(256)->Arg(8);

constexpr std::int64_t kJumpHistoryOps = 1'000'000;

// A history of at least 10^6 micro-operations of the looping program.
const History& MillionOpHistory() {
  static MachineState state = LoopingMachine();
  static History history = [] {
    History h(state);
    while (h.EndPosition() < kJumpHistoryOps) MacroStep(state, h);
    return h;
  }();
  return history;
}

// Memory per recorded micro-operation: everything the history holds (checkpoints and
// the open chunk included) over the entries it holds.
void BM_HistoryMemoryPerMicroOp(benchmark::State& bench) {
  double bytes_per_op = 0;
  for (auto _ : bench) {
    const History& history = MillionOpHistory();
    bytes_per_op = static_cast<double>(history.MemoryBytes()) /
                   static_cast<double>(history.EndPosition() - history.FirstPosition());
  }
  bench.counters["bytes_per_op"] = bytes_per_op;
}
BENCHMARK(BM_HistoryMemoryPerMicroOp)->Iterations(1);

// A jump to the first, the middle and the last entry of 10^6, each from the end.
void BM_HistoryJump(benchmark::State& bench) {
  const History& recorded = MillionOpHistory();
  History history = recorded;
  const std::int64_t targets[] = {history.FirstPosition(),
                                  (history.FirstPosition() + history.EndPosition()) / 2,
                                  history.EndPosition()};
  const std::int64_t target = targets[bench.range(0)];
  MachineState state;
  bool jumped = true;
  for (auto _ : bench) {
    jumped = history.JumpTo(state, target) && jumped;
    benchmark::DoNotOptimize(state.acc_lo);
    bench.PauseTiming();
    jumped = history.JumpTo(state, bench.range(0) == 2 ? history.FirstPosition()
                                                       : history.EndPosition()) &&
             jumped;
    bench.ResumeTiming();
  }
  jumped = history.JumpTo(state, target) && jumped;
  if (!jumped || !(state == recorded.StateAt(target))) {
    bench.SkipWithError("the jump missed its state");
  }
}
BENCHMARK(BM_HistoryJump)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every cell holds a different non-zero word, so nothing is shorter than a real program.
MachineState FullRam() {
  MachineState state;
  for (int a = 0; a < kRamSize; ++a) state.SetRam(a, {1 + a % kMaxHi, (a * 37 + 1) % 1000});
  return state;
}

void RamRoundTrip(benchmark::State& bench, const std::filesystem::path& directory) {
  const std::string path =
      (directory / ("tobrin_bench_" + std::to_string(::getpid()) + ".ram")).string();
  const MachineState written = FullRam();
  MachineState read;
  for (auto _ : bench) {
    WriteRAMFile(written, path);
    TakeRam(read, ReadRAMFile(path));
    benchmark::DoNotOptimize(read.ram_lo.data());
  }
  std::filesystem::remove(path);
  if (read.ram_hi != written.ram_hi || read.ram_lo != written.ram_lo)
    bench.SkipWithError("the RAM read back differs from the RAM written");
}

// Where a user keeps files: the temporary directory stands for a disk. The file is
// written safely (fsync before the rename), so a disk costs more than memory does.
void BM_RamFileRoundTrip(benchmark::State& bench) {
  RamRoundTrip(bench, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_RamFileRoundTrip)->Unit(benchmark::kMicrosecond);

// The same in memory (tmpfs), which leaves the formatting and parsing alone.
void BM_RamFileRoundTripInMemory(benchmark::State& bench) {
  if (!std::filesystem::is_directory("/dev/shm")) {
    bench.SkipWithError("no /dev/shm");
    return;
  }
  RamRoundTrip(bench, "/dev/shm");
}
BENCHMARK(BM_RamFileRoundTripInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tobrin::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  using tobrin::bench::PrintFigure;
  using tobrin::bench::PrintMissing;
  using Reporter = tobrin::bench::SummaryReporter;
  if (const auto* run = reporter.Find("BM_MacroStepLoop")) {
    const double per_second = run->counters.at("items_per_second").value;
    PrintFigure("micro-operations per second", per_second / 1e6, "M/s", ">= 100 M/s",
                per_second >= 100e6);
  } else {
    PrintMissing("micro-operations per second");
  }
  if (const auto* run = reporter.Find("BM_RunToHaltLoop")) {
    const double per_second = run->counters.at("items_per_second").value;
    PrintFigure("micro-operations per second, run without hooks", per_second / 1e6, "M/s",
                ">= 100 M/s", per_second >= 100e6);
  } else {
    PrintMissing("micro-operations per second, run without hooks");
  }
  for (const char* name : {"BM_MacroStepLoopWithHistory/256", "BM_MacroStepLoopWithHistory/8"}) {
    const std::string what = std::string("micro-operations/s, history ") +
                             (std::string_view(name).ends_with("/8") ? "8 MB" : "256 MB");
    if (const auto* run = reporter.FindRun(name)) {
      const double per_second = run->counters.at("items_per_second").value;
      PrintFigure(what.c_str(), per_second / 1e6, "M/s", ">= 150 M/s", per_second >= 150e6);
    } else {
      PrintMissing(what.c_str());
    }
  }
  if (const auto* run = reporter.Find("BM_HistoryMemoryPerMicroOp")) {
    const double bytes = run->counters.at("bytes_per_op").value;
    PrintFigure("history bytes per micro-operation", bytes, "bytes", "<= 16 bytes", bytes <= 16);
  } else {
    PrintMissing("history bytes per micro-operation");
  }
  const char* jumps[] = {"history jump to first of 10^6", "history jump to middle of 10^6",
                         "history jump to last of 10^6"};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "BM_HistoryJump/" + std::to_string(i);
    const tobrin::bench::SummaryReporter::Run* found = nullptr;
    found = reporter.FindRun(name);
    if (found != nullptr) {
      const double ms = Reporter::Milliseconds(*found);
      PrintFigure(jumps[i], ms, "ms", "<= 20 ms", ms <= 20);
    } else {
      PrintMissing(jumps[i]);
    }
  }
  for (const char* name : {"BM_RamFileRoundTrip", "BM_RamFileRoundTripInMemory"}) {
    const std::string what = std::string("RAM file round trip, ") +
                             (std::string_view(name).ends_with("InMemory") ? "tmpfs" : "temp dir");
    if (const auto* run = reporter.Find(name)) {
      const double ms = Reporter::Milliseconds(*run);
      PrintFigure(what.c_str(), ms, "ms", "well under 1 ms", ms < 0.5);
    } else {
      PrintMissing(what.c_str());
    }
  }
  return 0;
}

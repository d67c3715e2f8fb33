// Speed of the machine without a window: micro-operations per second through the
// macro step, and a RAM file written and read back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_summary.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {


// The standard set with a counting loop that never halts:
//   000 LOAD 020, 001 INC, 002 STO 020, 003 JMP 000
// The counter sticks at 19999 after a while; the micro code run per pass stays the same.
constexpr int kLoopInstructions = 4;

MachineState LoopingMachine() {
  MachineState state;
  PrepareStartState(state);
  TakeMicroCodeSet(state, ReadMicroCodeSet(std::string(TOBRIN_BENCH_DATA_DIR) + "/standard.mpc",
                                           std::string(TOBRIN_BENCH_DATA_DIR) + "/standard.nam"));
  state.SetRam(0, {1, 20});
  state.SetRam(1, {7, 0});
  state.SetRam(2, {2, 20});
  state.SetRam(3, {5, 0});
  return state;
}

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

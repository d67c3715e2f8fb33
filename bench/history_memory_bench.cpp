// The history at its memory bound: how much the process grows while a run keeps filling
// a history of the default bound (256 MB) and the oldest chunks are dropped, against the
// bound. A process of its own, so that nothing else has used or freed memory before.
//
//   tobrin_history_memory_bench [bound in MB] [micro-operations in millions]

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_summary.h"
#include "looping_machine.h"
#include "files/micro_code_files.h"
#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

using bench::LoopingMachine;

long ResidentBytes() {
  long size_pages = 0;
  long resident_pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%ld %ld", &size_pages, &resident_pages) != 2) resident_pages = 0;
  std::fclose(statm);
  return resident_pages * 4096;
}

double Mb(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  using namespace tobrin;
  const std::size_t bound_mb = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
  const long long total_ops = (argc > 2 ? std::atoll(argv[2]) : 6000) * 1'000'000LL;
  const std::size_t bound = bound_mb * 1024 * 1024;

  MachineState state = LoopingMachine();
  const long before = ResidentBytes();
  const struct mallinfo2 heap_before = mallinfo2();
  long peak = before;
  long long ops = 0;
  {
    History history(state, bound);
    long long filled_at = -1;
    while (history.EndPosition() < total_ops) {
      for (int i = 0; i < 100000; ++i) MacroStep(state, history);
      peak = std::max(peak, ResidentBytes());
      if (filled_at < 0 && history.DroppedAny()) filled_at = history.EndPosition();
    }
    ops = history.EndPosition();
    const long at_end = ResidentBytes();
    const struct mallinfo2 heap = mallinfo2();
    std::printf("bound %zu MB, %lld micro-operations (bound reached after %lld)\n", bound_mb, ops,
                filled_at);
    std::printf("history's own count   %9.1f MB\n", Mb(history.MemoryBytes()));
    std::printf("heap in use           %9.1f MB\n", Mb(heap.uordblks - heap_before.uordblks));
    std::printf("heap free inside      %9.1f MB\n", Mb(heap.fordblks - heap_before.fordblks));
    std::printf("heap from the system  %9.1f MB (+ %0.1f MB mapped)\n",
                Mb(heap.arena - heap_before.arena), Mb(heap.hblkhd - heap_before.hblkhd));
    std::printf("resident growth       %9.1f MB at the end, %0.1f MB at most\n",
                Mb(at_end - before), Mb(peak - before));
    const double ratio = static_cast<double>(peak - before) / static_cast<double>(bound);
    bench::PrintFigure("history RSS growth / bound", ratio, "x", "<= 1.0 x bound + 8 MB",
                       peak - before <= static_cast<long>(bound) + 8 * 1024 * 1024);
    // A copy at the bound, as saving the timeline takes one: it shares the closed chunks.
    const auto start = std::chrono::steady_clock::now();
    const History copy = history;
    const double copy_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bench::PrintInfo("copy of a history at its bound", copy_ms, "ms");
    bench::PrintInfo("its growth of the resident memory",
                     Mb(static_cast<double>(ResidentBytes() - at_end)), "MB");
    bench::PrintInfo("history own count / bound",
                     static_cast<double>(history.MemoryBytes()) / static_cast<double>(bound), "x");
  }
  return 0;
}

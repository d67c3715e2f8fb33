// Micro-operations per second through the macro step, without Google Benchmark, so that
// the same driver builds natively and for WebAssembly and the two figures compare.
//   tobrin_micro_ops_driver DATA_DIR [SECONDS]   prints "<micro-operations per second>"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/micro_code_files.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tobrin_micro_ops_driver DATA_DIR [SECONDS]\n");
    return 2;
  }
  const std::string data = argv[1];
  const double seconds = argc > 2 ? std::atof(argv[2]) : 2.0;
  // The loop of machine_bench: 000 LOAD 020, 001 INC, 002 STO 020, 003 JMP 000.
  tobrin::MachineState state;
  tobrin::PrepareStartState(state);
  tobrin::TakeMicroCodeSet(state, tobrin::ReadMicroCodeSet(data + "/standard.mpc", data + "/standard.nam"));
  state.SetRam(0, {1, 20});
  state.SetRam(1, {7, 0});
  state.SetRam(2, {2, 20});
  state.SetRam(3, {5, 0});

  using Clock = std::chrono::steady_clock;
  long long micro_ops = 0;
  const Clock::time_point start = Clock::now();
  double elapsed = 0;
  do {
    for (int i = 0; i < 10000; ++i) {
      if (tobrin::MicroStep(state).StopsRunning()) {
        std::fprintf(stderr, "the loop stopped\n");
        return 1;
      }
    }
    micro_ops += 10000;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < seconds);
  std::printf("%.0f\n", static_cast<double>(micro_ops) / elapsed);
  return 0;
}

#pragma once

#include <string>

#include "files/micro_code_files.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"

namespace tobrin::bench {

// The standard set with a counting loop that never halts:
//   000 LOAD 020, 001 INC, 002 STO 020, 003 JMP 000
// The counter sticks at 19999 after a while; the micro code run per pass stays the same.
inline constexpr int kLoopInstructions = 4;

inline MachineState LoopingMachine() {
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

}  // namespace tobrin::bench

/*
 * Clears and resets parts of MachineState for New RAM, Reset and the start before a standard set
 * loads, and proposes a record slot.
 */
#include "machine/machine_state.h"

#include <algorithm>

namespace tobrin {

void ClearRam(MachineState& state) {
  state.ram_hi.fill(0);
  state.ram_lo.fill(0);
}

void ResetRegisters(MachineState& state) {
  state.instruction_mark = kNoMark;
  state.pc = 0;
  state.mpc_op = 0;
  state.mpc_mc = 0;
  state.ab = 0;
  state.db_hi = 0;
  state.db_lo = 0;
  state.ins_op = 0;
  state.ins_ad = 0;
  state.acc_hi = 0;
  state.acc_lo = 0;
  state.micro_steps = 0;
  state.instructions = 0;
}

// Registers, counts, rec_addr and last_macro are left as they are.
void PrepareStartState(MachineState& state, bool minzel_mode) {
  ClearRam(state);
  state.recording = false;
  state.instruction_mark = kNoMark;
  state.data_mark = 0;
  state.minzel_mode = minzel_mode;
}

// For example, last_macro 70 gives 80, 185 gives 190, and 0 gives 10.
int ProposedRecordAddress(const MachineState& state) {
  return std::clamp(state.last_macro + 10, 10, 190);
}

}  // namespace tobrin

#include "machine/machine_state.h"

#include <algorithm>

namespace tobrin {

void ClearRam(MachineState& state) {
  state.ram_hi.fill(0);
  state.ram_lo.fill(0);
}

void ResetRegisters(MachineState& state) {
  state.pc_row = 0;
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
}

void PrepareStartState(MachineState& state) {
  ClearRam(state);
  state.blink_done = true;
  state.recording = false;
  state.pc_row = 0;
  state.data_row = 0;
  state.manual_op = false;
  state.minzel_mode = false;
}

int ProposedRecordAddress(const MachineState& state) {
  return std::clamp(state.last_macro + 10, 10, 190);
}

}  // namespace tobrin

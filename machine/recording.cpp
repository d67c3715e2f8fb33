/*
 * Keeps macro recording in MachineState: StartRecording clears a block and names it, then
 * RecordClicked stores codes at rec_addr until no micro program memory address is left.
 */
#include "machine/recording.h"

namespace tobrin {

std::string StartRecording(MachineState& state, int address, std::string_view name) {
  state.recording = true;
  state.rec_addr = address;
  for (int a = address; a < address + kStepsPerOp; ++a) {
    // Cells that IsMpmAddress rejects are skipped.
    if (IsMpmAddress(a)) state.mpm[a] = 0;
  }
  // Only a..z: other letters, digits and signs are kept as typed.
  std::string stored(name);
  for (char& c : stored) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const int op = address / kStepsPerOp;
  // An address outside the named blocks changes no name, but the name is still returned.
  if (address >= 0 && op < kOpCount) state.op_names[op] = stored;
  return stored;
}

void StopRecording(MachineState& state) { state.recording = false; }

bool RecordClicked(MachineState& state, int code) {
  // Ends the recording without storing the code.
  if (!IsMpmAddress(state.rec_addr)) {
    state.recording = false;
    return false;
  }
  state.mpm[state.rec_addr] = code;
  ++state.rec_addr;
  return true;
}

}  // namespace tobrin

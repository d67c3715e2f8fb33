/*
 * Copies RAM, micro code and names between MachineState and the whole-value containers in both
 * directions, so a reader can fill a container first and hand it over at once.
 */
#include "machine/loaded_content.h"

namespace tobrin {

RamImage RamOf(const MachineState& state) {
  RamImage image;
  image.hi = state.ram_hi;
  image.lo = state.ram_lo;
  return image;
}

MicroCodeSet MicroCodeSetOf(const MachineState& state) { return {state.mpm, state.op_names}; }

void TakeRam(MachineState& state, const RamImage& image) {
  state.ram_hi = image.hi;
  state.ram_lo = image.lo;
}

// Only each block's first cell, 0, 10, …, 190, is checked, and the last nonzero one wins. For
// example, nonzero blocks at 0 and 70 give 70.
void TakeMicroCode(MachineState& state, const std::array<std::int32_t, kMpmSize>& mpm) {
  state.mpm = mpm;
  for (int a = 0; a < kMpmSize; a += kStepsPerOp) {
    if (mpm[a] != 0) state.last_macro = a;
  }
}

void TakeOpNames(MachineState& state, const std::array<std::string, kOpCount>& names) {
  state.op_names = names;
}

// The micro code is taken before the names; the two steps touch different fields.
void TakeMicroCodeSet(MachineState& state, const MicroCodeSet& set) {
  TakeMicroCode(state, set.mpm);
  TakeOpNames(state, set.names);
}

}  // namespace tobrin

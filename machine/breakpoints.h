#pragma once

#include <bitset>

#include "machine/machine_state.h"

// Breakpoints: RAM addresses at which running stops before the instruction there
// begins. The window toggles them on a RAM row; the runner takes them from --break.

namespace tobrin {

class Breakpoints {
 public:
  // Addresses outside 0..999 are ignored.
  void Toggle(int address) {
    if (IsRamAddress(address)) marked_.flip(static_cast<std::size_t>(address));
  }
  void Set(int address, bool on) {
    if (IsRamAddress(address)) marked_.set(static_cast<std::size_t>(address), on);
  }
  bool IsMarked(int address) const {
    return IsRamAddress(address) && marked_.test(static_cast<std::size_t>(address));
  }
  bool Empty() const { return marked_.none(); }
  void Clear() { marked_.reset(); }

  // True when the next macro step would begin the instruction at a marked address: the
  // control unit stands at 000, about to fetch from pc. A step that begins inside an
  // instruction (after micro steps) only finishes it, so it is not stopped.
  bool StopsBefore(const MachineState& state) const {
    return state.MpcAddress() == 0 && IsMarked(state.pc);
  }

 private:
  std::bitset<kRamSize> marked_;
};

}  // namespace tobrin

/*
 * Produces each grid cell's text from the state. RAM rows show the address, both parts, and the
 * name the high part selects; micro program rows show the address and the mnemonic.
 */
#include "machine/grid_texts.h"

#include "machine/micro_ops.h"
#include "machine/number_text.h"

namespace tobrin {
namespace {

std::string NameText(const MachineState& state, int op) {
  // A high part outside 0..kOpCount-1 names nothing and gives an empty text.
  return op >= 0 && op < kOpCount ? state.op_names[op] : std::string();
}

}  // namespace

std::string RamCellText(const MachineState& state, const Breakpoints* marked, int address,
                        int column) {
  if (!IsRamAddress(address)) return {};
  const int hi = state.ram_hi[address];
  const int lo = state.ram_lo[address];
  switch (column) {
    case 0:
      return ZeroPadded(address, 3) +
             (marked != nullptr && marked->IsMarked(address) ? "\u2022" : ":");
    case 1:
      return ZeroPadded(hi, 2);
    case 2:
      return ZeroPadded(lo, 3);
    case 3:
      return NameText(state, hi);
    case 4:
      // The operand is shown only beside a name, so data rows leave columns 3 and 4 blank.
      return NameText(state, hi).empty() ? std::string() : ZeroPadded(lo, 3);
    default:
      return {};
  }
}

std::string MpmCellText(const MachineState& state, int address, int column) {
  if (!IsMpmAddress(address)) return {};
  if (column == 0) {
    if (address == 0) return "000:fetch";
    std::string text = ZeroPadded(address, 3);
    // Each instruction's block starts at a multiple of kStepsPerOp, and address / kStepsPerOp
    // picks its name.
    if (address % kStepsPerOp == 0) text += ":" + NameText(state, address / kStepsPerOp);
    return text;
  }
  return std::string(OpMnemonic(state.mpm[address]));
}

}  // namespace tobrin

/*
 * Applies hand edits to a MachineState. Typed text goes through NumberFromText and is clamped into
 * the machine's ranges. RAM writes go through SetRam, and insert and delete shift the block of
 * cells that runs up to the first all-zero cell.
 */
#include "machine/editing.h"

#include <algorithm>

#include "machine/number_text.h"

namespace tobrin {
namespace {

// A cell with both parts zero ends the block that insert and delete move.
bool IsAllZero(const MachineState& s, int address) {
  return s.ram_hi[address] == 0 && s.ram_lo[address] == 0;
}

}  // namespace

void SetAddressBus(MachineState& state, std::string_view typed) {
  state.ab = std::clamp(NumberFromText(typed), 0, kMaxLo);
  state.data_mark = state.ab;
}

void SetDataBus(MachineState& state, std::string_view typed) {
  // FromValue splits hi * 1000 + lo, so 1042 becomes hi 1, lo 42.
  const CellValue v = CellValue::FromValue(std::clamp(NumberFromText(typed), 0, kMaxValue));
  state.db_hi = v.hi;
  state.db_lo = v.lo;
}

void WriteRamCell(MachineState& state, int address, std::string_view hi_typed,
                  std::string_view lo_typed) {
  if (!IsRamAddress(address)) return;
  int hi = NumberFromText(hi_typed);
  int lo = NumberFromText(lo_typed);
  // The order matters: a high part above 19 makes the largest word, a negative part
  // makes zero, and only then is the low part limited on its own.
  if (hi > kMaxHi) {
    hi = kMaxHi;
    lo = kMaxLo;
  }
  if (hi < 0 || lo < 0) {
    hi = 0;
    lo = 0;
  }
  if (lo > kMaxLo) lo = kMaxLo;
  state.SetRam(address, {hi, lo});
}

void InsertCell(MachineState& state, int address) {
  if (!IsRamAddress(address)) return;
  // With no all-zero cell ahead, the end is 999, and its old content is lost.
  int end = kRamSize - 1;
  for (int a = address; a < kRamSize; ++a) {
    if (IsAllZero(state, a)) {
      end = a;
      break;
    }
  }
  // Copying from the top down reads each cell before it is overwritten; insert at 10 with 13 all
  // zero copies 12 to 13, 11 to 12, 10 to 11.
  for (int a = end; a > address; --a) state.SetRam(a, state.Ram(a - 1));
  state.SetRam(address, {0, 0});
}

void DeleteCell(MachineState& state, int address) {
  if (!IsRamAddress(address)) return;
  int a = address;
  // Stops before the first all-zero cell or at 999, and that last cell is then cleared.
  while (a < kRamSize - 1 && !IsAllZero(state, a + 1)) {
    state.SetRam(a, state.Ram(a + 1));
    ++a;
  }
  state.SetRam(a, {0, 0});
}

void MarkInstruction(MachineState& state, int address) {
  // Anything that is not a RAM address becomes kNoMark.
  state.instruction_mark = IsRamAddress(address) ? address : kNoMark;
}

void SetMinzelMode(MachineState& state, bool minzel_mode) { state.minzel_mode = minzel_mode; }

}  // namespace tobrin

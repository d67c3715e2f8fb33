#pragma once

#include <string_view>

#include "machine/machine_state.h"

// Changes made by hand, outside program execution: the buses, single RAM cells, moving
// cells, the marked instruction and the mode. Typed texts are read with NumberFromText
// (machine/number_text.h) and clamped here, never rejected.

namespace tobrin {

// ab := the typed number kept in 0..999; the data mark follows it.
void SetAddressBus(MachineState& state, std::string_view typed);

// The data bus := the typed number (hi * 1000 + lo) kept in 0..19999.
void SetDataBus(MachineState& state, std::string_view typed);

// The RAM line editor's write: both parts typed, then, in this order, a high part above
// 19 makes 19 999, a negative part makes 00 000, a low part above 999 makes 999.
// Addresses outside 0..999 change nothing.
void WriteRamCell(MachineState& state, int address, std::string_view hi_typed,
                  std::string_view lo_typed);

// Insert: the cells from `address` up to the first all-zero cell (or 999) move one up,
// and the cell at `address` becomes 00 000. Delete: the cells behind `address` up to
// the first all-zero cell move one down over it. Addresses held in the moved cells are
// not adjusted; an address outside 0..999 changes nothing.
void InsertCell(MachineState& state, int address);
void DeleteCell(MachineState& state, int address);

// The cell pressed in the program view becomes the marked instruction; anything but an
// address (the heading) removes the mark, as Reset does.
void MarkInstruction(MachineState& state, int address);

void SetMinzelMode(MachineState& state, bool minzel_mode);

}  // namespace tobrin

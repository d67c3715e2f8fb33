#pragma once

#include <string>

#include "machine/breakpoints.h"
#include "machine/machine_state.h"

// What the grids show in each cell, for every front end that draws them (the window's
// panes and the web page): the texts only, in UTF-8; where a row lies and how it is
// coloured is the front end's.

namespace tobrin {

// The five texts of a RAM row, shared by the program view and the data view: address,
// high part, low part, the instruction's name and its operand (both empty when the high
// part names no instruction with a name). With `marked`, a row with a breakpoint shows a
// dot after its address in place of the colon. Empty outside 0..999 and columns 0..4.
std::string RamCellText(const MachineState& state, const Breakpoints* marked, int address,
                        int column);

// The two texts of a micro program row: the address (with the instruction's name at the
// start of each block, "fetch" at 000), and the micro-operation's mnemonic.
std::string MpmCellText(const MachineState& state, int address, int column);

}  // namespace tobrin

#pragma once

#include <optional>
#include <string>

#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "machine/message.h"

namespace tobrin {

// RAM file (".ram") and Minzel instructions file (".mit"): 1000 lines, each the number
// hi * 1000 + lo. The whole file is read before the cells are returned: a line that is
// not an integer, lies outside 0..19999 or is too long to be a number (more than
// kKeptLineBytes characters) throws FileError naming the file, the line and the text,
// and the caller has nothing to take. Lines after the 1000th are not read.
RamImage ReadRAMFile(const std::string& path);
std::string RAMFileText(const MachineState& state);
void WriteRAMFile(const MachineState& state, const std::string& path);

// Minzel machine program (".mma"): one line per cell from address 0, ";" lines are
// comments that still take an address. Comment lines and the cells after the last
// line keep their values from `before`. Never fails on content: a field that is not a
// number (or is negative) gives 0. Lines past cell 999 are not read. Throws FileError
// only when the file cannot be read or holds UTF-16 text.
RamImage ReadMinzelProgram(const RamImage& before, const std::string& path);
std::string MinzelProgramText(const MachineState& state);
void WriteMinzelProgram(const MachineState& state, const std::string& path);

// The highest address whose cell is not 00 000, plus one; 1 for an empty RAM.
int ProgramLength(const MachineState& state);

// Nothing when the program fits the Minzel machine, else the message that says why not.
std::optional<Message> MinzelProgramRefusal(const MachineState& state);

}  // namespace tobrin

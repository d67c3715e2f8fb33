#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "machine/loaded_content.h"
#include "machine/machine_state.h"

namespace tobrin {

// Reads the 200 micro-operation codes of a micro code file. Empty lines are skipped,
// text after the first number on a line is ignored, missing numbers read as 0, and
// nothing after the 200th number is read. A token that is not an integer (or is too
// long to be one) throws FileError naming the file, the line and the token.
std::array<std::int32_t, kMpmSize> ReadMicroCode(const std::string& path);

// Reads up to 20 names, one per line, kept exactly as written; missing lines give
// empty names and lines past the 20th are not read. A line longer than
// kKeptLineBytes keeps its beginning, cut between two characters.
std::array<std::string, kOpCount> ReadOpNames(const std::string& path);

// Reads both files of a pair, the micro code first; the set is returned only when both
// were read, so that a pair whose names cannot be read changes nothing.
MicroCodeSet ReadMicroCodeSet(const std::string& mpc_path, const std::string& nam_path);

std::string MicroCodeText(const MachineState& state);  // 200 lines, CR LF
std::string OpNamesText(const MachineState& state);    // 20 lines, CR LF
void WriteMicroCode(const MachineState& state, const std::string& path);
void WriteOpNames(const MachineState& state, const std::string& path);
// Writes both files of a pair; the old pair is replaced only when both are complete.
void WriteMicroCodePair(const MachineState& state, const std::string& mpc_path,
                        const std::string& nam_path);

// The two files of a micro code pair, built from the path chosen in a dialog: the
// base name is the part of the file name before the first ".mpc" (empty without one).
struct MicroCodePair {
  std::string base;
  std::string mpc_path;
  std::string nam_path;
};
MicroCodePair MicroCodePairPaths(const std::string& chosen_path);

// The standard sets may not be overwritten: "STANDARD" and "STANDARD_MINZEL" in any
// letter case.
bool IsProtectedMicroCodeName(std::string_view base);

}  // namespace tobrin

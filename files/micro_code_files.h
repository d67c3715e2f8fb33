#pragma once

#include <string>
#include <string_view>

#include "machine/machine_state.h"

namespace tobrin {

// Reads 200 micro-operation codes into mpm and updates last_macro. Empty lines are
// skipped, text after the first number on a line is ignored, missing numbers read as
// 0. A token that is not an integer stores 0 in its cell and throws FileError; the
// cells before it keep their new values, the ones after it their old ones.
void ReadMicroCode(MachineState& state, const std::string& path);

// Reads up to 20 names, one per line, kept exactly as written; lines past the 20th
// are ignored. All names are emptied first.
void ReadOpNames(MachineState& state, const std::string& path);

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

inline constexpr std::string_view kProtectedMessage = "Standard micro codes are protected.";

}  // namespace tobrin

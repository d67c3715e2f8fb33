#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/micro_code_files.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"

// Taking files into the machine, the same for every front end: what a path names, a
// program (whose kind chooses the mode), a micro code set, and the switch to the other
// mode. Each function reads every file it needs before it changes anything, so a file
// that fails (FileError) leaves the machine exactly as it was. The caller records the
// change (Session::Change with EntryKind::kLoad or kMode) and refreshes its views.

namespace tobrin {

// What a file holds, by its extension: a program exactly as written (".ram", ".mit",
// ".mma"; ".RAM" is none, as the dialogs' filters and the runner's help say), micro
// code in any letter case (".mpc", or ".nam" for the names beside it).
enum class FileKind { kRam, kMinzelInstructions, kMinzelProgram, kMicroCode, kUnknown };
FileKind FileKindOf(std::string_view path);

constexpr bool IsProgram(FileKind kind) {
  return kind == FileKind::kRam || kind == FileKind::kMinzelInstructions ||
         kind == FileKind::kMinzelProgram;
}
// The mode a program of this kind runs in: Tobrin for ".ram", Minzel for the others.
constexpr bool MinzelModeFor(FileKind kind) { return IsProgram(kind) && kind != FileKind::kRam; }

// Reads a program into a whole RAM: a Minzel machine program (".mma") over before, whose
// cells it does not name it keeps; any other file as a RAM file.
RamImage ReadProgram(const RamImage& before, const std::string& path);

// Takes the program at path into RAM. Its kind chooses the mode; when that is not the
// machine's mode, the standard set of the new mode (FindDataFile beside executable_dir)
// is read as well and replaces the micro code. A Minzel machine program keeps the cells it
// does not name (ReadMinzelProgram). Returns false, changing nothing, when path names no
// program.
bool LoadProgram(MachineState& state, const std::string& path, const std::string& executable_dir);

// Takes the micro code set that path names: NAME.mpc with NAME.nam beside it
// (MicroCodePairPaths; a path ending in ".nam" names the pair of its NAME.mpc). Returns
// the pair it read.
MicroCodePair LoadMicroCode(MachineState& state, const std::string& path);

// Switches the machine to the mode minzel_mode names: the program of the old mode would
// mean nothing in the new one, so RAM is emptied as New RAM does, and the standard set
// of the new mode replaces the micro code. Returns false, changing nothing, when the
// machine is in that mode already.
bool SwitchMode(MachineState& state, bool minzel_mode, const std::string& executable_dir);

// A file opened by name (Open Recent, the command line): a program or a micro code set,
// by FileKindOf. Returns the path to remember for it (the program's, or the pair's
// ".mpc"); nothing, changing nothing, when the file is neither.
std::optional<std::string> LoadFile(MachineState& state, const std::string& path,
                                    const std::string& executable_dir);

}  // namespace tobrin

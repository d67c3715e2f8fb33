/*
 * Turns a path into a change of the machine. FileKindOf sorts the path by its extension. LoadFile
 * then sends micro code to LoadMicroCode and programs to LoadProgram, which may switch mode and
 * micro code before taking the RAM image. SwitchMode changes mode on its own. Every read (program
 * image, standard set, micro code pair) happens before the first call that changes state.
 */
#include "files/loading.h"

#include <string>

#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"

namespace tobrin {
namespace {

// Lowers only ASCII capitals in text and never lowers end, so end must be given in lowercase, as
// both callers do. For example, "PROG.MPC" ends with ".mpc".
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  text.remove_prefix(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != end[i]) return false;
  }
  return true;
}

// The names file of a pair opened by itself stands for its micro code file, so that both
// name the same pair; every other path is read as the dialogs read it.
std::string MicroCodeFileFor(const std::string& path) {
  // "set.nam" becomes "set.mpc", so MicroCodePairPaths builds the same pair whichever of the two
  // files was opened.
  if (path.ends_with(".nam")) return path.substr(0, path.size() - 4) + ".mpc";
  return path;
}

}  // namespace

FileKind FileKindOf(std::string_view path) {
  // The name starts after the last '/', '\\' or ':', so a dot in a directory name is never taken
  // for the extension.
  const std::size_t last_separator = path.find_last_of("/\\:");
  const std::string_view name =
      last_separator == std::string_view::npos ? path : path.substr(last_separator + 1);
  if (EndsWithIgnoringCase(name, ".mpc") || EndsWithIgnoringCase(name, ".nam")) {
    return FileKind::kMicroCode;
  }
  // Only the last dot counts: "a.b.ram" has the extension ".ram". Program extensions are compared
  // exactly, so "PROG.RAM" gives kUnknown.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return FileKind::kUnknown;
  const std::string_view extension = name.substr(dot);
  if (extension == ".ram") return FileKind::kRam;
  if (extension == ".mit") return FileKind::kMinzelInstructions;
  if (extension == ".mma") return FileKind::kMinzelProgram;
  return FileKind::kUnknown;
}

RamImage ReadProgram(const RamImage& before, const std::string& path) {
  // Only a Minzel machine program is read over before, since it keeps the cells it does not name.
  // A RAM file fills the whole image itself.
  return FileKindOf(path) == FileKind::kMinzelProgram ? ReadMinzelProgram(before, path)
                                                      : ReadRAMFile(path);
}

bool LoadProgram(MachineState& state, const std::string& path, const std::string& executable_dir) {
  const FileKind kind = FileKindOf(path);
  if (!IsProgram(kind)) return false;
  const RamImage image = ReadProgram(RamOf(state), path);
  const bool minzel_mode = MinzelModeFor(kind);
  // Mode and micro code change only when the program's kind differs from the current mode. A
  // ".ram" loaded in Tobrin mode leaves the micro code as it was.
  if (minzel_mode != state.minzel_mode) {
    const MicroCodeSet standard = ReadStandardSet(minzel_mode, executable_dir);
    SetMinzelMode(state, minzel_mode);
    TakeMicroCodeSet(state, standard);
  }
  TakeRam(state, image);
  return true;
}

MicroCodePair LoadMicroCode(MachineState& state, const std::string& path) {
  const MicroCodePair pair = MicroCodePairPaths(MicroCodeFileFor(path));
  TakeMicroCodeSet(state, ReadMicroCodeSet(pair.mpc_path, pair.nam_path));
  return pair;
}

bool SwitchMode(MachineState& state, bool minzel_mode, const std::string& executable_dir) {
  if (minzel_mode == state.minzel_mode) return false;
  const MicroCodeSet standard = ReadStandardSet(minzel_mode, executable_dir);
  // RAM is cleared only after the standard set was read, so a failing read leaves the old program
  // in place.
  ClearRam(state);
  SetMinzelMode(state, minzel_mode);
  TakeMicroCodeSet(state, standard);
  return true;
}

std::optional<std::string> LoadFile(MachineState& state, const std::string& path,
                                    const std::string& executable_dir) {
  const FileKind kind = FileKindOf(path);
  // Micro code is tested first. It returns the pair's .mpc path even when the .nam was the file
  // opened.
  if (kind == FileKind::kMicroCode) return LoadMicroCode(state, path).mpc_path;
  // A path that is neither micro code nor a program makes LoadProgram return false, and the result
  // is nullopt.
  if (LoadProgram(state, path, executable_dir)) return path;
  return std::nullopt;
}

}  // namespace tobrin

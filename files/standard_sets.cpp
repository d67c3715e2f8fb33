/*
 * Chooses the micro code and name file names for a mode, finds each with FindDataFile, then reads
 * them as one set or loads that set into the state. FindDataFile returns the first candidate that
 * exists, in order, else the bare name.
 */
#include "files/standard_sets.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/micro_code_files.h"
#include "machine/loaded_content.h"

namespace tobrin {

StandardSetNames StandardSetFor(bool minzel_mode) {
  if (minzel_mode) return {"standard_minzel.mpc", "standard_minzel.nam"};
  return {"standard.mpc", "standard.nam"};
}

std::string FindDataFile(const std::string& bare_name, const std::string& executable_dir) {
  std::vector<std::string> candidates{bare_name};
  // Without a directory of the executable, "/name" would be looked for in the root.
  if (!executable_dir.empty()) {
    candidates.push_back(executable_dir + "/" + bare_name);
    candidates.push_back(executable_dir + "/../share/tobrin/" + bare_name);
  }
  candidates.push_back(std::string(TOBRIN_DATA_DIR) + "/" + bare_name);

  for (const std::string& candidate : candidates) {
    std::error_code unreadable;  // a place that cannot be looked at simply has no file
    // With the error_code overload, exists does not throw on a place it cannot examine; it returns
    // false, and the next candidate is tried.
    if (std::filesystem::exists(candidate, unreadable)) return candidate;
  }
  return bare_name;
}

MicroCodeSet ReadStandardSet(bool minzel_mode, const std::string& executable_dir) {
  const StandardSetNames names = StandardSetFor(minzel_mode);
  return ReadMicroCodeSet(FindDataFile(names.mpc, executable_dir),
                          FindDataFile(names.nam, executable_dir));
}

void LoadStandardSet(MachineState& state, const std::string& executable_dir) {
  // The mode is taken from the state itself, so the set loaded always matches the state's current
  // mode.
  TakeMicroCodeSet(state, ReadStandardSet(state.minzel_mode, executable_dir));
}

}  // namespace tobrin

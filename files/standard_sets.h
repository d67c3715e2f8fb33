#pragma once

#include <string>

#include "machine/loaded_content.h"
#include "machine/machine_state.h"

namespace tobrin {

struct StandardSetNames {
  const char* mpc;
  const char* nam;
};
StandardSetNames StandardSetFor(bool minzel_mode);

// Where a data file delivered with the program is found: by its bare name in the
// current directory first, then beside the executable, then in the data directory
// next to it (../share/tobrin) and the installed data directory. When none has it,
// the bare name is returned, so that the error names the file the user expects.
std::string FindDataFile(const std::string& bare_name, const std::string& executable_dir);

// Reads the standard set of a mode, micro code and names.
MicroCodeSet ReadStandardSet(bool minzel_mode, const std::string& executable_dir);

// Reads the standard set of the mode that minzel_mode names, micro code and names, and
// loads it only when both files were read.
void LoadStandardSet(MachineState& state, const std::string& executable_dir);

}  // namespace tobrin

#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_state.h"

namespace tobrin {

// Exit codes of tobrin-run; --help lists them for the user.
inline constexpr int kExitHalted = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitUsage = 2;  // also every file error
inline constexpr int kExitStepLimit = 3;
inline constexpr int kExitMicroCodeError = 4;

inline constexpr int kDefaultMaxSteps = 100000;

// A command line the runner cannot follow; the message says what is wrong with it.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ADDR=VALUE of --set and --expect: a RAM address 0..999 and a cell value 0..19999.
struct CellAssignment {
  int address = 0;
  int value = 0;
  friend bool operator==(const CellAssignment&, const CellAssignment&) = default;
};
// option names the option in the message of the UsageError thrown for a bad text.
CellAssignment ParseCellAssignment(std::string_view option, std::string_view text);

struct RunnerOptions {
  std::string program;
  std::string micro;  // empty: the standard set of the program's mode
  std::vector<CellAssignment> sets;
  std::vector<CellAssignment> expects;
  int max_steps = kDefaultMaxSteps;
  bool trace = false;
  bool json = false;
  bool help = false;
};
// Throws UsageError. With --help nothing else is required.
RunnerOptions ParseRunnerArgs(const std::vector<std::string>& args);

std::string RunnerHelpText();

// One line of --trace: the address the instruction was fetched from, the instruction
// with its name (padded to name_width) and the accumulator after it, e.g.
// "pc 003  05 010 JMP   acc 00 042".
std::string TraceLine(const MachineState& state, int instruction_address, int name_width);

// The directory of the running executable, from /proc/self/exe, else from argv0;
// empty when neither tells.
std::string ExecutableDir(const char* argv0);

// The whole of tobrin-run: args without the program's own name. The standard sets are
// looked for as FindDataFile does, with executable_dir as the executable's directory.
int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& executable_dir);
// The same, with the directory of the running executable.
int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tobrin

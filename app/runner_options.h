#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"
#include "machine/sequencer.h"

namespace tobrin {

// A command line the runner cannot follow; the message says what is wrong with it.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ADDR=VALUE of --set and --expect: a RAM address 0..999 and a cell value 0..19999.
// option names the option in the message of the UsageError thrown for a bad text.
CellAt ParseCellAssignment(std::string_view option, std::string_view text);

// What running one program needs: the command without a subcommand.
struct RunnerOptions {
  std::string program;
  std::string micro;  // empty: the standard set of the program's mode
  std::vector<CellAt> sets;
  std::vector<CellAt> expects;
  int max_steps = kDefaultMaxSteps;
  bool trace = false;
  bool json = false;
  std::vector<int> breaks;  // stop before the instruction at any of these addresses
  std::string trace_csv;    // empty: no worksheet trace
  bool minzel = false;      // --instructions: the Minzel standard set
};

// What "tobrin-run grade" needs: the exercise file, the submissions (files and
// folders) and where the reports go (empty: no such report).
struct GradeOptions {
  std::string exercise;
  std::vector<std::string> submissions;
  std::string csv;
  std::string json;
  std::string junit;
  unsigned jobs = 0;  // grading threads; 0: one for each core
};
inline constexpr unsigned kMaxJobs = 256;

// What the command line asks for: a run (the command when no other is named), a
// grading, the table of the micro code's instructions (--instructions, which takes
// --micro, --minzel and --json of the run's options), or the help.
enum class RunnerCommand { kRun, kGrade, kInstructions, kHelp };

struct RunnerCommandLine {
  RunnerCommand command = RunnerCommand::kRun;
  RunnerOptions run;
  GradeOptions grade;
};

// Fills line from args (without the program's own name) and throws UsageError at the
// first mistake. A first word "grade" makes the rest the grade command's (command is
// kGrade from then on, also when a mistake follows). What was read before the mistake
// stays in line, so that the error can still be reported as asked (--json) and name the
// program. With --help nothing else is required.
void ParseRunnerArgs(const std::vector<std::string>& args, RunnerCommandLine& line);

std::string RunnerHelpText();

// A report or trace FILE that means standard output: "-", as most tools take it, and
// the names the system gives standard output itself. Such a FILE is written there as a
// stream, and what would go to standard output otherwise goes to standard error.
bool NamesStandardOutput(std::string_view path);

}  // namespace tobrin

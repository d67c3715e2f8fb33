#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner_options.h"
#include "machine/machine_state.h"

namespace tobrin {

enum class Outcome { kHalted, kStepLimit, kError, kBreakpoint };

// Every way a run ends, and the word --json gives for each ("halted", "step-limit", ...);
// the help lists the words from here.
inline constexpr std::array kOutcomes = {Outcome::kHalted, Outcome::kStepLimit,
                                         Outcome::kBreakpoint, Outcome::kError};
std::string_view OutcomeName(Outcome outcome);

struct Expectation {
  CellAt cell;
  int got = 0;
  bool met() const { return cell.value == got; }
};

struct RunResult {
  Outcome outcome = Outcome::kError;
  int steps = 0;
  std::string error;  // in the language in use, a person's to read
  std::vector<Expectation> expectations;
};

// Loads the micro code set and the program that options name into state, whose
// minzel_mode the program's kind has set, then applies --set. Returns the path of the
// micro code file. Throws FileError.
std::string LoadMachine(MachineState& state, const RunnerOptions& options,
                        const std::string& executable_dir);

// Runs as the run timer would, one macro step at a time, until the program halts, the
// machine refuses to go on, options.max_steps is reached or the next instruction is at
// a --break address; with options.trace one TraceLine per step goes to trace, and with
// csv given one CSV row per micro-operation goes there.
RunResult Run(MachineState& state, const RunnerOptions& options, std::ostream& trace,
              std::ostream* csv = nullptr);

}  // namespace tobrin

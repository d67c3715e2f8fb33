/*
 * Fills a machine state with a micro code set, a program and the --set cells, then runs it to a
 * halt, a refusal, the step limit or a breakpoint, and turns the record of the run into a
 * RunResult. LoadMachine must come first, since Run reads the loaded set for the width of the
 * trace names. During the run, hooks carry the breakpoints, an optional CSV observer and a trace
 * line per step. Expectations are read from RAM only when the run halted.
 */
#include "app/runner_run.h"

#include <ostream>

#include "app/runner_report.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "machine/trace_csv.h"
#include "translations/translator.h"

#include <optional>

namespace tobrin {

// The empty string is reached only by a value outside the four enumerators.
std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kHalted:
      return "halted";
    case Outcome::kStepLimit:
      return "step-limit";
    case Outcome::kError:
      return "error";
    case Outcome::kBreakpoint:
      return "breakpoint";
  }
  return "";
}

// Micro code first, then the program, as the window has its set loaded before a
// program is opened; the program's kind has already chosen the mode.
std::string LoadMachine(MachineState& state, const RunnerOptions& options,
                        const std::string& executable_dir) {
  std::string micro_path;
  // Without --micro the standard set of the program's mode is loaded, and its path is looked up
  // beside the executable.
  if (options.micro.empty()) {
    micro_path = FindDataFile(StandardSetFor(state.minzel_mode).mpc, executable_dir);
    LoadStandardSet(state, executable_dir);
  } else {
    micro_path = LoadMicroCode(state, options.micro).mpc_path;
  }
  // The mode is the program's already, so this reads the program alone.
  LoadProgram(state, options.program, executable_dir);
  // The --set cells come after the program, so they overwrite what the program put there.
  for (const CellAt& set : options.sets) {
    state.SetRam(set.address, CellValue::FromValue(set.value));
  }
  return micro_path;
}

RunResult Run(MachineState& state, const RunnerOptions& options, std::ostream& trace,
              std::ostream* csv) {
  const int name_width = LongestName(state);
  // The writer lives in this frame and the hooks point into it, so it must outlive RunToHalt.
  std::optional<TraceCsvWriter> csv_writer;
  if (csv != nullptr) csv_writer.emplace(*csv);
  Breakpoints breakpoints;
  for (int address : options.breaks) breakpoints.Set(address, true);
  RunHooks hooks;
  hooks.breakpoints = &breakpoints;
  if (csv_writer) hooks.observer = &*csv_writer;
  // The lambda captures by reference; a line is written only with --trace.
  hooks.after_step = [&](const MachineState& after, int instruction_address) {
    if (options.trace) trace << TraceLine(after, instruction_address, name_width) << "\n";
  };
  const RunRecord run = RunToHalt(state, options.max_steps, hooks);
  RunResult result;
  // A breakpoint is noted first: the switch keeps it for kStepLimit, while kHalted and kRefused
  // replace it.
  if (run.at_breakpoint) result.outcome = Outcome::kBreakpoint;
  result.steps = run.steps;
  // A message with an id is translated into the language in use; otherwise the record's own text
  // is taken as it is.
  result.error = run.error_id ? TranslatedText(*run.error_id) : run.error;
  switch (run.end) {
    case RunEnd::kHalted:
      result.outcome = Outcome::kHalted;
      break;
    case RunEnd::kStepLimit:
      if (!run.at_breakpoint) result.outcome = Outcome::kStepLimit;
      break;
    case RunEnd::kRefused:
      result.outcome = Outcome::kError;
      break;
  }
  // After any other outcome the expectations stay empty, since the RAM would be that of an
  // unfinished run.
  if (result.outcome == Outcome::kHalted) {
    for (const CellAt& expect : options.expects) {
      result.expectations.push_back({expect, state.Ram(expect.address).Value()});
    }
  }
  return result;
}

}  // namespace tobrin

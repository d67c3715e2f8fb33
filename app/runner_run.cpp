#include "app/runner_run.h"

#include <ostream>

#include "app/runner_report.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {

void HeadlessView::ShowNotice(const std::string& text) {
  if (text == kHaltMessage) {
    halted_ = true;
  } else {
    errors_.push_back(text);
  }
}

// Micro code first, then the program, as the window has its set loaded before a
// program is opened; the program's kind has already chosen the mode.
std::string LoadMachine(MachineState& state, const RunnerOptions& options,
                        const std::string& executable_dir) {
  std::string micro_path;
  if (options.micro.empty()) {
    micro_path = FindDataFile(StandardSetFor(state.minzel_mode).mpc, executable_dir);
    LoadStandardSet(state, executable_dir);
  } else {
    const MicroCodePair pair = MicroCodePairPaths(options.micro);
    micro_path = pair.mpc_path;
    ReadMicroCode(state, pair.mpc_path);
    ReadOpNames(state, pair.nam_path);
  }
  if (ProgramKindOf(options.program) == ProgramKind::kMinzelProgram) {
    ReadMinzelProgram(state, options.program);
  } else {
    ReadRAMFile(state, options.program);
  }
  for (const CellAssignment& set : options.sets) {
    state.SetRam(set.address, CellValue::FromValue(set.value));
  }
  return micro_path;
}

RunResult Run(MachineState& state, const RunnerOptions& options, std::ostream& trace) {
  HeadlessView view;
  RunResult result;
  const int name_width = LongestName(state);
  MacroRun(view);
  while (view.running && result.steps < options.max_steps) {
    const int instruction_address = state.pc;
    MacroStep(state, view);
    ++result.steps;
    if (options.trace) trace << TraceLine(state, instruction_address, name_width) << "\n";
  }

  if (!view.errors().empty()) {
    result.outcome = Outcome::kError;
    result.error = view.errors().front();
  } else if (view.halted()) {
    result.outcome = Outcome::kHalted;
  } else if (view.running) {
    result.outcome = Outcome::kStepLimit;
  } else {
    // Only "stopp" and the sequencer's own refusals stop the run timer, and each of
    // them leaves a notice; this keeps a silent stop from passing for a halt.
    result.outcome = Outcome::kError;
    result.error = "Running stopped without the halt message.";
  }
  if (result.outcome == Outcome::kHalted) {
    for (const CellAssignment& expect : options.expects) {
      result.expectations.push_back({expect, state.Ram(expect.address).Value()});
    }
  }
  return result;
}

}  // namespace tobrin

#include "app/runner_run.h"

#include <ostream>

#include "app/runner_report.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/loaded_content.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {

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
    TakeMicroCodeSet(state, ReadMicroCodeSet(pair.mpc_path, pair.nam_path));
  }
  if (ProgramKindOf(options.program) == ProgramKind::kMinzelProgram) {
    TakeRam(state, ReadMinzelProgram(RamOf(state), options.program));
  } else {
    TakeRam(state, ReadRAMFile(options.program));
  }
  for (const CellAssignment& set : options.sets) {
    state.SetRam(set.address, CellValue::FromValue(set.value));
  }
  return micro_path;
}

// As the run timer of the window: one macro step after the other until one stops
// running. A step that failed is an error even when it halted first.
RunResult Run(MachineState& state, const RunnerOptions& options, std::ostream& trace) {
  RunResult result;
  result.outcome = Outcome::kStepLimit;
  const int name_width = LongestName(state);
  while (result.steps < options.max_steps) {
    const int instruction_address = state.pc;
    const StepOutcome step = MacroStep(state);
    ++result.steps;
    if (options.trace) trace << TraceLine(state, instruction_address, name_width) << "\n";
    if (step.Failed()) {
      result.outcome = Outcome::kError;
      result.error = MessageFor(step.end);
      break;
    }
    if (step.halted) {
      result.outcome = Outcome::kHalted;
      break;
    }
  }
  if (result.outcome == Outcome::kHalted) {
    for (const CellAssignment& expect : options.expects) {
      result.expectations.push_back({expect, state.Ram(expect.address).Value()});
    }
  }
  return result;
}

}  // namespace tobrin

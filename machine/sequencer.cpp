#include "machine/sequencer.h"

#include <algorithm>

#include "machine/micro_ops.h"
#include "machine/recording.h"

namespace tobrin {
namespace {

// "ins->mc" and "mc:=0" place the counter themselves; everything else moves it on.
void AdvanceAfter(MachineState& s, int code) {
  if (code != MPC_FIN && code != MPC_RST) ++s.mpc_mc;
}

// Ends a step whose micro code went wrong: the counter goes back to the fetch cycle,
// so every later read stays inside the table and the next step starts afresh.
StepOutcome Failed(MachineState& s, StepOutcome outcome, StepEnd end) {
  s.mpc_op = 0;
  s.mpc_mc = 0;
  outcome.end = end;
  return outcome;
}

}  // namespace

std::string_view MessageFor(StepEnd end) {
  switch (end) {
    case StepEnd::kCompleted:
      return {};
    case StepEnd::kRanPastEnd:
      return kRanPastEndMessage;
    case StepEnd::kNeverReturned:
      return kNoReturnMessage;
  }
  return {};
}

std::vector<std::string_view> NoticesFor(StepOutcome outcome) {
  std::vector<std::string_view> notices;
  if (outcome.halted) notices.push_back(kHaltMessage);
  if (outcome.Failed()) notices.push_back(MessageFor(outcome.end));
  return notices;
}

std::vector<std::string_view> NoticesFor(ClickOutcome outcome) {
  std::vector<std::string_view> notices;
  if (outcome.halted) notices.push_back(kHaltMessage);
  if (outcome.recording_ended) notices.push_back(kRecordingFullMessage);
  return notices;
}

std::string_view ShapeFor(int code, bool control_unit_hidden) {
  if (code == STOPP) return control_unit_hidden ? "sh_stopp_panel" : "sh_stopp";
  return IsMicroOp(code) ? kMicroOps[code].shape : std::string_view{};
}

std::string_view ShapeForMicroStep(const MachineState& state, bool control_unit_hidden) {
  if (!IsMpmAddress(state.MpcAddress())) return {};
  return ShapeFor(state.mpm[state.MpcAddress()], control_unit_hidden);
}

int RunInterval(int position) { return 1000 / std::clamp(position, 1, 5); }

StepOutcome MicroStep(MachineState& state) {
  StepOutcome outcome;
  if (!IsMpmAddress(state.MpcAddress())) return Failed(state, outcome, StepEnd::kRanPastEnd);
  const int code = state.mpm[state.MpcAddress()];
  ApplyMicroOp(state, code);
  AdvanceAfter(state, code);
  outcome.halted = code == STOPP;
  if (!IsMpmAddress(state.MpcAddress())) return Failed(state, outcome, StepEnd::kRanPastEnd);
  return outcome;
}

StepOutcome MacroStep(MachineState& state) {
  StepOutcome outcome;
  int executed = 0;
  do {
    if (!IsMpmAddress(state.MpcAddress())) return Failed(state, outcome, StepEnd::kRanPastEnd);
    const int code = state.mpm[state.MpcAddress()];
    // However often the micro code comes round to a "stopp", the step halts once.
    if (code == STOPP) outcome.halted = true;
    ApplyMicroOp(state, code);
    AdvanceAfter(state, code);
    if (++executed >= kMaxMicroOpsPerMacroStep && state.MpcAddress() != 0) {
      if (!IsMpmAddress(state.MpcAddress())) return Failed(state, outcome, StepEnd::kRanPastEnd);
      return Failed(state, outcome, StepEnd::kNeverReturned);
    }
  } while (state.MpcAddress() != 0);

  state.instruction_mark = state.pc;
  return outcome;
}

ClickOutcome ExecuteManual(MachineState& state, int code) {
  ApplyMicroOp(state, code, OpSource::kClicked);
  ClickOutcome outcome;
  outcome.halted = code == STOPP;
  if (state.recording) outcome.recording_ended = !RecordClicked(state, code);
  return outcome;
}

RunRecord RunToHalt(MachineState& state, int max_steps,
                    const std::function<void(const MachineState&, int)>& after_step) {
  RunRecord record;
  record.end = RunEnd::kStepLimit;
  while (record.steps < max_steps) {
    const int instruction_address = state.pc;
    const StepOutcome step = MacroStep(state);
    ++record.steps;
    if (after_step) after_step(state, instruction_address);
    if (step.Failed()) {
      record.end = RunEnd::kRefused;
      record.error = std::string(MessageFor(step.end));
      break;
    }
    if (step.halted) {
      record.end = RunEnd::kHalted;
      break;
    }
  }
  return record;
}

}  // namespace tobrin

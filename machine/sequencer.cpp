#include "machine/sequencer.h"

#include <algorithm>

#include "machine/history.h"
#include "machine/history_recorder.h"
#include "machine/micro_ops.h"
#include "machine/recording.h"
#include "machine/running_texts.h"

namespace tobrin {
namespace {

void AdvanceAfter(MachineState& s, int code) {
  AdvanceMicroCounter(s, code);
  CountSequencerMicroOp(s);
}

// Steps are written once for every recorder: NoRecorder compiles to nothing, so the
// calls without a history run as fast as before. HistoryRecorder (history_recorder.h)
// writes them into a history.
struct NoRecorder {
  void BeginAction(const MachineState&) {}
  void RecordMicroOp(const MachineState&, int) {}
  void MarkMacroStepEnd() {}
  void MarkFailedAfter() {}
  void RecordFailedStep(const MachineState&) {}
};

// Shows each micro-operation to an observer, and hands the step to the recorder beside
// it, so that a step is stored the same whether someone watched it or not.
template <class Recorder>
struct ObserverRecorder {
  MicroOpObserver& observer;
  Recorder& recorder;
  int instruction_address = 0;
  int mpc_address = 0;
  void BeginAction(const MachineState& s) { recorder.BeginAction(s); }
  void RecordMicroOp(const MachineState& s, int code) {
    if (s.MpcAddress() == 0) instruction_address = s.pc;
    mpc_address = s.MpcAddress();
    recorder.RecordMicroOp(s, code);
  }
  void AfterMicroOp(const MachineState& s, int code) {
    observer.AfterMicroOp(s, code, instruction_address, mpc_address);
  }
  void MarkMacroStepEnd() { recorder.MarkMacroStepEnd(); }
  void MarkFailedAfter() { recorder.MarkFailedAfter(); }
  void RecordFailedStep(const MachineState& s) { recorder.RecordFailedStep(s); }
};

// Ends a step whose micro code went wrong: the counter goes back to the fetch cycle,
// so every later read stays inside the table and the next step starts afresh. after_op
// tells whether a micro-operation of this step ran just before (its entry carries the
// reset) or none did (the reset is an entry of its own).
template <class Recorder>
StepOutcome Failed(MachineState& s, StepOutcome outcome, StepEnd end, Recorder& recorder,
                   bool after_op) {
  if (after_op) {
    recorder.MarkFailedAfter();
  } else {
    recorder.RecordFailedStep(s);
  }
  s.mpc_op = 0;
  s.mpc_mc = 0;
  outcome.end = end;
  return outcome;
}

template <class Recorder>
void AfterOp(Recorder& recorder, const MachineState& s, int code) {
  if constexpr (requires { recorder.AfterMicroOp(s, code); }) {
    recorder.AfterMicroOp(s, code);
  }
}

template <class Recorder>
StepOutcome MicroStepWith(MachineState& state, Recorder& recorder) {
  recorder.BeginAction(state);
  StepOutcome outcome;
  if (!IsMpmAddress(state.MpcAddress())) {
    return Failed(state, outcome, StepEnd::kRanPastEnd, recorder, false);
  }
  const int code = state.mpm[state.MpcAddress()];
  recorder.RecordMicroOp(state, code);
  ApplyMicroOp(state, code);
  AdvanceAfter(state, code);
  outcome.halted = code == STOPP;
  if (!IsMpmAddress(state.MpcAddress())) {
    return Failed(state, outcome, StepEnd::kRanPastEnd, recorder, true);
  }
  return outcome;
}

// Inlined into each caller, so that the recorder lives in registers there.
template <class Recorder>
[[gnu::always_inline]] inline StepOutcome MacroStepWith(MachineState& state, Recorder& recorder) {
  recorder.BeginAction(state);
  StepOutcome outcome;
  int executed = 0;
  do {
    if (!IsMpmAddress(state.MpcAddress())) {
      return Failed(state, outcome, StepEnd::kRanPastEnd, recorder, executed > 0);
    }
    const int code = state.mpm[state.MpcAddress()];
    // However often the micro code comes round to a "stopp", the step halts once.
    if (code == STOPP) outcome.halted = true;
    recorder.RecordMicroOp(state, code);
    ApplyMicroOp(state, code);
    AdvanceAfter(state, code);
    if (++executed >= kMaxMicroOpsPerMacroStep && state.MpcAddress() != 0) {
      AfterOp(recorder, state, code);
      if (!IsMpmAddress(state.MpcAddress())) {
        return Failed(state, outcome, StepEnd::kRanPastEnd, recorder, true);
      }
      return Failed(state, outcome, StepEnd::kNeverReturned, recorder, true);
    }
    if (state.MpcAddress() == 0) {
      state.instruction_mark = state.pc;
      recorder.MarkMacroStepEnd();
    }
    AfterOp(recorder, state, code);
  } while (state.MpcAddress() != 0);
  return outcome;
}

}  // namespace

std::optional<Message> FailureOf(StepEnd end) {
  switch (end) {
    case StepEnd::kCompleted:
      return std::nullopt;
    case StepEnd::kRanPastEnd:
      return MakeMessage<kRanPastEnd>();
    case StepEnd::kNeverReturned:
      return MakeMessage<kNeverReturned>();
  }
  return std::nullopt;
}

std::vector<Message> NoticesFor(StepOutcome outcome) {
  std::vector<Message> notices;
  if (outcome.halted) notices.push_back(MakeMessage<kHalted>());
  if (std::optional<Message> failure = FailureOf(outcome.end)) {
    notices.push_back(std::move(*failure));
  }
  return notices;
}

std::vector<Message> NoticesFor(ClickOutcome outcome) {
  std::vector<Message> notices;
  if (outcome.halted) notices.push_back(MakeMessage<kHalted>());
  if (outcome.recording_ended) notices.push_back(MakeMessage<kRecordingFull>());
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

void AdvanceMicroCounter(MachineState& s, int code) {
  if (code != MPC_FIN && code != MPC_RST) ++s.mpc_mc;
}

StepOutcome MicroStep(MachineState& state) {
  NoRecorder none;
  return MicroStepWith(state, none);
}

StepOutcome MacroStep(MachineState& state) {
  NoRecorder none;
  return MacroStepWith(state, none);
}

StepOutcome MicroStep(MachineState& state, History& history) {
  HistoryRecorder recorder(history);
  return MicroStepWith(state, recorder);
}

StepOutcome MacroStep(MachineState& state, History& history) {
  HistoryRecorder recorder(history);
  return MacroStepWith(state, recorder);
}

StepOutcome MacroStep(MachineState& state, MicroOpObserver& observer, History* history) {
  if (history == nullptr) {
    NoRecorder none;
    ObserverRecorder<NoRecorder> recorder{observer, none};
    return MacroStepWith(state, recorder);
  }
  HistoryRecorder into_history(*history);
  ObserverRecorder<HistoryRecorder> recorder{observer, into_history};
  return MacroStepWith(state, recorder);
}

ClickOutcome ExecuteManual(MachineState& state, int code) {
  ApplyMicroOp(state, code, OpSource::kClicked);
  ++state.micro_steps;
  ClickOutcome outcome;
  outcome.halted = code == STOPP;
  if (state.recording) outcome.recording_ended = !RecordClicked(state, code);
  return outcome;
}

ClickOutcome ExecuteManual(MachineState& state, int code, History& history) {
  if (state.recording) {
    // Recording changes the micro program as well: one entry with the whole change.
    const MachineState before = state;
    const ClickOutcome outcome = ExecuteManual(state, code);
    history.RecordChange(before, state, EntryKind::kRecording, code);
    return outcome;
  }
  HistoryRecorder(history).RecordClick(state, code);
  return ExecuteManual(state, code);
}

RunRecord RunToHalt(MachineState& state, int max_steps,
                    const std::function<void(const MachineState&, int)>& after_step) {
  RunHooks hooks;
  hooks.after_step = after_step;
  return RunToHalt(state, max_steps, hooks);
}

namespace {

// The loop of RunToHalt for one way of stepping, so that the choice between recording
// and not recording is made once per run rather than once per step.
template <class Step>
RunRecord RunTicks(MachineState& state, int max_steps, const RunHooks& hooks, Step&& step) {
  RunRecord record;
  record.end = RunEnd::kStepLimit;
  const auto& after_step = hooks.after_step;
  while (record.steps < max_steps) {
    const int instruction_address = state.pc;
    const TickOutcome tick = RunTick(state, hooks.breakpoints, record.steps == 0, step);
    if (tick.at_breakpoint) {
      record.at_breakpoint = true;
      break;
    }
    ++record.steps;
    if (after_step) after_step(state, instruction_address);
    if (tick.step->Failed()) {
      record.end = RunEnd::kRefused;
      record.error = FailureOf(tick.step->end);
      break;
    }
    if (tick.step->halted) {
      record.end = RunEnd::kHalted;
      break;
    }
  }
  return record;
}

}  // namespace

RunRecord RunToHalt(MachineState& state, int max_steps, const RunHooks& hooks) {
  if (hooks.observer != nullptr) {
    return RunTicks(state, max_steps, hooks, [&](MachineState& s) {
      return MacroStep(s, *hooks.observer, hooks.history);
    });
  }
  if (hooks.history != nullptr) {
    return RunTicks(state, max_steps, hooks,
                    [&](MachineState& s) { return MacroStep(s, *hooks.history); });
  }
  return RunTicks(state, max_steps, hooks, [](MachineState& s) { return MacroStep(s); });
}

}  // namespace tobrin

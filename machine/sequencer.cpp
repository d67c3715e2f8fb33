#include "machine/sequencer.h"

#include <algorithm>

#include "machine/history.h"
#include "machine/micro_ops.h"
#include "machine/recording.h"
#include "machine/running_texts.h"

namespace tobrin {
namespace {

void AdvanceAfter(MachineState& s, int code) { AdvanceMicroCounter(s, code); }

// Steps are written once for every recorder: NoRecorder compiles to nothing, so the
// calls without a history run as fast as before.
struct NoRecorder {
  void BeginAction(const MachineState&) {}
  void RecordMicroOp(const MachineState&, int, bool) {}
  void AfterMicroOp(const MachineState&, int, int, int) {}
  void MarkMacroStepEnd() {}
  void MarkFailedAfter() {}
  void RecordFailedStep(const MachineState&) {}
};

// Counts the micro-operations of a step in a register and hands them to the history as
// one run when the step ends: nothing is stored between two micro-operations. The
// sequencer never clicks, and a run needs no codes: replay reads them from the micro
// program.
struct HistoryRecorder : NoRecorder {
  History& history;
  std::int64_t count = 0;
  std::int64_t room = 0;
  std::uint8_t flags = 0;
  explicit HistoryRecorder(History& h) : history(h) {}
  ~HistoryRecorder() { Flush(); }
  void Flush() {
    if (count > 0) history.AppendRun(count, flags);
    count = 0;
    flags = 0;
  }
  void BeginAction(const MachineState& s) {
    history.BeginAction(s);
    room = history.RoomForRun();
  }
  void RecordMicroOp(const MachineState& s, int, bool) {
    if (room == 0) {
      // The chunk is full: it ends inside the step, and the next one starts here.
      Flush();
      history.StartChunk(s);
      room = history.RoomForRun();
    }
    ++count;
    --room;
  }
  void MarkMacroStepEnd() { flags |= History::kRunEndBit; }
  void MarkFailedAfter() { flags |= History::kRunFailed; }
  void RecordFailedStep(const MachineState& s) {
    Flush();
    history.RecordFailedStep(s);
    room = history.RoomForRun();
  }
};

struct ObserverRecorder {
  MicroOpObserver& observer;
  History* history;
  int instruction_address = 0;
  void BeginAction(const MachineState& s) {
    if (history) history->BeginAction(s);
  }
  void RecordMicroOp(const MachineState& s, int code, bool clicked) {
    if (s.MpcAddress() == 0) instruction_address = s.pc;
    mpc_address = s.MpcAddress();
    if (history) history->RecordMicroOp(s, code, clicked);
  }
  void AfterMicroOp(const MachineState& s, int code) {
    observer.AfterMicroOp(s, code, instruction_address, mpc_address);
  }
  void MarkMacroStepEnd() {
    if (history) history->MarkMacroStepEnd();
  }
  void MarkFailedAfter() {
    if (history) history->MarkFailedAfter();
  }
  void RecordFailedStep(const MachineState& s) {
    if (history) history->RecordFailedStep(s);
  }
  int mpc_address = 0;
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
  recorder.RecordMicroOp(state, code, false);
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
    recorder.RecordMicroOp(state, code, false);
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
  ObserverRecorder recorder{observer, history};
  return MacroStepWith(state, recorder);
}

ClickOutcome ExecuteManual(MachineState& state, int code) {
  ApplyMicroOp(state, code, OpSource::kClicked);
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
  history.BeginAction(state);
  history.RecordMicroOp(state, code, true);
  return ExecuteManual(state, code);
}

RunRecord RunToHalt(MachineState& state, int max_steps,
                    const std::function<void(const MachineState&, int)>& after_step) {
  RunHooks hooks;
  hooks.after_step = after_step;
  return RunToHalt(state, max_steps, hooks);
}

RunRecord RunToHalt(MachineState& state, int max_steps, const RunHooks& hooks) {
  RunRecord record;
  record.end = RunEnd::kStepLimit;
  const auto& after_step = hooks.after_step;
  while (record.steps < max_steps) {
    if (hooks.breakpoints != nullptr && record.steps > 0 &&
        hooks.breakpoints->StopsBefore(state)) {
      record.at_breakpoint = true;
      break;
    }
    const int instruction_address = state.pc;
    const StepOutcome step = hooks.observer != nullptr
                                 ? MacroStep(state, *hooks.observer, hooks.history)
                             : hooks.history != nullptr ? MacroStep(state, *hooks.history)
                                                        : MacroStep(state);
    ++record.steps;
    if (after_step) after_step(state, instruction_address);
    if (step.Failed()) {
      record.end = RunEnd::kRefused;
      record.error = FailureOf(step.end);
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

/*
 * Drives one machine for a front end: each step, click, undo, jump and other change goes through
 * it and lands in the history, and running is only a flag that Tick reads. Run sets that flag and
 * first_tick_, and Tick passes first_tick_ to RunTick and clears it, so only the first tick after
 * Run may step from a marked instruction. A breakpoint, a halt or a failed step ends running. The
 * user's own steps and travel through the history pause first, and Restore and RestartHistory
 * replace the history and the saved-work tracker.
 */
#include "machine/session.h"

#include <utility>

namespace tobrin {

Session::Session(const MachineState& start, std::size_t history_bound)
    : state_(start), history_(start, history_bound), work_(start) {}

void Session::Run() {
  // Calling Run while already running returns here, so it cannot re-arm the first tick in the
  // middle of a run.
  if (running_) return;
  running_ = true;
  first_tick_ = true;
}

TickOutcome Session::Tick() {
  if (!running_) return {};
  // std::exchange hands RunTick the old flag and clears it before the step, so later ticks honour
  // breakpoints.
  const TickOutcome tick =
      RunTick(state_, &breakpoints_, std::exchange(first_tick_, false),
              [this](MachineState& state) { return tobrin::MacroStep(state, history_); });
  if (tick.StopsRunning()) running_ = false;
  return tick;
}

StepOutcome Session::MicroStep() {
  Pause();
  return tobrin::MicroStep(state_, history_);
}

StepOutcome Session::MacroStep() {
  Pause();
  return tobrin::MacroStep(state_, history_);
}

ClickOutcome Session::Click(int code) {
  const ClickOutcome outcome = ExecuteManual(state_, code, history_);
  // Any other click leaves a run going.
  if (outcome.halted) Pause();
  return outcome;
}

bool Session::Undo() {
  Pause();
  return history_.Undo(state_);
}

bool Session::MacroUndo() {
  Pause();
  const std::int64_t start = history_.PreviousInstructionStart();
  // When the previous instruction start is the current position there is nowhere earlier to go, so
  // this returns false without jumping.
  return start != history_.Position() && history_.JumpTo(state_, start);
}

bool Session::Redo() {
  Pause();
  return history_.Redo(state_);
}

bool Session::JumpTo(std::int64_t position) {
  Pause();
  return history_.JumpTo(state_, position);
}

bool Session::Change(EntryKind kind, const std::function<void(MachineState&)>& change) {
  // The copy lets the history record the difference the change made.
  const MachineState before = state_;
  try {
    change(state_);
  } catch (...) {
    // Whatever the change did before it failed stays, so it must be undoable.
    history_.RecordChange(before, state_, kind);
    throw;
  }
  history_.RecordChange(before, state_, kind);
  // Loads, resets and other kinds go into the history but not into the saved-work tracker.
  if (kind == EntryKind::kEdit || kind == EntryKind::kRecording || kind == EntryKind::kMode)
    work_.Changed(before, state_);
  return !(state_ == before);
}

void Session::Restore(const Snapshot& snapshot, const MachineState& start) {
  running_ = false;
  first_tick_ = false;
  state_ = snapshot.state;
  breakpoints_ = snapshot.breakpoints;
  // The new history keeps the bound the old one had.
  history_ = History(state_, history_.BoundBytes());
  work_ = SavedWork(start);
  work_.Changed(start, state_);
}

// A new beginning: the machine as it is counts as in a file, as at the program's start.
void Session::RestartHistory(std::size_t bound_bytes) {
  history_ = History(state_, bound_bytes);
  work_ = SavedWork(state_);
}

}  // namespace tobrin

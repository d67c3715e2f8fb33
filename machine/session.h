#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "machine/breakpoints.h"
#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/saved_work.h"
#include "machine/snapshot.h"
#include "machine/sequencer.h"

// One machine as a front end drives it: the state, its history and its breakpoints, and
// whether it is running. The window, the runner and the web page each keep one and call
// it; none of them changes the state by itself, so every change is recorded once and the
// breakpoint rule (RunTick in sequencer.h) is the same for all. A session knows no
// timer: a front end calls Tick as often as it runs.

namespace tobrin {

class Session {
 public:
  explicit Session(const MachineState& start = MachineState{},
                   std::size_t history_bound = kDefaultHistoryBound);

  // What the views show.
  const MachineState& state() const { return state_; }
  const History& history() const { return history_; }
  const Breakpoints& breakpoints() const { return breakpoints_; }
  bool Running() const { return running_; }  // between Run() and whatever stops running
  // Whether the program or the micro code has changes no file holds (saved_work.h).
  bool Unsaved(WorkPart part) const { return work_.Unsaved(part, state_); }
  bool AnyUnsaved() const { return work_.AnyUnsaved(state_); }

  // Running. Run() starts running; the first Tick after Run() executes the instruction it
  // stands on even when it is marked (Run goes on from a breakpoint). Tick: when running,
  // one macro step unless the control unit stands before a marked instruction (then
  // running stops, at_breakpoint). A step that halts or fails stops running. Tick when not
  // running does nothing.
  void Run();
  void Pause() { running_ = false; }
  TickOutcome Tick();

  // Steps and clicks, each recorded in the history. MicroStep and MacroStep (the user's,
  // not a run's) stop running first; Click stops running when it halts.
  StepOutcome MicroStep();
  StepOutcome MacroStep();
  ClickOutcome Click(int code);

  // Going back in time; each stops running; false when there was nowhere to go (JumpTo:
  // a position the history does not hold, which changes nothing).
  bool Undo();
  bool MacroUndo();  // back to the start of the last instruction
  bool Redo();
  bool JumpTo(std::int64_t position);

  // Every other change (an edit, a load, reset, a mode switch, recording): runs change on
  // the state and records what it changed as ONE entry of kind. Returns whether the state
  // changed. If change throws, what it changed up to then is still recorded, then the
  // exception goes on. Edits, recording and a mode switch are the pupil's changes of the
  // work (SavedWork); what a load took is a file's until the caller says so (MarkSaved).
  bool Change(EntryKind kind, const std::function<void(MachineState&)>& change);
  // The part as the state holds it now is in a file: it was just loaded or saved.
  void MarkSaved(WorkPart part) { work_.Saved(part, state_); }

  // A machine kept earlier (a recovery copy): its state and breakpoints, a new history,
  // not running. What differs from start (the machine as the program starts it) counts as
  // unsaved, since no file holds it.
  void Restore(const Snapshot& snapshot, const MachineState& start);

  void ToggleBreakpoint(int address) { breakpoints_.Toggle(address); }
  void SetBreakpoint(int address, bool on) { breakpoints_.Set(address, on); }

  // The history starts anew at the state as it is (start of the program, tests).
  void RestartHistory(std::size_t bound_bytes = kDefaultHistoryBound);
  // True once after the bound made the history drop its oldest entries.
  bool TakeDroppedNotice() { return history_.TakeDroppedNotice(); }

 private:
  MachineState state_;
  History history_;
  Breakpoints breakpoints_;
  SavedWork work_;
  bool running_ = false;
  // Set by Run until the first tick has stepped: that step leaves the breakpoint it
  // stands on.
  bool first_tick_ = false;
};

}  // namespace tobrin

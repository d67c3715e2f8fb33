#pragma once

#include <cstdint>
#include <optional>

#include "machine/session.h"

namespace tobrin {

class Asker;

// The commands that move the machine along its time: steps, clicks, running, reset and
// going back. Each drives the session and tells the user what a step ended with (the
// halt, then what went wrong), after the step, never while it runs.
class TimeCommands {
 public:
  TimeCommands(Session& session, Asker& asker) : session_(session), asker_(asker) {}

  StepOutcome MicroStep();
  StepOutcome MacroStep();
  ClickOutcome Click(int code);
  void Run() { session_.Run(); }
  void Pause() { session_.Pause(); }
  // One tick of running; a stop at a breakpoint is told by the caller, which shows it.
  TickOutcome Tick();
  // Running stops, and the registers go back to their start.
  void Reset();

  // Each returns false when there was nowhere to go.
  bool StepBack() { return session_.Undo(); }
  bool MacroStepBack() { return session_.MacroUndo(); }
  bool Redo() { return session_.Redo(); }
  bool JumpTo(std::int64_t position) { return session_.JumpTo(position); }

  // Tells, once, that the timeline dropped its oldest entries to keep its bound.
  void TellDroppedOnce();

 private:
  void Tell(const std::vector<Message>& notices);

  Session& session_;
  Asker& asker_;
};

}  // namespace tobrin

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/breakpoints.h"
#include "machine/machine_state.h"
#include "machine/message.h"

// The control unit at work: micro steps, macro steps and clicked micro-operations.
// Each one changes the state and returns how it ended; the caller decides what that
// means for it (the window: its run timer and its messages; the runner: its exit code).
// Nothing here waits or blinks: a window shows ShapeForMicroStep or ShapeFor for as long
// as it likes and then calls the step.

namespace tobrin {

// A macro step of correct micro code needs a few dozen micro-operations; one that has
// not returned to 000 after this many never will (for example "ins->mc" inside an
// instruction, which restarts it forever).
constexpr int kMaxMicroOpsPerMacroStep = 10000;

enum class StepEnd {
  kCompleted,      // a micro step executed its cell; a macro step came back to 000
  kRanPastEnd,     // the micro code left the micro program memory
  kNeverReturned,  // a macro step did not come back to 000 within its limit
};

// How a step ended. "stopp" does not end a step (the instruction still runs on to its
// "mc:=0"), so a step can halt and then fail as well. After a failure the micro program
// counter is back at 000, so the next step starts with a fetch and cannot fail the same
// way at once.
struct StepOutcome {
  bool halted = false;  // "stopp" ran in this step: told once, however often it ran
  StepEnd end = StepEnd::kCompleted;

  bool Failed() const { return end != StepEnd::kCompleted; }
  // Running goes on only after a step that neither halted nor failed.
  bool StopsRunning() const { return halted || Failed(); }
  friend bool operator==(const StepOutcome&, const StepOutcome&) = default;
};

// A clicked micro-operation.
struct ClickOutcome {
  bool halted = false;           // it was "stopp"
  bool recording_ended = false;  // the micro program memory was full: not recorded
  friend bool operator==(const ClickOutcome&, const ClickOutcome&) = default;
};

// How running without a window ended: the program halted with "stopp", the step
// limit came first, or the machine refused to go on (micro code that ran past its end
// or never returned; error says which, for the edge to show).
enum class RunEnd { kHalted, kStepLimit, kRefused };
struct RunRecord {
  RunEnd end = RunEnd::kRefused;
  int steps = 0;
  std::optional<Message> error;
  // The run stopped before the instruction at a breakpoint (RunHooks), end then being
  // kStepLimit: stopped before halting, without an error.
  bool at_breakpoint = false;
};

class History;

// Sees every micro-operation the sequencer applies, with the state just after it
// (the counter already moved on). For traces; a History records without it.
class MicroOpObserver {
 public:
  virtual ~MicroOpObserver() = default;
  // instruction_address: pc when the instruction began; mpc_address: where the code
  // was read; macro_step: the number of the macro step (1, 2, ...).
  virtual void AfterMicroOp(const MachineState& after, int code, int instruction_address,
                            int mpc_address) = 0;
};

// One tick of running: either running stops before the instruction at a marked address
// (nothing ran), or one macro step ran.
struct TickOutcome {
  bool at_breakpoint = false;       // running stopped before the instruction at a marked address
  std::optional<StepOutcome> step;  // the macro step the tick ran, if it ran one
  bool StopsRunning() const { return at_breakpoint || (step && step->StopsRunning()); }
  friend bool operator==(const TickOutcome&, const TickOutcome&) = default;
};

// The breakpoint rule, for every loop that runs (RunToHalt and the session's Tick):
// running stops before the instruction at a marked address begins, but never before the
// first step after running was started, so that running on from a breakpoint executes the
// instruction it stands on. step(state) is one macro step, recorded however the loop
// records it.
template <class Step>
[[gnu::always_inline]] inline TickOutcome RunTick(MachineState& state,
                                                  const Breakpoints* breakpoints,
                                                  bool first_step, Step&& step) {
  if (!first_step && breakpoints != nullptr && breakpoints->StopsBefore(state)) {
    return {.at_breakpoint = true, .step = std::nullopt};
  }
  return {.at_breakpoint = false, .step = step(state)};
}

// What else a run without a window may do: stop before an instruction at a marked
// address (never before the first step), record every change into a history, and show
// every micro-operation to an observer.
struct RunHooks {
  std::function<void(const MachineState&, int)> after_step;
  const Breakpoints* breakpoints = nullptr;
  History* history = nullptr;
  MicroOpObserver* observer = nullptr;
};
// How many macro steps a run without a window may take when nobody says otherwise, and
// the most it may be given: steps are counted in an int, and the limit keeps clear of
// its end.
inline constexpr int kDefaultMaxSteps = 100'000;
inline constexpr int kMaxStepsLimit = 2'000'000'000;
RunRecord RunToHalt(MachineState& state, int max_steps, const RunHooks& hooks);
// The one loop that runs a machine without a window, as the run timer would: macro
// steps until one stops running or max_steps are done. A step that failed is a
// refusal even when it halted first. after_step, when given, sees the state after
// each step and the address the step's instruction was fetched from.
RunRecord RunToHalt(MachineState& state, int max_steps,
                    const std::function<void(const MachineState&, int)>& after_step = {});

// What went wrong, in a sentence for the user; nothing for a completed step.
std::optional<Message> FailureOf(StepEnd end);
// What the user is told, in this order: the halt, then what went wrong.
std::vector<Message> NoticesFor(StepOutcome outcome);
std::vector<Message> NoticesFor(ClickOutcome outcome);

// The data-path shape that blinks for a code; empty when none does.
std::string_view ShapeFor(int code, bool control_unit_hidden);
// The shape of the cell the next micro step executes; empty when none blinks or the
// micro program counter lies outside the memory.
std::string_view ShapeForMicroStep(const MachineState& state, bool control_unit_hidden);

// Interval of the run timer for a speed position 1..5 (1000 div position).
int RunInterval(int position);

// Executes the cell at the micro program counter and moves the counter on.
StepOutcome MicroStep(MachineState& state);
// Executes cells until the micro program counter is back at 000 (at least one), then
// marks the next instruction.
StepOutcome MacroStep(MachineState& state);
// A micro-operation the user clicked: never advancing the micro program counter, and
// appended to the micro program memory while recording.
ClickOutcome ExecuteManual(MachineState& state, int code);

// The same, each change recorded into history as well (machine/history.h). Without a
// history the calls above do not pay for it.
StepOutcome MicroStep(MachineState& state, History& history);
StepOutcome MacroStep(MachineState& state, History& history);
ClickOutcome ExecuteManual(MachineState& state, int code, History& history);
// A macro step shown to an observer, and recorded when history is not null.
StepOutcome MacroStep(MachineState& state, MicroOpObserver& observer, History* history);

// How the micro program counter moves on after a code the sequencer read: "ins->mc"
// and "mc:=0" place it themselves, every other code moves it on by one.
void AdvanceMicroCounter(MachineState& state, int code);
// Counts a micro-operation the control unit ran, once the counter has moved on: an
// instruction is complete when it left the counter at 000.
inline void CountSequencerMicroOp(MachineState& state) {
  ++state.micro_steps;
  if (state.MpcAddress() == 0) ++state.instructions;
}

}  // namespace tobrin

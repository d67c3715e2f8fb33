/*
 * Drives a Session through ticks, steps, clicks, edits and history moves on a four-instruction
 * program, then checks the machine, the history positions and the running flag after each. Run
 * sets the session running without stepping. Each Tick then executes one instruction and reports a
 * TickOutcome, which Word reduces to a word so that whole runs compare as word lists. Breakpoints
 * stop a run before a marked instruction, and most commands that move the machine or the history
 * stop it too. Every change passes through the history, so the tests undo, redo and jump, then
 * compare with states built without a session.
 */
#include "machine/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "machine/editing.h"
#include "machine/machine_state.h"
#include "machine_test_support.h"
#include "machine/micro_ops.h"

namespace tobrin {
namespace {

using test::Differences;
using test::kNoDifferences;

// 000 LOAD 020, 001 ADD 020, 002 ADD 020, 003 HALT, RAM[20] = 00 005.
MachineState SmallProgram() {
  MachineState s;
  test::PlaceSmallInstructionSet(s);
  s.SetRam(0, {test::kLoad, 20});
  s.SetRam(1, {test::kAdd, 20});
  s.SetRam(2, {test::kAdd, 20});
  s.SetRam(3, {test::kHalt, 0});
  s.SetRam(20, {0, 5});
  return s;
}

// What one tick did, in a word: "step" (went on), "halt", "fail", "break" (stopped
// before a marked instruction), "none" (not running: nothing happened).
std::string Word(const TickOutcome& tick) {
  // A breakpoint tick that also carries a step is a combination no case expects, so it gets its
  // own word and shows up as a mismatch.
  if (tick.at_breakpoint) return tick.step ? "break+step?" : "break";
  if (!tick.step) return "none";
  // Failure is checked before halting, so a step that both fails and halts reads "fail", as the
  // halt_and_failure_in_one_step case expects.
  if (tick.step->Failed()) return "fail";
  return tick.step->halted ? "halt" : "step";
}

// Ticks until running stops (at most 20), the words of every tick.
std::vector<std::string> TickUntilStopped(Session& session) {
  std::vector<std::string> words;
  // The cap of 20 ticks keeps a session that never stops from hanging the test; the longest
  // expected run here is four ticks.
  for (int i = 0; i < 20 && session.Running(); ++i) words.push_back(Word(session.Tick()));
  return words;
}

// One breakpoint scenario: where pc starts, which addresses get toggled, the words of the ticks
// after a single Run, and where pc ends.
struct BreakCase {
  const char* name;
  int start_pc;
  std::vector<int> marks;
  std::vector<std::string> ticks;  // after one Run()
  int pc_after;
};

// Lets gtest print the case name instead of the struct's bytes when a case fails.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BreakpointRule : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakpointRule, RunningStopsBeforeAMarkedInstructionButNeverOnItsFirstTick) {
  const BreakCase& c = GetParam();
  MachineState start = SmallProgram();
  start.pc = c.start_pc;
  Session session(start);
  // The marks are set before Run, so the very first tick already sees them.
  for (int address : c.marks) session.ToggleBreakpoint(address);

  session.Run();
  EXPECT_EQ(TickUntilStopped(session), c.ticks);
  EXPECT_FALSE(session.Running());
  EXPECT_EQ(session.state().pc, c.pc_after);
  // Whether the run halted or stopped at a mark, the micro counter stands at 000: a stop never
  // falls inside an instruction.
  EXPECT_EQ(session.state().MpcAddress(), 0);
}

// With marks {3, 1} the run breaks at 1 because it reaches 1 first, so the order of toggling does
// not matter. Starting at 1 with marks {1, 2} executes 1 and then breaks before 2.
INSTANTIATE_TEST_SUITE_P(
    Marks, BreakpointRule,
    ::testing::Values(
        BreakCase{"no_marks_runs_to_the_halt", 0, {}, {"step", "step", "step", "halt"}, 4},
        BreakCase{"stops_before_the_marked_instruction", 0, {2}, {"step", "step", "break"}, 2},
        BreakCase{"the_first_of_two_marks_stops_it", 0, {3, 1}, {"step", "break"}, 1},
        // Run goes on from a breakpoint: the instruction it stands on executes.
        BreakCase{"a_mark_it_starts_on_is_left", 2, {2}, {"step", "halt"}, 4},
        BreakCase{"a_mark_at_the_start_then_the_next", 1, {1, 2}, {"step", "break"}, 2},
        // Addresses outside the RAM mark nothing.
        BreakCase{"outside_the_ram_marks_nothing", 0, {-1, 1000}, {"step", "step", "step", "halt"},
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunFromABreakpoint, RunAgainLeavesTheBreakpointItStoppedAt) {
  Session session(SmallProgram());
  session.SetBreakpoint(2, true);
  session.Run();
  ASSERT_EQ(TickUntilStopped(session), (std::vector<std::string>{"step", "step", "break"}));
  // Stopped before 002: a tick without Run does nothing, Run executes 002 and goes on.
  EXPECT_EQ(Word(session.Tick()), "none");
  EXPECT_EQ(session.state().pc, 2);
  session.Run();
  EXPECT_EQ(TickUntilStopped(session), (std::vector<std::string>{"step", "halt"}));
}

TEST(RunFromABreakpoint, RunWhileRunningDoesNotLeaveTheNextBreakpoint) {
  Session session(SmallProgram());
  session.SetBreakpoint(1, true);
  session.Run();
  EXPECT_EQ(Word(session.Tick()), "step");
  // Pressing Run again while the run goes on is not a new start.
  session.Run();
  // The mark at 001 still stops it: the second Run came while the run was going on, so it does not
  // count as leaving the mark it stands on.
  EXPECT_EQ(Word(session.Tick()), "break");
  EXPECT_EQ(session.state().pc, 1);
}

TEST(RunFromABreakpoint, PauseAndRunAtAMarkLeavesIt) {
  Session session(SmallProgram());
  session.SetBreakpoint(1, true);
  session.Run();
  EXPECT_EQ(Word(session.Tick()), "step");
  session.Pause();
  EXPECT_EQ(Word(session.Tick()), "none");
  // Pause stopped the run, so this Run is a new start on the marked 001 and leaves that mark: ADD
  // at 001, ADD at 002, then HALT.
  session.Run();
  EXPECT_EQ(TickUntilStopped(session), (std::vector<std::string>{"step", "step", "halt"}));
}

TEST(RunFromABreakpoint, RunToHaltFollowsTheSameRule) {
  // For mark 0 the run starts on the mark and goes on to the halt. For mark 2 it breaks after two
  // steps. RunToHalt, given the same marks through hooks, must end in the same state either way.
  for (const int mark : {0, 2}) {
    MachineState machine = SmallProgram();
    Breakpoints marks;
    marks.Set(mark, true);
    RunHooks hooks;
    hooks.breakpoints = &marks;
    // RunToHalt steps the bare machine with a limit of 100 steps and sees the marks only through
    // hooks.breakpoints.
    const RunRecord first = RunToHalt(machine, 100, hooks);

    Session session(SmallProgram());
    session.SetBreakpoint(mark, true);
    session.Run();
    const std::vector<std::string> ticks = TickUntilStopped(session);

    EXPECT_EQ(Differences(session.state(), machine), kNoDifferences) << "mark " << mark;
    EXPECT_EQ(first.at_breakpoint, ticks.back() == "break") << "mark " << mark;
    // The break tick executes nothing, so it is left out of the count: for mark 2 the ticks are
    // step, step, break, which is two steps.
    EXPECT_EQ(first.steps, static_cast<int>(ticks.size()) - (first.at_breakpoint ? 1 : 0))
        << "mark " << mark;
  }
}

// place edits the start state so that the run ends a chosen way; ticks holds the words expected
// until running stops.
struct StopCase {
  const char* name;
  std::function<void(MachineState&)> place;
  std::vector<std::string> ticks;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RunningStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RunningStops, WhenAStepHaltsOrFails) {
  MachineState start = SmallProgram();
  GetParam().place(start);
  Session session(start);
  session.Run();
  EXPECT_EQ(TickUntilStopped(session), GetParam().ticks);
  EXPECT_FALSE(session.Running());
  // The history holds every step of the run: undoing them all gives the start back.
  while (session.Undo()) {
  }
  EXPECT_EQ(Differences(session.state(), start), kNoDifferences);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RunningStops,
    ::testing::Values(
        StopCase{"halt", [](MachineState&) {}, {"step", "step", "step", "halt"}},
        // Instruction 19 has no micro code: the step runs past cell 199.
        StopCase{"micro_code_runs_past_its_end", [](MachineState& s) { s.SetRam(1, {19, 0}); },
                 {"step", "fail"}},
        StopCase{"micro_code_never_returns",
                 [](MachineState& s) {
                   // Block 7 holds only ACC_INC and MPC_FIN, and RAM 2 calls it, so LOAD and ADD
                   // step and the third tick fails.
                   test::PlaceMicroCode(s, 7, {ACC_INC, MPC_FIN});
                   s.SetRam(2, {7, 0});
                 },
                 {"step", "step", "fail"}},
        // "stopp" in a step that fails as well: both stop running once.
        StopCase{"halt_and_failure_in_one_step",
                 [](MachineState& s) {
                   // STOPP sits in the block of the very first instruction, so one tick both halts
                   // and fails, and Word reads that as "fail".
                   test::PlaceMicroCode(s, 7, {STOPP, MPC_FIN});
                   s.SetRam(0, {7, 0});
                 },
                 {"fail"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionSteps, TickWhenNotRunningDoesNothing) {
  Session session(SmallProgram());
  const TickOutcome tick = session.Tick();
  // A default TickOutcome has neither a step nor the breakpoint flag, which Word calls "none".
  EXPECT_EQ(tick, TickOutcome{});
  EXPECT_EQ(Differences(session.state(), SmallProgram()), kNoDifferences);
  // No history entry is made either.
  EXPECT_EQ(session.history().EndPosition(), 0);
}

// What stops running and what does not, each from a session that runs and has stepped.
struct StopperCase {
  const char* name;
  std::function<void(Session&)> act;
  // Whether the session must still be running after act.
  bool still_running;
};

void PrintTo(const StopperCase& c, std::ostream* os) { *os << c.name; }

class WhatStopsRunning : public ::testing::TestWithParam<StopperCase> {};

TEST_P(WhatStopsRunning, AfterTwoTicks) {
  Session session(SmallProgram());
  session.Run();
  session.Tick();
  session.Tick();
  // Two ticks leave the program mid-run at pc 002, so every command meets a running session.
  ASSERT_TRUE(session.Running());
  GetParam().act(session);
  EXPECT_EQ(session.Running(), GetParam().still_running);
}

// Commands that move the machine or the history stop the run even when refused, as redo with
// nothing to redo and a jump to -1 show. A click stops it only when it halts, and edits and
// breakpoint toggles leave it running.
INSTANTIATE_TEST_SUITE_P(
    Commands, WhatStopsRunning,
    ::testing::Values(
        StopperCase{"pause", [](Session& s) { s.Pause(); }, false},
        StopperCase{"micro_step", [](Session& s) { s.MicroStep(); }, false},
        StopperCase{"macro_step", [](Session& s) { s.MacroStep(); }, false},
        StopperCase{"undo", [](Session& s) { EXPECT_TRUE(s.Undo()); }, false},
        StopperCase{"macro_undo", [](Session& s) { EXPECT_TRUE(s.MacroUndo()); }, false},
        StopperCase{"redo_with_nothing_to_redo", [](Session& s) { EXPECT_FALSE(s.Redo()); },
                    false},
        StopperCase{"jump", [](Session& s) { EXPECT_TRUE(s.JumpTo(3)); }, false},
        StopperCase{"jump_out_of_range", [](Session& s) { EXPECT_FALSE(s.JumpTo(-1)); }, false},
        StopperCase{"click_that_halts", [](Session& s) { EXPECT_TRUE(s.Click(STOPP).halted); },
                    false},
        StopperCase{"click", [](Session& s) { EXPECT_FALSE(s.Click(ACC_INC).halted); }, true},
        StopperCase{"edit",
                    [](Session& s) {
                      // Cell 50 is written through the history like any edit, yet the run goes on.
                      EXPECT_TRUE(s.Change(EntryKind::kEdit,
                                           [](MachineState& m) { WriteRamCell(m, 50, "1", "2"); }));
                    },
                    true},
        StopperCase{"breakpoint", [](Session& s) { s.ToggleBreakpoint(3); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A change as the front ends make it, from a state in which every field differs.
struct ChangeCase {
  const char* name;
  EntryKind kind;
  std::function<void(MachineState&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeKinds : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeKinds, RecordsOneEntryAndUndoRestoresExactly) {
  const ChangeCase& c = GetParam();
  const MachineState start = test::DistinctState();
  MachineState expected = start;
  c.change(expected);
  // A case that changed nothing would record no entry, as ThatChangesNothingRecordsNothing shows,
  // so this guard keeps such a case from passing without testing anything.
  ASSERT_FALSE(expected == start) << "the case must change something";

  Session session(start);
  // Change applies the function to the session's state and returns true here because something
  // changed and an entry was recorded.
  EXPECT_TRUE(session.Change(c.kind, c.change));
  EXPECT_EQ(Differences(session.state(), expected), kNoDifferences);
  EXPECT_EQ(session.history().EndPosition(), 1);
  // The entry must be the only one, and it carries the kind passed to Change.
  const std::vector<EntryInfo> entries = session.history().Entries(1, 1);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().kind, c.kind);

  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(Differences(session.state(), start), kNoDifferences);
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(Differences(session.state(), expected), kNoDifferences);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChangeKinds,
    ::testing::Values(
        ChangeCase{"ram_cell", EntryKind::kEdit,
                   [](MachineState& s) { WriteRamCell(s, 32, "0", "42"); }},
        // Several fields at once are still one entry.
        ChangeCase{"buses_and_a_cell", EntryKind::kEdit,
                   [](MachineState& s) {
                     SetAddressBus(s, "123");
                     SetDataBus(s, "4567");
                     InsertCell(s, 5);
                   }},
        ChangeCase{"reset", EntryKind::kReset, [](MachineState& s) { ResetRegisters(s); }},
        ChangeCase{"mode_and_program", EntryKind::kMode,
                   [](MachineState& s) {
                     SetMinzelMode(s, false);
                     ClearRam(s);
                   }},
        ChangeCase{"micro_code_and_names", EntryKind::kLoad,
                   [](MachineState& s) {
                     // Filling the micro program memory and renaming an opcode together make one
                     // kLoad entry that covers both code and names.
                     s.mpm.fill(NOP);
                     s.op_names[3] = "STO";
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeRecording, ThatChangesNothingRecordsNothingAndKeepsTheRedoEntries) {
  Session session(SmallProgram());
  // After a micro step and its undo, the position is 0 with one entry left to redo.
  session.MicroStep();
  ASSERT_TRUE(session.Undo());
  EXPECT_FALSE(
      session.Change(EntryKind::kEdit, [](MachineState& s) { WriteRamCell(s, 20, "0", "5"); }));
  EXPECT_EQ(session.history().Position(), 0);
  EXPECT_EQ(session.history().EndPosition(), 1);
  EXPECT_TRUE(session.Redo());
}

TEST(ChangeRecording, ThatThrowsStillRecordsWhatItChanged) {
  const MachineState start = SmallProgram();
  Session session(start);
  // The cell is written before the throw, so the half-made change stays and is recorded as one
  // kLoad entry that undo can reverse, while the exception still reaches the caller.
  EXPECT_THROW(session.Change(EntryKind::kLoad,
                              [](MachineState& s) {
                                WriteRamCell(s, 40, "1", "234");
                                throw std::runtime_error("the file broke off");
                              }),
               std::runtime_error);
  EXPECT_EQ(session.state().Ram(40), (CellValue{1, 234}));
  ASSERT_EQ(session.history().EndPosition(), 1);
  EXPECT_EQ(session.history().Entries(1, 1).front().kind, EntryKind::kLoad);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(Differences(session.state(), start), kNoDifferences);
}

TEST(ChangeRecording, ThatThrowsBeforeChangingAnythingRecordsNothing) {
  Session session(SmallProgram());
  EXPECT_THROW(session.Change(EntryKind::kLoad,
                              [](MachineState&) { throw std::runtime_error("unreadable"); }),
               std::runtime_error);
  // Nothing changed before the throw, so there is no entry to record.
  EXPECT_EQ(session.history().EndPosition(), 0);
}

TEST(MacroUndo, GoesBackToTheStartOfTheInstructionThenToTheOneBefore) {
  const MachineState start = SmallProgram();
  Session session(start);
  EXPECT_FALSE(session.MacroUndo()) << "nothing recorded yet";

  session.MacroStep();  // LOAD 020
  const MachineState after_load = session.state();
  // These two micro steps put the machine inside ADD's fetch, away from an instruction boundary.
  session.MicroStep();  // into ADD 020: fetch begins
  session.MicroStep();
  ASSERT_NE(session.state().MpcAddress(), 0);

  // The first MacroUndo goes back only to the start of the current instruction, the state right
  // after LOAD; the second goes back over LOAD to the start.
  ASSERT_TRUE(session.MacroUndo());
  EXPECT_EQ(Differences(session.state(), after_load), kNoDifferences);
  ASSERT_TRUE(session.MacroUndo());
  EXPECT_EQ(Differences(session.state(), start), kNoDifferences);
  EXPECT_FALSE(session.MacroUndo());
  // The steps undone are still there to redo.
  EXPECT_TRUE(session.JumpTo(session.history().EndPosition()));
  // MacroUndo kept the two fetch micro steps as redo entries, so jumping to the end puts the micro
  // counter back at 2.
  EXPECT_EQ(session.state().MpcAddress(), 2);
}

// Where a jump may go, the same for a history and for the session that hands it on:
// every position the history holds and nowhere else. A position it does not hold is
// refused and changes nothing, neither the machine nor where it stands, so that a
// caller's miscount shows instead of landing at either end.
struct JumpCase {
  const char* name;
  // Builds the position from the history's end, so a case can name a spot relative to it, such as
  // end + 1.
  std::int64_t (*position)(std::int64_t end);
  // Whether the history holds that position, which means the jump must succeed.
  bool held;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class JumpPositions : public ::testing::TestWithParam<JumpCase> {
 protected:
  // Twelve micro steps give positions 0 to 12, so "between" jumps to 12 / 2 = 6.
  static constexpr int kMicroSteps = 12;
  static constexpr std::int64_t kStandingAt = 3;  // neither end: a clamp to one would show

  // The machine after each number of micro steps, stepped without any history.
  static std::vector<MachineState> StatesAfterEachMicroStep() {
    std::vector<MachineState> states = {SmallProgram()};
    for (int i = 0; i < kMicroSteps; ++i) {
      MachineState next = states.back();
      // Stepping the bare machine records nothing. Index i of the result is the state after i
      // micro steps, which position i must reproduce.
      tobrin::MicroStep(next);
      states.push_back(next);
    }
    return states;
  }

  // Where the machine must stand after the jump.
  std::int64_t Expected(std::int64_t end) const {
    // A refused jump leaves the machine where it stood; a held one puts it at the position, which
    // is also its index into the reference states.
    return GetParam().held ? GetParam().position(end) : kStandingAt;
  }
};

TEST_P(JumpPositions, OfTheHistory) {
  const std::vector<MachineState> states = StatesAfterEachMicroStep();
  MachineState machine = SmallProgram();
  History history(machine);
  // Each recorded micro step adds one position, which the next line confirms by asserting an end
  // of 12.
  for (int i = 0; i < kMicroSteps; ++i) tobrin::MicroStep(machine, history);
  ASSERT_EQ(history.EndPosition(), kMicroSteps);
  ASSERT_TRUE(history.JumpTo(machine, kStandingAt));

  const std::int64_t end = history.EndPosition();
  EXPECT_EQ(history.JumpTo(machine, GetParam().position(end)), GetParam().held);
  EXPECT_EQ(history.Position(), Expected(end));
  EXPECT_EQ(Differences(machine, states.at(static_cast<std::size_t>(Expected(end)))),
            kNoDifferences);
  EXPECT_EQ(history.EndPosition(), end);  // a jump drops nothing
}

TEST_P(JumpPositions, OfTheSession) {
  const std::vector<MachineState> states = StatesAfterEachMicroStep();
  Session session(SmallProgram());
  for (int i = 0; i < kMicroSteps; ++i) session.MicroStep();
  ASSERT_TRUE(session.JumpTo(kStandingAt));
  session.Run();

  const std::int64_t end = session.history().EndPosition();
  EXPECT_EQ(session.JumpTo(GetParam().position(end)), GetParam().held);
  EXPECT_FALSE(session.Running());  // asked to go back in time, it stops either way
  EXPECT_EQ(session.history().Position(), Expected(end));
  EXPECT_EQ(Differences(session.state(), states.at(static_cast<std::size_t>(Expected(end)))),
            kNoDifferences);
}

// The int64 extremes make sure that positions far outside the range are refused too, not only
// those one past either end.
INSTANTIATE_TEST_SUITE_P(
    Positions, JumpPositions,
    ::testing::Values(
        JumpCase{"far_before_the_start",
                 [](std::int64_t) { return std::numeric_limits<std::int64_t>::min(); }, false},
        JumpCase{"one_before_the_start", [](std::int64_t) -> std::int64_t { return -1; }, false},
        JumpCase{"the_start", [](std::int64_t) -> std::int64_t { return 0; }, true},
        JumpCase{"between", [](std::int64_t end) { return end / 2; }, true},
        JumpCase{"the_end", [](std::int64_t end) { return end; }, true},
        JumpCase{"one_past_the_end", [](std::int64_t end) { return end + 1; }, false},
        JumpCase{"far_past_the_end",
                 [](std::int64_t) { return std::numeric_limits<std::int64_t>::max(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionSteps, StepsAndClicksAreRecordedAndUndoneOneByOne) {
  const MachineState start = SmallProgram();
  Session session(start);
  session.MicroStep();
  const MachineState after_micro = session.state();
  EXPECT_FALSE(session.Click(ACC_INC).halted);
  // One micro step and one click make two entries. Each Undo takes back exactly one, and a third
  // Undo finds nothing.
  EXPECT_EQ(session.history().EndPosition(), 2);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(Differences(session.state(), after_micro), kNoDifferences);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(Differences(session.state(), start), kNoDifferences);
  EXPECT_FALSE(session.Undo());
}

TEST(SessionSteps, RestartHistoryStartsAtTheStateAsItIs) {
  Session session(SmallProgram());
  session.MacroStep();
  session.MacroStep();
  const MachineState now = session.state();
  // RestartHistory keeps the state after two macro steps but drops every entry, so that state
  // becomes position 0 and nothing can be undone.
  session.RestartHistory();
  EXPECT_EQ(session.history().Position(), 0);
  EXPECT_EQ(session.history().EndPosition(), 0);
  EXPECT_FALSE(session.Undo());
  EXPECT_EQ(Differences(session.state(), now), kNoDifferences);
  EXPECT_EQ(Differences(session.history().StateAt(0), now), kNoDifferences);
}

// The counts follow the state: every micro-operation, by the control unit or clicked;
// an instruction when one of the control unit's micro-operations leaves the counter at
// 000, whether micro steps or a macro step ran it; back with every way back in time;
// zero after Reset. In SmallProgram the fetch runs 5 micro-operations, LOAD and ADD 4
// more, HALT 2 more.
TEST(SessionCounts, FollowStepsClicksResetAndEveryWayThroughTheHistory) {
  Session session(SmallProgram());
  // The actions run in order on one session, and the counts are the totals expected after each, so
  // every row depends on the rows before it.
  struct Action {
    const char* what;
    std::function<void(Session&)> act;
    std::int64_t micro_steps;
    std::int64_t instructions;
  };
  const auto micro_steps = [](int n) {
    return [n](Session& s) {
      for (int i = 0; i < n; ++i) s.MicroStep();
    };
  };
  // Using the numbers above: 4 plus 1 finishes the fetch, and LOAD's 4 more make 9 and one
  // instruction. ADD as a macro step adds 5 + 4 for 18. The click makes 19, a fetch step 20, and
  // the clicked mc:=0 21 without an instruction. MacroUndo from 19 lands on 9, the end of LOAD.
  const std::vector<Action> actions = {
      {"four micro steps inside the fetch", micro_steps(4), 4, 0},
      {"the fetch's last, on to LOAD's block", micro_steps(1), 5, 0},
      {"LOAD by micro steps back to 000", micro_steps(4), 9, 1},
      {"ADD as one macro step", [](Session& s) { s.MacroStep(); }, 18, 2},
      {"a click", [](Session& s) { s.Click(ACC_INC); }, 19, 2},
      {"a micro step into the fetch", micro_steps(1), 20, 2},
      {"mc:=0 clicked completes nothing", [](Session& s) { s.Click(MPC_RST); }, 21, 2},
      {"undo", [](Session& s) { ASSERT_TRUE(s.Undo()); }, 20, 2},
      {"undo again", [](Session& s) { ASSERT_TRUE(s.Undo()); }, 19, 2},
      {"macro step back to ADD's start", [](Session& s) { ASSERT_TRUE(s.MacroUndo()); }, 9, 1},
      {"jump to the start", [](Session& s) { ASSERT_TRUE(s.JumpTo(0)); }, 0, 0},
      {"redo", [](Session& s) { ASSERT_TRUE(s.Redo()); }, 1, 0},
      {"jump to the end",
       [](Session& s) { ASSERT_TRUE(s.JumpTo(s.history().EndPosition())); }, 21, 2},
      {"reset",
       [](Session& s) {
         // A reset is a recorded change, so it zeroes both counts and one Undo brings them back.
         s.Change(EntryKind::kReset, [](MachineState& m) { ResetRegisters(m); });
       },
       0, 0},
      {"undo of the reset", [](Session& s) { ASSERT_TRUE(s.Undo()); }, 21, 2},
      {"run to the halt: ADD at 002 again, then HALT",
       [](Session& s) {
         // After undoing the reset the run goes on with ADD at 002 (5 + 4, to 30) and HALT (5 + 2,
         // to 37), four instructions in all. The last row then jumps seven positions back, over
         // HALT's seven micro steps, and must land on 30 and 3.
         s.Run();
         TickUntilStopped(s);
       },
       37, 4},
      {"the timeline's own replay agrees",
       [](Session& s) { ASSERT_TRUE(s.JumpTo(s.history().Position() - 7)); }, 30, 3},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.what);
    action.act(session);
    EXPECT_EQ(session.state().micro_steps, action.micro_steps);
    EXPECT_EQ(session.state().instructions, action.instructions);
    // The state stored at the current position must carry the same count, so the counts travel
    // with the recorded states and not only with the live one.
    EXPECT_EQ(session.history().StateAt(session.history().Position()).micro_steps,
              action.micro_steps);
  }
}

TEST(SessionCounts, AStepThatFailsCountsWhatRanButNoInstruction) {
  MachineState start = SmallProgram();
  // The last cell of the micro program, whose next is outside it.
  start.mpc_op = 19;
  start.mpc_mc = 9;
  // Block 19, step 9 is cell 199. Setting it to NOP gives the step one operation to run before it
  // leaves the micro program.
  start.mpm[199] = NOP;
  Session session(start);
  // The NOP counts as a micro step, but the failure means no instruction completes; the micro
  // counter is still put back to 000.
  EXPECT_TRUE(session.MacroStep().Failed());
  EXPECT_EQ(session.state().MpcAddress(), 0);
  EXPECT_EQ(session.state().micro_steps, 1);
  EXPECT_EQ(session.state().instructions, 0);
  // Undo and Redo restore the counts along with the rest of the state.
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.state().micro_steps, 0);
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(session.state().micro_steps, 1);
  EXPECT_EQ(session.state().instructions, 0);
}

}  // namespace
}  // namespace tobrin

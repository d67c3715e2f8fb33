#include "machine/sequencer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "machine/micro_ops.h"
#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kAdd;
using test::kHalt;
using test::kLoad;
using test::kNoDifferences;
using test::kStore;
using test::PlaceMicroCode;
using test::PlaceSmallInstructionSet;
using test::WindowLikeView;

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

const std::string kHalted = "Tobrin has reached the end of the program.";

// ---------------------------------------------------------------------------------------
// Shapes and speed

struct ShapeCase {
  int code;
  bool hidden;
  const char* shape;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << "code " << c.code << (c.hidden ? ", control unit hidden" : "");
}

class Shape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, IsTheDataPathOfTheCode) {
  EXPECT_EQ(ShapeFor(GetParam().code, GetParam().hidden), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Shape,
    ::testing::Values(ShapeCase{0, false, ""}, ShapeCase{1, false, "sh_RAM_FDB"},
                      ShapeCase{2, false, "sh_RAM_TDB"}, ShapeCase{3, false, "sh_INS_FDB"},
                      ShapeCase{4, false, "sh_INS_TAB"}, ShapeCase{5, false, "sh_MPC_FCO"},
                      ShapeCase{6, false, ""}, ShapeCase{7, false, "sh_MPC_RST"},
                      ShapeCase{8, false, "sh_PC_TAB"}, ShapeCase{9, false, "sh_PC_INC"},
                      ShapeCase{10, false, "sh_PC_INZ"}, ShapeCase{11, false, "sh_PC_FCO"},
                      ShapeCase{12, false, "sh_ACC_RST"}, ShapeCase{13, false, "sh_ACC_PM"},
                      ShapeCase{14, false, "sh_ACC_PM"}, ShapeCase{15, false, "sh_ACC_TDB"},
                      ShapeCase{16, false, "sh_ACC_INC"}, ShapeCase{17, false, "sh_ACC_DEC"},
                      ShapeCase{18, false, "sh_ACC_PM"}, ShapeCase{19, false, "sh_stopp"},
                      // The cover hides the control unit, so the halt shows on the cover.
                      ShapeCase{19, true, "sh_stopp_panel"}, ShapeCase{8, true, "sh_PC_TAB"},
                      ShapeCase{0, true, ""}, ShapeCase{20, false, ""}, ShapeCase{25, false, ""},
                      ShapeCase{-1, false, ""}, ShapeCase{INT_MAX, true, ""}));

TEST(ExecuteAnimated, BlinksBeforeTheOperationIsApplied) {
  MachineState s = DistinctState();
  const MachineState before = s;
  WindowLikeView view(s);

  ExecuteAnimated(s, view, PC_TAB);

  ASSERT_EQ(view.calls, Calls{"BlinkShape sh_PC_TAB"});
  EXPECT_EQ(Differences(view.seen[0], before), kNoDifferences);
  EXPECT_EQ(s.ab, 41);
}

TEST(ExecuteAnimated, StoppBlinksOnTheCoverWhileTheControlUnitIsHidden) {
  MachineState s = DistinctState();
  WindowLikeView view(s);
  view.control_unit_hidden = true;
  view.running = true;

  ExecuteAnimated(s, view, STOPP);

  EXPECT_EQ(view.blinked, Texts{"sh_stopp_panel"});
  EXPECT_EQ(view.notices, Texts{kHalted});
  EXPECT_FALSE(view.running);
}

TEST(ExecuteAnimated, CodeWithoutShapeIsAppliedAtOnce) {
  MachineState s = DistinctState();
  WindowLikeView view(s);

  ExecuteAnimated(s, view, MPC_INC);

  EXPECT_EQ(view.calls, Calls{});
  EXPECT_EQ(s.mpc_mc, 3);
}

struct SpeedCase {
  int position;
  int interval;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "position " << c.position;
}

class Speed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(Speed, IntervalIsThousandDivPositionClampedTo1To5) {
  EXPECT_EQ(RunInterval(GetParam().position), GetParam().interval);
}

TEST_P(Speed, SetSpeedOnlySetsTheIntervalAndKeepsRunning) {
  MachineState s = DistinctState();
  const MachineState before = s;
  WindowLikeView view(s);
  view.running = true;

  SetSpeed(view, GetParam().position);

  EXPECT_EQ(view.calls, Calls{"SetRunInterval " + std::to_string(GetParam().interval)});
  EXPECT_EQ(view.interval, GetParam().interval);
  EXPECT_TRUE(view.running);
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

INSTANTIATE_TEST_SUITE_P(Positions, Speed,
                         ::testing::Values(SpeedCase{1, 1000}, SpeedCase{2, 500}, SpeedCase{3, 333},
                                           SpeedCase{4, 250}, SpeedCase{5, 200}, SpeedCase{0, 1000},
                                           SpeedCase{-7, 1000}, SpeedCase{6, 200},
                                           SpeedCase{INT_MAX, 200}));

// ---------------------------------------------------------------------------------------
// Running, pausing, reset

TEST(Running, RunAndPauseOnlySwitchTheTimer) {
  MachineState s = DistinctState();
  const MachineState before = s;
  WindowLikeView view(s);

  MacroRun(view);
  EXPECT_TRUE(view.running);
  MacroPause(view);
  EXPECT_FALSE(view.running);

  EXPECT_EQ(view.calls, (Calls{"StartRunTimer", "StopRunTimer"}));
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

TEST(Running, ResetStopsAndClearsTheRegistersEvenDuringABlink) {
  MachineState s = DistinctState();
  s.blink_done = false;
  s.recording = true;
  MachineState expected = s;
  expected.pc_row = 0;
  expected.pc = 0;
  expected.mpc_op = 0;
  expected.mpc_mc = 0;
  expected.ab = 0;
  expected.db_hi = 0;
  expected.db_lo = 0;
  expected.ins_op = 0;
  expected.ins_ad = 0;
  expected.acc_hi = 0;
  expected.acc_lo = 0;
  WindowLikeView view(s);
  view.running = true;

  MacroReset(s, view);

  EXPECT_FALSE(view.running);
  EXPECT_EQ(view.calls, (Calls{"StopRunTimer", "visualize"}));
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// ---------------------------------------------------------------------------------------
// Micro step

struct MicroStepCase {
  const char* name;
  int code;
  int start_op, start_mc;
  int end_op, end_mc;
  const char* shape;
};

void PrintTo(const MicroStepCase& c, std::ostream* os) {
  *os << c.name;
}

class MicroStepAdvance : public ::testing::TestWithParam<MicroStepCase> {};

TEST_P(MicroStepAdvance, ExecutesOneCellWithItsBlinkAndMovesTheCounter) {
  const MicroStepCase& c = GetParam();
  MachineState s = DistinctState();
  // Every other cell would change the accumulator, so a second cell executed shows.
  s.mpm.fill(ACC_INC);
  s.ins_op = 5;
  s.mpc_op = c.start_op;
  s.mpc_mc = c.start_mc;
  s.mpm[s.MpcAddress()] = c.code;
  const MachineState before = s;
  MachineState expected = s;
  RecordingView scratch;
  ApplyMicroOp(expected, c.code, scratch);
  expected.mpc_op = c.end_op;
  expected.mpc_mc = c.end_mc;
  WindowLikeView view(s);
  view.running = true;

  MicroStep(s, view);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_FALSE(view.running);
  ASSERT_FALSE(view.calls.empty());
  EXPECT_EQ(view.calls.front(), "StopRunTimer");
  EXPECT_EQ(view.calls.back(), "visualize");
  if (*c.shape == '\0') {
    EXPECT_EQ(view.blinked, Texts{});
  } else {
    EXPECT_EQ(view.blinked, Texts{c.shape});
    EXPECT_EQ(Differences(view.seen[1], before), kNoDifferences) << "blinked after applying";
  }
  EXPECT_EQ(view.notices, c.code == STOPP ? Texts{kHalted} : Texts{});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MicroStepAdvance,
    ::testing::Values(
        MicroStepCase{"nop_at_fetch_start", NOP, 0, 0, 0, 1, ""},
        MicroStepCase{"pc_to_ab", PC_TAB, 0, 0, 0, 1, "sh_PC_TAB"},
        MicroStepCase{"ins_to_mc_enters_the_block", MPC_FIN, 0, 4, 5, 0, "sh_MPC_FCO"},
        MicroStepCase{"inc_mc_moves_on_by_two", MPC_INC, 0, 0, 0, 2, ""},
        MicroStepCase{"mc_reset_returns_to_fetch", MPC_RST, 3, 4, 0, 0, "sh_MPC_RST"},
        MicroStepCase{"pc_inz_blinks_without_change", PC_INZ, 2, 1, 2, 2, "sh_PC_INZ"},
        MicroStepCase{"plus", ACC_PLS, 2, 1, 2, 2, "sh_ACC_PM"},
        MicroStepCase{"stopp", STOPP, 4, 0, 4, 1, "sh_stopp"},
        MicroStepCase{"past_the_block_end", NOP, 3, 9, 3, 10, ""},
        MicroStepCase{"code_25", 25, 2, 1, 2, 2, ""},
        MicroStepCase{"code_minus_1", -1, 2, 1, 2, 2, ""},
        MicroStepCase{"code_int_max", INT_MAX, 2, 1, 2, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MicroStep, RefusedDuringABlinkButStillStopsRunning) {
  MachineState s = DistinctState();
  s.blink_done = false;
  const MachineState before = s;
  WindowLikeView view(s);
  view.running = true;

  MicroStep(s, view);

  EXPECT_FALSE(view.running);
  EXPECT_EQ(view.calls, Calls{"StopRunTimer"});
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

TEST(MicroStep, SecondStepFromInsideTheBlinkIsRefusedAndStopsRunning) {
  MachineState s;
  s.blink_done = true;
  s.mpm[0] = ACC_INC;
  s.mpm[1] = ACC_INC;
  WindowLikeView view(s);
  view.during_blink = [&] {
    view.running = true;  // a run started while the shape blinks
    MicroStep(s, view);
  };

  MicroStep(s, view);

  EXPECT_EQ(s.Acc(), (CellValue{0, 1}));
  EXPECT_EQ(s.MpcAddress(), 1);
  EXPECT_EQ(view.blinked.size(), 1u);
  EXPECT_FALSE(view.running);
}

// ---------------------------------------------------------------------------------------
// Macro step

class MacroStepTest : public ::testing::Test {
 protected:
  MacroStepTest() {
    s.blink_done = true;
    PlaceSmallInstructionSet(s);
  }

  MachineState s;
  WindowLikeView view{s};
};

TEST_F(MacroStepTest, FetchesAndExecutesOneInstructionWithoutAnimation) {
  s.SetRam(0, {kLoad, 10});
  s.SetRam(10, {5, 432});
  MachineState expected = s;
  expected.ab = 10;
  expected.db_hi = 5;
  expected.db_lo = 432;
  expected.ins_op = kLoad;
  expected.ins_ad = 10;
  expected.pc = 1;
  expected.acc_hi = 5;
  expected.acc_lo = 432;
  expected.pc_row = 2;
  expected.data_row = 10;

  MacroStep(s, view);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  ASSERT_EQ(view.calls, (Calls{"visualize", "ShowRAM"}));
  // The whole window is refreshed first; the row of the next instruction is marked
  // only for the RAM views that follow.
  EXPECT_EQ(view.seen[0].pc_row, 1);
  EXPECT_EQ(view.seen[1].pc_row, 2);
}

TEST_F(MacroStepTest, StartingAtMcResetExecutesOnlyThatOperation) {
  s = DistinctState();
  s.mpc_op = 3;
  s.mpc_mc = 4;
  s.mpm[34] = MPC_RST;
  s.mpm[0] = ACC_INC;
  MachineState expected = s;
  expected.mpc_op = 0;
  expected.mpc_mc = 0;
  expected.pc_row = 42;

  MacroStep(s, view);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_EQ(view.calls, (Calls{"visualize", "ShowRAM"}));
}

TEST_F(MacroStepTest, StartingInsideAnInstructionOnlyFinishesIt) {
  s.SetRam(0, {kLoad, 10});
  s.mpc_op = kAdd;
  s.mpc_mc = 2;  // "plus" and "mc:=0" are left
  s.acc_hi = 1;
  s.db_lo = 5;

  MacroStep(s, view);

  EXPECT_EQ(s.Acc(), (CellValue{1, 5}));
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(s.pc, 0);
  EXPECT_EQ(s.ins_op, 0);
  EXPECT_EQ(s.pc_row, 1);
}

TEST_F(MacroStepTest, RefusedSilentlyDuringABlinkAndLeavesTheRunTimerAlone) {
  s.SetRam(0, {kLoad, 10});
  s.blink_done = false;
  const MachineState before = s;
  for (bool running : {false, true}) {
    view.running = running;

    MacroStep(s, view);

    EXPECT_EQ(view.running, running);
    EXPECT_EQ(view.calls, Calls{});
    EXPECT_EQ(Differences(s, before), kNoDifferences);
  }
}

TEST_F(MacroStepTest, TickDuringAClickBlinkDoesNothingAndRunningGoesOn) {
  s.SetRam(0, {kLoad, 10});
  s.SetRam(10, {0, 7});
  MacroRun(view);
  view.during_blink = [&] { MacroStep(s, view); };

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(s.Acc(), (CellValue{0, 1}));
  EXPECT_EQ(s.pc, 0);
  EXPECT_TRUE(view.running);

  view.during_blink = nullptr;
  MacroStep(s, view);
  EXPECT_EQ(s.Acc(), (CellValue{0, 7}));
  EXPECT_EQ(s.pc, 1);
}

TEST_F(MacroStepTest, StoppWhileRunningStopsShowsAndFinishesTheInstruction) {
  PlaceMicroCode(s, 6, {ACC_INC, STOPP, ACC_INC, MPC_RST});
  s.SetRam(0, {6, 0});
  MacroRun(view);
  view.calls.clear();
  view.seen.clear();

  MacroStep(s, view);

  EXPECT_FALSE(view.running);
  EXPECT_EQ(view.notices, Texts{kHalted});
  ASSERT_EQ(view.calls, (Calls{"StopRunTimer", "ShowNotice", "visualize", "ShowRAM"}));
  EXPECT_EQ(view.seen[1].Acc(), (CellValue{0, 1})) << "message shown at once";
  EXPECT_EQ(s.Acc(), (CellValue{0, 2})) << "the rest of the instruction ran";
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(s.pc_row, 2);
}

TEST_F(MacroStepTest, RunsASmallProgramUntilItHalts) {
  s.SetRam(0, {kLoad, 10});
  s.SetRam(1, {kAdd, 11});
  s.SetRam(2, {kStore, 12});
  s.SetRam(3, {kHalt, 0});
  s.SetRam(10, {0, 123});
  s.SetRam(11, {1, 900});
  MacroRun(view);

  int ticks = 0;
  while (view.running && ticks < 20) {
    MacroStep(s, view);
    ++ticks;
  }

  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(s.Ram(12), (CellValue{2, 23}));
  EXPECT_EQ(s.Ram(10), (CellValue{0, 123}));
  EXPECT_EQ(s.Ram(11), (CellValue{1, 900}));
  EXPECT_EQ(s.Acc(), (CellValue{2, 23}));
  EXPECT_EQ(s.pc, 4);
  EXPECT_EQ(s.pc_row, 5);
  EXPECT_EQ(s.data_row, 12);
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(view.notices, Texts{kHalted});
}

TEST_F(MacroStepTest, LongInstructionRunsOnIntoTheNextBlock) {
  PlaceMicroCode(s, 8,
                 {ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC,
                  ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, MPC_RST});
  s.SetRam(0, {8, 0});

  MacroStep(s, view);

  EXPECT_EQ(s.Acc(), (CellValue{0, 15}));
  EXPECT_EQ(view.notices, Texts{});
  EXPECT_EQ(s.MpcAddress(), 0);
}

TEST_F(MacroStepTest, CodesOutside0To19ActAsNopAndAdvance) {
  PlaceMicroCode(s, 0, {PC_TAB, -1, RAM_TDB, INT_MAX, INS_FDB, INT_MIN, PC_INC, 25, MPC_FIN});
  s.SetRam(0, {kLoad, 10});
  s.SetRam(10, {3, 3});

  MacroStep(s, view);

  EXPECT_EQ(s.Acc(), (CellValue{3, 3}));
  EXPECT_EQ(s.pc, 1);
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(view.notices, Texts{});
}

TEST_F(MacroStepTest, InstructionRestartingItselfEndsWithANotice) {
  PlaceMicroCode(s, 7, {ACC_INC, MPC_FIN});
  s.SetRam(0, {7, 0});
  MacroRun(view);

  MacroStep(s, view);  // must return at all

  EXPECT_EQ(view.notices, Texts{std::string(kNoReturnMessage)});
  EXPECT_FALSE(view.running);
  EXPECT_TRUE(IsMpmAddress(s.MpcAddress()));
  EXPECT_EQ(view.calls.back(), "visualize");
}

TEST_F(MacroStepTest, HaltingInstructionThatRestartsItselfShowsOneHaltNotThousands) {
  PlaceMicroCode(s, 7, {STOPP, MPC_FIN});
  s.SetRam(0, {7, 0});
  MacroRun(view);

  MacroStep(s, view);

  EXPECT_EQ(view.notices, (Texts{kHalted, std::string(kNoReturnMessage)}));
  EXPECT_FALSE(view.running);
}

TEST_F(MacroStepTest, TwoDifferentStoppCellsInOneInstructionEachHalt) {
  PlaceMicroCode(s, 7, {STOPP, STOPP, MPC_RST});
  s.SetRam(0, {7, 0});

  MacroStep(s, view);

  EXPECT_EQ(view.notices, (Texts{kHalted, kHalted}));
  EXPECT_EQ(s.MpcAddress(), 0);
}

// ---------------------------------------------------------------------------------------
// Micro code that runs past address 199

struct PastEndCase {
  const char* name;
  int op;  // the instruction in RAM[0]
  std::function<void(MachineState&)> place;
  int micro_steps;  // until the step that leaves the memory, fetch included
};

void PrintTo(const PastEndCase& c, std::ostream* os) {
  *os << c.name;
}

class PastEnd : public ::testing::TestWithParam<PastEndCase> {
 protected:
  PastEnd() {
    s.blink_done = true;
    PlaceSmallInstructionSet(s);
    GetParam().place(s);
    s.SetRam(0, {GetParam().op, 0});
    s.SetRam(1, {kLoad, 10});
    s.SetRam(10, {0, 7});
  }

  MachineState s;
  WindowLikeView view{s};
};

TEST_P(PastEnd, MacroStepStopsReturnsToFetchAndCanGoOn) {
  MacroRun(view);

  MacroStep(s, view);

  EXPECT_EQ(view.notices, Texts{std::string(kRanPastEndMessage)});
  EXPECT_FALSE(view.running);
  EXPECT_EQ(s.mpc_op, 0);
  EXPECT_EQ(s.mpc_mc, 0);
  EXPECT_EQ(view.calls.back(), "visualize");

  MacroStep(s, view);
  EXPECT_EQ(s.Acc(), (CellValue{0, 7}));
  EXPECT_EQ(s.pc, 2);
  EXPECT_EQ(view.notices.size(), 1u);
}

TEST_P(PastEnd, MicroStepsNeverLeaveTheMemory) {
  int steps = 0;
  while (view.notices.empty() && steps < 50) {
    MicroStep(s, view);
    ++steps;
    ASSERT_TRUE(IsMpmAddress(s.MpcAddress())) << "after micro step " << steps;
  }

  EXPECT_EQ(steps, GetParam().micro_steps);
  EXPECT_EQ(view.notices, Texts{std::string(kRanPastEndMessage)});
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(view.calls.back(), "visualize");
}

INSTANTIATE_TEST_SUITE_P(
    MicroCode, PastEnd,
    ::testing::Values(
        // Fetch (5 cells) and ten empty cells 190..199.
        PastEndCase{"instruction_19_without_return", 19, [](MachineState&) {}, 15},
        // inc_mc at 199 moves on to 201.
        PastEndCase{"inc_mc_in_the_last_cell", 19, [](MachineState& s) { s.mpm[199] = MPC_INC; },
                    15},
        // Twenty cells, 180..199.
        PastEndCase{"instruction_18_runs_through_19", 18, [](MachineState&) {}, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutsideTheMemory, StepsStartingThereDoNotReadIt) {
  for (bool macro : {false, true}) {
    MachineState s = DistinctState();
    s.mpc_op = 19;
    s.mpc_mc = 25;
    MachineState expected = s;
    expected.mpc_op = 0;
    expected.mpc_mc = 0;
    WindowLikeView view(s);
    view.running = true;

    if (macro) {
      MacroStep(s, view);
    } else {
      MicroStep(s, view);
    }

    EXPECT_EQ(Differences(s, expected), kNoDifferences) << (macro ? "macro" : "micro");
    EXPECT_EQ(view.notices, Texts{std::string(kRanPastEndMessage)});
    EXPECT_EQ(view.blinked, Texts{});
    EXPECT_FALSE(view.running);
  }
}

}  // namespace
}  // namespace tobrin

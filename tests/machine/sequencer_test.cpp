#include "machine/sequencer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/micro_ops.h"
#include "machine/recording.h"
#include "machine/running_texts.h"
#include "machine_test_support.h"
#include "message_printing.h"

namespace tobrin {

// Found by the test messages through the type's own namespace.
void PrintTo(const StepOutcome& o, std::ostream* os) {
  const char* ends[] = {"completed", "ran past the end", "never returned"};
  *os << (o.halted ? "halted, " : "") << ends[static_cast<int>(o.end)];
}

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

using Notices = std::vector<Message>;

const Message kHaltNotice = MakeMessage<kHalted>();
const Message kPastEnd = MakeMessage<kRanPastEnd>();
const Message kNoReturn = MakeMessage<kNeverReturned>();
const Message kFull = MakeMessage<kRecordingFull>();

constexpr StepOutcome kCompleted{};
constexpr StepOutcome kHaltedStep{true, StepEnd::kCompleted};
constexpr StepOutcome kRanPastEndStep{false, StepEnd::kRanPastEnd};
constexpr StepOutcome kNeverReturnedStep{false, StepEnd::kNeverReturned};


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

// The shape of the next micro step is the shape of the cell at the micro program
// counter; a counter outside the memory has none (the step only reports that).
TEST(ShapeForMicroStep, IsTheShapeOfTheCellAtTheCounter) {
  struct Case {
    int op, mc, code;
    bool hidden;
    std::string_view shape;
  };
  for (const Case& c : {Case{0, 0, PC_TAB, false, "sh_PC_TAB"}, Case{3, 4, MPC_RST, true, "sh_MPC_RST"},
                        Case{4, 0, STOPP, false, "sh_stopp"}, Case{4, 0, STOPP, true, "sh_stopp_panel"},
                        Case{2, 2, MPC_INC, false, ""}, Case{2, 2, 25, false, ""},
                        Case{19, 9, ACC_INC, false, "sh_ACC_INC"}, Case{19, 10, ACC_INC, false, ""},
                        Case{19, 25, ACC_INC, true, ""}}) {
    MachineState s;
    s.mpm.fill(c.code);
    s.mpc_op = c.op;
    s.mpc_mc = c.mc;
    EXPECT_EQ(ShapeForMicroStep(s, c.hidden), c.shape) << "mpc " << c.op << "/" << c.mc;
  }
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

INSTANTIATE_TEST_SUITE_P(Positions, Speed,
                         ::testing::Values(SpeedCase{1, 1000}, SpeedCase{2, 500}, SpeedCase{3, 333},
                                           SpeedCase{4, 250}, SpeedCase{5, 200}, SpeedCase{0, 1000},
                                           SpeedCase{-7, 1000}, SpeedCase{6, 200},
                                           SpeedCase{INT_MAX, 200}));

// ---------------------------------------------------------------------------------------
// What the user is told about an outcome, and whether running goes on

TEST(Notices, HaltFirstThenWhatWentWrong) {
  struct Case {
    StepOutcome outcome;
    Notices notices;
    bool stops;
  };
  for (const Case& c : {Case{kCompleted, {}, false}, Case{kHaltedStep, {kHaltNotice}, true},
                        Case{kRanPastEndStep, {kPastEnd}, true},
                        Case{kNeverReturnedStep, {kNoReturn}, true},
                        Case{{true, StepEnd::kRanPastEnd}, {kHaltNotice, kPastEnd}, true},
                        Case{{true, StepEnd::kNeverReturned}, {kHaltNotice, kNoReturn}, true}}) {
    EXPECT_EQ(NoticesFor(c.outcome), c.notices) << ::testing::PrintToString(c.outcome);
    EXPECT_EQ(c.outcome.StopsRunning(), c.stops) << ::testing::PrintToString(c.outcome);
    EXPECT_EQ(c.outcome.Failed(), c.outcome.end != StepEnd::kCompleted);
  }
  EXPECT_EQ(FailureOf(StepEnd::kCompleted), std::nullopt);
  EXPECT_EQ(FailureOf(StepEnd::kRanPastEnd), kPastEnd);
  EXPECT_EQ(FailureOf(StepEnd::kNeverReturned), kNoReturn);
  EXPECT_EQ(NoticesFor(ClickOutcome{}), Notices{});
  EXPECT_EQ(NoticesFor(ClickOutcome{true, false}), Notices{kHaltNotice});
  EXPECT_EQ(NoticesFor(ClickOutcome{false, true}), Notices{kFull});
  EXPECT_EQ(NoticesFor(ClickOutcome{true, true}), (Notices{kHaltNotice, kFull}));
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

TEST_P(MicroStepAdvance, ExecutesOneCellAndMovesTheCounter) {
  const MicroStepCase& c = GetParam();
  MachineState s = DistinctState();
  // Every other cell would change the accumulator, so a second cell executed shows.
  s.mpm.fill(ACC_INC);
  s.ins_op = 5;
  s.mpc_op = c.start_op;
  s.mpc_mc = c.start_mc;
  s.mpm[s.MpcAddress()] = c.code;
  MachineState expected = s;
  ApplyMicroOp(expected, c.code);
  expected.mpc_op = c.end_op;
  expected.mpc_mc = c.end_mc;
  // Every cell executed counts; one that leaves the counter at 000 completes an
  // instruction.
  expected.micro_steps = s.micro_steps + 1;
  expected.instructions = s.instructions + (c.end_op == 0 && c.end_mc == 0 ? 1 : 0);

  EXPECT_EQ(ShapeForMicroStep(s, false), c.shape);
  const StepOutcome outcome = MicroStep(s);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_EQ(outcome, c.code == STOPP ? kHaltedStep : kCompleted);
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

// The data mark of a fetch-cycle transfer depends on who asked: the micro code leaves
// it, a click moves it (see ExecuteManual's tests).
TEST(MicroStep, FetchTransfersLeaveTheDataMark) {
  MachineState s = DistinctState();
  s.mpc_op = 0;
  s.mpc_mc = 0;
  s.mpm[0] = RAM_TDB;
  s.mpm[1] = RAM_FDB;

  MicroStep(s);
  MicroStep(s);

  EXPECT_EQ(s.data_mark, 11);
  EXPECT_EQ(s.DataBus(), (CellValue{7, 49}));
}

// ---------------------------------------------------------------------------------------
// Macro step

class MacroStepTest : public ::testing::Test {
 protected:
  MacroStepTest() { PlaceSmallInstructionSet(s); }

  // Macro steps as the run timer makes them: until one stops running (or `limit`).
  int RunUntilStopped(int limit, std::vector<StepOutcome>* outcomes = nullptr) {
    for (int steps = 1; steps <= limit; ++steps) {
      const StepOutcome outcome = MacroStep(s);
      if (outcomes) outcomes->push_back(outcome);
      if (outcome.StopsRunning()) return steps;
    }
    return limit;
  }

  MachineState s;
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
  // The next instruction is marked; its own operand access moved the data mark.
  expected.instruction_mark = 1;
  expected.data_mark = 10;
  // The fetch's five cells and LOAD's four.
  expected.micro_steps = 9;
  expected.instructions = 1;

  EXPECT_EQ(MacroStep(s), kCompleted);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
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
  expected.instruction_mark = 41;
  expected.micro_steps = 1;
  expected.instructions = 1;

  EXPECT_EQ(MacroStep(s), kCompleted);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST_F(MacroStepTest, StartingInsideAnInstructionOnlyFinishesIt) {
  s.SetRam(0, {kLoad, 10});
  s.mpc_op = kAdd;
  s.mpc_mc = 2;  // "plus" and "mc:=0" are left
  s.acc_hi = 1;
  s.db_lo = 5;

  MacroStep(s);

  EXPECT_EQ(s.Acc(), (CellValue{1, 5}));
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(s.pc, 0);
  EXPECT_EQ(s.ins_op, 0);
  EXPECT_EQ(s.instruction_mark, 0);
}

TEST_F(MacroStepTest, StoppHaltsAndTheInstructionStillFinishes) {
  PlaceMicroCode(s, 6, {ACC_INC, STOPP, ACC_INC, MPC_RST});
  s.SetRam(0, {6, 0});

  EXPECT_EQ(MacroStep(s), kHaltedStep);

  EXPECT_EQ(s.Acc(), (CellValue{0, 2})) << "the rest of the instruction ran";
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(s.instruction_mark, 1);
}

TEST_F(MacroStepTest, RunsASmallProgramUntilItHalts) {
  s.SetRam(0, {kLoad, 10});
  s.SetRam(1, {kAdd, 11});
  s.SetRam(2, {kStore, 12});
  s.SetRam(3, {kHalt, 0});
  s.SetRam(10, {0, 123});
  s.SetRam(11, {1, 900});
  std::vector<StepOutcome> outcomes;

  EXPECT_EQ(RunUntilStopped(20, &outcomes), 4);

  EXPECT_EQ(outcomes, (std::vector{kCompleted, kCompleted, kCompleted, kHaltedStep}));
  EXPECT_EQ(s.Ram(12), (CellValue{2, 23}));
  EXPECT_EQ(s.Ram(10), (CellValue{0, 123}));
  EXPECT_EQ(s.Ram(11), (CellValue{1, 900}));
  EXPECT_EQ(s.Acc(), (CellValue{2, 23}));
  EXPECT_EQ(s.pc, 4);
  EXPECT_EQ(s.instruction_mark, 4);
  EXPECT_EQ(s.data_mark, 12);
  EXPECT_EQ(s.MpcAddress(), 0);
}

TEST_F(MacroStepTest, LongInstructionRunsOnIntoTheNextBlock) {
  PlaceMicroCode(s, 8,
                 {ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC,
                  ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, ACC_INC, MPC_RST});
  s.SetRam(0, {8, 0});

  EXPECT_EQ(MacroStep(s), kCompleted);

  EXPECT_EQ(s.Acc(), (CellValue{0, 15}));
  EXPECT_EQ(s.MpcAddress(), 0);
}

TEST_F(MacroStepTest, CodesOutside0To19ActAsNopAndAdvance) {
  PlaceMicroCode(s, 0, {PC_TAB, -1, RAM_TDB, INT_MAX, INS_FDB, INT_MIN, PC_INC, 25, MPC_FIN});
  s.SetRam(0, {kLoad, 10});
  s.SetRam(10, {3, 3});

  EXPECT_EQ(MacroStep(s), kCompleted);

  EXPECT_EQ(s.Acc(), (CellValue{3, 3}));
  EXPECT_EQ(s.pc, 1);
  EXPECT_EQ(s.MpcAddress(), 0);
}

// Micro code that never gets back to 000: the step ends at its limit, the counter goes
// back to 000, and the next step fetches the next instruction instead of failing again.
struct EndlessCase {
  const char* name;
  std::function<void(MachineState&)> place;  // RAM[1] holds LOAD 010, RAM[10] 00 007
  StepOutcome outcome;
  int pc_after;  // where the endless instruction left the program counter
};

void PrintTo(const EndlessCase& c, std::ostream* os) {
  *os << c.name;
}

class EndlessInstruction : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessInstruction, EndsOnceAndTheNextStepGoesOn) {
  const EndlessCase& c = GetParam();
  MachineState s;
  PlaceSmallInstructionSet(s);
  s.SetRam(1, {kLoad, 10});
  s.SetRam(10, {0, 7});
  c.place(s);

  EXPECT_EQ(MacroStep(s), c.outcome);

  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(s.pc, c.pc_after);
  EXPECT_EQ(s.instruction_mark, 0) << "a failed step leaves the mark where the fetch put it";

  s.pc = 1;
  EXPECT_EQ(MacroStep(s), kCompleted);
  EXPECT_EQ(s.Acc(), (CellValue{0, 7}));
  EXPECT_EQ(s.pc, 2);
}

INSTANTIATE_TEST_SUITE_P(
    MicroCode, EndlessInstruction,
    ::testing::Values(
        EndlessCase{"restarts_itself_with_ins_to_mc",
                    [](MachineState& s) {
                      PlaceMicroCode(s, 7, {ACC_INC, MPC_FIN});
                      s.SetRam(0, {7, 0});
                    },
                    kNeverReturnedStep, 1},
        // Its halt is told once, then that it never ends.
        EndlessCase{"halts_and_restarts_itself",
                    [](MachineState& s) {
                      PlaceMicroCode(s, 7, {STOPP, MPC_FIN});
                      s.SetRam(0, {7, 0});
                    },
                    {true, StepEnd::kNeverReturned}, 1},
        // Two blocks with a "stopp" each, the second one looping: the old guard looked
        // for the first "stopp" cell again and let the second one halt thousands of times.
        EndlessCase{"halt_comes_round_through_a_second_stopp",
                    [](MachineState& s) {
                      PlaceMicroCode(s, 5, {STOPP, INS_TAB, RAM_TDB, INS_FDB, MPC_FIN});
                      PlaceMicroCode(s, 6, {STOPP, MPC_FIN});
                      s.SetRam(0, {5, 5});
                      s.SetRam(5, {6, 0});
                    },
                    {true, StepEnd::kNeverReturned}, 1},
        // "=0:pc++" in the loop: the program counter wanders on meanwhile.
        EndlessCase{"loops_while_counting_the_program_counter",
                    [](MachineState& s) {
                      PlaceMicroCode(s, 7, {PC_INZ, MPC_FIN});
                      s.SetRam(0, {7, 0});
                    },
                    kNeverReturnedStep, (1 + (kMaxMicroOpsPerMacroStep - 5 + 1) / 2) % kRamSize}),
    [](const auto& info) { return std::string(info.param.name); });

// However often the micro code passes a "stopp", a step halts once; a later step that
// halts again says so again.
TEST_F(MacroStepTest, HaltIsToldOncePerStep) {
  PlaceMicroCode(s, 7, {STOPP, STOPP, ACC_INC, STOPP, MPC_RST});
  s.SetRam(0, {7, 0});
  s.SetRam(1, {7, 0});

  EXPECT_EQ(NoticesFor(MacroStep(s)), Notices{kHaltNotice});
  EXPECT_EQ(NoticesFor(MacroStep(s)), Notices{kHaltNotice});
  EXPECT_EQ(s.Acc(), (CellValue{0, 2}));
  EXPECT_EQ(s.MpcAddress(), 0);
}

// The exact micro code of the report: one step, one halt, one "never ends", running
// stops; the next step is an ordinary one.
TEST_F(MacroStepTest, SecondStoppLoopStopsRunningAfterOneHalt) {
  PlaceMicroCode(s, 1, {STOPP, INS_TAB, RAM_TDB, INS_FDB, MPC_FIN});
  PlaceMicroCode(s, 2, {STOPP, MPC_FIN});
  s.SetRam(0, {1, 5});
  s.SetRam(5, {2, 0});
  std::vector<StepOutcome> outcomes;

  EXPECT_EQ(RunUntilStopped(20, &outcomes), 1);

  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(NoticesFor(outcomes[0]), (Notices{kHaltNotice, kNoReturn}));
  EXPECT_EQ(s.MpcAddress(), 0);
  EXPECT_EQ(MacroStep(s), kCompleted) << "cell 001 is empty: a quiet fetch";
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
    PlaceSmallInstructionSet(s);
    GetParam().place(s);
    s.SetRam(0, {GetParam().op, 0});
    s.SetRam(1, {kLoad, 10});
    s.SetRam(10, {0, 7});
  }

  MachineState s;
};

TEST_P(PastEnd, MacroStepStopsReturnsToFetchAndCanGoOn) {
  EXPECT_EQ(MacroStep(s), kRanPastEndStep);
  EXPECT_EQ(s.mpc_op, 0);
  EXPECT_EQ(s.mpc_mc, 0);

  EXPECT_EQ(MacroStep(s), kCompleted);
  EXPECT_EQ(s.Acc(), (CellValue{0, 7}));
  EXPECT_EQ(s.pc, 2);
}

TEST_P(PastEnd, MicroStepsNeverLeaveTheMemory) {
  int steps = 0;
  StepOutcome outcome;
  while (!outcome.Failed() && steps < 50) {
    outcome = MicroStep(s);
    ++steps;
    ASSERT_TRUE(IsMpmAddress(s.MpcAddress())) << "after micro step " << steps;
  }

  EXPECT_EQ(steps, GetParam().micro_steps);
  EXPECT_EQ(outcome, kRanPastEndStep);
  EXPECT_EQ(s.MpcAddress(), 0);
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

// "stopp" in the last cell halts and leaves the memory in the same micro step.
TEST(PastEndAfterAHalt, MicroStepTellsBoth) {
  MachineState s;
  s.mpm[199] = STOPP;
  s.mpc_op = 19;
  s.mpc_mc = 9;

  EXPECT_EQ(MicroStep(s), (StepOutcome{true, StepEnd::kRanPastEnd}));
  EXPECT_EQ(s.MpcAddress(), 0);
}

TEST(OutsideTheMemory, StepsStartingThereDoNotReadIt) {
  for (bool macro : {false, true}) {
    MachineState s = DistinctState();
    s.mpc_op = 19;
    s.mpc_mc = 25;
    MachineState expected = s;
    expected.mpc_op = 0;
    expected.mpc_mc = 0;

    EXPECT_EQ(ShapeForMicroStep(s, false), "");
    EXPECT_EQ(macro ? MacroStep(s) : MicroStep(s), kRanPastEndStep);

    EXPECT_EQ(Differences(s, expected), kNoDifferences) << (macro ? "macro" : "micro");
  }
}

}  // namespace
}  // namespace tobrin

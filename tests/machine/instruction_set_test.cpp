/*
 * Tests the table that DescribeInstructionSet builds from the micro program memory and the op
 * names: which cells each named instruction reads, how its walk ends, and how many micro ops a
 * macro step costs with the fetch. MicroCode builds a MachineState whose cells 0 to 4 hold the
 * usual fetch. The walk tests set an observer on MacroStep and check that the table's cells match
 * the addresses the sequencer really reads. Other tests cover naming and order, step contents,
 * fetches that never enter an instruction, the count sentence, and independence from registers and
 * RAM.
 */
#include "machine/instruction_set.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "machine/instruction_set_texts.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

// The usual fetch: pc->ab, ram->db, db->ins, pc++, ins->mc.
constexpr int kFetch[] = {PC_TAB, RAM_TDB, INS_FDB, PC_INC, MPC_FIN};

// Cells and names are written after the fetch, so a case can overwrite fetch cells. With
// usual_fetch false, cells 0 to 4 keep whatever a new MachineState holds.
MachineState MicroCode(const std::map<int, int>& cells, const std::map<int, std::string>& names,
                       bool usual_fetch = true) {
  MachineState state;
  if (usual_fetch) {
    for (int i = 0; i < 5; ++i) state.mpm[i] = kFetch[i];
  }
  for (const auto& [address, code] : cells) state.mpm[address] = code;
  for (const auto& [op, name] : names) state.op_names[op] = name;
  return state;
}

std::vector<int> Addresses(const std::vector<InstructionStep>& steps) {
  std::vector<int> out;
  for (const InstructionStep& step : steps) out.push_back(step.address);
  return out;
}

// Every cell a macro step reads, in order, as the sequencer reads them.
class CellsRead : public MicroOpObserver {
 public:
  // Records the micro program address of each executed micro op and ignores the other arguments.
  void AfterMicroOp(const MachineState&, int, int, int mpc_address) override {
    cells.push_back(mpc_address);
  }
  std::vector<int> cells;
};

struct WalkCase {
  const char* what;
  std::map<int, int> cells;
  int code;  // the instruction looked at, named "X"
  // Addresses the instruction's steps read after the fetch; for code 3 they start at 30.
  std::vector<int> own_cells;
  InstructionEnd end;
  StepEnd step_end;  // how the sequencer ends a macro step of it
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class InstructionWalk : public ::testing::TestWithParam<WalkCase> {};

// The table reads the cells a macro step of the instruction reads, in that order, and its
// count is what the step executes: all of it when the instruction returns or runs past the
// end, the part before it starts again when it restarts itself, at least that when it
// goes on elsewhere.
TEST_P(InstructionWalk, ReadsTheCellsAMacroStepReads) {
  const WalkCase& c = GetParam();
  MachineState state = MicroCode(c.cells, {{c.code, "X"}});
  const InstructionSet set = DescribeInstructionSet(state);
  ASSERT_EQ(set.fetch_end, FetchEnd::kEntersInstruction);
  const InstructionInfo* info = FindInstruction(set, c.code);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Addresses(info->steps), c.own_cells);
  EXPECT_EQ(info->end, c.end);
  // The fetch's five cells plus the instruction's own; the inc_mc case gives 5 + 3 = 8.
  EXPECT_EQ(info->micro_ops_with_fetch, 5 + static_cast<int>(c.own_cells.size()));
  for (const InstructionStep& step : info->steps) {
    EXPECT_EQ(step.code, state.mpm[step.address]);
    EXPECT_EQ(step.mnemonic, OpMnemonic(step.code));
  }

  // The word fetched loads another instruction where the micro code reads RAM again.
  state.SetRam(0, {c.code, 1});
  // Word 1 is both the operand of word 0 and the next word after it, and it holds code 0, whose
  // block is the fetch alone.
  state.SetRam(1, {0, 0});
  CellsRead read;
  const StepOutcome outcome = MacroStep(state, read, nullptr);
  EXPECT_EQ(outcome.end, c.step_end);
  std::vector<int> expected = Addresses(set.fetch);
  expected.insert(expected.end(), c.own_cells.begin(), c.own_cells.end());
  // Only a prefix is compared, because an instruction that restarts or loads another keeps reading
  // cells past its own.
  ASSERT_GE(read.cells.size(), expected.size());
  EXPECT_EQ(std::vector<int>(read.cells.begin(), read.cells.begin() + expected.size()), expected);
  // The other endings can read further cells, so the exact count is checked only for these two.
  if (c.end == InstructionEnd::kReturns || c.end == InstructionEnd::kRunsPastEnd) {
    EXPECT_EQ(static_cast<int>(read.cells.size()), info->micro_ops_with_fetch);
  }
}

// Code 3's block starts at 30 and code 19's at 190. In "goes on elsewhere", ins->ab puts operand 1
// on the address bus, RAM word 1 gives op 0, and ins->mc enters that code. At 195, acc++ does not
// stop the walk, so it reads through 199. inc_mc at 198 skips 199, so 199 is never read.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstructionWalk,
    ::testing::Values(
        WalkCase{"returns within its block",
                 {{30, INS_TAB}, {31, RAM_TDB}, {32, ACC_PLS}, {33, MPC_RST}, {34, ACC_INC}},
                 3, {30, 31, 32, 33}, InstructionEnd::kReturns, StepEnd::kCompleted},
        WalkCase{"inc_mc passes over the next cell",
                 {{30, MPC_INC}, {31, STOPP}, {32, ACC_INC}, {33, MPC_RST}},
                 3, {30, 32, 33}, InstructionEnd::kReturns, StepEnd::kCompleted},
        WalkCase{"runs on into the next block",
                 {{30, ACC_INC}, {31, ACC_INC}, {32, ACC_INC}, {33, ACC_INC}, {34, ACC_INC},
                  {35, ACC_INC}, {36, ACC_INC}, {37, ACC_INC}, {38, ACC_INC}, {39, ACC_INC},
                  {40, MPC_RST}},
                 3, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, InstructionEnd::kReturns,
                 StepEnd::kCompleted},
        WalkCase{"ins->mc with its own code starts it again",
                 {{30, ACC_INC}, {31, MPC_FIN}},
                 3, {30, 31}, InstructionEnd::kRestarts, StepEnd::kNeverReturned},
        WalkCase{"ins->mc after db->ins goes on elsewhere",
                 {{30, INS_TAB}, {31, RAM_TDB}, {32, INS_FDB}, {33, MPC_FIN}},
                 3, {30, 31, 32, 33}, InstructionEnd::kLoadsAnother, StepEnd::kCompleted},
        WalkCase{"the last block runs past 199",
                 {{195, ACC_INC}},
                 19, {190, 191, 192, 193, 194, 195, 196, 197, 198, 199},
                 InstructionEnd::kRunsPastEnd, StepEnd::kRanPastEnd},
        WalkCase{"inc_mc at 198 jumps past the end",
                 {{190, ACC_INC}, {191, ACC_INC}, {192, ACC_INC}, {193, ACC_INC}, {194, ACC_INC},
                  {195, ACC_INC}, {196, ACC_INC}, {197, ACC_INC}, {198, MPC_INC},
                  {199, MPC_RST}},
                 19, {190, 191, 192, 193, 194, 195, 196, 197, 198},
                 InstructionEnd::kRunsPastEnd, StepEnd::kRanPastEnd},
        WalkCase{"code 0 is the fetch alone", {}, 0, {}, InstructionEnd::kReturns,
                 StepEnd::kCompleted}));

TEST(InstructionSet, ListsTheNamedCodesOnlyInOrderWithTheirNames) {
  const InstructionSet set = DescribeInstructionSet(
      MicroCode({{10, MPC_RST}, {20, MPC_RST}, {70, MPC_RST}}, {{7, "SEVEN"}, {1, "ONE"}}));
  ASSERT_EQ(set.instructions.size(), 2u);
  EXPECT_EQ(set.instructions[0].code, 1);
  EXPECT_EQ(set.instructions[0].name, "ONE");
  EXPECT_EQ(set.instructions[1].code, 7);
  EXPECT_EQ(set.instructions[1].name, "SEVEN");
  EXPECT_EQ(FindInstruction(set, 2), nullptr);  // micro code without a name is no instruction
  EXPECT_EQ(Addresses(set.fetch), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(InstructionSet, StepsCarryTheButtonsHintsAndCodesOutsideTheTableNone) {
  const InstructionSet set =
      DescribeInstructionSet(MicroCode({{10, ACC_INC}, {11, 25}, {12, MPC_INC}, {14, MPC_RST}},
                                       {{1, "X"}}));
  const std::vector<InstructionStep>& steps = set.instructions.at(0).steps;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0], (InstructionStep{10, ACC_INC, "acc++", kMicroOps[ACC_INC].hint}));
  EXPECT_FALSE(steps[0].hint.empty());
  EXPECT_EQ(steps[1], (InstructionStep{11, 25, "", ""}));
  EXPECT_EQ(steps[2], (InstructionStep{12, MPC_INC, "inc_mc", ""}));
  EXPECT_EQ(steps[3].address, 14);
}

struct FetchCase {
  const char* what;
  std::map<int, int> cells;
  std::vector<int> fetch_cells;
  FetchEnd end;
};

void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.what; }

class FetchWalk : public ::testing::TestWithParam<FetchCase> {};

// A fetch that never enters an instruction leaves every count without meaning, and the
// sentence says so instead of a number.
TEST_P(FetchWalk, EndsWhereTheControlUnitLeavesIt) {
  const FetchCase& c = GetParam();
  // With false, the fetch is only what the case writes into the cells.
  const InstructionSet set = DescribeInstructionSet(MicroCode(c.cells, {{1, "X"}}, false));
  EXPECT_EQ(Addresses(set.fetch), c.fetch_cells);
  EXPECT_EQ(set.fetch_end, c.end);
  const Message sentence = CountSentence(set, set.instructions.at(0));
  if (c.end == FetchEnd::kEntersInstruction) {
    // The sentence's text is compared by address with the kNeverEntered template.
    EXPECT_NE(sentence.text, &kNeverEntered);
  } else {
    EXPECT_EQ(sentence, MakeMessage<kNeverEntered>());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchWalk,
    ::testing::Values(
        FetchCase{"enters at ins->mc", {{0, PC_TAB}, {1, INS_FDB}, {2, MPC_FIN}, {3, MPC_RST}},
                  {0, 1, 2}, FetchEnd::kEntersInstruction},
        FetchCase{"mc:=0 first", {{0, PC_TAB}, {1, MPC_RST}, {2, MPC_FIN}}, {0, 1},
                  FetchEnd::kReturnsFirst},
        FetchCase{"inc_mc passes over ins->mc", {{0, MPC_INC}, {1, MPC_FIN}, {2, MPC_RST}}, {0, 2},
                  FetchEnd::kReturnsFirst},
        FetchCase{"empty micro code runs past the end", {}, [] {
                    std::vector<int> all;
                    // Every address from 0 to kMpmSize - 1 is expected, because no default cell
                    // ends the fetch.
                    for (int a = 0; a < kMpmSize; ++a) all.push_back(a);
                    return all;
                  }(), FetchEnd::kRunsPastEnd}));

TEST(InstructionSet, CountSentenceFollowsHowTheInstructionEnds) {
  const InstructionSet set = DescribeInstructionSet(
      MicroCode({{10, MPC_RST}, {20, MPC_FIN}, {30, INS_FDB}, {31, MPC_FIN}}, {{1, "R"}, {2, "S"},
                                                                            {3, "L"}, {19, "P"}}));
  ASSERT_EQ(set.instructions.size(), 4u);
  // Each count is 5 fetch cells plus the instruction's own. R reads {10}, giving 6. S reads {20},
  // giving 6. L reads {30, 31}, giving 7. P reads 190 to 199, giving 15.
  EXPECT_EQ(CountSentence(set, set.instructions[0]), MakeMessage<kCountReturns>("6"));
  EXPECT_EQ(CountSentence(set, set.instructions[1]), MakeMessage<kCountRestarts>("6"));
  EXPECT_EQ(CountSentence(set, set.instructions[2]), MakeMessage<kCountLoadsAnother>("7"));
  EXPECT_EQ(CountSentence(set, set.instructions[3]), MakeMessage<kCountRunsPastEnd>("15"));
}

// Only the memory and the names make the table: the registers and RAM play no part.
TEST(InstructionSet, DoesNotDependOnTheRegisters) {
  // The table is built again after registers and RAM change, and the whole InstructionSet must
  // compare equal to the first one.
  MachineState state = MicroCode({{10, RAM_TDB}, {11, MPC_RST}}, {{1, "X"}});
  const InstructionSet before = DescribeInstructionSet(state);
  state.ins_op = 7;
  state.mpc_op = 1;
  state.mpc_mc = 1;
  state.acc_lo = 5;
  state.SetRam(0, {1, 2});
  EXPECT_EQ(DescribeInstructionSet(state), before);
}

}  // namespace
}  // namespace tobrin

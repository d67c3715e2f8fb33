/*
 * Tests the two micro code sets kept as data files, "standard" and "standard_minzel". It checks
 * four things: the raw format of their .mpc and .nam files, the shape of each instruction's block
 * in micro program memory, that the higher slots are left free, and what each named instruction
 * does in one macro step. LoadedSet builds a fresh start state with a set taken in, and
 * FirstInBlock walks a block without running it. The instruction cases look their operation code
 * up by name, so they follow the set if its codes move.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "files/micro_code_files.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

// Each call prepares the start state first and only then takes in the set read from <base>.mpc and
// <base>.nam, so every test starts from its own unshared state.
MachineState LoadedSet(const std::string& base) {
  MachineState state;
  PrepareStartState(state);
  TakeMicroCodeSet(state, ReadMicroCodeSet(DataDir() + "/" + base + ".mpc",
                                           DataDir() + "/" + base + ".nam"));
  return state;
}

// Reads in binary so that CR bytes survive, and splits at LF, dropping one CR before it. all_crlf
// turns false for a bare LF line or a last line without LF: "5\r\n7" gives {"5", "7"} and false.
// An empty or unreadable file gives no lines and leaves all_crlf true.
std::vector<std::string> RawLines(const std::string& path, bool& all_crlf) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  all_crlf = true;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    // The lf == start test also keeps bytes[lf - 1] from reading before the line, or before the
    // buffer when start is 0.
    if (lf == std::string::npos || lf == start || bytes[lf - 1] != '\r') all_crlf = false;
    if (lf == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    // The bool counts as 0 or 1, so a CR before the LF is cut off the line.
    lines.push_back(bytes.substr(start, lf - start - (lf > start && bytes[lf - 1] == '\r')));
    start = lf + 1;
  }
  return lines;
}

class StandardSet : public ::testing::TestWithParam<std::string> {};

TEST_P(StandardSet, FilesHaveTheirFormat) {
  bool crlf = false;
  const std::vector<std::string> codes = RawLines(DataDir() + "/" + GetParam() + ".mpc", crlf);
  EXPECT_TRUE(crlf) << "every line of the .mpc ends with CR LF";
  ASSERT_EQ(codes.size(), 200u);
  for (std::size_t a = 0; a < codes.size(); ++a) {
    // As the writer writes it: a plain decimal code, no blanks, no leading zeros.
    const std::string& line = codes[a];
    // Only digits, and a leading 0 only in "0", so "+5", " 5" and "007" fail; stoi below runs only
    // when this holds, so an empty line cannot throw.
    const bool plain = !line.empty() && line.find_first_not_of("0123456789") == std::string::npos &&
                       (line == "0" || line[0] != '0');
    EXPECT_TRUE(plain && IsMicroOp(std::stoi(line))) << "cell " << a << ": \"" << line << "\"";
  }
  const std::vector<std::string> names = RawLines(DataDir() + "/" + GetParam() + ".nam", crlf);
  EXPECT_TRUE(crlf) << "every line of the .nam ends with CR LF";
  EXPECT_EQ(names.size(), 20u);
}

// Follows a block as a macro step would, without running it: "inc_mc" moves on by two.
// Returns the address of the first cell with the code looked for, or -1 when the block
// is left first.
int FirstInBlock(const MachineState& state, int op, int code) {
  for (int step = 0; step < kStepsPerOp; ++step) {
    const int cell = state.mpm[op * kStepsPerOp + step];
    if (cell == code) return op * kStepsPerOp + step;
    // The cell after an increment is passed over, as a macro step would: an increment at step 2
    // makes step 4 the next cell examined.
    if (cell == MPC_INC) ++step;
  }
  return -1;
}

TEST_P(StandardSet, FetchEndsByEnteringTheInstruction) {
  MachineState state = LoadedSet(GetParam());
  const int enter = FirstInBlock(state, 0, MPC_FIN);
  ASSERT_NE(enter, -1) << "the fetch routine never reaches ins->mc";
  // A mc:=0 before ins->mc in block 0 would return to the fetch before the instruction is entered.
  const int back = FirstInBlock(state, 0, MPC_RST);
  EXPECT_TRUE(back == -1 || back > enter) << "mc:=0 before ins->mc ends the fetch early";

  // And it fetches: the word at pc lands in the instruction register and pc moves on.
  state.pc = 41;
  state.SetRam(41, {3, 7});
  // The loop stops once micro address 30 is reached, the block that operation 3 enters. It is
  // bounded by kStepsPerOp, so a fetch that never hands over still ends, and each micro step must
  // give the default outcome.
  for (int i = 0; state.MpcAddress() != 30 && i < kStepsPerOp; ++i) {
    EXPECT_EQ(MicroStep(state), StepOutcome{}) << "micro step " << i;
  }
  EXPECT_EQ(state.MpcAddress(), 30);
  EXPECT_EQ(state.ins_op, 3);
  EXPECT_EQ(state.ins_ad, 7);
  EXPECT_EQ(state.pc, 42);
}

TEST_P(StandardSet, EveryNamedInstructionReturnsWithinItsBlock) {
  const MachineState state = LoadedSet(GetParam());
  // Block 0 is the fetch, checked above; unnamed operations are free slots and have no return to
  // check.
  for (int op = 1; op < kOpCount; ++op) {
    if (state.op_names[op].empty()) continue;
    const int back = FirstInBlock(state, op, MPC_RST);
    EXPECT_NE(back, -1) << state.op_names[op] << " never reaches mc:=0 in its block";
    const int restart = FirstInBlock(state, op, MPC_FIN);
    EXPECT_TRUE(restart == -1 || restart > back) << state.op_names[op] << " enters itself again";
  }
}

// Free slots are for recording: no name and no micro code after the last instruction.
TEST_P(StandardSet, LeavesTheHigherSlotsFree) {
  const MachineState state = LoadedSet(GetParam());
  int last_named = 0;
  for (int op = 1; op < kOpCount; ++op) {
    if (!state.op_names[op].empty()) last_named = op;
  }
  ASSERT_GT(last_named, 0);
  // At least one slot past the last named instruction must stay free for recording.
  EXPECT_LT(last_named, kOpCount - 1);
  for (int a = (last_named + 1) * kStepsPerOp; a < kMpmSize; ++a) {
    EXPECT_EQ(state.mpm[a], NOP) << "cell " << a;
  }
  for (int op = last_named + 1; op < kOpCount; ++op) EXPECT_EQ(state.op_names[op], "") << op;
  // Recording is proposed at the start of the first free block.
  EXPECT_EQ(ProposedRecordAddress(state), (last_named + 1) * kStepsPerOp);
}

INSTANTIATE_TEST_SUITE_P(BothModes, StandardSet, ::testing::Values("standard", "standard_minzel"));

TEST(MinzelStandardSet, UsesOperationCodesOneToFiveAndNoArithmeticButtonsOfTobrin) {
  const MachineState state = LoadedSet("standard_minzel");
  for (int op = 0; op < kOpCount; ++op) {
    const bool named = !state.op_names[op].empty();
    // Operation 0, the fetch, must be unnamed too; only 1 to 5 carry names.
    EXPECT_EQ(named, op >= 1 && op <= 5)
        << "operation " << op << " \"" << state.op_names[op] << "\"";
  }
  for (int a = 0; a < kMpmSize; ++a) {
    const int code = state.mpm[a];
    EXPECT_TRUE(code != ACC_RST && code != ACC_PLS && code != ACC_MIN)
        << "cell " << a << " holds " << OpMnemonic(code) << ", hidden in Minzel mode";
  }
}

// What each instruction does, by name: the names promise it to the pupil.
struct InstructionCase {
  const char* set;
  const char* name;
  int operand;
  int acc_before;
  // Only the cells listed in ram_after are checked afterwards; an empty map checks none.
  std::map<int, int> ram_before;  // address -> value
  int acc_after;
  std::map<int, int> ram_after;
  int pc_after;
  bool halts = false;
};

// gtest prints a failing case with this text instead of its raw bytes.
void PrintTo(const InstructionCase& c, std::ostream* os) {
  *os << c.set << " " << c.name << " " << c.operand << " with acc " << c.acc_before;
}

class StandardInstruction : public ::testing::TestWithParam<InstructionCase> {};

TEST_P(StandardInstruction, DoesWhatItsNameSays) {
  const InstructionCase& c = GetParam();
  MachineState state = LoadedSet(c.set);
  int op = -1;
  for (int k = 1; k < kOpCount; ++k) {
    // With duplicate names the highest operation code wins.
    if (state.op_names[k] == c.name) op = k;
  }
  ASSERT_NE(op, -1) << c.name << " is not in " << c.set;

  // The instruction word goes to address 0; the cases expect pc 1 after a plain instruction, so
  // the macro step begins with the fetch there.
  state.SetRam(0, {op, c.operand});
  for (const auto& [address, value] : c.ram_before)
    state.SetRam(address, CellValue::FromValue(value));
  const CellValue acc = CellValue::FromValue(c.acc_before);
  state.acc_hi = acc.hi;
  state.acc_lo = acc.lo;

  const StepOutcome outcome = MacroStep(state);

  // A finished macro step is back at the fetch, micro address 0.
  EXPECT_EQ(state.MpcAddress(), 0);
  EXPECT_EQ(state.Acc().Value(), c.acc_after);
  for (const auto& [address, value] : c.ram_after) {
    EXPECT_EQ(state.Ram(address).Value(), value) << "cell " << address;
  }
  EXPECT_EQ(state.pc, c.pc_after);
  EXPECT_FALSE(outcome.Failed());
  EXPECT_EQ(outcome.halted, c.halts);
  // Running goes on after every instruction but the halt.
  EXPECT_EQ(outcome.StopsRunning(), c.halts);
}

// The limits show in the numbers: ADD 19500 + 1000 stops at 19999, SUB 5 - 10 and DEC of 0 stop at
// 0. SKZ with acc 0 moves pc on to 2, and HALT still moves pc to 1.
INSTANTIATE_TEST_SUITE_P(
    Tobrin, StandardInstruction,
    ::testing::Values(
        InstructionCase{"standard", "LOAD", 20, 5, {{20, 1234}}, 1234, {{20, 1234}}, 1},
        InstructionCase{"standard", "STO", 20, 42, {{20, 7}}, 42, {{20, 42}}, 1},
        InstructionCase{"standard", "ADD", 20, 17, {{20, 25}}, 42, {{20, 25}}, 1},
        InstructionCase{"standard", "ADD", 20, 19500, {{20, 1000}}, 19999, {}, 1},
        InstructionCase{"standard", "SUB", 20, 42, {{20, 17}}, 25, {{20, 17}}, 1},
        InstructionCase{"standard", "SUB", 20, 5, {{20, 10}}, 0, {}, 1},
        InstructionCase{"standard", "JMP", 500, 3, {}, 3, {}, 500},
        InstructionCase{"standard", "SKZ", 0, 0, {}, 0, {}, 2},
        InstructionCase{"standard", "SKZ", 0, 1000, {}, 1000, {}, 1},
        InstructionCase{"standard", "INC", 0, 999, {}, 1000, {}, 1},
        InstructionCase{"standard", "DEC", 0, 1000, {}, 999, {}, 1},
        InstructionCase{"standard", "DEC", 0, 0, {}, 0, {}, 1},
        InstructionCase{"standard", "CLR", 0, 777, {}, 0, {}, 1},
        InstructionCase{"standard", "HALT", 0, 42, {}, 42, {}, 1, true}));

// In Minzel mode INC, DEC and TST act on the cell named by the operand and leave its new value in
// the accumulator: INC of 41 gives 42 in both. TST skips when the cell is 0, which gives pc 2.
INSTANTIATE_TEST_SUITE_P(
    Minzel, StandardInstruction,
    ::testing::Values(
        InstructionCase{"standard_minzel", "INC", 10, 0, {{10, 41}}, 42, {{10, 42}}, 1},
        InstructionCase{"standard_minzel", "DEC", 10, 0, {{10, 1}}, 0, {{10, 0}}, 1},
        InstructionCase{"standard_minzel", "DEC", 10, 9, {{10, 0}}, 0, {{10, 0}}, 1},
        InstructionCase{"standard_minzel", "JMP", 33, 0, {}, 0, {}, 33},
        InstructionCase{"standard_minzel", "TST", 10, 5, {{10, 0}}, 0, {{10, 0}}, 2},
        InstructionCase{"standard_minzel", "TST", 10, 0, {{10, 7}}, 7, {{10, 7}}, 1},
        InstructionCase{"standard_minzel", "HLT", 0, 0, {}, 0, {}, 1, true}));

}  // namespace
}  // namespace tobrin::test

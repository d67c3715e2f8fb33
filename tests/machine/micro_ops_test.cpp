#include "machine/micro_ops.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;

using Change = std::function<void(MachineState&)>;

// The starting point is DistinctState (ab 7, db 03 045, ins 04 321, pc 41, mpc 3/2,
// acc 02 500, instruction mark 9, data mark 11, RAM[7] = 07 049), adjusted by
// `arrange`. `effect` turns that starting point into the exact state expected
// afterwards; any other change is a fault.
struct OpCase {
  const char* name;
  int code;
  Change arrange;
  Change effect;
  OpSource source = OpSource::kMicroCode;
};

void PrintTo(const OpCase& c, std::ostream* os) {
  *os << c.name;
}

const Change kNothing = [](MachineState&) {};

void SetAcc(MachineState& s, int hi, int lo) {
  s.acc_hi = hi;
  s.acc_lo = lo;
}
void SetDb(MachineState& s, int hi, int lo) {
  s.db_hi = hi;
  s.db_lo = lo;
}

const std::vector<OpCase> kOpCases = {
    {"nop", NOP, kNothing, kNothing},

    // RAM transfers and the data mark: kept in the fetch cycle, moved by an
    // instruction's own micro code and by every click.
    {"db_to_ram_in_instruction", RAM_FDB, kNothing,
     [](MachineState& s) {
       s.SetRam(7, {3, 45});
       s.data_mark = 7;
     }},
    {"db_to_ram_in_fetch", RAM_FDB, [](MachineState& s) { s.mpc_op = 0; },
     [](MachineState& s) {
       s.SetRam(7, {3, 45});
     }},
    {"db_to_ram_clicked_in_fetch", RAM_FDB, [](MachineState& s) { s.mpc_op = 0; },
     [](MachineState& s) {
       s.SetRam(7, {3, 45});
       s.data_mark = 7;
     },
     OpSource::kClicked},
    {"ram_to_db_in_instruction", RAM_TDB, kNothing,
     [](MachineState& s) {
       SetDb(s, 7, 49);
       s.data_mark = 7;
     }},
    {"ram_to_db_in_fetch", RAM_TDB, [](MachineState& s) { s.mpc_op = 0; },
     [](MachineState& s) { SetDb(s, 7, 49); }},
    {"ram_to_db_clicked_in_fetch", RAM_TDB, [](MachineState& s) { s.mpc_op = 0; },
     [](MachineState& s) {
       SetDb(s, 7, 49);
       s.data_mark = 7;
     },
     OpSource::kClicked},
    // A click outside the fetch cycle moves the mark as the micro code would.
    {"ram_to_db_clicked_in_instruction", RAM_TDB, kNothing,
     [](MachineState& s) {
       SetDb(s, 7, 49);
       s.data_mark = 7;
     },
     OpSource::kClicked},

    {"db_to_ins", INS_FDB, kNothing,
     [](MachineState& s) {
       s.ins_op = 3;
       s.ins_ad = 45;
     }},
    {"ins_to_ab", INS_TAB, kNothing, [](MachineState& s) { s.ab = 321; }},
    {"ins_to_mc", MPC_FIN, [](MachineState& s) { s.ins_op = 5; },
     [](MachineState& s) {
       s.mpc_op = 5;
       s.mpc_mc = 0;
     }},
    {"inc_mc", MPC_INC, kNothing, [](MachineState& s) { s.mpc_mc = 3; }},
    {"mc_reset", MPC_RST, kNothing,
     [](MachineState& s) {
       s.mpc_op = 0;
       s.mpc_mc = 0;
     }},

    {"pc_to_ab_marks_the_instruction", PC_TAB, kNothing,
     [](MachineState& s) {
       s.ab = 41;
       s.instruction_mark = 41;
     }},
    // A click changes nothing else: the source matters to the data mark only.
    {"pc_to_ab_clicked", PC_TAB, kNothing,
     [](MachineState& s) {
       s.ab = 41;
       s.instruction_mark = 41;
     },
     OpSource::kClicked},
    {"plus_clicked", ACC_PLS, kNothing, [](MachineState& s) { SetAcc(s, 5, 545); },
     OpSource::kClicked},
    {"pc_inc", PC_INC, kNothing, [](MachineState& s) { s.pc = 42; }},
    {"pc_inc_wraps_to_000", PC_INC, [](MachineState& s) { s.pc = 999; },
     [](MachineState& s) { s.pc = 0; }},
    {"pc_inz_acc_zero", PC_INZ, [](MachineState& s) { SetAcc(s, 0, 0); },
     [](MachineState& s) { s.pc = 42; }},
    {"pc_inz_high_part_set", PC_INZ, [](MachineState& s) { SetAcc(s, 1, 0); }, kNothing},
    {"pc_inz_low_part_set", PC_INZ, [](MachineState& s) { SetAcc(s, 0, 1); }, kNothing},
    {"pc_inz_wraps_to_000", PC_INZ,
     [](MachineState& s) {
       SetAcc(s, 0, 0);
       s.pc = 999;
     },
     [](MachineState& s) { s.pc = 0; }},
    {"ins_to_pc_takes_whole_operand", PC_FIN, [](MachineState& s) { s.ins_ad = 700; },
     [](MachineState& s) { s.pc = 700; }},

    {"acc_reset", ACC_RST, kNothing, [](MachineState& s) { SetAcc(s, 0, 0); }},
    {"plus", ACC_PLS, kNothing, [](MachineState& s) { SetAcc(s, 5, 545); }},
    {"plus_saturates_at_19999", ACC_PLS,
     [](MachineState& s) {
       SetAcc(s, 19, 500);
       SetDb(s, 1, 0);
     },
     [](MachineState& s) { SetAcc(s, 19, 999); }},
    {"plus_largest_operands", ACC_PLS,
     [](MachineState& s) {
       SetAcc(s, 19, 999);
       SetDb(s, 19, 999);
     },
     kNothing},
    {"minus", ACC_MIN, [](MachineState& s) { SetAcc(s, 5, 100); },
     [](MachineState& s) { SetAcc(s, 2, 55); }},
    {"minus_saturates_at_0", ACC_MIN,
     [](MachineState& s) {
       SetAcc(s, 0, 5);
       SetDb(s, 0, 10);
     },
     [](MachineState& s) { SetAcc(s, 0, 0); }},
    {"acc_to_db", ACC_TDB, kNothing, [](MachineState& s) { SetDb(s, 2, 500); }},
    {"acc_inc_carries", ACC_INC, [](MachineState& s) { SetAcc(s, 0, 999); },
     [](MachineState& s) { SetAcc(s, 1, 0); }},
    {"acc_inc_saturates", ACC_INC, [](MachineState& s) { SetAcc(s, 19, 999); }, kNothing},
    {"acc_dec_borrows", ACC_DEC, [](MachineState& s) { SetAcc(s, 1, 0); },
     [](MachineState& s) { SetAcc(s, 0, 999); }},
    {"acc_dec_saturates", ACC_DEC, [](MachineState& s) { SetAcc(s, 0, 0); }, kNothing},
    {"db_to_acc", ACC_FDB, kNothing, [](MachineState& s) { SetAcc(s, 3, 45); }},
    {"db_to_acc_largest", ACC_FDB, [](MachineState& s) { SetDb(s, 19, 999); },
     [](MachineState& s) { SetAcc(s, 19, 999); }},

    // The halt is told by the step that runs it (see the sequencer's tests).
    {"stopp", STOPP, kNothing, kNothing},
    {"stopp_clicked", STOPP, kNothing, kNothing, OpSource::kClicked},

    // Codes that reach the micro program memory only from a file: no operation.
    {"code_20", 20, kNothing, kNothing},
    {"code_25", 25, kNothing, kNothing},
    {"code_minus_1", -1, kNothing, kNothing},
    {"code_int_max", INT_MAX, kNothing, kNothing},
    {"code_int_min", INT_MIN, kNothing, kNothing},
};

class MicroOpEffect : public ::testing::TestWithParam<OpCase> {};

TEST_P(MicroOpEffect, ChangesExactlyWhatItMust) {
  const OpCase& c = GetParam();
  MachineState s = DistinctState();
  c.arrange(s);
  MachineState expected = s;
  c.effect(expected);

  ApplyMicroOp(s, c.code, c.source);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, MicroOpEffect, ::testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The names themselves live in one table; what must hold for all of them is checked
// here, and the views that print them check the names they show.
TEST(Mnemonic, EveryCodeHasOneOfItsOwnThatFitsTheMicroProgramView) {
  const std::string_view nop_mark = OpMnemonic(NOP);
  std::set<std::string_view> seen;
  for (int code = 0; code < kMicroOpCount; ++code) {
    const std::string_view m = OpMnemonic(code);
    SCOPED_TRACE(code);
    EXPECT_FALSE(m.empty());
    EXPECT_LE(m.size(), nop_mark.size());  // as wide as the view's column, at most
    EXPECT_TRUE(seen.insert(m).second) << "printed twice: " << m;
    for (char c : m) EXPECT_TRUE(c >= ' ' && c <= '~') << "not printable in " << m;
    if (code != NOP) {
      // Only the code-0 mark is padded; the others are printed as they are.
      EXPECT_NE(m.front(), ' ');
      EXPECT_NE(m.back(), ' ');
      EXPECT_EQ(m.find(' '), std::string_view::npos);
    }
  }
}

TEST(Mnemonic, CodesOutsideTheTableHaveNone) {
  for (int code : {kMicroOpCount, 25, 99, -1, INT_MAX, INT_MIN})
    EXPECT_EQ(OpMnemonic(code), "") << code;
}

TEST(Mnemonic, OfCodeZeroIsSevenCharactersBlanksAroundThreeDashes) {
  const std::string_view m = OpMnemonic(NOP);
  ASSERT_EQ(m.size(), 7u);
  EXPECT_EQ(m, std::string_view("  ---  "));
}

}  // namespace
}  // namespace tobrin

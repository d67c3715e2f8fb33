/*
 * Tests the machine state's helpers: splitting a value into a thousands part and a remainder, the
 * micro program address, the resets that run before a start, and the proposed record address. Each
 * reset test starts from DistinctState and copies it. In the copy it sets only the fields the
 * reset may touch, then compares the two field by field, so a write to any other field shows up as
 * a named difference.
 */
#include "machine/machine_state.h"

#include <gtest/gtest.h>

#include <ostream>

#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;

struct SplitCase {
  int value;
  CellValue parts;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << "value " << c.value;
}

class CellValueSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CellValueSplit, SplitsByThousandsAndJoinsBack) {
  const SplitCase c = GetParam();
  EXPECT_EQ(CellValue::FromValue(c.value), c.parts);
  EXPECT_EQ(c.parts.Value(), c.value);
}

// For example, 3042 splits into 3 and 42, and 19999, the largest value tested, splits into 19 and
// 999.
INSTANTIATE_TEST_SUITE_P(Words, CellValueSplit,
                         ::testing::Values(SplitCase{0, {0, 0}}, SplitCase{999, {0, 999}},
                                           SplitCase{1000, {1, 0}}, SplitCase{3042, {3, 42}},
                                           SplitCase{19999, {19, 999}}));

TEST(MachineState, MicroProgramAddressIsOperationTimesTenPlusStep) {
  MachineState s;
  EXPECT_EQ(s.MpcAddress(), 0);
  s.mpc_op = 3;
  s.mpc_mc = 7;
  // Operation 3 and step 7 give 3 * 10 + 7 = 37. The same sum with step 12 gives 42.
  EXPECT_EQ(s.MpcAddress(), 37);
  // A step part beyond 9 runs on into the next block.
  s.mpc_mc = 12;
  EXPECT_EQ(s.MpcAddress(), 42);
}

TEST(MachineState, ClearRamZeroesEveryCellAndNothingElse) {
  MachineState s = DistinctState();
  MachineState expected = s;
  expected.ram_hi.fill(0);
  expected.ram_lo.fill(0);

  ClearRam(s);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST(MachineState, ResetRegistersZeroesRegistersCountersAndTheInstructionMarkOnly) {
  MachineState s = DistinctState();
  s.recording = true;
  MachineState expected = s;
  expected.instruction_mark = kNoMark;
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

  ResetRegisters(s);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST(MachineState, PrepareStartStateLeavesRegistersAndMicroCodeAlone) {
  for (bool minzel : {false, true}) {
    MachineState s = DistinctState();
    s.recording = true;
    // minzel_mode starts as the opposite of the requested mode, so the check shows that
    // PrepareStartState sets the mode in both directions.
    s.minzel_mode = !minzel;
    MachineState expected = s;
    expected.ram_hi.fill(0);
    expected.ram_lo.fill(0);
    expected.recording = false;
    expected.instruction_mark = kNoMark;
    expected.data_mark = 0;
    expected.minzel_mode = minzel;

    PrepareStartState(s, minzel);

    EXPECT_EQ(Differences(s, expected), kNoDifferences) << (minzel ? "Minzel" : "Tobrin");
  }
}

// A fresh state and a prepared one are the same start: nothing marked, Tobrin mode.
TEST(MachineState, PreparedStartIsTheFreshState) {
  // PrepareStartState leaves registers, micro code, rec_addr and last_macro alone, so these are
  // first put back to their fresh values by hand. Only then can the whole result equal a fresh
  // state.
  MachineState prepared = DistinctState();
  prepared.mpm = MachineState{}.mpm;
  prepared.op_names = MachineState{}.op_names;
  ResetRegisters(prepared);
  prepared.rec_addr = 0;
  prepared.last_macro = 0;
  PrepareStartState(prepared);

  EXPECT_EQ(Differences(prepared, MachineState{}), kNoDifferences);
}

struct ProposalCase {
  int last_macro;
  int proposed;
};

void PrintTo(const ProposalCase& c, std::ostream* os) {
  *os << "last_macro " << c.last_macro;
}

class RecordAddressProposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(RecordAddressProposal, IsTheSlotAfterTheLastBlockKeptIn10To190) {
  MachineState s;
  s.last_macro = GetParam().last_macro;
  EXPECT_EQ(ProposedRecordAddress(s), GetParam().proposed);
}

// last_macro 60 proposes 70, the next block, and 0 proposes 10. 180 proposes 190, and 190 also
// proposes 190 because the slot is kept at 190 at most.
INSTANTIATE_TEST_SUITE_P(Slots, RecordAddressProposal,
                         ::testing::Values(ProposalCase{0, 10}, ProposalCase{60, 70},
                                           ProposalCase{180, 190}, ProposalCase{190, 190}));

}  // namespace
}  // namespace tobrin

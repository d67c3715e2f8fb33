#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "machine/micro_ops.h"
#include "machine/recording.h"
#include "machine/running_texts.h"
#include "machine/sequencer.h"
#include "machine_test_support.h"
#include "message_printing.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;

using Notices = std::vector<Message>;

constexpr ClickOutcome kNothingToTell{};

// DistinctState: ab 7, db 03 045, acc 02 500, mpc 3/2, rec_addr 55, recording off.
class ExecuteManualTest : public ::testing::Test {
 protected:
  MachineState s = DistinctState();
};

TEST_F(ExecuteManualTest, ExecutesWithoutMovingTheCounter) {
  s.mpc_op = 2;
  s.mpc_mc = 3;
  MachineState expected = s;
  expected.acc_lo = 501;
  // A click is a micro-operation of its own, but never completes an instruction.
  expected.micro_steps = 1;

  EXPECT_EQ(ExecuteManual(s, ACC_INC), kNothingToTell);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// In the fetch cycle only a click moves the data mark; the same transfer from the micro
// code right after it leaves the mark where the click put it.
TEST_F(ExecuteManualTest, ClickedTransferInTheFetchCycleMovesTheDataMark) {
  s.mpc_op = 0;
  s.mpc_mc = 0;
  s.mpm[0] = RAM_TDB;
  MachineState expected = s;
  expected.SetRam(7, {3, 45});
  expected.data_mark = 7;
  expected.micro_steps = 1;

  ExecuteManual(s, RAM_FDB);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);

  s.ab = 9;
  MicroStep(s);
  EXPECT_EQ(s.data_mark, 7);
  EXPECT_EQ(s.DataBus(), s.Ram(9));
}

TEST_F(ExecuteManualTest, RecordingStoresTheCodeAtRecAddrAfterExecutingIt) {
  s.recording = true;
  s.rec_addr = 70;
  MachineState expected = s;
  expected.acc_lo = 501;
  expected.mpm[70] = ACC_INC;
  expected.rec_addr = 71;
  expected.micro_steps = 1;

  EXPECT_EQ(ExecuteManual(s, ACC_INC), kNothingToTell);

  EXPECT_EQ(s.mpm[70], 16);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST_F(ExecuteManualTest, EleventhClickWritesIntoTheNextBlock) {
  s.recording = true;
  s.rec_addr = 70;
  const std::vector<int> clicks = {ACC_RST, ACC_INC, ACC_INC, ACC_TDB, ACC_FDB, ACC_DEC,
                                   PC_TAB,  INS_TAB, PC_INC,  ACC_PLS, ACC_MIN};
  MachineState expected_mpm = s;
  for (std::size_t i = 0; i < clicks.size(); ++i) expected_mpm.mpm[70 + i] = clicks[i];

  for (int code : clicks) ExecuteManual(s, code);

  EXPECT_EQ(s.mpm, expected_mpm.mpm);
  EXPECT_EQ(s.mpm[80], ACC_MIN);
  EXPECT_EQ(s.rec_addr, 81);
  EXPECT_TRUE(s.recording);
}

TEST_F(ExecuteManualTest, ClickAfterTheLastCellExecutesButEndsRecording) {
  s.recording = true;
  s.rec_addr = 199;

  EXPECT_EQ(ExecuteManual(s, ACC_INC), kNothingToTell);

  EXPECT_EQ(s.mpm[199], ACC_INC);
  EXPECT_EQ(s.rec_addr, 200);
  EXPECT_TRUE(s.recording);

  MachineState expected = s;
  expected.acc_lo = 502;
  expected.recording = false;
  expected.micro_steps = 2;

  const ClickOutcome full = ExecuteManual(s, ACC_INC);

  EXPECT_EQ(full, (ClickOutcome{false, true}));
  EXPECT_EQ(NoticesFor(full), Notices{MakeMessage<kRecordingFull>()});
  EXPECT_EQ(Differences(s, expected), kNoDifferences);

  // Recording is over: the next click is only executed.
  expected.acc_lo = 503;
  expected.micro_steps = 3;
  EXPECT_EQ(ExecuteManual(s, ACC_INC), kNothingToTell);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST_F(ExecuteManualTest, StoppClickHaltsAndChangesNothingButItsCount) {
  MachineState before = s;
  before.micro_steps = 1;

  const ClickOutcome outcome = ExecuteManual(s, STOPP);

  EXPECT_EQ(outcome, (ClickOutcome{true, false}));
  EXPECT_EQ(NoticesFor(outcome), Notices{MakeMessage<kHalted>()});
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

// A recorded "stopp" that no longer fits: the halt first, then the full memory.
TEST_F(ExecuteManualTest, StoppClickedPastTheLastCellTellsBoth) {
  s.recording = true;
  s.rec_addr = 200;

  const ClickOutcome outcome = ExecuteManual(s, STOPP);

  EXPECT_EQ(outcome, (ClickOutcome{true, true}));
  EXPECT_EQ(NoticesFor(outcome), (Notices{MakeMessage<kHalted>(), MakeMessage<kRecordingFull>()}));
  EXPECT_FALSE(s.recording);
}

}  // namespace
}  // namespace tobrin

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;
using test::WindowLikeView;

using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

// DistinctState: ab 7, db 03 045, acc 02 500, mpc 3/2, rec_addr 55, recording off.
class ExecuteManualTest : public ::testing::Test {
 protected:
  MachineState s = DistinctState();
  WindowLikeView view{s};
};

TEST_F(ExecuteManualTest, RefusedSilentlyDuringABlink) {
  s.blink_done = false;
  s.recording = true;
  s.rec_addr = 70;
  const MachineState before = s;
  view.running = true;

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(view.calls, Calls{});
  EXPECT_TRUE(view.running);
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

TEST_F(ExecuteManualTest, ExecutesAnimatedWithoutMovingTheCounterOrTheRunTimer) {
  s.mpc_op = 2;
  s.mpc_mc = 3;
  view.running = true;
  MachineState expected = s;
  expected.acc_lo = 501;

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_EQ(view.calls, (Calls{"BlinkShape sh_ACC_INC", "visualize", "visualize"}));
  EXPECT_TRUE(view.running);
}

TEST_F(ExecuteManualTest, OnlyTheClickedOperationSeesManualOp) {
  s.mpc_op = 0;  // fetch cycle: only a click moves the data mark here
  bool manual_op_in_blink = false;
  view.during_blink = [&] {
    manual_op_in_blink = s.manual_op;
    // Nothing else may start while the click's shape blinks.
    MicroStep(s, view);
    MacroStep(s, view);
    ExecuteManual(s, view, ACC_INC);
  };
  MachineState expected = s;
  expected.SetRam(7, {3, 45});
  expected.data_row = 7;

  ExecuteManual(s, view, RAM_FDB);

  EXPECT_TRUE(manual_op_in_blink);
  EXPECT_FALSE(s.manual_op);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  for (std::size_t i = 0; i < view.calls.size(); ++i) {
    if (view.calls[i] == "visualize") {
      EXPECT_FALSE(view.seen[i].manual_op);
    }
  }
}

TEST_F(ExecuteManualTest, RecordingStoresTheCodeAtRecAddrAfterExecutingIt) {
  s.recording = true;
  s.rec_addr = 70;
  MachineState expected = s;
  expected.acc_lo = 501;
  expected.mpm[70] = ACC_INC;
  expected.rec_addr = 71;

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(s.mpm[70], 16);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  ASSERT_EQ(view.calls, (Calls{"BlinkShape sh_ACC_INC", "visualize", "visualize"}));
  EXPECT_EQ(view.seen[1].rec_addr, 70) << "first refresh comes before the append";
  EXPECT_EQ(view.seen[2].rec_addr, 71);
}

TEST_F(ExecuteManualTest, EleventhClickWritesIntoTheNextBlock) {
  s.recording = true;
  s.rec_addr = 70;
  const std::vector<int> clicks = {ACC_RST, ACC_INC, ACC_INC, ACC_TDB, ACC_FDB, ACC_DEC,
                                   PC_TAB,  INS_TAB, PC_INC,  ACC_PLS, ACC_MIN};
  MachineState expected_mpm = s;
  for (std::size_t i = 0; i < clicks.size(); ++i) expected_mpm.mpm[70 + i] = clicks[i];

  for (int code : clicks) ExecuteManual(s, view, code);

  EXPECT_EQ(s.mpm, expected_mpm.mpm);
  EXPECT_EQ(s.mpm[80], ACC_MIN);
  EXPECT_EQ(s.rec_addr, 81);
  EXPECT_TRUE(s.recording);
}

TEST_F(ExecuteManualTest, ClickAfterTheLastCellExecutesButEndsRecording) {
  s.recording = true;
  s.rec_addr = 199;

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(s.mpm[199], ACC_INC);
  EXPECT_EQ(s.rec_addr, 200);
  EXPECT_TRUE(s.recording);
  EXPECT_EQ(view.notices, Texts{});

  view.calls.clear();
  MachineState expected = s;
  expected.acc_lo = 502;
  expected.recording = false;

  ExecuteManual(s, view, ACC_INC);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_EQ(view.notices, Texts{std::string(kRecordingFullMessage)});
  EXPECT_EQ(view.calls, (Calls{"BlinkShape sh_ACC_INC", "visualize", "ShowNotice", "visualize"}));

  // Recording is over: the next click is only executed.
  expected.acc_lo = 503;
  ExecuteManual(s, view, ACC_INC);
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  EXPECT_EQ(view.notices.size(), 1u);
}

TEST_F(ExecuteManualTest, StoppClickHaltsOnTheCoverWhileTheControlUnitIsHidden) {
  view.control_unit_hidden = true;
  view.running = true;
  const MachineState before = s;

  ExecuteManual(s, view, STOPP);

  EXPECT_EQ(view.blinked, Texts{"sh_stopp_panel"});
  EXPECT_EQ(view.notices, Texts{"Tobrin has reached the end of the program."});
  EXPECT_FALSE(view.running);
  EXPECT_EQ(Differences(s, before), kNoDifferences);
}

}  // namespace
}  // namespace tobrin

/*
 * Tests starting, filling and stopping a micro-code recording on a MachineState. Each test copies
 * a DistinctState, changes in the copy only what the operation should touch, then compares with
 * Differences so that any other changed field shows up. StartRecording returns the stored name,
 * RecordClicked stores one code per call and reports whether it did, and StopRecording clears only
 * the flag.
 */
#include "machine/recording.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;

struct StartCase {
  const char* name;
  int address;
  std::string typed;
  std::string stored;
  int named_op;  // -1: no instruction gets the name
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class StartedRecording : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartedRecording, ClearsTheTenCellsNamesTheInstructionAndStartsThere) {
  const StartCase& c = GetParam();
  MachineState s = DistinctState();
  MachineState expected = s;
  expected.recording = true;
  expected.rec_addr = c.address;
  // Only cells that lie in micro-program memory are zeroed; starting at 200 none are.
  for (int a = c.address; a < c.address + 10; ++a) {
    if (IsMpmAddress(a)) expected.mpm[a] = 0;
  }
  if (c.named_op >= 0) expected.op_names[c.named_op] = c.stored;

  // The stored name has a..z uppercased and every other byte unchanged: "3b-x" gives "3B-X".
  EXPECT_EQ(StartRecording(s, c.address, c.typed), c.stored);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartedRecording,
    ::testing::Values(StartCase{"add2_at_70", 70, "add2", "ADD2", 7},
                      StartCase{"other_signs_stay", 70, "3b-x", "3B-X", 7},
                      StartCase{"empty_name", 120, "", "", 12},
                      // Only a..z change: UTF-8 letters stay as typed, byte for byte.
                      StartCase{"letters_beyond_a_to_z", 30, "\xC3\xA4rger", "\xC3\xA4RGER", 3},
                      // Not a multiple of ten: used unchanged, the name goes to block 7.
                      StartCase{"at_75", 75, "x", "X", 7},
                      StartCase{"last_slot", 190, "end", "END", 19},
                      StartCase{"past_the_memory_names_nothing", 200, "x", "X", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recording, StopKeepsEverythingButTheFlag) {
  MachineState s = DistinctState();
  StartRecording(s, 70, "inc2");
  RecordClicked(s, 16);
  MachineState expected = s;
  expected.recording = false;

  StopRecording(s);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

TEST(Recording, StartingAgainAtTheSameSlotDiscardsTheOldRecording) {
  MachineState s = DistinctState();
  StartRecording(s, 70, "inc2");
  for (int code : {16, 16, 15, 1}) RecordClicked(s, code);
  StopRecording(s);

  StartRecording(s, 70, "inc3");

  for (int a = 70; a < 80; ++a) EXPECT_EQ(s.mpm[a], 0) << a;
  EXPECT_EQ(s.rec_addr, 70);
  EXPECT_EQ(s.op_names[7], "INC3");
}

// Ten clicks from 190 fill 190..199 and leave rec_addr at 200. The eleventh click is refused with
// false and ends the recording, leaving every cell and other field as the full state had them.
TEST(Recording, ClicksAreStoredUpToTheLastCellThenRecordingEnds) {
  MachineState s = DistinctState();
  StartRecording(s, 190, "end");
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(RecordClicked(s, 9)) << i;
  EXPECT_EQ(s.rec_addr, 200);
  const MachineState full = s;

  EXPECT_FALSE(RecordClicked(s, 16));

  MachineState expected = full;
  expected.recording = false;
  EXPECT_EQ(Differences(s, expected), kNoDifferences);
  for (int a = 190; a < 200; ++a) EXPECT_EQ(s.mpm[a], 9) << a;
}

}  // namespace
}  // namespace tobrin

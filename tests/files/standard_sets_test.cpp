/*
 * Tests how the standard micro-code set is found and loaded. StandardSetFor picks the .mpc and
 * .nam pair for a mode. FindDataFile searches the current directory, then the executable's
 * directory, then share/tobrin beside it. LoadStandardSet reads the pair for state.minzel_mode
 * into the machine state. The DataFiles fixture builds that layout in a temporary directory and
 * changes into it, so a found path can be compared as plain text.
 */
#include "files/standard_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files_test_support.h"
#include "machine/machine_state.h"

namespace tobrin {
namespace {

using testing::AllFields;
using testing::BusyState;
using testing::FileErrorOf;
using testing::TempDir;
using testing::WriteBytes;

TEST(StandardSetFor, EachModeHasItsPair) {
  EXPECT_STREQ(StandardSetFor(false).mpc, "standard.mpc");
  EXPECT_STREQ(StandardSetFor(false).nam, "standard.nam");
  EXPECT_STREQ(StandardSetFor(true).mpc, "standard_minzel.mpc");
  EXPECT_STREQ(StandardSetFor(true).nam, "standard_minzel.nam");
}

// A program layout in a temporary directory: the current directory `work`, the
// executable's directory `bin` and the data directory beside it. The test runs in
// `work`; the old current directory comes back afterwards.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(work_);
    std::filesystem::create_directories(bin_);
    std::filesystem::create_directories(share_);
    std::filesystem::current_path(work_);
  }
  void TearDown() override { std::filesystem::current_path(old_cwd_); }

  // Members start in declaration order, so the old current directory is taken before the temporary
  // layout exists; SetUp then moves into work_.
  const std::filesystem::path old_cwd_ = std::filesystem::current_path();
  TempDir root_;
  const std::string work_ = root_.File("work");
  const std::string bin_ = root_.File("bin");
  const std::string share_ = root_.File("share/tobrin");
};

TEST_F(DataFiles, CurrentDirectoryThenExecutableThenShare) {
  const std::string name = "tobrin-files-test-set.mpc";  // installed nowhere
  // Found nowhere, the bare name itself comes back.
  EXPECT_EQ(FindDataFile(name, bin_), name);

  WriteBytes(share_ + "/" + name, "");
  EXPECT_EQ(FindDataFile(name, bin_), bin_ + "/../share/tobrin/" + name);

  WriteBytes(bin_ + "/" + name, "");
  EXPECT_EQ(FindDataFile(name, bin_), bin_ + "/" + name);

  // Each file written outranks the one before it: share, then bin, then the current directory. A
  // hit in the current directory is returned as the bare name because the test runs inside work_.
  WriteBytes(work_ + "/" + name, "");
  EXPECT_EQ(FindDataFile(name, bin_), name);
}

TEST_F(DataFiles, WithoutExecutableDirectoryOnlyTheCurrentDirectoryServes) {
  const std::string name = "tobrin-files-test-set.nam";
  WriteBytes(bin_ + "/" + name, "");
  EXPECT_EQ(FindDataFile(name, ""), name);
}

TEST_F(DataFiles, LoadStandardSetReadsThePairOfTheMode) {
  WriteBytes(bin_ + "/standard.mpc", "4\r\n5\r\n");
  WriteBytes(bin_ + "/standard.nam", "fetch\r\nLOAD\r\n");
  WriteBytes(bin_ + "/standard_minzel.mpc", "7\r\n");
  WriteBytes(bin_ + "/standard_minzel.nam", "mfetch\r\nINC\r\nDEC\r\n");
  MachineState state;
  // Filling with 99 shows that codes past the end of the file are reset to 0 and not left over.
  state.mpm.fill(99);

  LoadStandardSet(state, bin_);
  EXPECT_EQ(state.mpm[0], 4);
  EXPECT_EQ(state.mpm[1], 5);
  EXPECT_EQ(state.mpm[2], 0);
  EXPECT_EQ(state.op_names[1], "LOAD");
  EXPECT_FALSE(state.minzel_mode);

  // Switching the mode alone selects the other pair; its single code clears the mpm[1] left by the
  // first load, and the load keeps the mode as it was.
  state.minzel_mode = true;
  LoadStandardSet(state, bin_);
  EXPECT_EQ(state.mpm[0], 7);
  EXPECT_EQ(state.mpm[1], 0);
  EXPECT_EQ(state.op_names[1], "INC");
  EXPECT_EQ(state.op_names[2], "DEC");
  EXPECT_TRUE(state.minzel_mode);
}

TEST_F(DataFiles, SetWhoseNamesAreMissingChangesNothing) {
  WriteBytes(bin_ + "/standard.mpc", "4\r\n5\r\n");
  MachineState state = BusyState();
  state.minzel_mode = false;
  const MachineState before = state;

  // The .mpc file is present but the names are not. The error carries the bare name, and the
  // unchanged state shows that nothing is stored unless both files are read.
  EXPECT_EQ(FileErrorOf([&] { LoadStandardSet(state, bin_); }),
            "Cannot open \"standard.nam\": No such file or directory");
  EXPECT_TRUE(AllFields(state) == AllFields(before));
}

TEST_F(DataFiles, SetInTheCurrentDirectoryWins) {
  WriteBytes(bin_ + "/standard.mpc", "4\r\n");
  WriteBytes(bin_ + "/standard.nam", "from bin\r\n");
  WriteBytes(work_ + "/standard.nam", "from work\r\n");
  MachineState state;

  // Each file of the pair is searched on its own: the codes come from bin_, the names from work_.
  LoadStandardSet(state, bin_);
  EXPECT_EQ(state.mpm[0], 4);
  EXPECT_EQ(state.op_names[0], "from work");
}

}  // namespace
}  // namespace tobrin

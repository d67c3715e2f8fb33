// The commands' sequences both front ends call: which file kind is opened how, what a
// failed open leaves, the refusals before a save, and edits outside the RAM.

#include "commands/session_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/standard_sets.h"
#include "machine/message.h"

namespace tobrin::test {
namespace {

// TOBRIN_SOURCE_DIR comes from the build, so every test reads its files from the data folder of
// the source tree.
const std::string kData = std::string(TOBRIN_SOURCE_DIR) + "/data";

class SessionCommands : public ::testing::Test {
 protected:
  // Each test starts from the loaded start state with a fresh history. FirstPosition then equals
  // EndPosition, so the entry counts below start at zero.
  SessionCommands() {
    commands::LoadStartState(session_, kData);
    session_.RestartHistory();
  }
  Session session_;
};

// The expected outcome of opening one kind of file: whether it was taken, whether the mode
// changed, whether micro code was loaded, and which path is remembered.
struct OpenRow {
  const char* name;
  std::string path;
  bool taken;
  bool mode_changed;
  bool micro_code;
  std::string remembered;
};
// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const OpenRow& r, std::ostream* os) { *os << r.name; }

class OpenFileByKind : public SessionCommands, public ::testing::WithParamInterface<OpenRow> {};

TEST_P(OpenFileByKind, TakesTheFileAsItsKindAsks) {
  const OpenRow& r = GetParam();
  const std::optional<commands::Opened> opened = commands::OpenFile(session_, r.path, kData);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->taken, r.taken);
  EXPECT_EQ(opened->mode_changed, r.mode_changed);
  EXPECT_EQ(opened->micro_code, r.micro_code);
  EXPECT_EQ(opened->remembered, r.remembered);
  // The fixture starts outside minzel mode, so the mode after opening is on exactly when the open
  // changed it.
  EXPECT_EQ(session_.state().minzel_mode, r.mode_changed);
  // One entry, whatever the file brought with it.
  EXPECT_EQ(session_.history().EndPosition() - session_.history().FirstPosition(), 1);
}

// In the last row a names file is opened, yet the remembered path is the .mpc beside it.
INSTANTIATE_TEST_SUITE_P(
    , OpenFileByKind,
    ::testing::Values(
        OpenRow{"ProgramOfTheModeInUse", kData + "/examples/add.ram", true, false, false,
                kData + "/examples/add.ram"},
        OpenRow{"ProgramOfTheOtherMode", kData + "/examples/minzel_add.mma", true, true, true,
                kData + "/examples/minzel_add.mma"},
        OpenRow{"MicroCodeByItsNames", kData + "/standard_minzel.nam", true, false, true,
                kData + "/standard_minzel.mpc"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of no known kind gives no value, leaves the state as it was, and adds no history entry.
TEST_F(SessionCommands, AFileOfNeitherKindIsLeftToTheFrontEnd) {
  const MachineState before = session_.state();
  EXPECT_FALSE(commands::OpenFile(session_, kData + "/examples/README.md", kData).has_value());
  EXPECT_EQ(session_.state(), before);
  EXPECT_EQ(session_.history().EndPosition(), session_.history().FirstPosition());
}

TEST_F(SessionCommands, AFileThatFailsChangesNothing) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "tobrin_commands_broken.ram").string();
  // The text is not a program, so reading it must throw. The file is removed before the state is
  // compared, because EXPECT_THROW does not stop the test.
  std::ofstream(path) << "this is no program\n";
  const MachineState before = session_.state();
  EXPECT_THROW(commands::OpenFile(session_, path, kData), FileError);
  std::filesystem::remove(path);
  EXPECT_EQ(session_.state(), before);
}

TEST_F(SessionCommands, SavesAreRefusedAsTheWindowRefusesThem) {
  EXPECT_EQ(commands::MinzelProgramSaveRefusal(session_.state()), MakeMessage<kMinzelModeOnly>());
  // ChooseMode returns true only when the mode really changes, so choosing the same mode a second
  // time returns false.
  ASSERT_TRUE(commands::ChooseMode(session_, true, kData));
  EXPECT_FALSE(commands::ChooseMode(session_, true, kData));
  EXPECT_EQ(commands::MinzelProgramSaveRefusal(session_.state()), std::nullopt);
  // The refusal depends on the path: the standard set under sets is protected, while a set of
  // another name is not.
  EXPECT_EQ(commands::MicroCodeSaveRefusal(MicroCodePairPaths("sets/standard.mpc")),
            MakeMessage<kStandardMicroCodeProtected>());
  EXPECT_EQ(commands::MicroCodeSaveRefusal(MicroCodePairPaths("sets/mine.mpc")), std::nullopt);
}

TEST_F(SessionCommands, EditsOutsideTheRamChangeNothing) {
  // -1 and kRamSize are the first addresses just below and just above the RAM's range.
  for (const int address : {-1, kRamSize}) {
    EXPECT_FALSE(commands::InsertCell(session_, address)) << address;
    EXPECT_FALSE(commands::DeleteCell(session_, address)) << address;
    commands::EditCell(session_, address, commands::CellTyped{"1", "2"});
  }
  // None of the six calls outside the RAM added a history entry.
  EXPECT_EQ(session_.history().EndPosition(), session_.history().FirstPosition());
  // An edit of cell 5 and an insert at 5 make two entries. The insert moves the edited cell up to
  // 6, where the typed 1 and 2 now stand as its high and low parts.
  commands::EditCell(session_, 5, commands::CellTyped{"1", "2"});
  EXPECT_TRUE(commands::InsertCell(session_, 5));
  EXPECT_EQ(session_.history().EndPosition() - session_.history().FirstPosition(), 2);
  EXPECT_EQ(session_.state().ram_hi[6], 1);
  EXPECT_EQ(session_.state().ram_lo[6], 2);
}

}  // namespace
}  // namespace tobrin::test

/*
 * Tests reading, writing and naming the micro code file pair. A .mpc file holds up to 200
 * integers, one per line, and loads into state.mpm; a .nam file holds operation names and loads
 * into state.op_names. Each load parses the whole file with a Read function and only then applies
 * the result with a Take function, so a failed read leaves every field as it was. The fixture
 * starts from BusyState, whose last_macro of 70 shows which loads update that field and which keep
 * it. Further cases cover the text writers, the pair writer, how a chosen path becomes the .mpc
 * and .nam paths, and which base names are protected.
 */
#include "files/micro_code_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "files/file_error.h"
#include "files_test_support.h"
#include "machine/machine_state.h"

namespace tobrin {
namespace {

using testing::AllFields;
using testing::BusyState;
using testing::FileErrorOf;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// What the window does with a file: read it whole, then take it.
void LoadMicroCode(MachineState& state, const std::string& path) {
  // Reading first and taking second is what lets the failure tests expect an unchanged state:
  // TakeMicroCode is never reached when the read fails.
  TakeMicroCode(state, ReadMicroCode(path));
}
void LoadOpNames(MachineState& state, const std::string& path) {
  TakeOpNames(state, ReadOpNames(path));
}

// Gives count lines holding first, first + 1 and so on, each ended by CR LF; Numbers(1, 3) is
// "1\r\n2\r\n3\r\n".
std::string Numbers(int first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(first + i) + "\r\n";
  return text;
}

class MicroCodeFile : public ::testing::Test {
 protected:
  // Writes the bytes to set.mpc in the test's own directory and returns its path; each call
  // overwrites that same file.
  std::string Fixture(const std::string& bytes) {
    const std::string path = dir_.File("set.mpc");
    WriteBytes(path, bytes);
    return path;
  }

  TempDir dir_;
  // Starts from a non-default state with last_macro 70, so a field the load keeps can be told
  // apart from one it resets.
  MachineState state_ = BusyState();
};

TEST_F(MicroCodeFile, ShortFileFillsTheRestWithZeroWithoutError) {
  // Cells 0 to 49 hold 1 to 50, so the highest block start with a non-zero cell is 40, which shows
  // blocks of ten cells. The expected proposed record address is the block after it, 50.
  LoadMicroCode(state_, Fixture(Numbers(1, 50)));  // cell a holds a + 1
  for (int a = 0; a < 50; ++a) EXPECT_EQ(state_.mpm[a], a + 1) << a;
  for (int a = 50; a < kMpmSize; ++a) EXPECT_EQ(state_.mpm[a], 0) << a;
  EXPECT_EQ(state_.last_macro, 40);
  EXPECT_EQ(ProposedRecordAddress(state_), 50);
}

TEST_F(MicroCodeFile, EmptyLinesAreSkippedAndTextAfterTheNumberIgnored) {
  // The bytes split into the lines "", "  5\t9", "", " \t ", "-3 junk 4x", "+4" and "\t12". A lone
  // CR or LF also ends a line, blank lines take no cell, and only the first token of a line is
  // read, so 9, junk and 4x are dropped.
  LoadMicroCode(state_, Fixture("\r\n  5\t9\r\n\r\n \t \r\n-3 junk 4x\n+4\r\t12\r\n"));
  EXPECT_EQ(state_.mpm[0], 5);
  EXPECT_EQ(state_.mpm[1], -3);
  EXPECT_EQ(state_.mpm[2], 4);
  EXPECT_EQ(state_.mpm[3], 12);
  EXPECT_EQ(state_.mpm[4], 0);
}

TEST_F(MicroCodeFile, EmptyFileGivesZeroCellsAndKeepsLastMacro) {
  LoadMicroCode(state_, Fixture(""));
  for (int a = 0; a < kMpmSize; ++a) EXPECT_EQ(state_.mpm[a], 0) << a;
  // No block start is non-zero, so last_macro keeps the 70 from BusyState rather than dropping to
  // 0.
  EXPECT_EQ(state_.last_macro, 70);
}

TEST_F(MicroCodeFile, LastMacroIsTheHighestNonZeroFirstCellOfABlock) {
  std::string text;
  for (int a = 0; a < kMpmSize; ++a) {
    // Block starts 0, 30 and 190 are filled; 45 is not a block start, so it cannot raise
    // last_macro.
    const bool filled = a == 0 || a == 30 || a == 190 || a == 45;
    text += filled ? "6\r\n" : "0\r\n";
  }
  LoadMicroCode(state_, Fixture(text));
  EXPECT_EQ(state_.last_macro, 190);
  // One block past 190 would start at 200, beyond the 200 cells 0 to 199, so the address is held
  // at 190.
  EXPECT_EQ(ProposedRecordAddress(state_), 190);  // the limit, not 200
}

TEST_F(MicroCodeFile, NonZeroCellsOffTheBlockStartsLeaveLastMacro) {
  // Cells 1 and 11 are non-zero, but neither is a multiple of ten, so last_macro stays at 70.
  LoadMicroCode(state_, Fixture("0\r\n5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n"));
  EXPECT_EQ(state_.mpm[11], 7);
  EXPECT_EQ(state_.last_macro, 70);
}

TEST_F(MicroCodeFile, CodesOutsideTheOperationsAreStoredAsRead) {
  LoadMicroCode(state_, Fixture("25\r\n-1\r\n2147483647\r\n-2147483648\r\n"));
  EXPECT_EQ(state_.mpm[0], 25);
  EXPECT_EQ(state_.mpm[1], -1);
  EXPECT_EQ(state_.mpm[2], 2147483647);
  // -2147483647 - 1 spells the int minimum, because the literal 2147483648 does not fit an int.
  EXPECT_EQ(state_.mpm[3], -2147483647 - 1);
}

TEST_F(MicroCodeFile, NumbersAfterTheTwoHundredthAreNotRead) {
  LoadMicroCode(state_, Fixture(Numbers(1, 200) + "garbage\r\n"));
  EXPECT_EQ(state_.mpm[199], 200);
}

TEST_F(MicroCodeFile, InvalidTokenChangesNoCell) {
  const std::string path = Fixture(
      "3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
      "4\r\n\r\n4x2 more\r\n9\r\n");
  const MachineState before = state_;
  EXPECT_EQ(FileErrorOf([&] { LoadMicroCode(state_, path); }),
            path + ", line 13: \"4x2\" is not a valid integer.");
  // Cells 0 and 10 would have been valid, yet nothing changes, because the whole file is checked
  // before any cell is written.
  EXPECT_TRUE(AllFields(state_) == AllFields(before));
}

struct BadTokenCase {
  const char* name;
  const char* bytes;
  const char* message;  // after "<path>, "
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BadTokenCase& c, std::ostream* out) {
  *out << c.name;
}

class MicroCodeBadToken : public MicroCodeFile,
                          public ::testing::WithParamInterface<BadTokenCase> {};

TEST_P(MicroCodeBadToken, MessageNamesLineAndText) {
  const std::string path = Fixture(GetParam().bytes);
  EXPECT_EQ(FileErrorOf([&] { LoadMicroCode(state_, path); }), path + ", " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    MicroCodeFiles, MicroCodeBadToken,
    ::testing::Values(
        BadTokenCase{"Letters", "abc\r\n", "line 1: \"abc\" is not a valid integer."},
        BadTokenCase{"Decimal", "1\r\n1.5\r\n", "line 2: \"1.5\" is not a valid integer."},
        BadTokenCase{"LoneSign", "\t+ 4\r\n", "line 1: \"+\" is not a valid integer."},
        BadTokenCase{"CrOnlyLinesCounted", "1\r2\r\r x\r", "line 4: \"x\" is not a valid integer."},
        BadTokenCase{"TooLarge", "2147483648\r\n",
                     "line 1: \"2147483648\" is too large to be read as a number."},
        BadTokenCase{"TooSmall", "-99999999999\r\n",
                     "line 1: \"-99999999999\" is too small to be read as a number."},
        BadTokenCase{"LongTextCutShort", "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ\r\n",
                     "line 1: \"0123456789abcdefghijklmnopqrstuvwxyzABCD...\" is not a valid "
                     "integer."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MicroCodeFile, MissingFileChangesNothing) {
  const MachineState before = state_;
  const std::string path = dir_.File("none.mpc");
  EXPECT_EQ(FileErrorOf([&] { LoadMicroCode(state_, path); }),
            "Cannot open \"" + path + "\": No such file or directory");
  EXPECT_TRUE(AllFields(state_) == AllFields(before));
}

// Reuses the micro code fixture, so names are written to set.mpc too; LoadOpNames reads the file
// as names whatever its extension.
class NameFile : public MicroCodeFile {};

TEST_F(NameFile, ShortFileLeavesTheLaterNamesEmpty) {
  // STORE has no line end and is still read; names 3 to 19 come out empty.
  LoadOpNames(state_, Fixture("fetch\r\nLOAD\r\nSTORE"));
  EXPECT_EQ(state_.op_names[0], "fetch");
  EXPECT_EQ(state_.op_names[1], "LOAD");
  EXPECT_EQ(state_.op_names[2], "STORE");
  for (int k = 3; k < kOpCount; ++k) EXPECT_EQ(state_.op_names[k], "") << k;
}

TEST_F(NameFile, NamesAreKeptExactlyAsWritten) {
  // Unlike micro code, blank lines are kept as empty names and no blanks are trimmed. The byte
  // 0xE4, which is not valid UTF-8 on its own, passes through unchanged.
  LoadOpNames(state_, Fixture("  ADD \r\n\r\n\tJMP;x\r\n\xe4nd\n"));
  EXPECT_EQ(state_.op_names[0], "  ADD ");
  EXPECT_EQ(state_.op_names[1], "");
  EXPECT_EQ(state_.op_names[2], "\tJMP;x");
  EXPECT_EQ(state_.op_names[3], "\xe4nd");
}

TEST_F(NameFile, LinesPastTheTwentiethTouchNothing) {
  std::string text;
  for (int k = 0; k < 25; ++k) text += "N" + std::to_string(k) + "\r\n";
  MachineState expected = state_;
  for (int k = 0; k < kOpCount; ++k) expected.op_names[k] = "N" + std::to_string(k);

  // Only the first kOpCount lines are taken; N20 to N24 must leave every other field as it was.
  LoadOpNames(state_, Fixture(text));

  EXPECT_TRUE(AllFields(state_) == AllFields(expected));
}

TEST_F(NameFile, MissingFileChangesNoName) {
  const MachineState before = state_;
  const std::string path = dir_.File("none.nam");
  EXPECT_EQ(FileErrorOf([&] { LoadOpNames(state_, path); }),
            "Cannot open \"" + path + "\": No such file or directory");
  EXPECT_TRUE(AllFields(state_) == AllFields(before));
}

TEST(MicroCodeText, OneUnpaddedNumberPerCrLfLine) {
  MachineState state;
  state.mpm[0] = 5;
  state.mpm[1] = -1;
  state.mpm[2] = 19;
  state.mpm[199] = 7;
  const std::string text = MicroCodeText(state);
  EXPECT_EQ(text.substr(0, 15), "5\r\n-1\r\n19\r\n0\r\n0");
  EXPECT_EQ(text.substr(text.size() - 6), "0\r\n7\r\n");
  // "0\r\n" is three bytes, and only -1 and 19 are one digit longer, giving 602 bytes.
  EXPECT_EQ(text.size(), 200u * 3 + 1 + 1);  // 200 lines, two of them one byte longer
}

TEST(OpNamesText, TwentyLinesEmptyNamesIncluded) {
  MachineState state;
  state.op_names[0] = " fetch";
  state.op_names[19] = "HALT ";
  std::string expected = " fetch\r\n";
  // Empty names 1 to 18 still get their CR LF, so each name keeps its own line and index on the
  // way back.
  for (int k = 1; k < 19; ++k) expected += "\r\n";
  expected += "HALT \r\n";
  EXPECT_EQ(OpNamesText(state), expected);
}

TEST(MicroCodePair, RoundTripIsExactForOddNames) {
  TempDir dir;
  // A folder and a file name with blanks and an extra dot check that paths are split neither at
  // blanks nor at an inner dot.
  const std::string folder = dir.File("my sets");
  std::filesystem::create_directory(folder);
  MachineState written;
  // Values run from -2 to 20, so zeros and negative cells are part of the round trip.
  for (int a = 0; a < kMpmSize; ++a) written.mpm[a] = (a * 37) % 23 - 2;
  written.mpm[42] = 2147483647;
  written.op_names[0] = "";
  written.op_names[1] = " LOAD  ";
  written.op_names[2] = "\tADD\t";
  written.op_names[5] = "x;y=z \xe4\xf6";
  written.op_names[19] = "HALT";

  const MicroCodePair pair = MicroCodePairPaths(folder + "/my prog.v2.mpc");
  // The base keeps the inner dot of my prog.v2; only the .mpc extension is removed.
  ASSERT_EQ(pair.base, "my prog.v2");
  WriteMicroCodePair(written, pair.mpc_path, pair.nam_path);

  MachineState read = BusyState();
  // Starting from BusyState, the pair reader and TakeMicroCodeSet must give back every cell and
  // name.
  TakeMicroCodeSet(read, ReadMicroCodeSet(pair.mpc_path, pair.nam_path));
  EXPECT_EQ(read.mpm, written.mpm);
  EXPECT_EQ(read.op_names, written.op_names);
  // The empty name 0 becomes an empty first line, and the blanks around LOAD survive.
  EXPECT_EQ(ReadBytes(folder + "/my prog.v2.nam").substr(0, 11), "\r\n LOAD  \r\n");
}

TEST(MicroCodePair, SingleWritersRoundTripToo) {
  TempDir dir;
  MachineState written;
  written.mpm.fill(3);
  written.op_names.fill(" n ");
  WriteMicroCode(written, dir.File("a.mpc"));
  WriteOpNames(written, dir.File("a.nam"));

  MachineState read;
  LoadMicroCode(read, dir.File("a.mpc"));
  LoadOpNames(read, dir.File("a.nam"));
  EXPECT_EQ(read.mpm, written.mpm);
  EXPECT_EQ(read.op_names, written.op_names);
}

TEST(MicroCodePair, FailedPairWriteKeepsTheOldMicroCode) {
  TempDir dir;
  WriteBytes(dir.File("prog.mpc"), "old");
  WriteBytes(dir.File("afile"), "");
  // afile is a plain file, so no .nam can be created under it, and the system reports Not a
  // directory.
  const std::string bad_nam = dir.File("afile") + "/prog.nam";

  EXPECT_EQ(FileErrorOf([&] { WriteMicroCodePair(MachineState{}, dir.File("prog.mpc"), bad_nam); }),
            "Cannot write \"" + bad_nam + "\": Not a directory");
  // A failing .nam write must leave prog.mpc with its old bytes, even though the .mpc path itself
  // was writable.
  EXPECT_EQ(ReadBytes(dir.File("prog.mpc")), "old");
}

struct PairCase {
  const char* chosen;
  const char* base;
  const char* mpc;
  const char* nam;
};
void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.chosen;
}

class PairPaths : public ::testing::TestWithParam<PairCase> {};

// The base runs up to the first .mpc in the last path part, so a.mpc.bak and a.mpc.mpc both give
// a. A .mpc inside a folder name, as in /x.mpc/prog, does not count.
TEST_P(PairPaths, ShareDirectoryAndBaseName) {
  const MicroCodePair pair = MicroCodePairPaths(GetParam().chosen);
  EXPECT_EQ(pair.base, GetParam().base);
  EXPECT_EQ(pair.mpc_path, GetParam().mpc);
  EXPECT_EQ(pair.nam_path, GetParam().nam);
}

// The extension is matched in lower case only, so PROG.MPC, prog.Mpc and prog give an empty base
// and the paths .mpc and .nam in the same folder. A backslash also separates the folder, so
// sets\prog.mpc gives the base prog.
INSTANTIATE_TEST_SUITE_P(
    MicroCodeFiles, PairPaths,
    ::testing::Values(
        PairCase{"/home/pupil/sets/prog.mpc", "prog", "/home/pupil/sets/prog.mpc",
                 "/home/pupil/sets/prog.nam"},
        PairCase{"/home/pupil/sets/PROG.MPC", "", "/home/pupil/sets/.mpc", "/home/pupil/sets/.nam"},
        PairCase{"/sets/prog.Mpc", "", "/sets/.mpc", "/sets/.nam"},
        PairCase{"prog.mpc", "prog", "prog.mpc", "prog.nam"}, PairCase{"prog", "", ".mpc", ".nam"},
        PairCase{"sets\\prog.mpc", "prog", "sets/prog.mpc", "sets/prog.nam"},
        PairCase{"/prog.mpc", "prog", "/prog.mpc", "/prog.nam"},
        PairCase{"C:prog.mpc", "prog", "C:prog.mpc", "C:prog.nam"},
        PairCase{"C:\\prog.mpc", "prog", "C:\\prog.mpc", "C:\\prog.nam"},
        PairCase{"/sets/my prog.mpc", "my prog", "/sets/my prog.mpc", "/sets/my prog.nam"},
        PairCase{"/sets/a.mpc.mpc", "a", "/sets/a.mpc", "/sets/a.nam"},
        PairCase{"/sets/a.mpc.bak", "a", "/sets/a.mpc", "/sets/a.nam"},
        PairCase{"/x.mpc/prog", "", "/x.mpc/.mpc", "/x.mpc/.nam"}));

struct ProtectedCase {
  const char* base;
  bool is_protected;
};
void PrintTo(const ProtectedCase& c, std::ostream* out) {
  *out << '"' << c.base << '"';
}

class ProtectedNames : public ::testing::TestWithParam<ProtectedCase> {};

TEST_P(ProtectedNames, StandardSetsInAnyLetterCase) {
  EXPECT_EQ(IsProtectedMicroCodeName(GetParam().base), GetParam().is_protected)
      << '"' << GetParam().base << '"';
}

// Only standard and standard_minzel match, in any letter case. A trailing blank, a prefix, a
// digit, a missing underscore or a hyphen in its place each make the name unprotected, and so does
// the empty name.
INSTANTIATE_TEST_SUITE_P(
    MicroCodeFiles, ProtectedNames,
    ::testing::Values(ProtectedCase{"standard", true}, ProtectedCase{"Standard", true},
                      ProtectedCase{"STANDARD", true}, ProtectedCase{"STANDARD_minzel", true},
                      ProtectedCase{"standard_Minzel", true}, ProtectedCase{"standard2", false},
                      ProtectedCase{"standard ", false}, ProtectedCase{"", false},
                      ProtectedCase{"xstandard", false}, ProtectedCase{"standardminzel", false},
                      ProtectedCase{"standard-minzel", false}));

}  // namespace
}  // namespace tobrin

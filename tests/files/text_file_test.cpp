#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files_test_support.h"

namespace tobrin {
namespace {

using testing::DirectoryEntries;
using testing::FileErrorOf;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

struct LineEndCase {
  const char* name;
  std::string bytes;
  Lines lines;
};
void PrintTo(const LineEndCase& c, std::ostream* out) {
  *out << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, SplitIntoTheLinesWritten) {
  TempDir dir;
  const std::string path = dir.File("lines.txt");
  WriteBytes(path, GetParam().bytes);
  EXPECT_EQ(ReadTextLines(path), GetParam().lines);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    TextFiles, LineEnds,
    ::testing::Values(
        LineEndCase{"CrLf", "a\r\nb\r\n", {"a", "b"}}, LineEndCase{"Lf", "a\nb\n", {"a", "b"}},
        LineEndCase{"Cr", "a\rb\r", {"a", "b"}},
        LineEndCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        LineEndCase{"MixedEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        LineEndCase{"EmptyLinesKept", "a\r\n\r\nb\n\nc\r\rd", {"a", "", "b", "", "c", "", "d"}},
        LineEndCase{"LfThenCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        LineEndCase{"CrBeforeCrLfIsTwoEnds", "a\r\r\nb", {"a", "", "b"}},
        LineEndCase{"CtrlZEndsTheFile",
                    "a\r\nb\x1a"
                    "c\r\nd\r\n",
                    {"a", "b"}},
        LineEndCase{"CtrlZAtLineStart",
                    "a\r\n\x1a"
                    "b\r\n",
                    {"a"}},
        LineEndCase{"CtrlZFirst",
                    "\x1a"
                    "a\r\n",
                    {}},
        LineEndCase{"EmptyFile", "", {}}, LineEndCase{"OnlyALineEnd", "\r\n", {""}},
        LineEndCase{
            "BytesUnchanged", "\xe4\xf6\xfc\0x\t y \x7f\r\n"s, {"\xe4\xf6\xfc\0x\t y \x7f"s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTextLines, MissingFileNamesTheFileAndTheReason) {
  TempDir dir;
  const std::string path = dir.File("x.mpc");
  EXPECT_EQ(FileErrorOf([&] { ReadTextLines(path); }),
            "Cannot open \"" + path + "\": No such file or directory");
}

TEST(ReadTextLines, DirectoryCannotBeRead) {
  TempDir dir;
  EXPECT_EQ(FileErrorOf([&] { ReadTextLines(dir.path()); }),
            "Cannot read \"" + dir.path() + "\": Is a directory");
}

struct IntCase {
  const char* text;
  IntText status;
  std::int32_t value;
};
void PrintTo(const IntCase& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

class IntTexts : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntTexts, ConvertAsAWhole) {
  const ParsedInt parsed = ParseInt32(GetParam().text);
  EXPECT_EQ(parsed.status, GetParam().status) << '"' << GetParam().text << '"';
  EXPECT_EQ(parsed.value, GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, IntTexts,
    ::testing::Values(
        IntCase{"0", IntText::kValid, 0}, IntCase{"007", IntText::kValid, 7},
        IntCase{"+7", IntText::kValid, 7}, IntCase{"-7", IntText::kValid, -7},
        IntCase{"-0", IntText::kValid, 0}, IntCase{"2147483647", IntText::kValid, 2147483647},
        IntCase{"-2147483648", IntText::kValid, -2147483647 - 1},
        IntCase{"2147483648", IntText::kTooLarge, 0}, IntCase{"-2147483649", IntText::kTooLarge, 0},
        IntCase{"99999999999999999999999", IntText::kTooLarge, 0},
        IntCase{"99999999999999999999999x", IntText::kNotInteger, 0},
        IntCase{"", IntText::kNotInteger, 0}, IntCase{"+", IntText::kNotInteger, 0},
        IntCase{"-", IntText::kNotInteger, 0}, IntCase{"--1", IntText::kNotInteger, 0},
        IntCase{"+-1", IntText::kNotInteger, 0}, IntCase{" 1", IntText::kNotInteger, 0},
        IntCase{"1 ", IntText::kNotInteger, 0}, IntCase{"4x2", IntText::kNotInteger, 0},
        IntCase{"1.5", IntText::kNotInteger, 0}, IntCase{"0x10", IntText::kNotInteger, 0}));

TEST(JoinCrLf, EndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinCrLf({"a", "", " b "}), "a\r\n\r\n b \r\n");
  EXPECT_EQ(JoinCrLf({}), "");
}

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNoTemporary) {
  TempDir dir;
  const std::string path = dir.File("prog.ram");
  WriteFileAtomically(path, "first\r\n");
  EXPECT_EQ(ReadBytes(path), "first\r\n");

  WriteFileAtomically(path, "2\r\n");
  EXPECT_EQ(ReadBytes(path), "2\r\n");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"prog.ram"});
}

TEST(WriteFileAtomically, ReplacedFileKeepsItsPermissions) {
  TempDir dir;
  const std::string path = dir.File("prog.ram");
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  WriteFileAtomically(path, "new");

  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The temporary cannot be created when the path runs through a regular file.
TEST(WriteFileAtomically, FailureToCreateNamesTheFileAndChangesNothing) {
  TempDir dir;
  WriteBytes(dir.File("afile"), "old");
  const std::string path = dir.File("afile") + "/x.ram";

  EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(path, "new"); }),
            "Cannot write \"" + path + "\": Not a directory");
  EXPECT_EQ(ReadBytes(dir.File("afile")), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"afile"});
}

// rename refuses to replace a directory that holds files.
TEST(WriteFileAtomically, FailureToReplaceRemovesTheTemporary) {
  TempDir dir;
  const std::string target = dir.File("prog.ram");
  std::filesystem::create_directory(target);
  WriteBytes(target + "/inside", "kept");

  EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(target, "new"); }),
            "Cannot write \"" + target + "\": Is a directory");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"prog.ram"});
  EXPECT_EQ(ReadBytes(target + "/inside"), "kept");
}

TEST(WriteFilesAtomically, NoTargetIsReplacedWhenALaterFileCannotBeWritten) {
  TempDir dir;
  const std::string first = dir.File("prog.mpc");
  WriteBytes(first, "old code");
  WriteBytes(dir.File("afile"), "");
  const std::string second = dir.File("afile") + "/prog.nam";

  EXPECT_EQ(FileErrorOf([&] {
              WriteFilesAtomically({{first, "new code"}, {second, "names"}});
            }),
            "Cannot write \"" + second + "\": Not a directory");
  EXPECT_EQ(ReadBytes(first), "old code");
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"afile", "prog.mpc"}));
}

TEST(WriteFilesAtomically, FailedFirstReplaceLeavesTheOthersOld) {
  TempDir dir;
  const std::string blocked = dir.File("prog.mpc");
  std::filesystem::create_directory(blocked);
  WriteBytes(blocked + "/inside", "");
  const std::string second = dir.File("prog.nam");
  WriteBytes(second, "old names");

  EXPECT_EQ(FileErrorOf([&] {
              WriteFilesAtomically({{blocked, "code"}, {second, "names"}});
            }),
            "Cannot write \"" + blocked + "\": Is a directory");
  EXPECT_EQ(ReadBytes(second), "old names");
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"prog.mpc", "prog.nam"}));
}

TEST(WriteFilesAtomically, FailedLaterReplacePutsBackTheFilesAlreadyReplaced) {
  TempDir dir;
  const std::string first = dir.File("prog.mpc");
  WriteBytes(first, "old code");
  const std::string fresh = dir.File("fresh.txt");  // did not exist before
  const std::string blocked = dir.File("prog.nam");
  std::filesystem::create_directory(blocked);
  WriteBytes(blocked + "/inside", "");

  EXPECT_EQ(FileErrorOf([&] {
              WriteFilesAtomically({{first, "new code"}, {fresh, "x"}, {blocked, "names"}});
            }),
            "Cannot write \"" + blocked + "\": Is a directory");
  EXPECT_EQ(ReadBytes(first), "old code");
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"prog.mpc", "prog.nam"}));
}

TEST(ReadTextLines, PipeIsRefusedInsteadOfWaitingForAWriter) {
  TempDir dir;
  const std::string pipe = dir.File("prog.ram");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(FileErrorOf([&] { ReadTextLines(pipe); }),
            "Cannot open \"" + pipe + "\": it is not a regular file");
}

TEST(WriteFileAtomically, SavingThroughALinkChangesTheFileItNames) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  const std::string real = dir.File("real/prog.ram");
  WriteBytes(real, "old");
  const std::string link = dir.File("prog.ram");
  std::filesystem::create_symlink(real, link);

  WriteFileAtomically(link, "new");

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "new");
}

TEST(WriteFilesAtomically, WritesEveryFile) {
  TempDir dir;
  WriteFilesAtomically({{dir.File("a.mpc"), "1\r\n"}, {dir.File("a.nam"), "LOAD\r\n"}});
  EXPECT_EQ(ReadBytes(dir.File("a.mpc")), "1\r\n");
  EXPECT_EQ(ReadBytes(dir.File("a.nam")), "LOAD\r\n");
}

}  // namespace
}  // namespace tobrin

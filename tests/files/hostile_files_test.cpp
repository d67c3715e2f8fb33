// Files that are not what their extension promises: huge lines, NUL bytes, UTF-16 text,
// byte-order marks, terminal escapes. Every reader must answer with a short message that
// names the file and says why, shows every byte visibly, and load all of a file or
// nothing of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/printable_text.h"
#include "files/program_files.h"
#include "files_test_support.h"
#include "hostile_cases.h"
#include "reader_cases.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"

namespace tobrin {
namespace {

using namespace std::string_literals;
using testing::AllFields;
using testing::Lines;
using testing::MessageOf;
using testing::Reader;
using testing::FileNameFor;
using testing::Utf16;
using testing::BusyState;
using testing::TempDir;
using testing::WriteBytes;

using testing::RefusedCase;

class HostileFileRefused : public ::testing::TestWithParam<RefusedCase> {};

// Runs each table case through its reader in a fresh directory. The message must equal the path
// plus the table's tail and stay within 300 bytes beyond the path; the path is left out of the
// bound because it is never cut. The message must also be wholly printable, and on failure it is
// shown escaped.
TEST_P(HostileFileRefused, WithAShortPrintableMessageNamingFileAndReason) {
  TempDir dir;
  const std::string path = dir.File(FileNameFor(GetParam().reader));
  WriteBytes(path, GetParam().bytes);

  const std::string message = MessageOf(GetParam().reader, path);

  EXPECT_EQ(message, path + GetParam().message);
  EXPECT_LE(message.size(), 300u + path.size());
  EXPECT_TRUE(IsPrintableText(message)) << PrintableText(message);
}

// Case names become test names, so each hostile file is reported on its own.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, HostileFileRefused, ::testing::ValuesIn(testing::HostileRefusedCases()),
    [](const auto& info) { return std::string(info.param.name); });

// A file that looks odd but must still be read. In first, a cell appears as its two parts, e.g.
// "(1, 20)" for 1020.
struct ReadCase {
  const char* name;
  Reader reader;
  std::string bytes;
  std::string first;  // what MessageOf gives as the first item read
};
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class OddFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OddFileRead, GivesTheContentWritten) {
  TempDir dir;
  const std::string path = dir.File(FileNameFor(GetParam().reader));
  WriteBytes(path, GetParam().bytes);
  std::string first;
  // An empty message means the read succeeded.
  EXPECT_EQ(MessageOf(GetParam().reader, path, &first), "");
  EXPECT_EQ(first, GetParam().first);
}

// A UTF-8 mark is passed over once, so a second one stays in the first name. 64 NULs in a Minzel
// program are one line with no number, giving (0, 0). A name keeps 1024 bytes, but after 1023 'n'
// the next byte would split a two-byte character, so the cut falls before it. A single stray NUL
// is not taken for UTF-16.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, OddFileRead,
    ::testing::Values(
        ReadCase{"RamUtf8Mark", Reader::kRam, "\xEF\xBB\xBF" + Lines("1020", 1000), "(1, 20)"},
        ReadCase{"MinzelUtf8Mark", Reader::kMinzelProgram, "\xEF\xBB\xBF" "30012\r\n", "(3, 12)"},
        ReadCase{"MicroCodeUtf8Mark", Reader::kMicroCode, "\xEF\xBB\xBF" "7\r\n", "7"},
        ReadCase{"NamesUtf8Mark", Reader::kNames, "\xEF\xBB\xBF" "fetch\r\nLOAD\r\n", "fetch"},
        ReadCase{"OnlyTheFirstMarkIsPassedOver", Reader::kNames,
                 "\xEF\xBB\xBF\xEF\xBB\xBF" "fetch\r\n", "\xEF\xBB\xBF" "fetch"},
        ReadCase{"MinzelZeroFilledIsOneLineOfNoNumber", Reader::kMinzelProgram,
                 std::string(64, '\0'), "(0, 0)"},
        ReadCase{"NameWithANulIsKeptAsWritten", Reader::kNames, "LO\0AD\r\n"s, "LO\0AD"s},
        ReadCase{"HugeNameKeepsItsBeginning", Reader::kNames, std::string(5000, 'n'),
                 std::string(1024, 'n')},
        ReadCase{"HugeNameIsCutBetweenCharacters", Reader::kNames,
                 std::string(1023, 'n') + "\xC3\xA4" "tail\r\n", std::string(1023, 'n')},
        ReadCase{"StrayNulIsNoUtf16", Reader::kMicroCode,
                 "12 \0\r\n"s + Lines("0", 199), "12"}),
    [](const auto& info) { return std::string(info.param.name); });

// A path is shown with its control characters escaped, but never cut: its end is what
// tells two files apart.
TEST(HostileFiles, PathsInMessagesAreShownEscapedAndWhole) {
  // The name holds an escape byte and a newline. The first message comes from a failed open, since
  // nothing is written yet; both messages show the same escaped path.
  TempDir dir;
  const std::string odd = dir.File("a\x1b[2Jb\n.ram");
  const std::string shown = dir.path() + "/a\\x1B[2Jb\\x0A.ram";
  EXPECT_EQ(MessageOf(Reader::kRam, odd), "Cannot open \"" + shown + "\": No such file or directory");

  WriteBytes(odd, "x\r\n");
  EXPECT_EQ(MessageOf(Reader::kRam, odd), shown + ", line 1: \"x\" is not a valid integer.");

  // A 200-letter name, never created, appears whole: only tokens are cut.
  const std::string long_name = dir.File(std::string(200, 'p') + ".mpc");
  EXPECT_EQ(MessageOf(Reader::kMicroCode, long_name),
            "Cannot open \"" + long_name + "\": No such file or directory");
}

// ---- all or nothing

// A good program and set are loaded first; then a load that fails must leave every
// field of the machine as it was.
struct FailedLoadCase {
  const char* name;
  // Written into the test's directory alongside the good files.
  std::vector<std::pair<const char*, std::string>> files;  // name and content
  // Receives the directory with a trailing slash, so it can append bare names.
  void (*load)(MachineState& state, const std::string& dir);
};
void PrintTo(const FailedLoadCase& c, std::ostream* out) {
  *out << c.name;
}

class FailedLoad : public ::testing::TestWithParam<FailedLoadCase> {};

// Loads the good RAM and set over a BusyState so every field holds a known value, then snapshots
// it. The bad load must throw FileError and leave the state equal to that snapshot.
TEST_P(FailedLoad, ChangesNothing) {
  TempDir dir;
  for (const auto& [name, content] : GetParam().files) WriteBytes(dir.File(name), content);
  MachineState state = BusyState();
  TakeRam(state, ReadRAMFile(dir.File("good.ram")));
  TakeMicroCodeSet(state, ReadMicroCodeSet(dir.File("good.mpc"), dir.File("good.nam")));
  const MachineState before = state;

  EXPECT_THROW(GetParam().load(state, dir.path() + "/"), FileError);
  EXPECT_TRUE(AllFields(state) == AllFields(before));
}

// The good contents differ from the bad files' values (2007, 9, NEW), so any partial load would
// show.
const std::vector<std::pair<const char*, std::string>> kGoodFiles = {
    {"good.ram", Lines("1005", 1000)},
    {"good.mpc", Lines("3", 200)},
    {"good.nam", Lines("GOOD", 20)},
};

// Puts the good files ahead of the case's own ones.
std::vector<std::pair<const char*, std::string>> GoodFilesAnd(
    std::vector<std::pair<const char*, std::string>> more) {
  more.insert(more.begin(), kGoodFiles.begin(), kGoodFiles.end());
  return more;
}

// Each failure follows valid content: 3 good lines then BAD, 999 lines of a RAM file, 3 good
// tokens then BAD. In the pair cases the .mpc reads well and only the .nam fails.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, FailedLoad,
    ::testing::Values(
        FailedLoadCase{"RamWithABadFourthLine",
                       GoodFilesAnd({{"bad.ram", Lines("2007", 3) + "BAD\r\n" + Lines("0", 996)}}),
                       [](MachineState& s, const std::string& dir) {
                         TakeRam(s, ReadRAMFile(dir + "bad.ram"));
                       }},
        FailedLoadCase{"RamThatEndsEarly", GoodFilesAnd({{"short.ram", Lines("2007", 999)}}),
                       [](MachineState& s, const std::string& dir) {
                         TakeRam(s, ReadRAMFile(dir + "short.ram"));
                       }},
        FailedLoadCase{"MicroCodeWithABadFourthToken",
                       GoodFilesAnd({{"bad.mpc", Lines("9", 3) + "BAD\r\n" + Lines("1", 196)},
                                     {"bad.nam", Lines("NEW", 20)}}),
                       [](MachineState& s, const std::string& dir) {
                         TakeMicroCodeSet(s, ReadMicroCodeSet(dir + "bad.mpc", dir + "bad.nam"));
                       }},
        FailedLoadCase{"PairWhoseNamesCannotBeOpened", GoodFilesAnd({{"new.mpc", Lines("9", 200)}}),
                       [](MachineState& s, const std::string& dir) {
                         // new.nam is never written, so only the second file of the pair fails to
                         // open.
                         TakeMicroCodeSet(s, ReadMicroCodeSet(dir + "new.mpc", dir + "new.nam"));
                       }},
        FailedLoadCase{"PairWhoseNamesAreUtf16",
                       GoodFilesAnd({{"new.mpc", Lines("9", 200)},
                                     {"new.nam", "\xFF\xFE" + Utf16(Lines("NEW", 20), true)}}),
                       [](MachineState& s, const std::string& dir) {
                         TakeMicroCodeSet(s, ReadMicroCodeSet(dir + "new.mpc", dir + "new.nam"));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrin

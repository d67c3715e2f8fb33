/*
 * Tests the text-file layer. TextLineReader and LinesOf split bytes into lines, LooksLikeUtf16
 * tells UTF-16 from plain text, and ParseInt32 converts whole strings. WriteFileAtomically,
 * WriteFilesAtomically and AtomicFileStream replace targets through a hidden temporary beside
 * them. Parameterised suites run tables of bytes, link layouts and non-regular targets through
 * shared checks. Most tests list the directory afterwards, since a save must leave no temporary
 * behind, and they compare errors as the exact FileError text: Cannot, a verb, the quoted path,
 * then a reason.
 */
#include "files/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <functional>
#include <thread>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files_test_support.h"
#include "special_files.h"

namespace tobrin {
namespace {

using testing::DirectoryEntries;
using testing::FileErrorOf;
using testing::LinesOf;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using test::FileKindAt;
using test::MakeNullDevice;
using Lines = std::vector<std::string>;

// Builds count copies of text back to back; used for inputs sized to put a line end on a 64 KiB
// read boundary.
std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

struct LineEndCase {
  const char* name;
  std::string bytes;
  Lines lines;
};
// Lets gtest name a case instead of dumping its bytes, which may hold control and zero bytes.
void PrintTo(const LineEndCase& c, std::ostream* out) {
  *out << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

// Each case writes its bytes untouched and expects exactly the lines listed.
TEST_P(LineEnds, SplitIntoTheLinesWritten) {
  TempDir dir;
  const std::string path = dir.File("lines.txt");
  WriteBytes(path, GetParam().bytes);
  EXPECT_EQ(LinesOf(path), GetParam().lines);
}

using namespace std::string_literals;

// CR and LF join into one end only when adjacent in that order, so LF then CR, or CR CR LF, give
// an empty line between them. Ctrl-Z ends the file wherever it stands, even mid-line, and keeps
// the part of that line before it. The UTF-8 mark is passed over only as the file's first bytes.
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
            "BytesUnchanged", "\xe4\xf6\xfc\0x\t y \x7f\r\n"s, {"\xe4\xf6\xfc\0x\t y \x7f"s}},
        LineEndCase{"Utf8MarkIsPassedOver", "\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},
        LineEndCase{"Utf8MarkLaterIsText", "a\r\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
        LineEndCase{"Utf8MarkThenCtrlZ", "\xEF\xBB\xBF\x1a" "a", {}},
        LineEndCase{"LongLineKeepsItsBeginning", std::string(5000, 'x') + "\r\nb",
                    {std::string(kKeptLineBytes, 'x'), "b"}},
        LineEndCase{"LineOfExactlyTheKeptLength", std::string(kKeptLineBytes, 'x') + "\nb",
                    {std::string(kKeptLineBytes, 'x'), "b"}},
        LineEndCase{"LongLineEndedByCtrlZ", std::string(3000, 'x') + "\x1a" "b",
                    {std::string(kKeptLineBytes, 'x')}},
        // A line end split between two reads of the file is still one line end: the
        // reader takes 64 KiB at a time.
        LineEndCase{"CrLfAcrossReadsAfterAShortLine",
                    "bb" + Repeated("a\r\n", 21844) + "c\r\nd",
                    [] {
                      // Offsets traced: "bb" plus 21844 three-byte groups puts the last group's LF
                      // at 65533, so "c" sits at 65534. Its CR is byte 65535, the last of the
                      // first 64 KiB read, and its LF is the first byte of the second read. The
                      // first group joins "bb" into "bba", leaving 21843 more "a" lines. The next
                      // case splits the same CRLF after 65535 x's, whose line is cut to
                      // kKeptLineBytes.
                      Lines lines{"bba"};
                      for (int i = 1; i < 21844; ++i) lines.push_back("a");
                      lines.push_back("c");
                      lines.push_back("d");
                      return lines;
                    }()},
        LineEndCase{"CrLfAcrossReadsAfterALongLine", std::string(65535, 'x') + "\r\nd",
                    {std::string(kKeptLineBytes, 'x'), "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLineReader, ALongLineIsMarkedCut) {
  TempDir dir;
  const std::string path = dir.File("lines.txt");
  WriteBytes(path, std::string(kKeptLineBytes, 'x') + "\n" + std::string(kKeptLineBytes + 1, 'y'));
  TextLineReader reader(path);
  TextLine line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_FALSE(line.cut);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(line.cut);
  EXPECT_EQ(line.text, std::string(kKeptLineBytes, 'y'));
  EXPECT_EQ(reader.LineNumber(), 2);
  // After a last line without an end, Next returns false and yields no extra empty line.
  EXPECT_FALSE(reader.Next(line));
}

struct Utf16Case {
  const char* name;
  std::string start;
  bool utf16;
};
void PrintTo(const Utf16Case& c, std::ostream* out) {
  *out << c.name;
}

class Utf16Starts : public ::testing::TestWithParam<Utf16Case> {};

// Only the start of a file is judged. Either byte-order mark counts. So do zero bytes in at least
// half of the byte pairs next to an ASCII byte: HalfThePairs has a zero in 2 of 4 pairs and
// counts, LessThanHalf has 1 of 3 and does not. A single pair, all-zero pairs or non-ASCII beside
// the zero are not enough.
TEST_P(Utf16Starts, AreToldFromPlainText) {
  EXPECT_EQ(LooksLikeUtf16(GetParam().start), GetParam().utf16);
}

// The s suffix makes a literal a std::string that keeps its zero bytes; a plain literal converted
// to std::string ends at its first zero.
INSTANTIATE_TEST_SUITE_P(
    TextFiles, Utf16Starts,
    ::testing::Values(Utf16Case{"LowFirstMark", "\xFF\xFE", true},
                      Utf16Case{"HighFirstMark", "\xFE\xFF" "\0" "1", true},
                      Utf16Case{"LowFirstText", "1\0" "0\0" "2\0" "0\0\r\0\n\0"s, true},
                      Utf16Case{"HighFirstText", "\0" "1\0" "0\0\r\0\n"s, true},
                      Utf16Case{"HalfThePairs", "1\0" "2\0" "34" "56"s, true},
                      Utf16Case{"LessThanHalf", "1\0" "23" "45"s, false},
                      Utf16Case{"OnePairIsTooLittle", "5\0"s, false},
                      Utf16Case{"ZeroFilled", std::string(64, '\0'), false},
                      Utf16Case{"PlainDigits", "1020\r\n0\r\n", false},
                      Utf16Case{"Utf8Mark", "\xEF\xBB\xBF" "1020\r\n", false},
                      Utf16Case{"NotAsciiBesideTheZero", "\xE4\0\xF6\0"s, false},
                      Utf16Case{"EmptyFile", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The message carries the path as given and the system's reason text.
TEST(TextLineReader, MissingFileNamesTheFileAndTheReason) {
  TempDir dir;
  const std::string path = dir.File("x.mpc");
  EXPECT_EQ(FileErrorOf([&] { LinesOf(path); }),
            "Cannot open \"" + path + "\": No such file or directory");
}

// The verb is read, not open: the directory is reported at the read step, with the system's
// reason.
TEST(TextLineReader, DirectoryCannotBeRead) {
  TempDir dir;
  EXPECT_EQ(FileErrorOf([&] { LinesOf(dir.path()); }),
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

// Parsing takes the whole string: one optional sign, then decimal digits only, with no spaces,
// point or prefix; leading zeros are allowed.
TEST_P(IntTexts, ConvertAsAWhole) {
  const ParsedInt parsed = ParseInt32(GetParam().text);
  EXPECT_EQ(parsed.status, GetParam().status) << '"' << GetParam().text << '"';
  EXPECT_EQ(parsed.value, GetParam().value) << '"' << GetParam().text << '"';
}

// -2147483647 - 1 spells the lowest int32 because the literal 2147483648 does not fit an int. Out
// of range gives kTooLarge only when the text is otherwise a valid integer; the same digits with a
// trailing x give kNotInteger. Either failure leaves value 0.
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
  // Every line gets CRLF, the last and empty ones included, and spaces are kept.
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
  // Only the target remains, so each replacement's temporary is gone after both writes.
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"prog.ram"});
}

TEST(WriteFileAtomically, ReplacedFileKeepsItsPermissions) {
  TempDir dir;
  const std::string path = dir.File("prog.ram");
  WriteBytes(path, "old");
  // Mode 0640 is set on the old file so the test can tell whether the replacement carries it over.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  WriteFileAtomically(path, "new");

  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
  // type bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The temporary cannot be created when the path runs through a regular file.
TEST(WriteFileAtomically, FailureToCreateNamesTheFileAndChangesNothing) {
  TempDir dir;
  WriteBytes(dir.File("afile"), "old");
  const std::string path = dir.File("afile") + "/x.ram";

  EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(path, "new"); }),
            "Cannot write \"" + path + "\": Not a directory");
  // The regular file on the path keeps its content and nothing new appears beside it.
  EXPECT_EQ(ReadBytes(dir.File("afile")), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"afile"});
}

// A folder is refused before anything is written, also one that holds files.
TEST(WriteFileAtomically, AFolderIsRefusedAndNoTemporaryIsLeft) {
  TempDir dir;
  const std::string target = dir.File("prog.ram");
  std::filesystem::create_directory(target);
  WriteBytes(target + "/inside", "kept");

  EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(target, "new"); }),
            "Cannot write \"" + target + "\": it is not a regular file");
  // The folder and its content stay as they were, and no hidden temporary sits next to it.
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"prog.ram"});
  EXPECT_EQ(ReadBytes(target + "/inside"), "kept");
}

// Streamed in pieces far larger than its buffer, the file appears whole at Commit and
// not before; the old one stays until then, with its permissions passed on.
TEST(AtomicFileStream, PiecesFarLargerThanItsBufferAppearWholeWithTheOldPermissions) {
  TempDir dir;
  const std::string path = dir.File("trace.csv");
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // 16 bytes times 1000 gives 16000-byte pieces; 20 of them make 320000 bytes.
  const std::string piece = Repeated("0123456789abcdef", 1000);
  {
    AtomicFileStream writer(path);
    for (int i = 0; i < 20; ++i) writer << piece;
    // Before Commit the target still reads "old", and exactly one other entry, the temporary, lies
    // beside it.
    EXPECT_EQ(ReadBytes(path), "old");
    const Lines entries = DirectoryEntries(dir.path());
    ASSERT_EQ(entries.size(), 2u);
    // The temporary is hidden and named from the target, the program and this process, followed by
    // a dash and more characters.
    EXPECT_TRUE(entries[0].starts_with(".trace.csv.tobrin-tmp-" + std::to_string(::getpid()) + "-"))
        << entries[0];
    writer.Commit();
  }
  // Commit put the whole content in place and removed the temporary; the 0640 mode set before is
  // carried onto the new file.
  EXPECT_EQ(ReadBytes(path), Repeated(piece, 20));
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});
  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A writer given up (a cancel, an exception) and a write the system refuses both leave
// the old file and no temporary; the refusal is told with the system's reason.
TEST(AtomicFileStream, GivenUpOrRefusedLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("trace.csv");
  WriteBytes(path, "old");
  {
    AtomicFileStream writer(path);
    // The block ends without Commit, and the checks that follow expect the temporary discarded and
    // the target untouched.
    writer << Repeated("x", 100000);
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});

  // A limit on the file size stands for a full disk: the write fails halfway.
  struct rlimit old_limit;
  // The limit and handler are saved so both can be restored after the block for later tests in
  // this process.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = old_limit;
  // Only the soft limit is lowered, so setrlimit can raise it back afterwards without privilege.
  limit.rlim_cur = 100000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string error;
  {
    AtomicFileStream writer(path);
    writer << Repeated("y", 300000);
    // 300000 bytes exceed the 100000-byte limit; the failure is caught at Commit, inside the block
    // while the writer still exists.
    error = FileErrorOf([&] { writer.Commit(); });
  }
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  // The system's text for EFBIG is expected, and the old content and lone entry show the temporary
  // was removed.
  EXPECT_EQ(error, "Cannot write \"" + path + "\": File too large");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});
}

TEST(WriteFilesAtomically, NoTargetIsReplacedWhenALaterFileCannotBeWritten) {
  TempDir dir;
  const std::string first = dir.File("prog.mpc");
  WriteBytes(first, "old code");
  WriteBytes(dir.File("afile"), "");
  // The second path runs through a regular file, so its temporary cannot be made.
  const std::string second = dir.File("afile") + "/prog.nam";

  EXPECT_EQ(FileErrorOf([&] {
              WriteFilesAtomically({{first, "new code"}, {second, "names"}});
            }),
            "Cannot write \"" + second + "\": Not a directory");
  EXPECT_EQ(ReadBytes(first), "old code");
  // The first target is unchanged and no temporary of either target remains; afile is listed only
  // because the test made it.
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"afile", "prog.mpc"}));
}

// A folder at a target's place is refused before any file is written, wherever it
// stands among the targets.
TEST(WriteFilesAtomically, AFolderAsTheFirstTargetLeavesTheOthersOld) {
  TempDir dir;
  const std::string blocked = dir.File("prog.mpc");
  std::filesystem::create_directory(blocked);
  WriteBytes(blocked + "/inside", "");
  const std::string second = dir.File("prog.nam");
  WriteBytes(second, "old names");

  EXPECT_EQ(FileErrorOf([&] {
              WriteFilesAtomically({{blocked, "code"}, {second, "names"}});
            }),
            "Cannot write \"" + blocked + "\": it is not a regular file");
  // The second target is never touched, so the refusal comes before any file is written.
  EXPECT_EQ(ReadBytes(second), "old names");
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"prog.mpc", "prog.nam"}));
}

TEST(WriteFilesAtomically, AFolderAsALaterTargetLeavesTheEarlierOnesOld) {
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
            "Cannot write \"" + blocked + "\": it is not a regular file");
  EXPECT_EQ(ReadBytes(first), "old code");
  // fresh.txt is absent afterwards: a target that did not exist is not created either when a later
  // target is refused.
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"prog.mpc", "prog.nam"}));
}

TEST(TextLineReader, PipeIsRefusedInsteadOfWaitingForAWriter) {
  TempDir dir;
  const std::string pipe = dir.File("prog.ram");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO for reading would block until a writer appears, so the reader refuses it as not
  // a regular file.
  EXPECT_EQ(FileErrorOf([&] { LinesOf(pipe); }),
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

  // The link stays a link, and the content lands in the file it names, not in a regular file put
  // in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "new");
}

TEST(WriteFilesAtomically, WritesEveryFile) {
  TempDir dir;
  // Both targets are new files, and each receives its own content.
  WriteFilesAtomically({{dir.File("a.mpc"), "1\r\n"}, {dir.File("a.nam"), "LOAD\r\n"}});
  EXPECT_EQ(ReadBytes(dir.File("a.mpc")), "1\r\n");
  EXPECT_EQ(ReadBytes(dir.File("a.nam")), "LOAD\r\n");
}

// ---- symbolic links

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link and what it names
  std::string saved;    // the path the save is given
  std::string created;  // the file that must receive the content
};
void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveThroughLink : public ::testing::TestWithParam<LinkCase> {};

// "$" in a link's target stands for the test's directory, to make it absolute.
TEST_P(SaveThroughLink, CreatesTheFileTheLinkNamesAndKeepsTheLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  std::filesystem::create_directory(dir.File("data"));
  // A relative target is read from the link's own folder; sub and data exist first so links can
  // point into them.
  for (const auto& [link, target] : GetParam().links) {
    std::string named = target;
    if (named.starts_with('$')) named = dir.path() + named.substr(1);
    std::filesystem::create_symlink(named, dir.File(link));
  }

  WriteFileAtomically(dir.File(GetParam().saved), "new");

  EXPECT_EQ(ReadBytes(dir.File(GetParam().created)), "new");
  for (const auto& [link, target] : GetParam().links) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
  }
  // Nothing but the links, the new file and the two folders.
  for (const std::string folder : {"", "sub", "data"}) {
    for (const std::string& entry : DirectoryEntries(dir.File(folder))) {
      // A leading dot marks what a save leaves beside a target, so none may remain in any of the
      // three folders.
      EXPECT_FALSE(entry.starts_with('.')) << folder << "/" << entry;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, SaveThroughLink,
    ::testing::Values(
        LinkCase{"RelativeToTheLinksFolder", {{"sub/prog.ram", "../data/prog.ram"}},
                 "sub/prog.ram", "data/prog.ram"},
        LinkCase{"Absolute", {{"prog.ram", "$/data/real.ram"}}, "prog.ram", "data/real.ram"},
        LinkCase{"Chain", {{"a.ram", "sub/b.ram"}, {"sub/b.ram", "c.ram"}}, "a.ram", "sub/c.ram"},
        LinkCase{"ChainToAnExistingFile",
                 {{"data/c.ram", "../sub/old.ram"}, {"a.ram", "data/c.ram"}},
                 "a.ram", "sub/old.ram"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFileAtomically, LinksInALoopAreRefused) {
  TempDir dir;
  std::filesystem::create_symlink("b.ram", dir.File("a.ram"));
  std::filesystem::create_symlink("a.ram", dir.File("b.ram"));
  std::filesystem::create_symlink("self.ram", dir.File("self.ram"));

  for (const std::string name : {"a.ram", "self.ram"}) {
    EXPECT_EQ(FileErrorOf([&] { WriteFileAtomically(dir.File(name), "new"); }),
              "Cannot write \"" + dir.File(name) + "\": Too many levels of symbolic links");
  }
  // Each refusal carries the system's text for too many links and adds no file.
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"a.ram", "b.ram", "self.ram"}));
}

// ---- what a save leaves behind

// A process number that no system hands out (they end at 4194304).
constexpr const char* kGonePid = "99999999";

// A save also clears what earlier saves of the same targets left, but only names that fit exactly.
// A name is a dot, the target's name, then .tobrin-tmp- with a process number and eight lowercase
// letters or digits, or .tobrin-old- with a process number and a number. That process must no
// longer run.
TEST(WriteFilesAtomically, RemovesOnlyItsOwnLeftoversOfTheTargetsOfProcessesThatAreGone) {
  TempDir dir;
  const std::string own = std::to_string(::getpid());
  const std::string gone = kGonePid;
  struct Entry {
    std::string name;
    bool removed;
  };
  const std::vector<Entry> files = {
      {".t.mpc.tobrin-tmp-" + gone + "-abcd1234", true},
      {".t.nam.tobrin-tmp-" + gone + "-0000zzzz", true},
      {".t.mpc.tobrin-old-" + gone + "-0", true},
      {".t.nam.tobrin-old-" + gone + "-17", true},
      {".t.mpc.tobrin-tmp-" + own + "-abcd1234", false},   // a save of this process
      {".t.mpc.tobrin-tmp-1-abcd1234", false},             // its process still runs
      {".u.mpc.tobrin-tmp-" + gone + "-abcd1234", false},  // another target
      {".t.mpc.x.tobrin-tmp-" + gone + "-abcd1234", false},
      {"t.mpc.tobrin-tmp-" + gone + "-abcd1234", false},   // not hidden
      {".t.mpc.tobrin-tmp-" + gone + "-abcd123", false},   // one letter short
      {".t.mpc.tobrin-tmp-" + gone + "-abcd12345", false},
      {".t.mpc.tobrin-tmp-" + gone + "-ABCD1234", false},
      {".t.mpc.tobrin-tmp-" + gone + "-abcd1234.bak", false},
      {".t.mpc.tobrin-tmp-0" + gone + "-abcd1234", false},
      {".t.mpc.tobrin-tmp--abcd1234", false},
      {".t.mpc.tobrin-old-" + gone + "-", false},
      {".t.mpc.tobrin-old-" + gone + "-1x", false},
      {".t.mpc.tobrin-new-" + gone + "-0", false},
      {"t.mpc.tmp-abcd1234", false},
      {"t.mpc.old-" + gone + "-0", false},
  };
  // Every entry holds the same bytes, so only its name decides whether it is removed.
  for (const Entry& file : files) WriteBytes(dir.File(file.name), "kept?");
  // Names that fit, but a folder and a link are never what a save leaves.
  const std::string folder = ".t.mpc.tobrin-old-" + gone + "-1";
  const std::string link = ".t.mpc.tobrin-old-" + gone + "-2";
  std::filesystem::create_directory(dir.File(folder));
  std::filesystem::create_symlink("t.mpc.tmp-abcd1234", dir.File(link));

  // Saving t.mpc and t.nam clears leftovers of both targets; the .u.mpc leftover belongs to a
  // target not saved here.
  WriteFilesAtomically({{dir.File("t.mpc"), "code"}, {dir.File("t.nam"), "names"}});

  // The two targets, the folder, the link and every entry marked kept must remain; the expectation
  // is sorted to match the sorted listing.
  Lines expected{"t.mpc", "t.nam", folder, link};
  for (const Entry& file : files) {
    if (!file.removed) expected.push_back(file.name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DirectoryEntries(dir.path()), expected);
  EXPECT_EQ(ReadBytes(dir.File("t.mpc")), "code");
}

// A save killed at any moment leaves each target old or new, never torn; what it leaves
// beside them is hidden, carries the program's name and the save's process, and the
// next save removes it.
TEST(WriteFilesAtomically, SaveKilledAtAnyMomentLeavesWholeFilesAndOnlyItsOwnLeftovers) {
  TempDir dir;
  const std::string mpc = dir.File("t.mpc");
  const std::string nam = dir.File("t.nam");
  const std::string old_code = "old code";
  // 64 KiB contents alternate between a and b in the child, so a torn file would show a mixture or
  // another length.
  const std::string code_a(64 * 1024, 'a'), code_b(64 * 1024, 'b');
  WriteFilesAtomically({{mpc, old_code}, {nam, old_code}});

  std::vector<std::string> killed;
  // Twenty rounds kill the saving child after 1 ms in round 0, rising to 14.3 ms in round 19, to
  // land the kill at different points of a save.
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child saves without end and only the kill stops it; an exception ends it with _exit,
    // which the WIFSIGNALED check catches.
    if (child == 0) {
      for (int i = 0;; ++i) {
        try {
          const std::string& code = i % 2 == 0 ? code_a : code_b;
          WriteFilesAtomically({{mpc, code}, {nam, code}});
        } catch (...) {
          ::_exit(1);
        }
      }
    }
    ::usleep(1000 + 700 * round);
    ::kill(child, SIGKILL);
    // waitpid reaps the child, so its process number counts as gone for the final cleanup.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own";
    // Every killed process number is kept because leftovers from any earlier round may still lie
    // in the folder.
    killed.push_back(std::to_string(child));

    for (const std::string& target : {mpc, nam}) {
      const std::string content = ReadBytes(target);
      EXPECT_TRUE(content == old_code || content == code_a || content == code_b)
          << target << " torn: " << content.size() << " bytes";
    }
    // Anything but the two targets must be a tmp or old leftover of a killed child, for either
    // target.
    for (const std::string& entry : DirectoryEntries(dir.path())) {
      if (entry == "t.mpc" || entry == "t.nam") continue;
      bool ours = false;
      for (const std::string& pid : killed) {
        for (const std::string target : {".t.mpc", ".t.nam"}) {
          ours = ours || entry.starts_with(target + ".tobrin-tmp-" + pid + "-") ||
                 entry.starts_with(target + ".tobrin-old-" + pid + "-");
        }
      }
      EXPECT_TRUE(ours) << entry;
    }
  }

  // This still-running process saves once more and must remove every leftover, since each killed
  // child is gone.
  WriteFilesAtomically({{mpc, "code"}, {nam, "names"}});
  EXPECT_EQ(DirectoryEntries(dir.path()), (Lines{"t.mpc", "t.nam"}));
}

// ---- targets that are no regular file ---------------------------------------------

// What lies at a target's place. Whatever is not a regular file once links are followed
// is left as it is and refused: a device, a pipe that another program reads, a folder.
// A link to a regular file is written through, as a save always does; a link that
// names nothing yet creates the file it names.
struct SpecialTarget {
  const char* name;
  // Builds what lies at the target's place, and may skip the test when it cannot.
  std::function<void(const TempDir&, const std::string& target)> make;
  const char* created;  // where the content lands; nullptr: the target is refused
};
void PrintTo(const SpecialTarget& c, std::ostream* out) { *out << c.name; }

// GTEST_SKIP returns only from this function, so callers check IsSkipped afterwards.
void MakeDevice(const TempDir&, const std::string& target) {
  if (!MakeNullDevice(target)) {
    GTEST_SKIP() << "making a device needs root";
  }
}

class SpecialTargets : public ::testing::TestWithParam<SpecialTarget> {
 protected:
  // A refused target must give the same message from CheckWritableTarget and from the write, keep
  // its kind and leave no hidden temporary. An accepted one keeps its kind, nothing becoming a
  // file, and the content must land in the file the case names.
  void Check(const std::function<void(const std::string&)>& write) {
    TempDir dir;
    const std::string target = dir.File("report.csv");
    GetParam().make(dir, target);
    // A skip inside make does not stop Check, so it returns here by hand.
    if (::testing::Test::IsSkipped()) return;
    const std::string before = FileKindAt(target);
    if (GetParam().created == nullptr) {
      EXPECT_EQ(FileErrorOf([&] { CheckWritableTarget(target); }),
                "Cannot write \"" + target + "\": it is not a regular file");
      EXPECT_EQ(FileErrorOf([&] { write(target); }),
                "Cannot write \"" + target + "\": it is not a regular file");
      EXPECT_EQ(FileKindAt(target), before);
      for (const std::string& entry : DirectoryEntries(dir.path())) {
        EXPECT_FALSE(entry.starts_with('.')) << entry;  // no temporary left
      }
      return;
    }
    CheckWritableTarget(target);
    write(target);
    EXPECT_EQ(FileKindAt(target), before == "nothing" ? "file" : before);
    EXPECT_EQ(ReadBytes(dir.File(GetParam().created)), "a,b\r\n");
  }
};

TEST_P(SpecialTargets, AreRefusedBySavesUnlessARegularFileIsMeant) {
  Check([](const std::string& target) { WriteFileAtomically(target, "a,b\r\n"); });
}

TEST_P(SpecialTargets, AreRefusedByStreamsBeforeAnythingIsWritten) {
  // The same checks run with a stream that writes and then commits.
  Check([](const std::string& target) {
    AtomicFileStream out(target);
    out << "a,b\r\n";
    out.Commit();
  });
}

// LinkToARegularFile uses a relative name, read from the link's folder. DanglingLink names a file
// that does not exist yet, and the write creates it. Nothing expects a plain new report.csv.
INSTANTIATE_TEST_SUITE_P(
    TextFiles, SpecialTargets,
    ::testing::Values(
        SpecialTarget{"Device", MakeDevice, nullptr},
        SpecialTarget{"Pipe",
                      [](const TempDir&, const std::string& t) {
                        ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0);
                      },
                      nullptr},
        SpecialTarget{"Folder",
                      [](const TempDir&, const std::string& t) {
                        std::filesystem::create_directory(t);
                      },
                      nullptr},
        SpecialTarget{"LinkToAPipe",
                      [](const TempDir& d, const std::string& t) {
                        ASSERT_EQ(::mkfifo(d.File("pipe").c_str(), 0600), 0);
                        std::filesystem::create_symlink(d.File("pipe"), t);
                      },
                      nullptr},
        SpecialTarget{"LinkToADevice",
                      [](const TempDir& d, const std::string& t) {
                        MakeDevice(d, d.File("null"));
                        std::filesystem::create_symlink(d.File("null"), t);
                      },
                      nullptr},
        SpecialTarget{"LinkToARegularFile",
                      [](const TempDir& d, const std::string& t) {
                        WriteBytes(d.File("real.csv"), "old");
                        std::filesystem::create_symlink("real.csv", t);
                      },
                      "real.csv"},
        SpecialTarget{"DanglingLink",
                      [](const TempDir& d, const std::string& t) {
                        std::filesystem::create_symlink(d.File("later.csv"), t);
                      },
                      "later.csv"},
        SpecialTarget{"Nothing", [](const TempDir&, const std::string&) {}, "report.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe reached through the name the system gives a descriptor, as a shell's
// "report.csv" redirected to a pipe is reached through /dev/stdout: its text ("pipe:[N]")
// names no file, and only the system's lookup finds the pipe.
TEST(CheckWritableTarget, APipeBehindADescriptorsNameIsRefused) {
  int ends[2];
  // Both pipe ends stay open during the check so the descriptor name leads to a live pipe, and
  // both are closed after it.
  ASSERT_EQ(::pipe(ends), 0);
  const std::string path = "/dev/fd/" + std::to_string(ends[1]);
  EXPECT_EQ(FileErrorOf([&] { CheckWritableTarget(path); }),
            "Cannot write \"" + path + "\": it is not a regular file");
  ::close(ends[0]);
  ::close(ends[1]);
}

// ---- streams -------------------------------------------------------------------

TEST(AtomicFileStream, ReplacesTheTargetOnlyOnCommit) {
  TempDir dir;
  const std::string path = dir.File("trace.csv");
  WriteBytes(path, "old");
  {
    AtomicFileStream out(path);
    // 200000 bytes are far more than the stream buffers, yet the target still reads "old" before
    // Commit.
    out << std::string(200000, 'x');
    EXPECT_EQ(ReadBytes(path), "old");
    out.Commit();
  }
  EXPECT_EQ(ReadBytes(path), std::string(200000, 'x'));
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});

  {
    // An abandoned stream leaves the earlier content and no temporary.
    AtomicFileStream abandoned(path);
    abandoned << "new";
  }
  EXPECT_EQ(ReadBytes(path), std::string(200000, 'x'));
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});
}

TEST(AtomicFileStream, AFolderThatIsMissingIsFoundOnOpening) {
  TempDir dir;
  const std::string path = dir.File("missing/trace.csv");
  // The missing folder is reported while the stream is being constructed, so the constructor
  // itself throws.
  EXPECT_EQ(FileErrorOf([&] { AtomicFileStream out(path); }),
            "Cannot write \"" + path + "\": No such file or directory");
}

// Two writers of one target at once: each has its own temporary, so the file left is
// the whole of one of them, never a mixture.
TEST(AtomicFileStream, TwoWritersOfOneTargetLeaveOneWholeFile) {
  TempDir dir;
  const std::string path = dir.File("trace.csv");
  const auto content = [](char letter) {
    std::string text;
    // 20000 numbered rows keep each content distinct throughout, so a mixture of the two would
    // equal neither.
    for (int row = 0; row < 20000; ++row) text += std::to_string(row) + "," + letter + "\r\n";
    return text;
  };
  const std::string a = content('a');
  const std::string b = content('b');
  for (int round = 0; round < 5; ++round) {
    const auto write = [&](const std::string& text) {
      AtomicFileStream out(path);
      // Row by row, so that the two writers take turns while both are open.
      for (std::size_t at = 0; at < text.size(); at += 64) {
        out << text.substr(at, 64);
        // With 64-byte pieces, at % 4096 is zero every 64th piece, where the thread yields.
        if (at % 4096 == 0) std::this_thread::yield();
      }
      out.Commit();
    };
    std::thread first(write, a);
    std::thread second(write, b);
    first.join();
    second.join();
    const std::string left = ReadBytes(path);
    EXPECT_TRUE(left == a || left == b) << "round " << round << ": " << left.size() << " bytes";
    // Each round must leave only the target, so both temporaries are gone after both commits.
    EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});
  }
}

// A write that the system refuses: a file size limit makes every write past it fail,
// as a full disk does, through the same path.
TEST(AtomicFileStream, AFailedWriteIsToldWithTheSystemsReasonAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("trace.csv");
  WriteBytes(path, "old");
  struct rlimit limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit drops to 100000 bytes; the hard limit is kept so the saved limit can be
  // restored.
  const struct rlimit small = {100000, limit.rlim_max};
  // Ignoring SIGXFSZ turns a write past the limit into an error the stream can report.
  const auto old_signal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  {
    AtomicFileStream out(path);
    // The loop stops once the stream fails, which must happen within 100000 rows since they take
    // more than 100000 bytes.
    for (int row = 0; row < 100000 && out; ++row) out << row << ",a\r\n";
    EXPECT_FALSE(out.good());
    error = FileErrorOf([&] { out.Commit(); });
  }
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, old_signal);
  // strerror(EFBIG) gives the system's own text, so the expectation holds whatever wording the
  // platform uses.
  EXPECT_EQ(error, "Cannot write \"" + path + "\": " + std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(DirectoryEntries(dir.path()), Lines{"trace.csv"});
}

}  // namespace
}  // namespace tobrin

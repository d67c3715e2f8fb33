// What a teacher's command line names: files, and folders searched for the file kind
// the exercise takes, each submission named so that the teacher knows whose it is.

#include "exercises/submissions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "exercises/exercise_reader.h"
#include "exercises/grading.h"
#include "exercises/grading_texts.h"
#include "exercises_test_support.h"
#include "message_printing.h"

namespace tobrin::test {
namespace {

// Builds a one-case exercise of the given mode and kind; only the micro_code kind gets a program
// entry, so each kind parses with the fewest lines.
Exercise ExerciseOf(const std::string& mode, const std::string& kind) {
  const std::string program = kind == "micro_code" ? "program = \"p.ram\"\n" : "";
  return ParseExercise("title = \"t\"\ntask = \"\"\nmode = \"" + mode + "\"\nkind = \"" + kind +
                           "\"\n" + program + "[[case]]\nexpect = { 1 = 1 }\n",
                       "ex.toml");
}

class FindSubmissionsTest : public ExerciseFilesTest {
 protected:
  void SetUp() override {
    ExerciseFilesTest::SetUp();
    // The tree: anna holds a .ram beside a .txt, ben.ram lies straight in class, .git hides a .ram
    // that a search must pass over, zoe holds minzel files and a .mpc/.nam pair, and lone.ram and
    // other/ben.ram lie outside class.
    for (const char* name : {"class/anna/multiply.ram", "class/anna/notes.txt", "class/ben.ram",
                             "class/.git/old.ram", "class/zoe/a.mit", "class/zoe/b.mma",
                             "class/zoe/set.mpc", "class/zoe/set.nam", "lone.ram", "other/ben.ram"}) {
      WriteText(name, "000\n");
    }
    // carl is a pupil folder with nothing in it and adds no entry when class is searched; empty is
    // only ever named directly.
    std::filesystem::create_directories(dir_ / "class" / "carl");
    std::filesystem::create_directories(dir_ / "empty");
  }

  // Each name becomes a full path before the search, so expected paths are built with PathOf too,
  // while expected names keep the spelling of the argument.
  std::vector<Submission> Find(const std::string& mode, const std::string& kind,
                               const std::vector<std::string>& names) {
    std::vector<std::string> arguments;
    for (const std::string& name : names) arguments.push_back(PathOf(name));
    return FindSubmissions(ExerciseOf(mode, kind), arguments);
  }
};

TEST_F(FindSubmissionsTest, AFolderIsSearchedThroughItsSubfoldersInNameOrder) {
  // Searching class keeps the class prefix in each name, and the hidden .git folder, the empty
  // carl, notes.txt and zoe's non-.ram files give no entries.
  EXPECT_EQ(Find("tobrin", "program", {"class"}),
            (std::vector<Submission>{
                {"class/anna/multiply.ram", PathOf("class/anna/multiply.ram")},
                {"class/ben.ram", PathOf("class/ben.ram")}}));
  // A pupil's own folder names the submission; a trailing separator changes nothing.
  EXPECT_EQ(Find("tobrin", "program", {"class/anna/"}),
            (std::vector<Submission>{
                {"anna/multiply.ram", PathOf("class/anna/") + "multiply.ram"}}));
}

TEST_F(FindSubmissionsTest, EachExerciseLooksForItsOwnKindOfFile) {
  // The minzel mode takes both .mit and .mma files from the same folder, listed in name order.
  const std::vector<Submission> minzel = Find("minzel", "program", {"class/zoe"});
  ASSERT_EQ(minzel.size(), 2u);
  EXPECT_EQ(minzel[0].name, "zoe/a.mit");
  EXPECT_EQ(minzel[1].name, "zoe/b.mma");
  const std::vector<Submission> micro = Find("tobrin", "micro_code", {"class"});
  ASSERT_EQ(micro.size(), 1u);
  // The .mpc and .nam files make one submission, so the count is one, not two.
  EXPECT_EQ(micro[0].name, "class/zoe/set.mpc");  // the pair, by its .mpc file
}

TEST_F(FindSubmissionsTest, FilesAreNamedByTheirNameAndNothingGivenIsLeftOut) {
  // Four arguments give four entries in the order given, whatever each one turned out to be.
  const std::vector<Submission> found =
      Find("tobrin", "program", {"lone.ram", "empty", "absent", "class/anna/notes.txt"});
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (Submission{"lone.ram", PathOf("lone.ram")}));
  EXPECT_EQ(found[1].path, PathOf("empty"));
  // A folder with no wanted file is kept as an entry whose problem names the extension sought,
  // here .ram.
  EXPECT_EQ(found[1].problem, MakeMessage<kFolderHoldsNoFile>(".ram"));
  // A path that does not exist is kept too, with kNotFound as its problem.
  EXPECT_EQ(found[2].problem, MakeMessage<kNotFound>());
  // A file is graded as given: grading says that it is not of the kind wanted.
  EXPECT_EQ(found[3], (Submission{"notes.txt", PathOf("class/anna/notes.txt")}));
}

TEST_F(FindSubmissionsTest, SubmissionsThatWouldShareANameAreNamedByTheirPaths) {
  // Two bare names ben.ram would clash, so both fall back to their full paths; lone.ram is unique
  // and keeps its short name.
  const std::vector<Submission> found = Find("tobrin", "program", {"class/ben.ram", "other/ben.ram", "lone.ram"});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, PathOf("class/ben.ram"));
  EXPECT_EQ(found[1].name, PathOf("other/ben.ram"));
  EXPECT_EQ(found[2].name, "lone.ram");
}

// Whatever a pupil's folder holds under a wanted name is listed: what cannot be read is
// a failed entry with its reason, found without opening it (a pipe would block for
// ever), beside the readable work of the same folder.
struct FolderEntry {
  const char* name;
  // Called with the path class/pupil.ram; it may create a file, a link or a fifo there, and may
  // fail the test through ASSERT.
  std::function<void(const std::filesystem::path&)> make;  // makes class/pupil.ram
  const char* reason;  // part of the entry's error; "" for one that is graded
};

// Gives each parameter a readable name in test output in place of its raw bytes.
void PrintTo(const FolderEntry& e, std::ostream* os) { *os << e.name; }

class FolderEntryKinds : public ExerciseFilesTest,
                         public ::testing::WithParamInterface<FolderEntry> {};

TEST_P(FolderEntryKinds, AreListedAndWhatCannotBeReadSaysWhy) {
  const FolderEntry& row = GetParam();
  // anna.ram stores 10000 at address 0, which the single case below expects, so it must pass
  // whatever lies beside it.
  WriteRam("class/anna.ram", {{0, 10000}});
  row.make(dir_ / "class" / "pupil.ram");
  const PreparedExercise prepared = PrepareExercise(
      ParseExercise("title = \"t\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"program\"\n"
                    "[[case]]\nexpect = { 0 = 10000 }\n",
                    PathOf("ex.toml")),
      SourceDataDir());

  // Both entries are listed even when pupil.ram cannot be read: the search reports it rather than
  // skipping it.
  const std::vector<Submission> found = FindSubmissions(prepared.exercise, {PathOf("class")});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "class/anna.ram");
  EXPECT_EQ(found[1].name, "class/pupil.ram");
  EXPECT_EQ(found[1].path, PathOf("class/pupil.ram"));

  const std::vector<SubmissionResult> graded = GradeSubmissions(prepared, found, 1);
  EXPECT_TRUE(graded[0].passed()) << ::testing::PrintToString(graded[0].error);
  const std::string reason = row.reason;
  // An empty reason marks an entry that reads as a program, and then neither finding nor grading
  // may report an error.
  if (reason.empty()) {
    EXPECT_EQ(found[1].problem, std::nullopt);
    EXPECT_EQ(graded[1].error, std::nullopt);
  } else {
    // Otherwise the problem must name both the reason and the path, and grading must pass that
    // same problem on as the error without trying to read the file.
    ASSERT_TRUE(found[1].problem.has_value());
    const std::string problem = EnglishText(*found[1].problem);
    EXPECT_NE(problem.find(reason), std::string::npos) << problem;
    EXPECT_NE(problem.find(PathOf("class/pupil.ram")), std::string::npos) << problem;
    EXPECT_EQ(graded[1].error, found[1].problem);
    EXPECT_FALSE(graded[1].passed());
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FolderEntryKinds,
    ::testing::Values(
        FolderEntry{"regular_file",
                    [](const std::filesystem::path& p) {
                      // A plain copy of anna.ram, so this entry passes just as anna's does.
                      std::filesystem::copy_file(p.parent_path() / "anna.ram", p);
                    },
                    ""},
        FolderEntry{"link_to_a_regular_file",
                    [](const std::filesystem::path& p) {
                      // A relative target resolves against class, the folder of the link, so this
                      // reaches anna.ram.
                      std::filesystem::create_symlink("anna.ram", p);
                    },
                    ""},
        FolderEntry{"fifo",
                    [](const std::filesystem::path& p) {
                      // Opening a fifo for reading waits for a writer, which is why the search
                      // must find the problem without opening it.
                      ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                    },
                    "it is not a regular file"},
        FolderEntry{"link_to_a_device",
                    [](const std::filesystem::path& p) {
                      // A device file read through a link would yield endless zero bytes.
                      std::filesystem::create_symlink("/dev/zero", p);
                    },
                    "it is not a regular file"},
        FolderEntry{"link_to_a_folder",
                    [](const std::filesystem::path& p) {
                      std::filesystem::create_directories(p.parent_path().parent_path() / "elsewhere");
                      // ../elsewhere is resolved from class, reaching the folder created one level
                      // up.
                      std::filesystem::create_symlink("../elsewhere", p);
                    },
                    "it is not a regular file"},
        FolderEntry{"dangling_link",
                    [](const std::filesystem::path& p) {
                      // The target is never created, so following the link fails.
                      std::filesystem::create_symlink("gone.ram", p);
                    },
                    "No such file or directory"},
        FolderEntry{"loop_of_links",
                    [](const std::filesystem::path& p) {
                      // The link names itself, so resolving it loops until the system gives up.
                      std::filesystem::create_symlink("pupil.ram", p);
                    },
                    "Too many levels of symbolic links"}));

}  // namespace
}  // namespace tobrin::test

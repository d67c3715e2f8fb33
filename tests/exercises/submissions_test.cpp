// What a teacher's command line names: files, and folders searched for the file kind
// the exercise takes, each submission named so that the teacher knows whose it is.

#include "exercises/submissions.h"

#include <gtest/gtest.h>

#include "exercises/exercise_reader.h"
#include "exercises_test_support.h"

namespace tobrin::test {
namespace {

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
    for (const char* name : {"class/anna/multiply.ram", "class/anna/notes.txt", "class/ben.ram",
                             "class/.git/old.ram", "class/zoe/a.mit", "class/zoe/b.mma",
                             "class/zoe/set.mpc", "class/zoe/set.nam", "lone.ram", "other/ben.ram"}) {
      WriteText(name, "000\n");
    }
    std::filesystem::create_directories(dir_ / "class" / "carl");
    std::filesystem::create_directories(dir_ / "empty");
  }

  std::vector<Submission> Find(const std::string& mode, const std::string& kind,
                               const std::vector<std::string>& names) {
    std::vector<std::string> arguments;
    for (const std::string& name : names) arguments.push_back(PathOf(name));
    return FindSubmissions(ExerciseOf(mode, kind), arguments);
  }
};

TEST_F(FindSubmissionsTest, AFolderIsSearchedThroughItsSubfoldersInNameOrder) {
  EXPECT_EQ(Find("tobrin", "program", {"class"}),
            (std::vector<Submission>{
                {"class/anna/multiply.ram", PathOf("class/anna/multiply.ram"), ""},
                {"class/ben.ram", PathOf("class/ben.ram"), ""}}));
  // A pupil's own folder names the submission; a trailing separator changes nothing.
  EXPECT_EQ(Find("tobrin", "program", {"class/anna/"}),
            (std::vector<Submission>{
                {"anna/multiply.ram", PathOf("class/anna/") + "multiply.ram", ""}}));
}

TEST_F(FindSubmissionsTest, EachExerciseLooksForItsOwnKindOfFile) {
  const std::vector<Submission> minzel = Find("minzel", "program", {"class/zoe"});
  ASSERT_EQ(minzel.size(), 2u);
  EXPECT_EQ(minzel[0].name, "zoe/a.mit");
  EXPECT_EQ(minzel[1].name, "zoe/b.mma");
  const std::vector<Submission> micro = Find("tobrin", "micro_code", {"class"});
  ASSERT_EQ(micro.size(), 1u);
  EXPECT_EQ(micro[0].name, "class/zoe/set.mpc");  // the pair, by its .mpc file
}

TEST_F(FindSubmissionsTest, FilesAreNamedByTheirNameAndNothingGivenIsLeftOut) {
  const std::vector<Submission> found =
      Find("tobrin", "program", {"lone.ram", "empty", "absent", "class/anna/notes.txt"});
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (Submission{"lone.ram", PathOf("lone.ram"), ""}));
  EXPECT_EQ(found[1].path, PathOf("empty"));
  EXPECT_EQ(found[1].problem, "the folder holds no .ram file");
  EXPECT_EQ(found[2].problem, "not found");
  // A file is graded as given: grading says that it is not of the kind wanted.
  EXPECT_EQ(found[3], (Submission{"notes.txt", PathOf("class/anna/notes.txt"), ""}));
}

TEST_F(FindSubmissionsTest, SubmissionsThatWouldShareANameAreNamedByTheirPaths) {
  const std::vector<Submission> found = Find("tobrin", "program", {"class/ben.ram", "other/ben.ram", "lone.ram"});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, PathOf("class/ben.ram"));
  EXPECT_EQ(found[1].name, PathOf("other/ben.ram"));
  EXPECT_EQ(found[2].name, "lone.ram");
}

}  // namespace
}  // namespace tobrin::test

// tobrin-run grade: the shipped exercises with their sample solutions and wrong
// submissions, the exit codes, and the JSON report read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/grade_reports.h"
#include "app/runner.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

using Json = nlohmann::json;

// An exercise is NAME.toml, next to a folder NAME that holds its sample solution and wrong
// submission.
std::string ExercisePath(const std::string& name) { return DataDir() + "/exercises/" + name; }

// Reads the whole file as bytes. A report that was never written reads as empty, and Json::parse
// then throws.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class GradeCommand : public RunnerFilesTest {};

// One shipped submission graded against its exercise. The exit code is 0 when every case passes
// and 1 otherwise, and the cases it must fail are listed by name.
struct ShippedRow {
  const char* exercise;
  const char* submission;
  int exit_code;
  std::vector<std::string> failed_cases;  // by name, in the exercise's order
};

// Makes gtest name a failing row by its submission path.
void PrintTo(const ShippedRow& row, std::ostream* os) { *os << row.submission; }

class ShippedExercise : public RunnerFilesTest, public ::testing::WithParamInterface<ShippedRow> {};

TEST_P(ShippedExercise, SampleSolutionPassesAndWrongSubmissionFailsItsCases) {
  const ShippedRow& row = GetParam();
  const std::string json_path = PathOf("report.json");
  const RunOutput run = RunRunner({"grade", ExercisePath(std::string(row.exercise) + ".toml"),
                                   ExercisePath(row.submission), "--json", json_path});
  EXPECT_EQ(run.code, row.exit_code) << run.out << run.err;
  // Grading a shipped file writes nothing to stderr, whether the submission passes or fails.
  EXPECT_EQ(run.err, "");

  const Json report = Json::parse(ReadFile(json_path));
  ASSERT_EQ(report["submissions"].size(), 1u);
  const Json& submission = report["submissions"][0];
  // A submission passes exactly when it fails no case.
  EXPECT_EQ(submission["passed"], row.failed_cases.empty());
  EXPECT_FALSE(submission.contains("error")) << submission["error"];
  std::vector<std::string> failed;
  int points = 0;
  // Collects the names of the cases not passed, in report order, and adds up each case's points;
  // the sum must equal the submission's total.
  for (const Json& c : submission["cases"]) {
    if (c["outcome"] != "passed") failed.push_back(c["name"]);
    points += c["points"].get<int>();
  }
  EXPECT_EQ(failed, row.failed_cases);
  EXPECT_EQ(submission["points"], points);
  // A full pass must earn the exercise's maximum points.
  if (row.failed_cases.empty()) {
    EXPECT_EQ(submission["points"], report["exercise"]["max_points"]);
  }
}

// The empty prefix names the instances by suite and index alone. Each wrong submission must fail
// exactly its listed cases, in this order, and pass every other case.
INSTANTIATE_TEST_SUITE_P(
    , ShippedExercise,
    ::testing::Values(
        ShippedRow{"multiply", "multiply/solution.ram", 0, {}},
        ShippedRow{"multiply", "multiply/wrong.ram", 1, {"five times zero", "nine times zero"}},
        ShippedRow{"minzel_double", "minzel_double/solution.mma", 0, {}},
        ShippedRow{"minzel_double",
                   "minzel_double/wrong.mit",
                   1,
                   {"one", "five", "a hundred", "the largest Minzel number that doubles"}},
        ShippedRow{"add_to_memory", "add_to_memory/solution.mpc", 0, {}},
        ShippedRow{"add_to_memory",
                   "add_to_memory/wrong.mpc",
                   1,
                   {"two and three", "to an empty cell", "the sum of three", "a whole word"}}));

TEST_F(GradeCommand, AClassWithUnreadableAndEndlessWorkIsGradedToTheEnd) {
  std::filesystem::create_directories(dir_ / "class");
  std::filesystem::copy_file(ExercisePath("multiply/solution.ram"), PathOf("class/anna.ram"));
  WriteRam("class/ben.ram", {{0, 5000}});                  // JMP 000, for ever
  WriteCrLfLines(PathOf("class/carl.ram"), {"LOAD 30"});  // not a RAM file
  const RunOutput run = RunRunner({"grade", ExercisePath("multiply.toml"), PathOf("class"),
                                   "--json", PathOf("r.json")});
  // One pass and two failures give exit 1, and grading goes on past the endless and the unreadable
  // submission to the end of the class.
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.out.find("class/anna.ram  ok"), std::string::npos) << run.out;
  // Names are padded to the longest one plus two blanks: class/anna.ram has 14 characters and is
  // followed by two blanks, class/ben.ram has 13 and is followed by three.
  EXPECT_NE(run.out.find("class/ben.ram   steps"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("class/carl.ram  -"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("class/carl.ram: not graded: " + PathOf("class/carl.ram") + ", line 1"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("passed: 1 of 3"), std::string::npos) << run.out;

  const Json report = Json::parse(ReadFile(PathOf("r.json")));
  ASSERT_EQ(report["submissions"].size(), 3u);
  EXPECT_EQ(report["passed"], 1);
  EXPECT_EQ(report["failed"], 2);
  // The report lists the submissions as anna, ben, carl, so index 1 is ben and index 2 is carl.
  const Json& ben = report["submissions"][1]["cases"][0];
  EXPECT_EQ(ben["outcome"], "step-limit");
  // The limit reached, 20000 macro steps, appears both as the count and in the message.
  EXPECT_EQ(ben["steps"], 20000);
  EXPECT_EQ(ben["error"], "did not halt within 20000 macro steps");
  const Json& carl = report["submissions"][2];
  EXPECT_EQ(carl["points"], 0);
  // An unreadable file scores 0, and its case is reported as not run.
  EXPECT_EQ(carl["cases"][0]["outcome"], "not-run");
}

TEST_F(GradeCommand, JsonCarriesEveryCheckedValueExpectedAndGot) {
  const RunOutput run = RunRunner({"grade", ExercisePath("multiply.toml"),
                                   ExercisePath("multiply/wrong.ram"), "--json", PathOf("r.json")});
  ASSERT_EQ(run.code, 1) << run.err;
  const Json report = Json::parse(ReadFile(PathOf("r.json")));
  EXPECT_EQ(report["exercise"]["title"], "Multiplication");
  EXPECT_EQ(report["exercise"]["kind"], "program");
  EXPECT_EQ(report["exercise"]["mode"], "tobrin");
  EXPECT_EQ(report["exercise"]["cases"].size(), 10u);
  // Index 8 is case 9, nine times zero; the table test below shows it in the legend as hidden.
  EXPECT_EQ(report["exercise"]["cases"][8]["hidden"], true);
  // Index 3 is case 4. Cells 030 and 031 match, but 032 holds 5 where 0 is expected, so only the
  // last check is unmet and the case scores 0 of 1.
  const Json& five_times_zero = report["submissions"][0]["cases"][3];
  EXPECT_EQ(five_times_zero["name"], "five times zero");
  EXPECT_EQ(five_times_zero["outcome"], "wrong");
  EXPECT_EQ(five_times_zero["points"], 0);
  EXPECT_EQ(five_times_zero["max_points"], 1);
  EXPECT_EQ(five_times_zero["checks"],
            Json::parse(R"([{"what": "cell", "address": 30, "expected": 5, "got": 5, "met": true},
                            {"what": "cell", "address": 31, "expected": 0, "got": 0, "met": true},
                            {"what": "cell", "address": 32, "expected": 0, "got": 5, "met": false}])"));
}

TEST_F(GradeCommand, RegistersAreCheckedAndReportedByName) {
  const RunOutput run = RunRunner({"grade", ExercisePath("add_to_memory.toml"),
                                   ExercisePath("add_to_memory/solution.mpc"), "--json",
                                   PathOf("r.json")});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const Json checks = Json::parse(ReadFile(PathOf("r.json")))["submissions"][0]["cases"][0]["checks"];
  // add_to_memory's first case gives five checks; the last three are the accumulator, the program
  // counter and a limit on micro steps per instruction.
  ASSERT_EQ(checks.size(), 5u);
  EXPECT_EQ(checks[2], Json::parse(R"({"what": "acc", "expected": 5, "got": 5, "met": true})"));
  EXPECT_EQ(checks[3], Json::parse(R"({"what": "pc", "expected": 3, "got": 3, "met": true})"));
  // The exercise's limit for ADDM, which the solution meets exactly: the fetch's five
  // micro-operations and its own six.
  EXPECT_EQ(checks[4], Json::parse(R"({"what": "micro_steps_per_instruction", "at_most": 11,
                                       "got": 11, "met": true})"));
}

struct UsageRow {
  const char* name;
  std::vector<std::string> args;  // {ex} is the multiply exercise, {sub} its solution
  const char* says;
};

void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }

class GradeUsage : public RunnerFilesTest, public ::testing::WithParamInterface<UsageRow> {};

TEST_P(GradeUsage, ExitsWithTwoAndSaysWhy) {
  const UsageRow& row = GetParam();
  // bad.toml's sixth line asks for cell 1000, and the bad_exercise row expects that line and
  // address to be reported.
  WriteCrLfLines(PathOf("bad.toml"), {"title = \"t\"", "task = \"\"", "mode = \"tobrin\"",
                                      "kind = \"program\"", "[[case]]", "expect = { 1000 = 1 }"});
  std::vector<std::string> args;
  for (const std::string& arg : row.args) {
    if (arg == "{ex}") {
      args.push_back(ExercisePath("multiply.toml"));
    } else if (arg == "{sub}") {
      args.push_back(ExercisePath("multiply/solution.ram"));
    } else if (arg.rfind("{dir}", 0) == 0) {
      args.push_back(PathOf(arg.substr(5)));
    } else {
      args.push_back(arg);
    }
  }
  const RunOutput run = RunRunner(args);
  // Every usage error exits with 2. The message is matched as a substring of stderr, so a row may
  // give only its start, as jobs_zero does.
  EXPECT_EQ(run.code, 2) << run.out;
  EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
}

// The rows use both --name value and --name=value, and put options before or after the exercise
// and submission, with a missing value at the very end.
INSTANTIATE_TEST_SUITE_P(
    , GradeUsage,
    ::testing::Values(
        UsageRow{"no_exercise", {"grade"}, "no exercise file given"},
        UsageRow{"no_submission", {"grade", "{ex}"}, "no submission given"},
        UsageRow{"bad_exercise", {"grade", "{dir}bad.toml", "{sub}"},
                 "bad.toml, line 6: expect: cell address 1000 is outside 0..999"},
        UsageRow{"missing_exercise", {"grade", "{dir}none.toml", "{sub}"}, "Cannot open"},
        UsageRow{"jobs_zero", {"grade", "--jobs", "0", "{ex}", "{sub}"}, "--jobs 0: expected"},
        UsageRow{"jobs_past_the_limit", {"grade", "--jobs=257", "{ex}", "{sub}"},
                 "--jobs 257: expected a whole number from 1 to 256"},
        UsageRow{"jobs_twice", {"grade", "--jobs", "2", "--jobs", "2", "{ex}", "{sub}"},
                 "--jobs given twice"},
        UsageRow{"report_named_empty", {"grade", "--json=", "{ex}", "{sub}"}, "--json needs a value"},
        // --trace belongs to a run.
        UsageRow{"run_option", {"grade", "--trace", "{ex}", "{sub}"}, "unknown option --trace"},
        UsageRow{"help_given_a_value", {"grade", "--help=x"}, "--help takes no value"},
        UsageRow{"value_missing", {"grade", "{ex}", "{sub}", "--csv"}, "--csv needs a value"},
        UsageRow{"unknown_option", {"grade", "--xml", "x", "{ex}", "{sub}"}, "unknown option --xml"},
        UsageRow{"report_twice", {"grade", "--csv", "a", "--csv", "b", "{ex}", "{sub}"},
                 "--csv given twice"},
        UsageRow{"report_not_writable", {"grade", "--junit", "{dir}no/such/folder/r.xml", "{ex}", "{sub}"},
                 "r.xml"}));

TEST_F(GradeCommand, ASubmissionMayLookLikeAnOptionAfterDoubleDash) {
  std::filesystem::copy_file(ExercisePath("multiply/solution.ram"), PathOf("-x.ram"));
  // After --, an argument that starts with a dash is read as a submission path, not as an option.
  const RunOutput run = RunRunner({"grade", ExercisePath("multiply.toml"), "--", PathOf("-x.ram")});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("-x.ram"), std::string::npos) << run.out;
}

TEST(GradeHelp, DocumentsTheCommandItsReportsAndExitCodes) {
  const RunOutput run = RunRunner({"grade", "--help"});
  EXPECT_EQ(run.code, 0);
  for (const char* word : {"tobrin-run grade [options] EXERCISE SUBMISSION...", "--csv FILE",
                           "--json FILE", "--junit FILE", "--jobs N", "grade: every submission passed",
                           "grade: a submission failed a case", "docs/exercises.md"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

// The table a teacher reads: one row per submission, the legend with every case's
// points, and why each failed case failed.
TEST_F(GradeCommand, TheTableShowsOutcomesPointsAndReasons) {
  const RunOutput run = RunRunner({"grade", ExercisePath("multiply.toml"),
                                   ExercisePath("multiply/wrong.ram")});
  EXPECT_EQ(run.code, 1);
  // Cases 4 and 9 are wrong and are worth one point each, so the submission earns 11 of 13. The
  // legend gives case 9's points and that it is hidden. The reason line gives each value both as a
  // number and as the machine shows a cell.
  for (const char* line :
       {"Multiplication: 1 submission, 10 cases, 13 points\n",
        "submission  1      2      3      4      5      6      7      8      9      10     points\n",
        "wrong.ram   ok     ok     ok     wrong  ok     ok     ok     ok     wrong  ok     11/13\n",
        "9   nine times zero (1 point, hidden)\n",
        "  case 4 \"five times zero\": wrong: cell 032 expected 0 (00 000), got 5 (00 005)\n",
        "passed: 0 of 1\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n---\n" << run.out;
  }
}

struct CsvRow {
  const char* text;
  const char* field;
};

TEST(GradeXmlText, EscapesMarkupAndShowsWhatXmlCannotHold) {
  const CsvRow rows[] = {
      {"a<b>&\"c\"'", "a&lt;b&gt;&amp;&quot;c&quot;&apos;"},
      {"bell\x07", "bell\\x07"},
      {"esc\x1b[2J", "esc\\x1B[2J"},
      {"not utf8 \xff", "not utf8 \\xFF"},
      {"nonchar \xef\xbf\xbf \xef\xbf\xbe", "nonchar \\uFFFF \\uFFFE"},
      {"kept \xc3\xa4 \xef\xbf\xbd", "kept \xc3\xa4 \xef\xbf\xbd"},
  };
  for (const CsvRow& row : rows) EXPECT_EQ(XmlText(row.text), row.field) << row.text;
}

}  // namespace
}  // namespace tobrin::test

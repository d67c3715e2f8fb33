// The exercise file a teacher writes by hand: everything in it is read, and every
// mistake is reported with the file, its line and what is wrong, before anything runs.

#include "exercises/exercise_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise_texts.h"
#include "exercises_test_support.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/printable_text.h"

namespace tobrin::test {
namespace {

// A program exercise whose every key is set. The cell keys are given out of order and one with a
// leading zero, and the reader returns them as numbers sorted by address.
TEST(ExerciseReader, ReadsEveryPartOfAProgramExercise) {
  const Exercise e = ParseExercise(R"(# a comment
title = "Multiplication"
task = """
Multiply A by B.
"""
mode = "tobrin"
kind = "program"
micro_code = "sets/mine.mpc"
max_steps = 500

[[case]]
name = "six times seven"
set = { 31 = 7, 030 = 6 }
expect = { 32 = 42, acc = 42, pc = 14 }
points = 3

[[case]]
expect = { 999 = 19999 }
max_steps = 7
hidden = true
)",
                                   "course/ex/multiply.toml");
  EXPECT_EQ(e.path, "course/ex/multiply.toml");
  EXPECT_EQ(e.title, "Multiplication");
  // The line end right after the opening quotes of the long text is dropped, and the one before
  // the closing quotes is kept.
  EXPECT_EQ(e.task, "Multiply A by B.\n");
  EXPECT_FALSE(e.minzel_mode);
  EXPECT_EQ(e.kind, ExerciseKind::kProgram);
  EXPECT_EQ(e.micro_code, "course/ex/sets/mine.mpc");  // beside the exercise file
  EXPECT_EQ(e.micro_code_line, 8);
  EXPECT_EQ(e.max_steps, 500);
  ASSERT_EQ(e.cases.size(), 2u);

  const ExerciseCase& first = e.cases[0];
  EXPECT_EQ(first.name, "six times seven");
  // The case's line is that of its [[case]] header, the eleventh line of the text.
  EXPECT_EQ(first.line, 11);
  EXPECT_EQ(first.set, (std::vector<CellAt>{{30, 6}, {31, 7}}));  // in address order
  // The acc and pc keys of expect go to their own fields, so only the cell stays in the list.
  EXPECT_EQ(first.expect, (std::vector<CellAt>{{32, 42}}));
  EXPECT_EQ(first.expect_acc, 42);
  EXPECT_EQ(first.expect_pc, 14);
  EXPECT_EQ(first.max_steps, 500);  // the exercise's
  EXPECT_EQ(first.points, 3);
  EXPECT_FALSE(first.hidden);

  const ExerciseCase& second = e.cases[1];
  // A case without a name is named by its place, here the second case.
  EXPECT_EQ(second.name, "case 2");
  EXPECT_TRUE(second.set.empty());
  // 999 and 19999 are the highest address and value the reader accepts.
  EXPECT_EQ(second.expect, (std::vector<CellAt>{{999, 19999}}));
  EXPECT_FALSE(second.expect_acc.has_value());
  EXPECT_FALSE(second.expect_pc.has_value());
  EXPECT_EQ(second.max_steps, 7);
  // A case without points is worth 1.
  EXPECT_EQ(second.points, 1);
  EXPECT_TRUE(second.hidden);
  // MaxPoints adds the points of every case, the hidden one included: 3 + 1 = 4.
  EXPECT_EQ(e.MaxPoints(), 4);
  // A program exercise in the tobrin mode takes .ram submissions.
  EXPECT_EQ(e.SubmissionExtensions(), std::vector<std::string>{".ram"});
}

// In a micro code exercise, the exercise's program runs for every case that names none of its own.
// A relative path is taken beside the exercise file, and an absolute one is kept as written.
TEST(ExerciseReader, MicroCodeExerciseRunsTheDefaultProgramUnlessACaseNamesItsOwn) {
  const Exercise e = ParseExercise(R"(title = "ADDM"
task = ""
mode = "minzel"
kind = "micro_code"
keep_fetch = true
program = "progs/one.mma"

[[case]]
expect = { 1 = 1 }

[[case]]
program = "/abs/two.mit"
expect = { 2 = 2 }
)",
                                   "ex/addm.toml");
  EXPECT_TRUE(e.minzel_mode);
  EXPECT_EQ(e.kind, ExerciseKind::kMicroCode);
  EXPECT_TRUE(e.keep_fetch);
  // A micro code exercise has no micro_code set of its own, so the field stays empty.
  EXPECT_TRUE(e.micro_code.empty());
  // Without max_steps, the exercise takes kDefaultMaxSteps.
  EXPECT_EQ(e.max_steps, kDefaultMaxSteps);
  ASSERT_EQ(e.cases.size(), 2u);
  EXPECT_EQ(e.cases[0].program, "ex/progs/one.mma");
  EXPECT_EQ(e.cases[0].program_line, 6);
  EXPECT_EQ(e.cases[1].program, "/abs/two.mit");
  EXPECT_EQ(e.cases[1].program_line, 12);
  // A micro code exercise takes .mpc submissions.
  EXPECT_EQ(e.SubmissionExtensions(), std::vector<std::string>{".mpc"});
}

// The limits of the exercise hold for every case that gives none of its own; a case
// overrides each on its own.
TEST(ExerciseReader, CostLimitsOfTheExerciseAreTheDefaultsOfItsCases) {
  const Exercise e = ParseExercise(R"(title = "T"
task = ""
mode = "tobrin"
kind = "micro_code"
program = "p.ram"
at_most_micro_steps = 150
at_most_micro_steps_per_instruction = 12

[[case]]
expect = { 1 = 1 }

[[case]]
expect = { 1 = 1 }
at_most_micro_steps = 90
at_most_instructions = 7
)",
                                   "x.toml");
  ASSERT_EQ(e.cases.size(), 2u);
  // CostLimits holds the micro steps, the instructions and the micro steps per instruction, in
  // that order. The second case sets two of them and keeps the exercise's third.
  EXPECT_EQ(e.at_most, (CostLimits{150, std::nullopt, 12}));
  EXPECT_EQ(e.cases[0].at_most, (CostLimits{150, std::nullopt, 12}));
  EXPECT_EQ(e.cases[1].at_most, (CostLimits{90, 7, 12}));
  // Without any, nothing is limited.
  const Exercise plain = ParseExercise(
      "title = \"T\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"program\"\n[[case]]\nexpect = { 1 = 1 }\n",
      "x.toml");
  // An empty CostLimits means no limit at all.
  EXPECT_EQ(plain.cases[0].at_most, CostLimits{});
}

TEST(ExerciseReader, ModesTakeTheirOwnProgramKinds) {
  const std::string head = "title = \"t\"\ntask = \"\"\nkind = \"program\"\n";
  const std::string one_case = "[[case]]\nexpect = { 1 = 1 }\n";
  // A minzel program exercise takes both .mit and .mma submissions.
  EXPECT_EQ(ParseExercise(head + "mode = \"minzel\"\n" + one_case, "x.toml").SubmissionExtensions(),
            (std::vector<std::string>{".mit", ".mma"}));
  // "standard" is the standard set of the mode, as an empty micro_code is.
  EXPECT_TRUE(ParseExercise(head + "mode = \"tobrin\"\nmicro_code = \"standard\"\n" + one_case,
                            "x.toml")
                  .micro_code.empty());
}

// The line each mistake must be reported on, and a part of the message it must contain. An empty
// says matches any message, because finding an empty string always succeeds.
struct ReaderError {
  const char* name;
  std::string text;
  int line;
  const char* says;
};

void PrintTo(const ReaderError& e, std::ostream* os) { *os << e.name; }

class ExerciseReaderError : public ::testing::TestWithParam<ReaderError> {};

// Lines 1..4; a case follows from line 5.
const std::string kProgramHead =
    "title = \"T\"\ntask = \"t\"\nmode = \"tobrin\"\nkind = \"program\"\n";
// The same head as kProgramHead but for a micro code exercise, so every case under it needs a
// program from somewhere.
const std::string kMicroHead =
    "title = \"T\"\ntask = \"t\"\nmode = \"tobrin\"\nkind = \"micro_code\"\n";
// The smallest valid case: a header on one line and a check of cell 1 on the next.
const std::string kCase = "[[case]]\nexpect = { 1 = 1 }\n";

// Reading must throw a FileError, and its message must begin with the file name and the line.
TEST_P(ExerciseReaderError, NamesFileLineAndWhatIsWrong) {
  const ReaderError& c = GetParam();
  try {
    ParseExercise(c.text, "ex/bad.toml");
    FAIL() << "no error for:\n" << c.text;
  } catch (const FileError& e) {
    const std::string message = e.what();
    // rfind at position 0 matches only at the very start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(message.rfind("ex/bad.toml, line " + std::to_string(c.line) + ": ", 0), 0u)
        << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseReaderError,
    ::testing::Values(
        ReaderError{"not_toml", kProgramHead + "[[case]]\nexpect = { 1 = }\n", 6, ""},
        ReaderError{"key_twice", kProgramHead + "title = \"again\"\n" + kCase, 5, ""},
        ReaderError{"unknown_key", kProgramHead + "max_step = 5\n" + kCase, 5,
                    "unknown key \"max_step\""},
        ReaderError{"unknown_case_key", kProgramHead + kCase + "expcet = { 2 = 2 }\n", 7,
                    "unknown key \"expcet\""},
        ReaderError{"no_title", "task = \"t\"\nmode = \"tobrin\"\nkind = \"program\"\n" + kCase,
                    1, "title is missing"},
        ReaderError{"empty_title", "title = \"\"\n" + kProgramHead.substr(12) + kCase, 1,
                    "title is empty"},
        ReaderError{"title_not_text", "title = 5\n" + kProgramHead.substr(12) + kCase, 1,
                    "title must be a text"},
        ReaderError{"bad_mode",
                    "title = \"T\"\ntask = \"t\"\nmode = \"Tobrin\"\nkind = \"program\"\n" + kCase,
                    3, "mode must be \"tobrin\" or \"minzel\""},
        ReaderError{"bad_kind",
                    "title = \"T\"\ntask = \"t\"\nmode = \"tobrin\"\nkind = \"ram\"\n" + kCase, 4,
                    "kind must be"},
        ReaderError{"micro_code_not_mpc", kProgramHead + "micro_code = \"set.txt\"\n" + kCase, 5,
                    "micro_code must be \"standard\" or a file NAME.mpc"},
        ReaderError{"micro_code_in_micro_exercise",
                    kMicroHead + "program = \"p.ram\"\nmicro_code = \"a.mpc\"\n" + kCase, 6,
                    "micro_code belongs to program exercises"},
        ReaderError{"keep_fetch_in_program_exercise", kProgramHead + "keep_fetch = true\n" + kCase,
                    5, "keep_fetch belongs to micro code exercises"},
        ReaderError{"keep_fetch_not_boolean", kMicroHead + "program = \"p.ram\"\nkeep_fetch = 1\n" + kCase,
                    6, "keep_fetch must be true or false"},
        ReaderError{"program_in_program_exercise", kProgramHead + "program = \"p.ram\"\n" + kCase,
                    5, "program belongs to micro code exercises"},
        ReaderError{"program_of_other_mode", kMicroHead + "program = \"p.mma\"\n" + kCase, 5,
                    "does not fit mode \"tobrin\""},
        ReaderError{"program_not_a_program", kMicroHead + "program = \"p.RAM\"\n" + kCase, 5,
                    "must end in .ram"},
        // Micro code fits no mode's programs: its own words, not the other mode's.
        ReaderError{"program_is_micro_code", kMicroHead + "program = \"p.mpc\"\n" + kCase, 5,
                    "must end in .ram"},
        ReaderError{"case_without_program", kMicroHead + kCase, 5, "has no program to run"},
        ReaderError{"max_steps_zero", kProgramHead + "max_steps = 0\n" + kCase, 5,
                    "max_steps is 0, outside 1..2000000000"},
        ReaderError{"max_steps_fraction", kProgramHead + kCase + "max_steps = 2.5\n", 7,
                    "max_steps must be a whole number, not a number with a fraction"},
        ReaderError{"no_case", kProgramHead, 1, "has no case"},
        ReaderError{"case_not_tables", kProgramHead + "case = [1, 2]\n", 5,
                    "[[case]] tables"},
        ReaderError{"set_not_a_table", kProgramHead + kCase + "set = [20, 6]\n", 7,
                    "set must be a table of cells"},
        ReaderError{"address_not_a_number", kProgramHead + "[[case]]\nexpect = { x = 1 }\n", 6,
                    "\"x\" is not a cell address (0..999), nor acc or pc"},
        ReaderError{"register_in_set",
                    kProgramHead + kCase + "set = { acc = 1 }\n", 7,
                    "\"acc\" is not a cell address (0..999)"},
        ReaderError{"address_too_large", kProgramHead + "[[case]]\nexpect = { 1000 = 1 }\n", 6,
                    "cell address 1000 is outside 0..999"},
        ReaderError{"address_with_sign", kProgramHead + "[[case]]\nexpect = { \"+5\" = 1 }\n", 6,
                    "is not a cell address"},
        ReaderError{"value_too_large", kProgramHead + "[[case]]\nexpect = { 5 = 20000 }\n", 6,
                    "expect of cell 5 is 20000, outside 0..19999"},
        ReaderError{"value_negative", kProgramHead + kCase + "set = { 5 = -1 }\n", 7,
                    "set of cell 5 is -1, outside 0..19999"},
        ReaderError{"value_as_text", kProgramHead + kCase + "set = { 5 = \"6\" }\n", 7,
                    "set of cell 5 must be a whole number, not a text"},
        ReaderError{"cell_twice", kProgramHead + kCase + "set = { 20 = 1, 020 = 2 }\n", 7,
                    "cell 20 is given twice"},
        ReaderError{"acc_too_large", kProgramHead + "[[case]]\nexpect = { acc = 20000 }\n", 6,
                    "expect acc is 20000, outside 0..19999"},
        ReaderError{"pc_too_large", kProgramHead + "[[case]]\nexpect = { pc = 1000 }\n", 6,
                    "expect pc is 1000, outside 0..999"},
        ReaderError{"checks_nothing", kProgramHead + "[[case]]\nset = { 1 = 1 }\n", 5,
                    "checks nothing"},
        ReaderError{"same_name_twice",
                    kProgramHead + "[[case]]\nname = \"a\"\nexpect = { 1 = 1 }\n[[case]]\nname = "
                                   "\"a\"\nexpect = { 1 = 1 }\n",
                    8, "a second case named \"a\""},
        ReaderError{"empty_name", kProgramHead + kCase + "name = \"\"\n", 7, "name is empty"},
        ReaderError{"points_negative", kProgramHead + kCase + "points = -1\n", 7,
                    "points is -1, outside 0..1000000"},
        ReaderError{"hidden_not_boolean", kProgramHead + kCase + "hidden = \"yes\"\n", 7,
                    "hidden must be true or false, not a text"},
        ReaderError{"not_utf8", kProgramHead + kCase + "name = \"\xff\"\n", 7, ""},
        ReaderError{"at_most_micro_steps_zero", kProgramHead + "at_most_micro_steps = 0\n" + kCase,
                    5, "at_most_micro_steps is 0, outside 1..2000000000"},
        ReaderError{"at_most_micro_steps_negative",
                    kProgramHead + kCase + "at_most_micro_steps = -5\n", 7,
                    "at_most_micro_steps is -5, outside 1..2000000000"},
        ReaderError{"at_most_instructions_huge",
                    kProgramHead + kCase + "at_most_instructions = 9223372036854775807\n", 7,
                    "at_most_instructions is 9223372036854775807, outside 1..2000000000"},
        ReaderError{"at_most_instructions_text",
                    kProgramHead + "at_most_instructions = \"25\"\n" + kCase, 5,
                    "at_most_instructions must be a whole number, not a text"},
        ReaderError{"at_most_micro_steps_fraction",
                    kProgramHead + kCase + "at_most_micro_steps = 1.5\n", 7,
                    "at_most_micro_steps must be a whole number, not a number with a fraction"},
        ReaderError{"per_instruction_in_program_exercise",
                    kProgramHead + kCase + "at_most_micro_steps_per_instruction = 9\n", 7,
                    "at_most_micro_steps_per_instruction belongs to micro code exercises"},
        ReaderError{"per_instruction_past_the_step_limit",
                    kMicroHead + "program = \"p.ram\"\nat_most_micro_steps_per_instruction = 10001\n" +
                        kCase,
                    6, "at_most_micro_steps_per_instruction is 10001, outside 1..10000"},
        ReaderError{"at_most_misspelt", kProgramHead + kCase + "at_most_microsteps = 5\n", 7,
                    "unknown key \"at_most_microsteps\""}));

// A byte that is not UTF-8 is reported on its own line, wherever on the line it stands,
// whether the text comes from a file or not.
struct BrokenUtf8 {
  const char* name;
  std::string text;
  int line;
};

void PrintTo(const BrokenUtf8& b, std::ostream* os) { *os << b.name; }

// The fixture gives WriteText, so each text is also read through a real file.
class ExerciseBrokenUtf8 : public ExerciseFilesTest,
                           public ::testing::WithParamInterface<BrokenUtf8> {};

TEST_P(ExerciseBrokenUtf8, IsReportedOnItsOwnLine) {
  const BrokenUtf8& c = GetParam();
  // The same prefix is used for both ways of reading, so a string and a file must report the same
  // line; only the name in front of it differs.
  const std::string prefix = ", line " + std::to_string(c.line) + ": ";
  try {
    ParseExercise(c.text, "ex/bad.toml");
    FAIL() << "no error for:\n" << c.text;
  } catch (const FileError& e) {
    // Read from a string, the message starts with the name given to ParseExercise.
    EXPECT_EQ(std::string(e.what()).rfind("ex/bad.toml" + prefix, 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("the file must be UTF-8 text"), std::string::npos)
        << e.what();
  }
  // Read from a file, the message must start with the path that WriteText returned.
  const std::string path = WriteText("bad.toml", c.text);
  try {
    ReadExercise(path);
    FAIL() << "no error for the file of:\n" << c.text;
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + prefix, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseBrokenUtf8,
    ::testing::Values(
        BrokenUtf8{"start_of_line", kProgramHead + "\xff = 1\n" + kCase, 5},
        BrokenUtf8{"start_of_a_line_of_the_task",
                   "title = \"T\"\ntask = \"\"\"\nfirst\n\xe9t\xe9\n\"\"\"\nmode = \"tobrin\"\n"
                   "kind = \"program\"\n" + kCase,
                   4},
        BrokenUtf8{"start_of_line_after_crlf",
                   "title = \"T\"\r\ntask = \"t\"\r\nmode = \"tobrin\"\r\n\xe9\r\n" + kCase, 4},
        BrokenUtf8{"middle_of_line", kProgramHead + kCase + "name = \"caf\xe9 au lait\"\n", 7},
        BrokenUtf8{"end_of_line", kProgramHead + kCase + "name = \"caf\xe9\"\n", 7},
        BrokenUtf8{"first_line", "\xe9" + kProgramHead + kCase, 1},
        BrokenUtf8{"overlong_form", kProgramHead + "\xc0\xaf = 1\n" + kCase, 5},
        BrokenUtf8{"last_line_without_line_end", kProgramHead + kCase + "# caf\xc3", 7}));

// A character outside ASCII where the file's structure stands, and a table header
// without a name, are refused with their line and a sentence that says so. The rows
// are inputs that once took an earlier reader into undefined behaviour.
struct GuardedInput {
  const char* name;
  std::string text;
  int line;
  const char* says;
};
void PrintTo(const GuardedInput& e, std::ostream* os) { *os << e.name; }

// Each row must give exactly the expected message, not just contain a part of it.
class ExerciseReaderGuard : public ::testing::TestWithParam<GuardedInput> {};

TEST_P(ExerciseReaderGuard, RefusesWithTheLine) {
  const GuardedInput& c = GetParam();
  try {
    ParseExercise(c.text, "ex/bad.toml");
    FAIL() << "no error for:\n" << c.text;
  } catch (const FileError& e) {
    // The whole message is compared, so any change of wording in the reader must be made here as
    // well.
    EXPECT_EQ(std::string(e.what()), "ex/bad.toml, line " + std::to_string(c.line) + ": " + c.says);
  }
}

// The exact sentence for a character outside ASCII in the file's structure.
const char kNotAsciiOutside[] =
    "a character that is not ASCII may stand only in a quoted text or a comment";
// The exact sentence for a table header that does not begin with a name.
const char kNoHeaderName[] = "a table header such as [[case]] begins with a name or a quoted name";

INSTANTIATE_TEST_SUITE_P(
    , ExerciseReaderGuard,
    ::testing::Values(
        GuardedInput{"LetterAfterBareKeyInNestedInlineTables",
                     kProgramHead + "[[case]]\nexpect = { 1 = { b = { c\xc3\x87 = 1 } } }\n", 6,
                     kNotAsciiOutside},
        GuardedInput{"ArrayHeaderOfNoName", kProgramHead + "[[*ase]]\nexpect = { 1 = 1 }\n", 5,
                     kNoHeaderName},
        GuardedInput{"TableHeaderOfNoName", kProgramHead + kCase + "  [ *]\n", 7, kNoHeaderName},
        GuardedInput{"LetterAsKey", kProgramHead + "\xc3\x87 = 1\n" + kCase, 5, kNotAsciiOutside},
        // A mistake before the first byte that is not UTF-8 is the one reported.
        GuardedInput{"LetterBeforeAByteThatIsNotUtf8",
                     kProgramHead + "\xc3\x87 = 1\n\xff = 2\n" + kCase, 5, kNotAsciiOutside},
        GuardedInput{"LetterAfterNumber", kProgramHead + kCase + "points = 1\xc3\x87\n", 7,
                     kNotAsciiOutside},
        GuardedInput{"LetterAfterText", kProgramHead + kCase + "name = \"x\"\xc3\x87\n", 7,
                     kNotAsciiOutside},
        GuardedInput{"LetterAfterALongTextWithQuotesAtItsEnd",
                     kProgramHead + kCase + "name = \"\"\"x\"\"\"\"\xc3\x87\n", 7,
                     kNotAsciiOutside}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside ASCII is fine where TOML allows it: quoted texts and keys, comments; a [ in a
// text or a comment begins no table header.
TEST(ExerciseReaderOutsideAscii, LetsThroughWhatTomlAllows) {
  // Non-ASCII characters stand in a comment, in texts of all four quote forms, and after a comment
  // sign. A [ inside a text or a comment must not start a header.
  const Exercise e = ParseExercise(
      "# \xc3\x89l\xc3\xa8ve [*]\n"
      "title = \"Fran\xc3\xa7" "ais\" # \xc3\x87\n"
      "task = \"\"\"\n[*] \xc3\x87" "a \\\n   va \\\n\n   \xc3\xa0 \"\"\"\"\n"
      "mode = 'tobrin'\n"
      "kind = '''program'''\n"
      "[[case]]\n"
      "name = '\xc3\x87 [*'\n"
      "expect = { \"1\" = 1 }\n",
      "ex/ok.toml");
  // The comment after the closing quote is not part of the title.
  EXPECT_EQ(e.title, "Fran\xc3\xa7" "ais");
  // A backslash at a line end drops that line end together with all blank space and empty lines
  // after it, so the task's lines join with single spaces. The fourth quote of the closing run
  // stays in the text.
  EXPECT_EQ(e.task, "[*] \xc3\x87" "a va \xc3\xa0 \"");
  ASSERT_EQ(e.cases.size(), 1u);
  // A literal text in single quotes keeps "[*" as it stands.
  EXPECT_EQ(e.cases[0].name, "\xc3\x87 [*");
}

// Mistakes in the file's syntax: each names its line and what was wrong in a sentence
// of its own.
struct SyntaxMistake {
  const char* name;
  std::string text;
  int line;
  std::string says;
};
void PrintTo(const SyntaxMistake& m, std::ostream* os) { *os << m.name; }

class ExerciseSyntax : public ::testing::TestWithParam<SyntaxMistake> {};

// Every syntax mistake must give exactly this file, line and sentence.
TEST_P(ExerciseSyntax, NamesTheLineAndTheMistake) {
  const SyntaxMistake& c = GetParam();
  try {
    ParseExercise(c.text, "ex/bad.toml");
    FAIL() << "no error for:\n" << c.text;
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "ex/bad.toml, line " + std::to_string(c.line) + ": " + c.says);
  }
}

// Follows the quoted word that could not be read as a value.
const char kNotAValue[] =
    " is not a value: texts stand in quotes, numbers are written in digits, and true and "
    "false in small letters";
// a.a.a…: a key of that many parts.
std::string DottedName(int parts) {
  // For example, DottedName(3) gives "a.a.a".
  std::string name = "a";
  for (int i = 1; i < parts; ++i) name += ".a";
  return name;
}

// Reported on the line the text begins on, because a text of one quote cannot go on past that
// line.
const char kNotClosed[] =
    "the text is not closed on its line: it ends in the same quote it begins with";

INSTANTIATE_TEST_SUITE_P(
    , ExerciseSyntax,
    ::testing::Values(
        SyntaxMistake{"ValueMissing", kProgramHead + "[[case]]\nexpect = { 1 = }\n", 6,
                      "a value is expected here, not \"}\""},
        SyntaxMistake{"ValueMissingAtTheLineEnd", kProgramHead + kCase + "points =\n", 7,
                      "a value is expected here, not the end of the line"},
        SyntaxMistake{"EqualsMissing", "title \"T\"\n", 1,
                      "= is expected after the key \"title\", not \"\"\""},
        SyntaxMistake{"KeyMissing", kProgramHead + kCase + "= 5\n", 7,
                      "a key is expected here, such as title or \"title\", not \"=\""},
        SyntaxMistake{"KeyTwice", kProgramHead + "title = \"again\"\n" + kCase, 5,
                      "key \"title\" is given twice"},
        SyntaxMistake{"CellKeyTwiceInATable",
                      kProgramHead + "[[case]]\nexpect = { 1 = 1, 1 = 2 }\n", 6,
                      "key \"1\" is given twice"},
        SyntaxMistake{"TextNotClosed", kProgramHead + kCase + "name = \"abc\n", 7, kNotClosed},
        SyntaxMistake{"LiteralTextNotClosed", kProgramHead + kCase + "name = 'abc\npoints = 1\n",
                      7, kNotClosed},
        SyntaxMistake{"LongTextNeverClosed", "title = \"T\"\ntask = \"\"\"\nfirst\nsecond\n" + kCase,
                      2, "the text that begins here with \"\"\" is never closed"},
        SyntaxMistake{"LongLiteralTextNeverClosed", "title = \"T\"\ntask = '''a\n''\n", 2,
                      "the text that begins here with ''' is never closed"},
        SyntaxMistake{"UnknownEscape", kProgramHead + kCase + "name = \"a\\qb\"\n", 7,
                      "unknown escape \"\\q\" in a text (known: \\b \\t \\n \\f \\r \\\" \\\\ "
                      "\\uXXXX \\UXXXXXXXX)"},
        SyntaxMistake{"EscapeOfASurrogate", kProgramHead + kCase + "name = \"\\uD800\"\n", 7,
                      "\"\\uD800\" does not name a Unicode character"},
        SyntaxMistake{"EscapeBeyondUnicode", kProgramHead + kCase + "name = \"\\U00110000\"\n", 7,
                      "\"\\U00110000\" does not name a Unicode character"},
        SyntaxMistake{"EscapeCutShort", kProgramHead + kCase + "name = \"\\u12\"\n", 7,
                      "\"\\u12\" does not name a Unicode character"},
        SyntaxMistake{"ControlCharacterInAText", kProgramHead + kCase + "name = \"a\x02\"\n", 7,
                      "the control character \"\\x02\" may not stand in a text or a comment"},
        SyntaxMistake{"ControlCharacterInAComment", kProgramHead + kCase + "# a\x7f\n", 7,
                      "the control character \"\\x7F\" may not stand in a text or a comment"},
        SyntaxMistake{"TableTwice", kProgramHead + kCase + "[x]\n[x]\n", 8,
                      "table \"x\" is given twice"},
        SyntaxMistake{"HeaderOverAnInlineTable", kProgramHead + kCase + "[case.expect]\n", 7,
                      "table \"case.expect\" is given twice"},
        SyntaxMistake{"DottedKeyIntoAText", kProgramHead + "title.x = 1\n" + kCase, 5,
                      "\"title\" is already given as a value; nothing can be added to it here"},
        SyntaxMistake{"ArrayHeaderOverAList", "case = []\n[[case]]\n", 2,
                      "\"case\" is already given as a value; nothing can be added to it here"},
        SyntaxMistake{"HeaderNotClosed", kProgramHead + "[[case]\nexpect = { 1 = 1 }\n", 5,
                      "the table header must end in ]], not \"]\""},
        SyntaxMistake{"ListWithoutComma", kProgramHead + kCase + "set = [1 2]\n", 7,
                      "a comma or ] is expected in the list, not \"2\""},
        SyntaxMistake{"ListNeverClosed", kProgramHead + kCase + "set = [1,\n2,\n", 9,
                      "a value is expected here, not the end of the file"},
        SyntaxMistake{"InlineTableOverTwoLines",
                      kProgramHead + "[[case]]\nexpect = { 1 = 1\n}\n", 6,
                      "a comma or } is expected in the table, not the end of the line: a table "
                      "in { } stands on one line"},
        SyntaxMistake{"InlineTableWithATrailingComma",
                      kProgramHead + "[[case]]\nexpect = { 1 = 1, }\n", 6,
                      "a key is expected here, such as title or \"title\", not \"}\""},
        SyntaxMistake{"TwoValuesOnALine", kProgramHead + kCase + "points = 1 2\n", 7,
                      "only a comment may follow on the line, not \"2\""},
        SyntaxMistake{"LoneCarriageReturn", kProgramHead + kCase + "points = 1\rhidden = true\n",
                      7, "only a comment may follow on the line, not \"\\x0D\""},
        SyntaxMistake{"WordForABoolean", kProgramHead + kCase + "hidden = yes\n", 7,
                      std::string("\"yes\"") + kNotAValue},
        SyntaxMistake{"LeadingZero", kProgramHead + kCase + "points = 012\n", 7,
                      std::string("\"012\"") + kNotAValue},
        SyntaxMistake{"DoubledUnderscore", kProgramHead + kCase + "points = 1__0\n", 7,
                      std::string("\"1__0\"") + kNotAValue},
        SyntaxMistake{"FractionWithoutDigits", kProgramHead + kCase + "points = 1.\n", 7,
                      std::string("\"1.\"") + kNotAValue},
        SyntaxMistake{"NumberBeyondSixtyFourBits",
                      kProgramHead + kCase + "points = 9223372036854775808\n", 7,
                      "the number \"9223372036854775808\" is too large"},
        SyntaxMistake{"LowestSixtyFourBitNumberIsANumber",
                      kProgramHead + kCase + "points = -9223372036854775808\n", 7,
                      "points is -9223372036854775808, outside 0..1000000"},
        SyntaxMistake{"HexNumberBeyondSixtyFourBits",
                      kProgramHead + kCase + "points = 0x8000000000000000\n", 7,
                      "the number \"0x8000000000000000\" is too large"},
        SyntaxMistake{"DateAsPoints", kProgramHead + kCase + "points = 1979-05-27 07:32:00Z\n", 7,
                      "points must be a whole number, not a date or time"},
        SyntaxMistake{"TimeAsPoints", kProgramHead + kCase + "points = 07:32:00.5\n", 7,
                      "points must be a whole number, not a date or time"},
        SyntaxMistake{"ExponentAsPoints", kProgramHead + kCase + "points = 1e3\n", 7,
                      "points must be a whole number, not a number with a fraction"},
        SyntaxMistake{"InfinityAsPoints", kProgramHead + kCase + "points = -inf\n", 7,
                      "points must be a whole number, not a number with a fraction"},
        SyntaxMistake{"ListsNestedTooDeep", kProgramHead + kCase + "set = " + std::string(200, '['),
                      7, "lists and tables are nested more than 64 deep"},
        SyntaxMistake{"DottedKeyTooDeep", kProgramHead + kCase + DottedName(5000) + " = 1\n", 7,
                      "lists and tables are nested more than 64 deep"},
        SyntaxMistake{"HeaderTooDeep", kProgramHead + kCase + "[" + DottedName(65) + "]\n", 7,
                      "lists and tables are nested more than 64 deep"},
        SyntaxMistake{"NotUtf8", kProgramHead + kCase + "name = \"\xff\"\n", 7,
                      "byte 0xFF is not part of a character: the file must be UTF-8 text"}),
    [](const auto& info) { return std::string(info.param.name); });

// The forms TOML writes a whole number or a text in are all read; each row is the
// value of a case's points, or of its name when it reads as a text.
struct ValueForm {
  const char* name;
  std::string written;
  int points;        // read from points = WRITTEN
  const char* text;  // read from name = WRITTEN instead, when given
};
void PrintTo(const ValueForm& f, std::ostream* os) { *os << f.name; }

class ExerciseValueForms : public ::testing::TestWithParam<ValueForm> {};

// A row with a text is read as the case's name, and any other row as its points. Each row is
// written after kCase, so it lands in the one case.
TEST_P(ExerciseValueForms, AreRead) {
  const ValueForm& f = GetParam();
  // The text field decides the key: name when it is set, points when it is null.
  const std::string key = f.text != nullptr ? "name" : "points";
  const Exercise e =
      ParseExercise(kProgramHead + kCase + key + " = " + f.written + "\n", "ex/ok.toml");
  ASSERT_EQ(e.cases.size(), 1u);
  if (f.text != nullptr) {
    EXPECT_EQ(e.cases[0].name, f.text);
  } else {
    EXPECT_EQ(e.cases[0].points, f.points);
  }
}

// "0xFf_0" is 0xFF0, which is 4080. 0o755 is 7*64 + 5*8 + 5 = 493, and 0b1010 is 10. A literal
// text keeps its backslashes. CR LF inside a long text becomes LF. Of five quotes at the end of a
// long text, the first two stay in the text and the last three close it.
INSTANTIATE_TEST_SUITE_P(
    , ExerciseValueForms,
    ::testing::Values(ValueForm{"Decimal", "1234", 1234, nullptr},
                      ValueForm{"Zero", "0", 0, nullptr},
                      ValueForm{"WithSign", "+17", 17, nullptr},
                      ValueForm{"NegativeZero", "-0", 0, nullptr},
                      ValueForm{"Underscores", "1_000_000", 1000000, nullptr},
                      ValueForm{"Hexadecimal", "0xFf_0", 4080, nullptr},
                      ValueForm{"Octal", "0o755", 493, nullptr},
                      ValueForm{"Binary", "0b1010", 10, nullptr},
                      ValueForm{"WithAComment", "5 # five", 5, nullptr},
                      ValueForm{"Escapes", R"("a\tb\"c\\d\n")", 0, "a\tb\"c\\d\n"},
                      ValueForm{"ShortUnicodeEscape", R"("caf\u00E9")", 0, "caf\xc3\xa9"},
                      ValueForm{"LongUnicodeEscape", R"("\U0001F600")", 0, "\xf0\x9f\x98\x80"},
                      ValueForm{"Literal", R"('C:\path\n')", 0, "C:\\path\\n"},
                      ValueForm{"LongTextWithTheFirstLineEndLeftOut", "\"\"\"\nab\ncd\"\"\"", 0,
                                "ab\ncd"},
                      ValueForm{"LongTextWithQuotesAtItsEnd", "\"\"\"say \"hi\"\"\"\"\"", 0,
                                "say \"hi\"\""},
                      ValueForm{"LongTextOverCrLf", "\"\"\"\r\na\r\nb\"\"\"", 0, "a\nb"},
                      ValueForm{"LongLiteral", "'''\na\\b\n'''", 0, "a\\b\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tables written in TOML's other ways come to the same exercise: cells as a table of
// their own or through dotted keys, quoted keys, CR LF line ends, a byte order mark,
// and every key and value keeps its line.
TEST(ExerciseReader, ReadsTablesInEveryWayTomlWritesThem) {
  // This text uses a byte order mark, CR LF line ends, a quoted key, dotted keys with spaces
  // around the dot, a [case.set] header that adds to the last [[case]], and a [[ case ]] header
  // with spaces inside.
  const Exercise e = ParseExercise(
      "\xEF\xBB\xBFtitle = \"T\"\r\n"
      "\"task\" = ''\r\n"
      "mode = \"tobrin\"\r\n"
      "kind = \"program\"\r\n"
      "[[case]]\r\n"
      "expect.30 = 6\r\n"
      "expect . \"31\" = 7\r\n"
      "[case.set]\r\n"
      "  1 = 2 # indented\r\n"
      "[[ case ]]\r\n"
      "name = \"two\"\r\n"
      "expect = { acc = 3, \"5\" = 4 }\r\n",
      "ex/ok.toml");
  EXPECT_EQ(e.task, "");
  ASSERT_EQ(e.cases.size(), 2u);
  EXPECT_EQ(e.cases[0].line, 5);
  // expect.30 and expect."31" fill one cell table.
  EXPECT_EQ(e.cases[0].expect, (std::vector<CellAt>{{30, 6}, {31, 7}}));
  EXPECT_EQ(e.cases[0].set, (std::vector<CellAt>{{1, 2}}));
  EXPECT_EQ(e.cases[1].line, 10);
  EXPECT_EQ(e.cases[1].name, "two");
  EXPECT_EQ(e.cases[1].expect_acc, 3);
  EXPECT_EQ(e.cases[1].expect, (std::vector<CellAt>{{5, 4}}));
  // Checks that a value inside a sub-table keeps its own line.
  try {
    ParseExercise(
        "title = \"T\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"program\"\n[[case]]\n"
        "expect.30 = 6\n[case.set]\n\n  1 = 20000\n",
        "ex/lines.toml");
    FAIL() << "a value out of range in a sub-table was accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "ex/lines.toml, line 9: set of cell 1 is 20000, outside 0..19999");
  }
}

// Every shipped exercise, bent at random (bytes changed, inserted, cut off), is read or
// refused with a FileError, and never read outside its text: each text stands in a
// buffer of exactly its size, which the sanitizer build watches.
TEST(ExerciseReader, BentExercisesAreReadOrRefusedAndNeverOverrun) {
  // The three shipped exercises, read as they are.
  std::vector<std::string> shipped;
  for (const char* name : {"multiply", "minzel_double", "add_to_memory"}) {
    // Binary mode keeps every byte, CR included, as it stands in the file.
    std::ifstream file(SourceDataDir() + "/exercises/" + name + ".toml", std::ios::binary);
    shipped.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.back().empty()) << name;
  }
  // A fixed seed makes the same bent texts on every run, so a failure can be repeated.
  std::mt19937 random(20261218);
  // These bytes are TOML's punctuation, an escape sign, line ends and blanks, parts of numbers, a
  // non-ASCII character and the byte 0xFF, which never occurs in UTF-8.
  const std::string interesting = "\"'[]{}=.,#\\\n\r\t 0x_+-e\xc3\x87\xff";
  int refused = 0;
  int read = 0;
  for (const std::string& original : shipped) {
    for (int round = 0; round < 3000; ++round) {
      std::string text = original;
      // Each round makes one to four changes.
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        // Half the time the byte is taken from the interesting ones, and otherwise it is any byte.
        const char byte = random() % 2 == 0 ? interesting[random() % interesting.size()]
                                            : static_cast<char>(random() % 256);
        // The text is changed in one of four ways: a byte replaced, a byte inserted, a byte
        // removed, or the text cut off at the chosen place. If a cut leaves it empty, the loop
        // stops.
        switch (random() % 4) {
          case 0: text[at] = byte; break;
          case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
          case 2: text.erase(at, 1); break;
          default: text.resize(at); break;
        }
      }
      // The copy has no terminating zero and no spare room, so any read past the end falls outside
      // the allocation.
      const auto exact = std::make_unique<char[]>(text.size());
      std::copy(text.begin(), text.end(), exact.get());
      try {
        ParseExercise(std::string_view(exact.get(), text.size()), "bent.toml");
        ++read;
      } catch (const FileError& e) {
        ++refused;
        // Every refusal, however bent the text, names the file given to ParseExercise.
        EXPECT_EQ(std::string(e.what()).rfind("bent.toml", 0), 0u) << e.what();
      }
    }
  }
  // Both ways out were taken, so the bending reached the reader's mistakes and its reading.
  EXPECT_GT(refused, 0);
  // If either count stayed at zero, the bending would have tested only one side of the reader.
  EXPECT_GT(read, 0);
}

// A mistake quotes what it saw; a control character in it is shown as the program
// shows one anywhere, never as it is.
TEST(ExerciseReader, AMistakeShowsAControlCharacterVisibly) {
  try {
    // The control byte stands in an unquoted value, so the mistake must quote it.
    ParseExercise(kProgramHead + kCase + "hidden = t\x01\n", "ex/bad.toml");
    FAIL() << "no error";
  } catch (const FileError& e) {
    const std::string message = e.what();
    // The message must be printable, and the byte must appear in it as the four characters \x01.
    EXPECT_TRUE(IsPrintableText(message)) << message;
    EXPECT_NE(message.find("\\x01"), std::string::npos) << message;
  }
}

TEST_F(ExerciseFilesTest, ReadsAFileWithTheLineNumbersOfAnyLineEnds) {
  // CR alone ends a line as CR LF and LF do, as in every text file the program reads.
  const std::string path = WriteText(
      "cr.toml", "title = \"T\"\rtask = \"t\"\r\nmode = \"tobrin\"\nkind = \"program\"\r[[case]]\r"
                 "expect = { 1 = 1 }\rpoints = \"2\"\r");
  try {
    ReadExercise(path);
    FAIL() << "points as a text was accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), path + ", line 7: points must be a whole number, not a text");
  }
}

TEST_F(ExerciseFilesTest, AMissingFileIsNamedInTheError) {
  try {
    ReadExercise(PathOf("absent.toml"));
    FAIL();
  } catch (const FileError& e) {
    // The message must name the path that could not be read.
    EXPECT_NE(std::string(e.what()).find(PathOf("absent.toml")), std::string::npos) << e.what();
  }
}

// The complete example of docs/exercises.md, its first toml block, is a good file.
TEST(ExerciseReader, TheDocumentedExampleReads) {
  std::ifstream doc(std::string(TOBRIN_SOURCE_DIR) + "/docs/exercises.md");
  std::string text, line;
  bool inside = false;
  // The lines between the first "```toml" fence and the next "```" are collected. The end check
  // comes before the append, and the append before the start is marked, so neither fence line is
  // taken.
  while (std::getline(doc, line)) {
    if (inside && line == "```") break;
    if (inside) text += line + "\n";
    if (line == "```toml") inside = true;
  }
  // An empty result means the documentation has no such block, and the test stops here.
  ASSERT_FALSE(text.empty());
  const Exercise e = ParseExercise(text, "docs/example.toml");
  EXPECT_EQ(e.title, "Multiplication");
  ASSERT_EQ(e.cases.size(), 2u);
  // The documented second case expects 0 in the accumulator, has its own limit of 100 steps, and
  // is hidden.
  EXPECT_EQ(e.cases[1].expect_acc, 0);
  EXPECT_EQ(e.cases[1].max_steps, 100);
  EXPECT_TRUE(e.cases[1].hidden);
}

TEST(ShippedExercises, EveryOneReads) {
  for (const char* name : {"multiply", "minzel_double", "add_to_memory"}) {
    const Exercise e = ReadExercise(SourceDataDir() + "/exercises/" + name + ".toml");
    EXPECT_FALSE(e.cases.empty()) << name;
  }
}

// What was wrong deep inside a case is built of messages the edge can translate; only
// the file's name and the keys as written stay text.
TEST(ExerciseReader, ErrorsAreMessagesDownToTheValueOfACell) {
  // The text "6" stands where cell 20's value must be a whole number.
  try {
    ParseExercise(kProgramHead + "[[case]]\nexpect = { 20 = \"6\" }\n", "e.toml");
    FAIL() << "a text as a cell's value was accepted";
  } catch (const FileError& e) {
    // The expected message tree: the file and line outside, around the rule that was broken, which
    // names the key and the cell and the type that was found. The line number is passed as text.
    const Message expected =
        MakeMessage<kLineError>("e.toml", "6",
                                           MakeMessage<kMustBeWholeNumber>(
                                               MakeMessage<kValueOfCell>("expect", "20"),
                                               MakeMessage<kTypeText>()));
    // The messages are compared as trees, so the wording of the rendered text cannot hide a
    // difference in their structure.
    EXPECT_TRUE(e.message() == expected) << EnglishText(e.message());
    // The English rendering of the same message.
    EXPECT_EQ(std::string(e.what()),
              "e.toml, line 6: expect of cell 20 must be a whole number, not a text");
  }
}

}  // namespace
}  // namespace tobrin::test

/*
 * Runs the tobrin runner in-process through RunRunner and checks what it reports. It covers exit
 * codes and standard-error messages for a table of argument lists, parsing of --set assignments,
 * the help text, plain output and trace lines, and the JSON document's content and key order. It
 * also checks the single JSON object given when no run takes place. Fixtures derived from
 * RunnerFilesTest write RAM and micro code files into a directory of their own for each test.
 * Placeholders in the argument tables are replaced by those paths, or by example paths, before the
 * runner is called.
 */
#include "app/runner.h"
#include "app/runner_run.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "machine/running_texts.h"
#include "machine/sequencer.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

// Splits on '\n' with getline, so a final newline adds no empty last element and empty text gives
// an empty vector; each test can then compare output line by line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using Json = nlohmann::json;

// Scans the "ram" array in order and returns a pointer into json, valid only while json lives;
// nullptr means the address is not listed, as for cells holding 0, which the halted-run test shows
// are left out.
const Json* RamCell(const Json& json, int address) {
  for (const Json& cell : json.at("ram")) {
    if (cell.at("address") == address) return &cell;
  }
  return nullptr;
}

// --- exit codes --------------------------------------------------------------------

struct ExitCase {
  // Becomes the test's name through the lambda at the end of the instantiation, so each name must
  // be unique and made of letters, digits and underscores.
  const char* name;
  std::vector<std::string> args;  // {add}, {endless}, ... stand for fixture paths
  // The exit status the runner must return: the table uses 0 for a halt with all expectations met,
  // 1 for a failed expectation, 2 for usage and file mistakes, 3 for the step limit and 4 for a
  // micro code error.
  int code;
  std::string err_part;  // must appear on standard error; empty: nothing may appear
};

// Prints only the case name, so a failing parameter is reported by name rather than as a dump of
// the struct's bytes.
void PrintTo(const ExitCase& c, std::ostream* os) {
  *os << c.name;
}

// Each parameter gets a fresh fixture, so SetUp writes the endless, past_end, restart and broken
// files anew in that test's own directory.
class RunnerExitCode : public RunnerFilesTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  // The base SetUp runs first so that whatever it prepares is in place before the files below are
  // written into it.
  void SetUp() override {
    RunnerFilesTest::SetUp();
    // JMP 000 at 000: the shortest program that never halts.
    WriteRam("endless.ram", {{0, 5000}});
    // Operation 19 increments and then falls through its empty block to 199 and beyond.
    WriteMicroCode("past_end", {{190, 16}}, {{19, "RUN"}});
    // The only instruction is operation 19 with address 000, so the fetch routine at 000..004
    // hands control to that operation's routine.
    WriteRam("past_end.ram", {{0, 19000}});
    // An instruction that enters itself again with "ins->mc" never gets back to 000.
    WriteMicroCode("restart", {{10, 16}, {11, 5}}, {{1, "AGAIN"}});
    // Cell 11 holds code 5, the same ins->mc that ends the fetch routine, so each time operation
    // 1's routine reaches it the micro counter goes back to 010 instead of 000.
    WriteRam("restart.ram", {{0, 1000}});
    // Only two lines with CR LF endings, the second not a number; the "ram_line_not_a_number" case
    // expects the bad text "12x" to be named on standard error.
    WriteCrLfLines(PathOf("broken.ram"), {"1020", "12x"});
  }

  // Replaces the first occurrence of each placeholder inside each argument, so "{dir}/prog.RAM"
  // becomes a path in this test's directory. Arguments without a placeholder, such as "--micro",
  // pass through unchanged.
  std::vector<std::string> Expand(const std::vector<std::string>& args) const {
    const std::vector<std::pair<std::string, std::string>> names = {
        {"{add}", ExamplePath("add.ram")},          {"{dir}", dir_.string()},
        {"{endless}", PathOf("endless.ram")},       {"{past_end_mpc}", PathOf("past_end.mpc")},
        {"{past_end_ram}", PathOf("past_end.ram")}, {"{restart_mpc}", PathOf("restart.mpc")},
        {"{restart_ram}", PathOf("restart.ram")},
    };
    std::vector<std::string> expanded;
    // Taken by value so the replacements work on a copy and leave the case's arguments untouched
    // for later parameters.
    for (std::string arg : args) {
      for (const auto& [key, value] : names) {
        if (const std::size_t at = arg.find(key); at != std::string::npos) {
          arg.replace(at, key.size(), value);
        }
      }
      expanded.push_back(arg);
    }
    return expanded;
  }
};

// Checks the code first and streams standard error with it. An empty err_part then demands a
// silent standard error; otherwise the part must appear somewhere in it.
TEST_P(RunnerExitCode, ExitsWithItsCodeAndSaysWhy) {
  const ExitCase& c = GetParam();
  const RunOutput run = RunRunner(Expand(c.args));
  EXPECT_EQ(run.code, c.code) << run.err;
  if (c.err_part.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.err_part), std::string::npos)
        << "standard error: " << run.err << "\nlooked for: " << c.err_part;
  }
}

// Expected messages show a word as two parts, e.g. 1099 as "01 099" and 42 as "00 042". Cases pin
// option handling: both "--opt value" and "--opt=value" forms, the last of repeated --max-steps
// counting, an unknown option reported before bad values, values checked in the order written, and
// "--" ending options. They also show that the step limit (3) wins over expectations and that
// --instructions lists micro code without running it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerExitCode,
    ::testing::Values(
        ExitCase{"halts", {"{add}"}, 0, ""},
        ExitCase{"expectations_met", {"--expect", "22=42", "--expect=20=17", "{add}"}, 0, ""},
        // add.ram needs exactly four macro steps, the last one being HALT.
        ExitCase{"halt_on_the_last_allowed_step", {"--max-steps", "4", "{add}"}, 0, ""},
        ExitCase{"expectation_failed",
                 {"--expect", "22=41", "{add}"},
                 1,
                 "cell 022 expected 41 (00 041), got 42 (00 042)"},
        ExitCase{"one_of_two_expectations_failed",
                 {"--expect", "20=17", "--expect", "21=1099", "{add}"},
                 1,
                 "cell 021 expected 1099 (01 099), got 25 (00 025)"},
        ExitCase{"extension_in_capitals", {"{dir}/prog.RAM"}, 2, "prog.RAM"},
        ExitCase{"no_extension", {"{dir}/prog"}, 2, ".ram"},
        ExitCase{"micro_code_as_program", {"{dir}/set.mpc"}, 2,
                 "set.mpc: a program file ends in .ram"},
        ExitCase{"missing_program", {"{dir}/nothing.ram"}, 2, "nothing.ram"},
        ExitCase{"ram_line_not_a_number", {"{dir}/broken.ram"}, 2, "12x"},
        ExitCase{"missing_micro_code", {"--micro", "{dir}/none.mpc", "{add}"}, 2, "none.mpc"},
        ExitCase{"micro_code_name_without_mpc", {"--micro", "{dir}/x.MPC", "{add}"}, 2, "--micro"},
        ExitCase{"unknown_option", {"--fast", "{add}"}, 2, "unknown option --fast"},
        ExitCase{"no_program", {}, 2, "no program file"},
        ExitCase{"two_programs", {"{add}", "{add}"}, 2, "one program file only"},
        ExitCase{"set_without_value", {"{add}", "--set"}, 2, "--set needs a value"},
        ExitCase{"set_address_too_large", {"--set", "1000=1", "{add}"}, 2, "address"},
        ExitCase{"set_value_too_large", {"--set", "20=20000", "{add}"}, 2, "value"},
        ExitCase{"expect_without_equals", {"--expect", "22", "{add}"}, 2, "ADDR=VALUE"},
        ExitCase{"max_steps_zero", {"--max-steps", "0", "{add}"}, 2, "--max-steps 0"},
        ExitCase{"max_steps_at_its_limit", {"--max-steps", "2000000000", "{add}"}, 0, ""},
        ExitCase{"max_steps_past_its_limit",
                 {"--max-steps", "2000000001", "{add}"},
                 2,
                 "--max-steps 2000000001: expected a whole number from 1 to 2000000000"},
        ExitCase{"max_steps_past_any_int",
                 {"--max-steps=99999999999999999999", "{add}"},
                 2,
                 "from 1 to 2000000000"},
        // Each --max-steps is checked; the last one counts.
        ExitCase{"max_steps_given_twice", {"--max-steps", "3", "--max-steps", "4", "{add}"}, 0, ""},
        ExitCase{"bad_max_steps_before_a_good_one",
                 {"--max-steps", "x", "--max-steps", "4", "{add}"},
                 2,
                 "--max-steps x"},
        ExitCase{"flag_given_a_value", {"--trace=1", "{add}"}, 2, "--trace takes no value"},
        ExitCase{"help_given_a_value", {"-h=1", "{add}"}, 2, "--help takes no value"},
        ExitCase{"value_given_empty", {"--set=", "{add}"}, 2, "--set needs a value"},
        ExitCase{"break_past_the_ram", {"--break", "1000", "{add}"}, 2,
                 "--break 1000: the address must be a whole number 0..999"},
        ExitCase{"break_with_a_sign", {"--break=+2", "{add}"}, 2, "--break +2"},
        ExitCase{"unknown_short_option", {"-x", "{add}"}, 2, "unknown option -x"},
        // An option the runner does not know is refused before any value is judged.
        ExitCase{"unknown_option_after_a_bad_value",
                 {"--set", "1000=1", "--fast=3", "{add}"},
                 2,
                 "unknown option --fast=3"},
        // Values are judged in the order written.
        ExitCase{"first_bad_value_is_reported",
                 {"--max-steps", "0", "--set", "1000=1", "{add}"},
                 2,
                 "--max-steps 0:"},
        ExitCase{"dash_alone_is_a_program_name", {"-"}, 2, "-: a program file ends in .ram"},
        ExitCase{
            "value_option_ends_the_line", {"{add}", "--max-steps"}, 2, "--max-steps needs a value"},
        // A value option takes the next word whatever it is.
        ExitCase{"value_looks_like_an_option", {"--set", "--trace", "{add}"}, 2, "--set --trace"},
        ExitCase{"options_end_at_double_dash", {"--set", "20=17", "--", "{add}"}, 0, ""},
        ExitCase{"option_after_double_dash_is_a_file",
                 {"--", "{add}", "--trace"},
                 2,
                 "one program file only, got also --trace"},
        ExitCase{"step_limit", {"--max-steps", "50", "{endless}"}, 3, "within 50 macro steps"},
        ExitCase{"default_step_limit", {"{endless}"}, 3, "within 100000 macro steps"},
        ExitCase{"one_step_too_few", {"--max-steps", "3", "{add}"}, 3, "within 3 macro steps"},
        // Expectations speak about a halted program only.
        ExitCase{"step_limit_wins_over_expectations",
                 {"--max-steps", "50", "--expect", "0=1", "{endless}"},
                 3,
                 "within 50"},
        ExitCase{"micro_code_runs_past_199",
                 {"--micro", "{past_end_mpc}", "{past_end_ram}"},
                 4,
                 kRanPastEnd.English()},
        ExitCase{"instruction_never_returns",
                 {"--micro", "{restart_mpc}", "{restart_ram}"},
                 4,
                 kNeverReturned.English()},
        // --instructions lists micro code without running it: micro code that fails a run
        // is listed, and every mistake on the line is one of usage.
        ExitCase{"instructions_of_a_set_that_never_returns",
                 {"--instructions", "--micro", "{restart_mpc}"}, 0, ""},
        ExitCase{"instructions_of_a_missing_set", {"--instructions", "--micro", "{dir}/none.mpc"},
                 2, "none.mpc"},
        ExitCase{"instructions_with_a_program", {"--instructions", "{add}"}, 2,
                 "--instructions lists the micro code alone, not"},
        ExitCase{"instructions_with_a_run_option", {"--instructions", "--max-steps", "3"}, 2,
                 "--max-steps does not go with --instructions"},
        ExitCase{"instructions_with_a_run_flag", {"--trace", "--instructions"}, 2,
                 "--trace does not go with --instructions"},
        ExitCase{"instructions_given_a_value", {"--instructions=1"}, 2,
                 "--instructions takes no value"},
        ExitCase{"minzel_and_micro", {"--instructions", "--minzel", "--micro", "{restart_mpc}"},
                 2, "--minzel does not go with --micro"},
        ExitCase{"minzel_without_instructions", {"--minzel", "{add}"}, 2,
                 "--minzel goes with --instructions only"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// --- command line pieces -------------------------------------------------------------

struct AssignmentCase {
  // The text handed to ParseCellAssignment as the value of --set.
  std::string text;
  bool valid;
  // Compared only when valid is true; the invalid cases leave it empty and it is never read.
  CellAt cell;
};

class CellAssignmentParse : public ::testing::TestWithParam<AssignmentCase> {};

// Passes "--set" as the option name so any message can name it; valid text must yield exactly the
// expected CellAt, and any rejected text must throw UsageError rather than return a value.
TEST_P(CellAssignmentParse, AcceptsOnlyAnAddressAndAValueInRange) {
  const AssignmentCase& c = GetParam();
  if (c.valid) {
    EXPECT_EQ(ParseCellAssignment("--set", c.text), c.cell);
  } else {
    EXPECT_THROW(ParseCellAssignment("--set", c.text), UsageError);
  }
}

// Leading zeros are accepted ("020=0042" gives {20, 42}). The address is bounded 0..999 and the
// value 0..19999. Signs, spaces, trailing characters, a second '=', an empty side, a missing '='
// and a value past any int are all refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellAssignmentParse,
    ::testing::Values(AssignmentCase{"0=0", true, {0, 0}},
                      AssignmentCase{"999=19999", true, {999, 19999}},
                      AssignmentCase{"020=0042", true, {20, 42}},
                      AssignmentCase{"1000=0", false, {}}, AssignmentCase{"0=20000", false, {}},
                      AssignmentCase{"20=-1", false, {}}, AssignmentCase{"-1=5", false, {}},
                      AssignmentCase{"20=+4", false, {}}, AssignmentCase{" 20=4", false, {}},
                      AssignmentCase{"20=4x", false, {}}, AssignmentCase{"20=4=5", false, {}},
                      AssignmentCase{"20=", false, {}}, AssignmentCase{"=5", false, {}},
                      AssignmentCase{"20", false, {}}, AssignmentCase{"", false, {}},
                      AssignmentCase{"20=99999999999999999999", false, {}}));

// Help goes to standard output with exit code 0 and nothing on standard error.
TEST(RunnerHelp, DocumentsEveryOptionAndExitCode) {
  const RunOutput run = RunRunner({"--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // Each exit code is looked for at the start of its own line with a two-space indent, so a digit
  // inside other text does not count.
  for (const char* part : {"--micro", "--set ADDR=VALUE", "--max-steps", "--expect ADDR=VALUE",
                           "--trace", "--json", "--help", ".ram", ".mit", ".mma", "Exit codes",
                           "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  "}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  // The ranges as the code keeps them.
  for (const std::string& range :
       {"N from 1 to " + std::to_string(kMaxStepsLimit), "(default " + std::to_string(kDefaultMaxSteps) + ")",
        "VALUE (0.." + std::to_string(kMaxValue) + ",", "ADDR (0.." + std::to_string(kRamSize - 1) + ")",
        "ran past cell " + std::to_string(kMpmSize - 1) + ","}) {
    // Ranges are built from kMaxStepsLimit, kDefaultMaxSteps, kMaxValue, kRamSize and kMpmSize, so
    // help text that drifts from the constants the code enforces fails here.
    EXPECT_NE(run.out.find(range), std::string::npos) << range;
  }
  // Any '%' left in the output is taken as a format placeholder that was never filled in.
  EXPECT_EQ(run.out.find('%'), std::string::npos) << "a placeholder left unfilled";
}

// --- what a run prints -----------------------------------------------------------------

TEST(RunnerOutput, ShowsRegistersAndNonZeroCellsWithTheirInstructions) {
  const RunOutput run = RunRunner({ExamplePath("add.ram")});
  // ASSERT stops the test on a failed run so the line comparison below does not run on an error's
  // output.
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> expected = {
      "halted after 4 macro steps",
      // The last fetch, that of HALT, left its address and word on the buses.
      "pc 004  ab 003  db 10 000  ins 10 000  acc 00 042  mpc 000",
      "000: 01 020  LOAD 020",
      "001: 03 021  ADD 021",
      "002: 02 022  STO 022",
      "003: 10 000  HALT 000",
      "020: 00 017",
      "021: 00 025",
      "022: 00 042",
      // Four fetches of five micro-operations; LOAD, ADD and STO four each, HALT two.
      "instructions 4, micro-operations 34",
  };
  // Comparing whole vectors pins exact text, order and count. Cells 004..019 and others holding 0
  // must therefore not be printed.
  EXPECT_EQ(Lines(run.out), expected);
}

// One line is printed per macro step, showing pc before the step, the instruction word and its
// name, and the accumulator after the step; the summary line follows.
TEST(RunnerOutput, TracesOneLinePerMacroStep) {
  const RunOutput run = RunRunner({"--trace", ExamplePath("add.ram")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Guards the indexing below so a short output fails cleanly instead of reading past the vector.
  ASSERT_GE(lines.size(), 5u);
  // Names are padded to the longest one of the set (LOAD, HALT).
  EXPECT_EQ(lines[0], "pc 000  01 020 LOAD  acc 00 017");
  EXPECT_EQ(lines[1], "pc 001  03 021 ADD   acc 00 042");
  EXPECT_EQ(lines[2], "pc 002  02 022 STO   acc 00 042");
  EXPECT_EQ(lines[3], "pc 003  10 000 HALT  acc 00 042");
  // The summary follows directly after the four trace lines, with no blank line or extra text
  // between them.
  EXPECT_EQ(lines[4], "halted after 4 macro steps");
}

// The add trace shows op 03 named ADD in the standard set, while this .mit program's op 03 is
// named JMP. That proves the names come from the set chosen for the program's kind.
TEST(RunnerOutput, TraceOfAMinzelProgramUsesTheMinzelNames) {
  const RunOutput run = RunRunner({"--trace", ExamplePath("minzel_countdown.mit")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "pc 000  04 006 TST  acc 00 009");
  EXPECT_EQ(lines[1], "pc 001  03 003 JMP  acc 00 009");
}

TEST(RunnerJson, HaltedRunGivesStateStepsAndExpectations) {
  const RunOutput run = RunRunner({"--json", "--expect", "22=42", ExamplePath("add.ram")});
  ASSERT_EQ(run.code, 0) << run.err;
  // Json::parse throws on anything but one valid document, which fails the test; that makes stray
  // text on standard output an error.
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("program").get<std::string>(), ExamplePath("add.ram"));
  EXPECT_EQ(json.at("mode").get<std::string>(), "tobrin");
  EXPECT_EQ(json.at("outcome").get<std::string>(), "halted");
  EXPECT_TRUE(json.at("halted").get<bool>());
  EXPECT_EQ(json.at("steps").get<int>(), 4);
  EXPECT_FALSE(json.contains("error"));
  const Json& registers = json.at("registers");
  // pc is 4 because the HALT at 003 was fetched and the fetch routine advances pc before HALT
  // runs.
  EXPECT_EQ(registers.at("pc").get<int>(), 4);
  EXPECT_EQ(registers.at("acc").get<int>(), 42);
  EXPECT_EQ(registers.at("ins_op").get<int>(), 10);
  EXPECT_EQ(registers.at("mpc_op").get<int>(), 0);
  EXPECT_EQ(registers.at("mpc_mc").get<int>(), 0);

  std::vector<int> addresses;
  for (const Json& cell : json.at("ram")) addresses.push_back(cell.at("address").get<int>());
  // Only non-zero cells are listed, in ascending address order.
  EXPECT_EQ(addresses, (std::vector<int>{0, 1, 2, 3, 20, 21, 22}));
  const Json* result = RamCell(json, 22);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->at("value").get<int>(), 42);
  const Json* load = RamCell(json, 0);
  ASSERT_NE(load, nullptr);
  // Cell 000 holds 1020 (LOAD 020), split as hi 1 and lo 20, the same two parts the text output
  // shows as "01 020".
  EXPECT_EQ(load->at("hi").get<int>(), 1);
  EXPECT_EQ(load->at("lo").get<int>(), 20);

  // One expectation was given, so the array holds exactly one entry with the cell's final value
  // and whether it matched.
  ASSERT_EQ(json.at("expectations").size(), 1u);
  const Json& expectation = json.at("expectations").at(0);
  EXPECT_EQ(expectation.at("address").get<int>(), 22);
  EXPECT_EQ(expectation.at("got").get<int>(), 42);
  EXPECT_TRUE(expectation.at("met").get<bool>());
}

TEST(RunnerJson, MinzelProgramNamesItsModeAndSet) {
  const RunOutput run = RunRunner({"--json", ExamplePath("minzel_add.mma")});
  ASSERT_EQ(run.code, 0) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("mode").get<std::string>(), "minzel");
  const std::string micro = json.at("micro_code").get<std::string>();
  // Only the name after the last '/' is compared, since the directory depends on DataDir; with no
  // '/' rfind gives npos and npos + 1 wraps to 0, so the whole string is compared.
  EXPECT_EQ(micro.substr(micro.rfind('/') + 1), "standard_minzel.mpc");
}

TEST(RunnerJson, TraceGoesToStandardErrorSoTheOutputStaysOneDocument) {
  const RunOutput run = RunRunner({"--json", "--trace", ExamplePath("add.ram")});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Json::parse(run.out).at("steps").get<int>(), 4);
  // Standard error carries exactly the four trace lines and no summary; the summary belongs in the
  // JSON on standard output.
  EXPECT_EQ(Lines(run.err).size(), 4u);
  EXPECT_EQ(Lines(run.err)[0], "pc 000  01 020 LOAD  acc 00 017");
}

// An empty subclass so the TEST_F cases below get their own directory and file writers.
class RunnerWithFixtures : public RunnerFilesTest {};

// Exit code 3 and "step-limit" must agree; steps equals the limit of 25, and expectations is
// present but empty because none were given.
TEST_F(RunnerWithFixtures, JsonTellsAStepLimitFromAHalt) {
  const std::string program = WriteRam("endless.ram", {{0, 5000}});
  const RunOutput run = RunRunner({"--json", "--max-steps", "25", program});
  ASSERT_EQ(run.code, 3) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("outcome").get<std::string>(), "step-limit");
  EXPECT_FALSE(json.at("halted").get<bool>());
  EXPECT_EQ(json.at("steps").get<int>(), 25);
  EXPECT_TRUE(json.at("expectations").empty());
}

// The help's --json paragraph names every outcome word a run can give, and only those.
TEST_F(RunnerWithFixtures, HelpNamesEveryOutcomeARunGives) {
  // Each fixture serves one run below, chosen so the four runs give four different outcomes: halt,
  // step limit, break and micro code error.
  const std::string endless = WriteRam("endless.ram", {{0, 5000}});
  const std::string micro = WriteMicroCode("past_end", {{190, 16}}, {{19, "RUN"}});
  const std::string failing = WriteRam("prog.ram", {{0, 19000}});
  const std::vector<std::vector<std::string>> runs = {
      {"--json", ExamplePath("add.ram")},
      {"--json", "--max-steps", "25", endless},
      {"--json", "--break", "2", ExamplePath("add.ram")},
      {"--json", "--micro", micro, failing},
  };
  std::set<std::string> given;
  for (const std::vector<std::string>& args : runs)
    given.insert(Json::parse(RunRunner(args).out).at("outcome").get<std::string>());
  std::set<std::string> known;
  // Equality of the two sets proves that the runs reach every outcome in kOutcomes and no outcome
  // outside it.
  for (Outcome outcome : kOutcomes) known.insert(std::string(OutcomeName(outcome)));
  EXPECT_EQ(given, known);

  const std::string help = RunRunner({"--help"}).out;
  // The paragraph runs from the --json line to the next line starting with an option; if none
  // follows, next is npos and substr takes the rest of the help.
  const std::size_t json = help.find("\n  --json");
  const std::size_t next = help.find("\n  --", json + 1);
  ASSERT_NE(json, std::string::npos);
  const std::string paragraph = help.substr(json, next - json);
  // Each outcome word must appear in double quotes, as a JSON string value would.
  for (const std::string& word : known)
    EXPECT_NE(paragraph.find('"' + word + '"'), std::string::npos) << word << " in" << paragraph;
}

TEST_F(RunnerWithFixtures, JsonStaysValidForAnyProgramName) {
  // The name contains a double quote, a backslash and a tab. Each must be escaped in the JSON
  // string for the output to parse and give the same path back.
  const std::string program = WriteRam("say \"hi\"\\\ttab.ram", {{0, 10000}});
  const RunOutput run = RunRunner({"--json", program});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Json::parse(run.out).at("program").get<std::string>(), program);
}

TEST_F(RunnerWithFixtures, JsonCarriesTheMicroCodeError) {
  const std::string micro = WriteMicroCode("past_end", {{190, 16}}, {{19, "RUN"}});
  const std::string program = WriteRam("prog.ram", {{0, 19000}});
  const RunOutput run = RunRunner({"--json", "--micro", micro, program});
  ASSERT_EQ(run.code, 4) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("outcome").get<std::string>(), "error");
  EXPECT_FALSE(json.at("halted").get<bool>());
  // The error text is the English message of kRanPastEnd, the same one the exit-code table expects
  // on standard error for this case.
  EXPECT_EQ(json.at("error").get<std::string>(), kRanPastEnd.English());
  // The sequencer sends the counter back to 000 when it stops such a step.
  EXPECT_EQ(json.at("registers").at("mpc_op").get<int>(), 0);
}

TEST_F(RunnerWithFixtures, MicroOptionReplacesTheStandardSetWithBothFilesOfItsPair) {
  // BUMP adds two to the accumulator; a standard set would LOAD instead.
  const std::string micro = WriteMicroCode("bump", {{10, 16}, {11, 16}, {12, 7}, {20, 19}, {21, 7}},
                                           {{1, "BUMP"}, {2, "STOP"}});
  // Two BUMPs at 000 and 001, then STOP at 002; exit code 0 below means the STOP routine ends the
  // run as a halt.
  const std::string program = WriteRam("prog.ram", {{0, 1000}, {1, 1000}, {2, 2000}});
  const RunOutput run = RunRunner({"--json", "--trace", "--micro", micro, program});
  ASSERT_EQ(run.code, 0) << run.err;
  const Json json = Json::parse(run.out);
  // Each BUMP adds two, so two of them leave 4; a standard set would instead LOAD cell 000.
  EXPECT_EQ(json.at("registers").at("acc").get<int>(), 4);
  // The reported micro code is the given .mpc path, and the BUMP name in the trace comes from the
  // .nam file beside it, so both files of the pair are used.
  EXPECT_EQ(json.at("micro_code").get<std::string>(), micro);
  EXPECT_EQ(Lines(run.err).front(), "pc 000  01 000 BUMP  acc 00 002");
}

TEST_F(RunnerWithFixtures, SetChangesCellsAfterLoadingAndBeforeRunning) {
  // The program's own HALT is replaced by JMP 000, so the run can only end at the limit.
  const RunOutput looping =
      RunRunner({"--max-steps", "40", "--set", "3=5000", ExamplePath("add.ram")});
  // With HALT replaced the run can only stop at the limit of 40, and exit code 3 shows that --set
  // applied before the run started.
  EXPECT_EQ(looping.code, 3) << looping.err;

  // Cell 000 holds HALT 000, so the run stops at once and the printed cells reflect only the --set
  // changes.
  const std::string program = WriteRam("prog.ram", {{0, 10000}, {5, 7}});
  const RunOutput run = RunRunner({"--set", "5=0", "--set", "6=19999", program});
  ASSERT_EQ(run.code, 0) << run.err;
  // Setting cell 005 to 0 removes it from the listing, since zero cells are not printed.
  EXPECT_EQ(run.out.find("005:"), std::string::npos) << run.out;
  // 19999 is the largest accepted value and prints as "19 999".
  EXPECT_NE(run.out.find("006: 19 999"), std::string::npos) << run.out;
}

// Graders may read the object as a stream of keys; the order is the documented one.
TEST_F(RunnerWithFixtures, JsonKeysComeInTheDocumentedOrder) {
  // ordered_json keeps keys in the order the document wrote them; the plain json type would not
  // keep that order, so it could not check it.
  const auto keys = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
  };
  const auto parsed = [](const RunOutput& run) { return nlohmann::ordered_json::parse(run.out); };
  const nlohmann::ordered_json halted = parsed(RunRunner({"--json", ExamplePath("add.ram")}));
  EXPECT_EQ(keys(halted),
            (std::vector<std::string>{"program", "mode", "micro_code", "outcome", "halted", "steps",
                                      "micro_steps", "instructions", "registers", "ram",
                                      "expectations"}));
  EXPECT_EQ(
      keys(halted.at("registers")),
      (std::vector<std::string>{"pc", "ab", "db", "ins_op", "ins_ad", "acc", "mpc_op", "mpc_mc"}));
  // Each RAM entry lists its address first, then the whole value, then its two parts.
  EXPECT_EQ(keys(halted.at("ram").at(0)),
            (std::vector<std::string>{"address", "value", "hi", "lo"}));

  const std::string micro = WriteMicroCode("past_end", {{190, 16}}, {{19, "RUN"}});
  const std::string program = WriteRam("prog.ram", {{0, 19000}});
  const nlohmann::ordered_json failed = parsed(RunRunner({"--json", "--micro", micro, program}));
  // A failed run inserts "error" between "instructions" and "registers" and keeps every other key
  // in place.
  EXPECT_EQ(keys(failed),
            (std::vector<std::string>{"program", "mode", "micro_code", "outcome", "halted", "steps",
                                      "micro_steps", "instructions", "error", "registers", "ram",
                                      "expectations"}));
}

// --- JSON when there is no run -----------------------------------------------------------

struct JsonErrorCase {
  const char* name;
  std::vector<std::string> args;  // {add} and {dir} stand for fixture paths
  // Looked for in both standard error and the JSON "error" member, after placeholder expansion.
  std::string error_part;
  std::string program;  // expected "program"; empty: not known, so not there
  std::string mode;     // expected "mode"; empty: not there
  std::string micro;    // expected "micro_code"; empty: not there
};

// Prints only the case name so gtest reports a failing parameter by name.
void PrintTo(const JsonErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class RunnerJsonError : public RunnerFilesTest, public ::testing::WithParamInterface<JsonErrorCase> {
 protected:
  // Replaces the first occurrence of each of the two placeholders. It is used on the arguments and
  // on the expected error text, program and micro code alike, so both sides name the same paths.
  std::string Expand(std::string text) const {
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{add}", ExamplePath("add.ram")},
          std::pair<std::string, std::string>{"{dir}", dir_.string()}}) {
      if (const std::size_t at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), value);
    }
    return text;
  }
};

// A grading script reads standard output only: it gets one object there whatever went
// wrong, and the exit code still tells usage (2) from the rest.
TEST_P(RunnerJsonError, UsageAndFileErrorsStillGiveOneObject) {
  const JsonErrorCase& c = GetParam();
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(Expand(arg));
  const RunOutput run = RunRunner(args);
  // Every case here ends with the usage code, missing files included, matching the exit-code table
  // above.
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.err.find(Expand(c.error_part)), std::string::npos) << run.err;

  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("outcome"), "error");
  EXPECT_EQ(json.at("halted"), false);
  const std::string error = json.at("error").get<std::string>();
  EXPECT_NE(error.find(Expand(c.error_part)), std::string::npos) << error;
  // An empty expectation demands the key be absent. Otherwise value() returns "" for a missing
  // key, which then fails the comparison.
  const auto expect_member = [&json](const char* key, const std::string& expected) {
    if (expected.empty()) {
      EXPECT_FALSE(json.contains(key)) << key;
    } else {
      EXPECT_EQ(json.value(key, ""), expected) << key;
    }
  };
  expect_member("program", Expand(c.program));
  expect_member("mode", c.mode);
  expect_member("micro_code", Expand(c.micro));
  // No machine ran, so there are no registers to report.
  EXPECT_FALSE(json.contains("registers"));
}

// The object carries only what the line made known. "program" appears when exactly one file was
// named, even with a bad option; "mode" follows the file's extension (.ram tobrin, .mit minzel,
// .txt none); "micro_code" appears only with --micro. --json takes effect even after an earlier
// unknown option.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerJsonError,
    ::testing::Values(
        JsonErrorCase{"bad_set",
                      {"--json", "--set", "1000=1", "{add}"},
                      "--set 1000=1",
                      "{add}",
                      "tobrin",
                      ""},
        JsonErrorCase{"unknown_option_before_json",
                      {"--fast", "--json", "{add}"},
                      "unknown option --fast",
                      "{add}",
                      "tobrin",
                      ""},
        JsonErrorCase{"value_missing_at_the_end",
                      {"--json", "{add}", "--expect"},
                      "--expect needs a value",
                      "{add}",
                      "tobrin",
                      ""},
        JsonErrorCase{"no_program", {"--json"}, "no program file given", "", "", ""},
        JsonErrorCase{"instructions_of_a_missing_set",
                      {"--instructions", "--json", "--micro", "{dir}/none.mpc"},
                      "none.mpc",
                      "",
                      "",
                      "{dir}/none.mpc"},
        JsonErrorCase{
            "two_programs", {"--json", "{add}", "{add}"}, "one program file only", "", "", ""},
        JsonErrorCase{"program_of_no_kind",
                      {"--json", "{dir}/prog.txt"},
                      "prog.txt",
                      "{dir}/prog.txt",
                      "",
                      ""},
        JsonErrorCase{"missing_program",
                      {"--json", "{dir}/none.mit"},
                      "{dir}/none.mit",
                      "{dir}/none.mit",
                      "minzel",
                      ""},
        JsonErrorCase{"missing_micro_code",
                      {"--json", "--micro", "{dir}/none.mpc", "{add}"},
                      "none.mpc",
                      "{add}",
                      "tobrin",
                      "{dir}/none.mpc"}),
    [](const ::testing::TestParamInfo<JsonErrorCase>& info) {
      // Turns the case name into the test's name, so names must be unique and valid gtest
      // identifiers.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace tobrin::test

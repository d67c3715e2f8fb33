// Grading: every submission runs every case on a machine of its own, and whatever is
// wrong with one submission is its failed entry, never the end of the grading.

#include "exercises/grading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "exercises/exercise_files.h"
#include "exercises/exercise_reader.h"
#include "exercises/grading_texts.h"
#include "exercises_test_support.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/micro_code_files.h"
#include "message_printing.h"
#include "machine/micro_ops.h"
#include "machine/running_texts.h"
#include "machine/sequencer.h"

namespace tobrin::test {
namespace {

using O = CaseOutcome;

// LOAD 020, ADD 021, STO 022, HALT on the standard set.
const std::map<int, int> kAdd = {{0, 1020}, {1, 3021}, {2, 2022}, {3, 10000}};

const char* kAddExercise = R"(title = "Add"
task = "C := A + B"
mode = "tobrin"
kind = "program"
max_steps = 50

[[case]]
name = "small"
set = { 20 = 2, 21 = 3 }
expect = { 22 = 5 }
points = 2

[[case]]
name = "registers"
set = { 20 = 1, 21 = 1 }
expect = { acc = 2, pc = 4 }

[[case]]
name = "larger"
set = { 20 = 10, 21 = 20 }
expect = { 20 = 10, 22 = 30 }
hidden = true
)";

std::vector<O> Outcomes(const SubmissionResult& r) {
  std::vector<O> outcomes;
  for (const CaseResult& c : r.cases) outcomes.push_back(c.outcome);
  return outcomes;
}

struct GradingRow {
  const char* name;
  // Writes the submission into the fixture's folder and returns its path.
  std::function<std::string(ExerciseFilesTest&)> write;
  std::vector<O> outcomes;
  int points;
  const MessageText* error;  // the text of the submission's error; nullptr when it was graded
  const char* detail;        // part of that error's arguments, in English
};

void PrintTo(const GradingRow& row, std::ostream* os) { *os << row.name; }

class GradeProgram : public ExerciseFilesTest, public ::testing::WithParamInterface<GradingRow> {};

TEST_P(GradeProgram, GivesEachCaseItsOutcomeAndTheSubmissionItsPoints) {
  const GradingRow& row = GetParam();
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddExercise, PathOf("add.toml")), SourceDataDir());
  const std::string path = row.write(*this);
  const SubmissionResult r = GradeSubmission(prepared, {"pupil", path});

  EXPECT_EQ(r.submission.name, "pupil");
  EXPECT_EQ(Outcomes(r), row.outcomes);
  EXPECT_EQ(r.points, row.points);
  EXPECT_EQ(r.passed(), row.points == 4 && row.error == nullptr);
  if (row.error == nullptr) {
    EXPECT_EQ(r.error, std::nullopt);
  } else {
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->text, row.error) << EnglishText(*r.error);
    EXPECT_NE(EnglishText(*r.error).find(row.detail), std::string::npos) << EnglishText(*r.error);
  }
  for (std::size_t i = 0; i < r.cases.size(); ++i) EXPECT_EQ(r.cases[i].case_index, i);
}

INSTANTIATE_TEST_SUITE_P(
    , GradeProgram,
    ::testing::Values(
        GradingRow{"passes", [](ExerciseFilesTest& t) { return t.WriteRam("add.ram", kAdd); },
                   {O::kPassed, O::kPassed, O::kPassed}, 4, nullptr, ""},
        // LOAD 020, ADD 020: 2 + 2 in the first case; acc and pc are right for 1 + 1.
        GradingRow{"wrong_cell",
                   [](ExerciseFilesTest& t) {
                     return t.WriteRam("double.ram", {{0, 1020}, {1, 3020}, {2, 2022}, {3, 10000}});
                   },
                   {O::kWrong, O::kPassed, O::kWrong}, 1, nullptr, ""},
        // An operation 00 before HALT: the cells are right, the halt comes one cell late.
        GradingRow{"wrong_pc",
                   [](ExerciseFilesTest& t) {
                     return t.WriteRam("late.ram", {{0, 1020}, {1, 3021}, {2, 2022}, {4, 10000}});
                   },
                   {O::kPassed, O::kWrong, O::kPassed}, 3, nullptr, ""},
        GradingRow{"step_limit",
                   [](ExerciseFilesTest& t) { return t.WriteRam("loop.ram", {{0, 5000}}); },
                   {O::kStepLimit, O::kStepLimit, O::kStepLimit}, 0, nullptr, ""},
        GradingRow{"unreadable",
                   [](ExerciseFilesTest& t) { return t.WriteText("text.ram", "007\r\nseven\r\n"); },
                   {O::kNotRun, O::kNotRun, O::kNotRun}, 0, &kLineError, "line 2: \"seven\" is not"},
        GradingRow{"missing",
                   [](ExerciseFilesTest& t) { return t.PathOf("absent.ram"); },
                   {O::kNotRun, O::kNotRun, O::kNotRun}, 0, &kCannotOpen, "absent.ram"},
        GradingRow{"other_kind",
                   [](ExerciseFilesTest& t) { return t.WriteText("prog.mma", "10020\r\n"); },
                   {O::kNotRun, O::kNotRun, O::kNotRun}, 0, &kExerciseTakesFiles, ".ram"}));

TEST_F(ExerciseFilesTest, ACheckShowsExpectedAndGotForEveryValueOfTheCase) {
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddExercise, PathOf("add.toml")), SourceDataDir());
  const SubmissionResult r = GradeSubmission(
      prepared, {"p", WriteRam("p.ram", {{0, 1020}, {1, 3020}, {2, 2022}, {3, 10000}})});
  ASSERT_EQ(r.cases.size(), 3u);
  // 10 + 10 instead of 10 + 20: cell 020 as expected, cell 022 not.
  const CaseResult& larger = r.cases[2];
  ASSERT_EQ(larger.checks.size(), 2u);
  EXPECT_EQ(larger.checks[0].where, CheckedValue::Where::kCell);
  EXPECT_EQ(larger.checks[0].address, 20);
  EXPECT_TRUE(larger.checks[0].met());
  EXPECT_EQ(larger.checks[1].address, 22);
  EXPECT_EQ(larger.checks[1].expected, 30);
  EXPECT_EQ(larger.checks[1].got, 20);
  EXPECT_EQ(larger.steps, 4);

  const CaseResult& registers = r.cases[1];
  ASSERT_EQ(registers.checks.size(), 2u);
  EXPECT_EQ(registers.checks[0].where, CheckedValue::Where::kAcc);
  EXPECT_EQ(registers.checks[1].where, CheckedValue::Where::kPc);
  EXPECT_EQ(registers.checks[1].got, 4);
}

TEST_F(ExerciseFilesTest, StepLimitOfACaseOverridesTheExercisesAndIsReported) {
  const std::string text = std::string(kAddExercise) + "max_steps = 3\n";  // into "larger"
  const PreparedExercise prepared = PrepareExercise(ParseExercise(text, PathOf("a.toml")), SourceDataDir());
  const SubmissionResult r = GradeSubmission(prepared, {"p", WriteRam("p.ram", kAdd)});
  EXPECT_EQ(Outcomes(r), (std::vector<O>{O::kPassed, O::kPassed, O::kStepLimit}));
  EXPECT_EQ(r.cases[2].steps, 3);
  EXPECT_EQ(r.cases[2].error, MakeMessage<kDidNotHalt>("3"));
  EXPECT_TRUE(r.cases[2].checks.empty());
}

TEST_F(ExerciseFilesTest, APupilsCheckRunsOnlyTheVisibleCasesOfContentInMemory) {
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddExercise, PathOf("add.toml")), SourceDataDir());
  SubmissionContent content;
  for (const auto& [address, value] : kAdd) content.program.SetCell(address, CellValue::FromValue(value));
  const SubmissionResult visible = GradeContent(prepared, content, WhichCases::kVisible);
  ASSERT_EQ(visible.cases.size(), 2u);
  EXPECT_EQ(visible.cases[0].case_index, 0u);
  EXPECT_EQ(visible.cases[1].case_index, 1u);
  EXPECT_EQ(visible.points, 3);
  EXPECT_EQ(GradeContent(prepared, content, WhichCases::kAll).cases.size(), 3u);
}

TEST_F(ExerciseFilesTest, AMinzelExerciseTakesBothMinzelProgramKinds) {
  const PreparedExercise prepared = PrepareExercise(ParseExercise(R"(title = "inc"
task = ""
mode = "minzel"
kind = "program"
[[case]]
set = { 10 = 4 }
expect = { 10 = 5 }
)",
                                                                  PathOf("inc.toml")),
                                                    SourceDataDir());
  // INC 10, HLT: as a Minzel machine program and as Minzel instructions.
  const SubmissionResult mma =
      GradeSubmission(prepared, {"a", WriteText("a.mma", "10010\r\n50000\r\n")});
  const SubmissionResult mit =
      GradeSubmission(prepared, {"b", WriteRam("b.mit", {{0, 1010}, {1, 5000}})});
  EXPECT_TRUE(mma.passed()) << ::testing::PrintToString(mma.error);
  EXPECT_TRUE(mit.passed()) << ::testing::PrintToString(mit.error);
  EXPECT_FALSE(GradeSubmission(prepared, {"c", WriteRam("c.ram", {{0, 1010}})}).passed());
}

// Operation 11 ADDM a: RAM[a] := RAM[a] + acc, run by LOAD 020, ADDM 021, HALT.
const char* kAddmExercise = R"(title = "ADDM"
task = "record ADDM"
mode = "tobrin"
kind = "micro_code"
max_steps = 20
program = "addm.ram"

[[case]]
set = { 20 = 2, 21 = 3 }
expect = { 21 = 5, acc = 5 }
)";

struct MicroRow {
  const char* name;
  bool keep_fetch;
  std::map<int, int> cells;  // changes to the standard set
  O outcome;
  std::optional<Message> error;  // the case's error, or the submission's when not run
};

void PrintTo(const MicroRow& row, std::ostream* os) { *os << row.name; }

class GradeMicroCode : public ExerciseFilesTest, public ::testing::WithParamInterface<MicroRow> {};

const std::map<int, int> kAddm = {{110, 4}, {111, 2}, {112, 13}, {113, 15}, {114, 1}, {115, 7}};

std::map<int, int> With(std::map<int, int> cells, const std::map<int, int>& more) {
  for (const auto& [address, code] : more) cells[address] = code;
  return cells;
}

TEST_P(GradeMicroCode, RunsTheTeachersProgramOnThePupilsMicroCode) {
  const MicroRow& row = GetParam();
  WriteRam("addm.ram", {{0, 1020}, {1, 11021}, {2, 10000}});
  std::string exercise_text = kAddmExercise;
  if (row.keep_fetch) exercise_text.insert(exercise_text.find("max_steps"), "keep_fetch = true\n");
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(exercise_text, PathOf("addm.toml")), SourceDataDir());
  const SubmissionResult r =
      GradeSubmission(prepared, {"pupil", WriteMicroCode("pupil", row.cells)});

  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_EQ(r.cases[0].outcome, row.outcome);
  EXPECT_EQ(row.outcome == O::kNotRun ? r.error : r.cases[0].error, row.error);
}

INSTANTIATE_TEST_SUITE_P(
    , GradeMicroCode,
    ::testing::Values(
        MicroRow{"passes", true, kAddm, O::kPassed, std::nullopt},
        MicroRow{"forgets_to_store", true, {{110, 4}, {111, 2}, {112, 13}, {113, 7}}, O::kWrong, std::nullopt},
        MicroRow{"runs_past_the_end", false, {{110, 4}, {111, 2}, {112, 13}}, O::kMicroCodeError,
                 MakeMessage<kRanPastEnd>()},
        MicroRow{"never_returns", false, {{110, 4}, {111, 5}}, O::kMicroCodeError,
                 MakeMessage<kNeverReturned>()},
        // A fetch routine that still works, with "  ---  " before "ins->mc": graded as
        // any other without keep_fetch, refused with it.
        MicroRow{"changed_fetch_allowed", false, With(kAddm, {{4, 0}, {5, 5}}), O::kPassed, std::nullopt},
        MicroRow{"changed_fetch_refused", true, With(kAddm, {{4, 0}, {5, 5}}), O::kNotRun,
                 MakeMessage<kFetchRoutineChanged>("004", "0", "5")}));

// Counts every micro-operation a run shows, the oracle the cost checks are held against.
struct MicroOpTally : MicroOpObserver {
  std::int64_t count = 0;
  void AfterMicroOp(const MachineState&, int, int, int) override { ++count; }
};

struct CostRow {
  const char* name;
  const char* key;  // at_most_...
  CheckedValue::Where where;
};

void PrintTo(const CostRow& row, std::ostream* os) { *os << row.name; }

class CostLimit : public ExerciseFilesTest, public ::testing::WithParamInterface<CostRow> {};

// A run that halts with the right values passes a limit of exactly what it took and
// fails one below it, with what it took and the limit in the check; the values
// themselves are still checked and met. The cost is found without the grading: the
// micro-operations by watching the run, its instructions as its macro steps, and the
// recorded ADDM as the standard fetch routine up to "ins->mc" and its own six cells.
TEST_P(CostLimit, PassesAtWhatTheRunTookAndFailsOneBelow) {
  const CostRow& row = GetParam();
  WriteRam("addm.ram", {{0, 1020}, {1, 11021}, {2, 10000}});
  const PreparedExercise unlimited =
      PrepareExercise(ParseExercise(kAddmExercise, PathOf("addm.toml")), SourceDataDir());
  const SubmissionContent content{
      {}, LoadMicroCodeFiles(WriteMicroCode("pupil", kAddm), PathOf("pupil.nam"))};
  MachineState machine = CaseStartState(unlimited, content, 0);
  MicroOpTally tally;
  RunHooks hooks;
  hooks.observer = &tally;
  const RunRecord run = RunToHalt(machine, 20, hooks);
  ASSERT_EQ(run.end, RunEnd::kHalted);
  const int fetch = static_cast<int>(
      std::find(unlimited.standard_mpm.begin(), unlimited.standard_mpm.end(), MPC_FIN) -
      unlimited.standard_mpm.begin());
  std::int64_t took = 0;
  switch (row.where) {
    case CheckedValue::Where::kMicroSteps: took = tally.count; break;
    case CheckedValue::Where::kInstructions: took = run.steps; break;
    default: took = fetch + 1 + static_cast<std::int64_t>(kAddm.size()); break;
  }

  for (const std::int64_t limit : {took, took - 1}) {
    SCOPED_TRACE("at most " + std::to_string(limit));
    std::string text = kAddmExercise;
    text.insert(text.find("[[case]]"), std::string(row.key) + " = " + std::to_string(limit) + "\n");
    const PreparedExercise prepared =
        PrepareExercise(ParseExercise(text, PathOf("addm.toml")), SourceDataDir());
    const SubmissionResult r = GradeContent(prepared, content, WhichCases::kAll);
    ASSERT_EQ(r.cases.size(), 1u);
    const CaseResult& c = r.cases[0];
    EXPECT_EQ(c.micro_steps, tally.count);
    EXPECT_EQ(c.instructions, run.steps);
    EXPECT_EQ(c.outcome, limit == took ? O::kPassed : O::kWrong);
    ASSERT_FALSE(c.checks.empty());
    const CheckedValue& cost = c.checks.back();
    EXPECT_EQ(cost.where, row.where);
    EXPECT_EQ(cost.expected, limit);
    EXPECT_EQ(cost.got, took);
    EXPECT_EQ(cost.met(), limit == took);
    for (std::size_t i = 0; i + 1 < c.checks.size(); ++i) EXPECT_TRUE(c.checks[i].met()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , CostLimit,
    ::testing::Values(
        CostRow{"micro_steps", "at_most_micro_steps", CheckedValue::Where::kMicroSteps},
        CostRow{"instructions", "at_most_instructions", CheckedValue::Where::kInstructions},
        CostRow{"micro_steps_per_instruction", "at_most_micro_steps_per_instruction",
                CheckedValue::Where::kMicroStepsPerInstruction}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the instructions whose micro code differs from the standard set count for the
// limit per instruction: a run of standard ones alone took nothing of it, and a LOAD
// made longer than the standard one counts.
TEST_F(ExerciseFilesTest, TheLimitPerInstructionCountsOnlyTheRecordedOnes) {
  WriteRam("addm.ram", {{0, 1020}, {1, 11021}, {2, 10000}});
  WriteRam("plain.ram", {{0, 1020}, {1, 10000}});
  const SubmissionContent content{
      {}, LoadMicroCodeFiles(WriteMicroCode("pupil", kAddm), PathOf("pupil.nam"))};
  // LOAD with six "  ---  " before its "mc:=0": fetch 5, then 10.
  const SubmissionContent longer_load{
      {}, LoadMicroCodeFiles(WriteMicroCode("slow", With(kAddm, {{13, 0}, {14, 0}, {15, 0},
                                                                 {16, 0}, {17, 0}, {18, 0},
                                                                 {19, 7}})),
                             PathOf("slow.nam"))};
  std::string text = kAddmExercise;
  text.insert(text.find("[[case]]"), "at_most_micro_steps_per_instruction = 11\n");
  text += "\n[[case]]\nname = \"no ADDM\"\nprogram = \"plain.ram\"\nset = { 20 = 2 }\n"
          "expect = { acc = 2 }\n";
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(text, PathOf("addm.toml")), SourceDataDir());

  const SubmissionResult passes = GradeContent(prepared, content, WhichCases::kAll);
  ASSERT_EQ(passes.cases.size(), 2u);
  EXPECT_EQ(Outcomes(passes), (std::vector<O>{O::kPassed, O::kPassed}));
  EXPECT_EQ(passes.cases[0].checks.back().got, 11);
  EXPECT_EQ(passes.cases[1].checks.back().where, CheckedValue::Where::kMicroStepsPerInstruction);
  EXPECT_EQ(passes.cases[1].checks.back().got, 0);
  EXPECT_GT(passes.cases[1].micro_steps, 0);

  const SubmissionResult slow = GradeContent(prepared, longer_load, WhichCases::kAll);
  EXPECT_EQ(Outcomes(slow), (std::vector<O>{O::kWrong, O::kWrong}));
  EXPECT_EQ(slow.cases[0].checks.back().got, 15);
  EXPECT_EQ(slow.cases[1].checks.back().got, 15);
}

TEST_F(ExerciseFilesTest, AMicroCodeSubmissionNeedsItsNamesBesideIt) {
  WriteRam("addm.ram", {{0, 1020}, {1, 11021}, {2, 10000}});
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddmExercise, PathOf("addm.toml")), SourceDataDir());
  const std::string mpc = WriteMicroCode("lonely", kAddm);
  std::filesystem::remove(PathOf("lonely.nam"));
  const SubmissionResult r = GradeSubmission(prepared, {"lonely", mpc});
  EXPECT_EQ(Outcomes(r), std::vector<O>{O::kNotRun});
  ASSERT_TRUE(r.error.has_value());
  EXPECT_NE(EnglishText(*r.error).find("lonely.nam"), std::string::npos) << EnglishText(*r.error);
}

TEST_F(ExerciseFilesTest, FilesTheExerciseNamesAreErrorsOfItsLineBeforeAnythingRuns) {
  struct Row {
    std::string text;
    std::string says;
  };
  const std::vector<Row> rows = {
      {"title = \"t\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"program\"\nmicro_code = "
       "\"sets/none.mpc\"\n[[case]]\nexpect = { 1 = 1 }\n",
       ", line 5: Cannot open"},
      {"title = \"t\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"micro_code\"\nprogram = \"ok.ram\"\n"
       "[[case]]\nexpect = { 1 = 1 }\n[[case]]\nprogram = \"bad.ram\"\nexpect = { 1 = 1 }\n",
       ", line 9: " + PathOf("bad.ram") + ", line 1"},
  };
  WriteRam("ok.ram", {});
  WriteText("bad.ram", "x\n");
  for (const Row& row : rows) {
    try {
      PrepareExercise(ParseExercise(row.text, PathOf("ex.toml")), SourceDataDir());
      ADD_FAILURE() << "no error for\n" << row.text;
    } catch (const FileError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(PathOf("ex.toml") + row.says, 0), 0u) << message;
    }
  }
}

TEST_F(ExerciseFilesTest, ParallelGradingGivesTheResultsOfOneThreadInTheOrderGiven) {
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddExercise, PathOf("add.toml")), SourceDataDir());
  std::vector<Submission> submissions;
  for (int i = 0; i < 24; ++i) {
    const std::string name = "s" + std::to_string(i);
    switch (i % 4) {
      case 0:
        submissions.push_back({name, WriteRam(name + ".ram", kAdd)});
        break;
      case 1:
        submissions.push_back({name, WriteRam(name + ".ram", {{0, 5000}})});
        break;
      case 2:
        submissions.push_back({name, WriteRam(name + ".ram", {{0, 1020}, {1, 3020}, {2, 2022}, {3, 10000}})});
        break;
      default:
        submissions.push_back({name, PathOf(name + ".ram")});  // missing
    }
  }
  const std::vector<SubmissionResult> serial = GradeSubmissions(prepared, submissions, 1);
  ASSERT_EQ(serial.size(), submissions.size());
  for (unsigned threads : {2u, 5u, 0u}) {
    const std::vector<SubmissionResult> parallel = GradeSubmissions(prepared, submissions, threads);
    ASSERT_EQ(parallel.size(), submissions.size());
    for (std::size_t i = 0; i < submissions.size(); ++i) {
      EXPECT_EQ(parallel[i].submission, submissions[i]) << threads;
      EXPECT_EQ(Outcomes(parallel[i]), Outcomes(serial[i])) << i;
      EXPECT_EQ(parallel[i].points, serial[i].points) << i;
      EXPECT_EQ(parallel[i].error, serial[i].error) << i;
    }
  }
  EXPECT_EQ(serial[0].points, 4);
  EXPECT_EQ(serial[1].points, 0);
  EXPECT_EQ(serial[2].points, 1);
  EXPECT_TRUE(serial[3].error.has_value());
  EXPECT_TRUE(GradeSubmissions(prepared, {}, 2).empty());
}

// The window checks what its machine holds: graded as the same work handed in as a
// file would be, whatever the registers, marks, recording or mode of the window, and
// for a program exercise whatever micro code the window holds.
struct MachineRow {
  const char* name;
  const char* exercise;    // in data/exercises
  const char* submission;  // in data/exercises, a program or a .mpc beside its .nam
  bool passes;
};

void PrintTo(const MachineRow& row, std::ostream* os) { *os << row.name; }

class GradeMachine : public ::testing::TestWithParam<MachineRow> {};

TEST_P(GradeMachine, IsGradedAsTheSameWorkInAFile) {
  const MachineRow& row = GetParam();
  const std::string folder = SourceDataDir() + "/exercises/";
  const PreparedExercise prepared =
      PrepareExercise(ReadExercise(folder + row.exercise), SourceDataDir());
  const std::string path = folder + row.submission;
  const bool micro_code = prepared.exercise.kind == ExerciseKind::kMicroCode;

  MachineState machine;
  PrepareStartState(machine, !prepared.exercise.minzel_mode);  // the other mode
  if (micro_code) {
    TakeMicroCodeSet(machine, LoadMicroCodeFiles(path, std::filesystem::path(path)
                                                           .replace_extension(".nam")
                                                           .string()));
    for (int a = 0; a < kRamSize; ++a) machine.SetRam(a, CellValue::FromValue(7777));
  } else {
    TakeRam(machine, LoadProgramFile(path));
    machine.mpm.fill(0);  // micro code that would never fetch an instruction
  }
  machine.acc_hi = 3;
  machine.acc_lo = 456;
  machine.pc = 17;
  machine.mpc_op = 4;
  machine.mpc_mc = 2;
  machine.ins_op = 9;
  machine.recording = true;
  machine.instruction_mark = 17;

  const SubmissionResult from_machine =
      GradeContent(prepared, ContentOf(machine), WhichCases::kAll);
  const SubmissionResult from_file = GradeSubmission(prepared, {"file", path});
  EXPECT_EQ(from_machine.passed(), row.passes);
  EXPECT_EQ(from_file.passed(), row.passes);
  EXPECT_EQ(Outcomes(from_machine), Outcomes(from_file));
  EXPECT_EQ(from_machine.points, from_file.points);
  ASSERT_EQ(from_machine.cases.size(), from_file.cases.size());
  for (std::size_t i = 0; i < from_file.cases.size(); ++i) {
    EXPECT_EQ(from_machine.cases[i].steps, from_file.cases[i].steps) << i;
    ASSERT_EQ(from_machine.cases[i].checks.size(), from_file.cases[i].checks.size()) << i;
    for (std::size_t k = 0; k < from_file.cases[i].checks.size(); ++k) {
      EXPECT_EQ(from_machine.cases[i].checks[k].got, from_file.cases[i].checks[k].got) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    , GradeMachine,
    ::testing::Values(MachineRow{"program_solution", "multiply.toml", "multiply/solution.ram", true},
                      MachineRow{"program_wrong", "multiply.toml", "multiply/wrong.ram", false},
                      MachineRow{"minzel_solution", "minzel_double.toml",
                                 "minzel_double/solution.mma", true},
                      MachineRow{"micro_code_solution", "add_to_memory.toml",
                                 "add_to_memory/solution.mpc", true},
                      MachineRow{"micro_code_wrong", "add_to_memory.toml",
                                 "add_to_memory/wrong.mpc", false}));

// Where a case starts, as grading builds it from what the pupil's machine holds: the
// exercise's mode always; the exercise's micro code for a program, the teacher's program
// for micro code. What the window then points out is where its machine differs.
struct StartRow {
  const char* name;
  const char* exercise;     // in data/exercises
  bool machine_minzel;      // the mode of the pupil's machine
  bool standard_micro_code; // the machine holds its mode's standard set, else another
  bool other_mode;          // HowGradingDiffers
  bool other_micro_code;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

class CaseStart : public ::testing::TestWithParam<StartRow> {};

TEST_P(CaseStart, IsTheExercisesMachineWithThePupilsWork) {
  const StartRow& row = GetParam();
  const PreparedExercise prepared =
      PrepareExercise(ReadExercise(SourceDataDir() + "/exercises/" + row.exercise), SourceDataDir());
  const bool micro_code_exercise = prepared.exercise.kind == ExerciseKind::kMicroCode;

  MachineState machine;
  PrepareStartState(machine, row.machine_minzel);
  TakeMicroCodeSet(machine, LoadMicroCodeFiles(
                                SourceDataDir() + (row.machine_minzel ? "/standard_minzel.mpc" : "/standard.mpc"),
                                SourceDataDir() + (row.machine_minzel ? "/standard_minzel.nam" : "/standard.nam")));
  if (!row.standard_micro_code) machine.mpm[150] = 7;
  machine.op_names[3] = "MINE";  // names never change a run
  for (int a = 0; a < kRamSize; ++a) machine.SetRam(a, CellValue::FromValue(a + 1000));
  const SubmissionContent content = ContentOf(machine);

  for (std::size_t i = 0; i < prepared.exercise.cases.size(); ++i) {
    const ExerciseCase& c = prepared.exercise.cases[i];
    const MachineState start = CaseStartState(prepared, content, i);
    EXPECT_EQ(start.minzel_mode, prepared.exercise.minzel_mode) << i;
    EXPECT_EQ(start.mpm, micro_code_exercise ? machine.mpm : prepared.micro_code.mpm) << i;
    RamImage ram = micro_code_exercise ? prepared.programs[i] : content.program;
    for (const CellAt& cell : c.set) ram.SetCell(cell.address, CellValue::FromValue(cell.value));
    EXPECT_TRUE(RamOf(start) == ram) << i;
    EXPECT_EQ(start.pc, 0) << i;
    EXPECT_EQ(start.Acc().Value(), 0) << i;
  }
  const GradedOtherwise differs = HowGradingDiffers(prepared, machine);
  EXPECT_EQ(differs.mode, row.other_mode);
  EXPECT_EQ(differs.micro_code, row.other_micro_code);
}

INSTANTIATE_TEST_SUITE_P(
    , CaseStart,
    ::testing::Values(
        StartRow{"minzel_exercise_from_a_tobrin_machine", "minzel_double.toml", false, true, true, true},
        StartRow{"minzel_exercise_from_its_own_machine", "minzel_double.toml", true, true, false, false},
        StartRow{"minzel_exercise_on_changed_micro_code", "minzel_double.toml", true, false, false, true},
        StartRow{"program_on_changed_micro_code", "multiply.toml", false, false, false, true},
        StartRow{"program_from_a_minzel_machine", "multiply.toml", true, true, true, true},
        StartRow{"micro_code_exercise_on_the_pupils_set", "add_to_memory.toml", false, false, false, false},
        StartRow{"micro_code_exercise_from_a_minzel_machine", "add_to_memory.toml", true, true, true, false}));

// A Minzel program in a machine of Tobrin mode, with Tobrin's micro code: graded on the
// Minzel machine, it passes.
TEST(CaseStartOfAWindow, AMinzelProgramInATobrinMachinePasses) {
  const std::string folder = SourceDataDir() + "/exercises/";
  const PreparedExercise prepared =
      PrepareExercise(ReadExercise(folder + "minzel_double.toml"), SourceDataDir());
  MachineState machine;
  PrepareStartState(machine, false);
  TakeMicroCodeSet(machine, LoadMicroCodeFiles(SourceDataDir() + "/standard.mpc",
                                               SourceDataDir() + "/standard.nam"));
  TakeRam(machine, LoadProgramFile(folder + "minzel_double/solution.mma"));
  const SubmissionResult result = GradeContent(prepared, ContentOf(machine), WhichCases::kVisible);
  EXPECT_TRUE(result.passed()) << ::testing::PrintToString(result.error);
  EXPECT_EQ(result.cases.size(), 4u);
}

// A check someone waits for hears after each case how far it is, and stops soon after it
// is asked to, also in the middle of a run of two thousand million steps.
TEST_F(ExerciseFilesTest, AGradingTellsItsProgressAndStopsWhenAsked) {
  const PreparedExercise prepared =
      PrepareExercise(ParseExercise(kAddExercise, PathOf("add.toml")), SourceDataDir());
  SubmissionContent content;
  for (const auto& [address, value] : kAdd) content.program.SetCell(address, CellValue::FromValue(value));
  std::vector<std::pair<std::size_t, std::size_t>> heard;
  GradingControl control;
  control.progress = [&](std::size_t done, std::size_t total) { heard.emplace_back(done, total); };
  const std::optional<SubmissionResult> whole =
      GradeContent(prepared, content, WhichCases::kAll, control);
  ASSERT_TRUE(whole.has_value());
  EXPECT_TRUE(whole->passed());
  EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));

  // A case that ends at once, then two that would run for a minute each: JMP 000.
  const PreparedExercise endless = PrepareExercise(ParseExercise(R"(title = "loop"
task = ""
mode = "tobrin"
kind = "program"
max_steps = 2000000000
[[case]]
max_steps = 10
expect = { 0 = 1 }
[[case]]
expect = { 0 = 1 }
[[case]]
expect = { 0 = 1 }
)",
                                                                 PathOf("loop.toml")),
                                                   SourceDataDir());
  SubmissionContent loop;
  loop.program.SetCell(0, CellValue::FromValue(5000));
  std::atomic<std::size_t> done{0};
  std::atomic<bool> stop{false};
  GradingControl stoppable;
  stoppable.stop_requested = [&stop] { return stop.load(); };
  stoppable.progress = [&](std::size_t d, std::size_t) { done = d; };
  std::optional<SubmissionResult> stopped = SubmissionResult{};
  std::chrono::steady_clock::time_point ended;
  std::thread grading([&] {
    stopped = GradeContent(endless, loop, WhichCases::kAll, stoppable);
    ended = std::chrono::steady_clock::now();
  });
  for (int i = 0; i < 500 && done.load() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well into the second case
  const auto asked = std::chrono::steady_clock::now();
  stop = true;
  grading.join();
  EXPECT_EQ(done.load(), 1u);
  EXPECT_FALSE(stopped.has_value());
  EXPECT_LT(ended - asked, std::chrono::milliseconds(1000));  // a whole run would take a minute
}

// A run is cut into parts only to look at the stop token: its steps and end are those
// of one whole run, across many parts.
TEST_F(ExerciseFilesTest, ALongRunCountsItsStepsAsOneRun) {
  const PreparedExercise prepared = PrepareExercise(ParseExercise(R"(title = "loop"
task = ""
mode = "tobrin"
kind = "program"
[[case]]
max_steps = 300001
expect = { 0 = 1 }
)",
                                                                  PathOf("loop.toml")),
                                                    SourceDataDir());
  SubmissionContent loop;
  loop.program.SetCell(0, CellValue::FromValue(5000));
  const SubmissionResult r = GradeContent(prepared, loop, WhichCases::kAll);
  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_EQ(r.cases[0].outcome, CaseOutcome::kStepLimit);
  EXPECT_EQ(r.cases[0].steps, 300001);
}

TEST(RunToHalt, TellsAHaltFromTheStepLimitAndARefusal) {
  // The fetch routine; operation 01 is "stopp", "mc:=0"; operation 02 restarts itself
  // with "ins->mc" and never returns; operation 00 does nothing.
  MachineState machine;
  PrepareStartState(machine);
  const int fetch[] = {8, 2, 3, 9, 5};
  for (int a = 0; a < 5; ++a) machine.mpm[a] = fetch[a];
  machine.mpm[10] = 19;
  machine.mpm[11] = 7;
  machine.mpm[20] = 5;

  MachineState halting = machine;
  halting.SetRam(1, {1, 0});
  const RunRecord halted = RunToHalt(halting, 10);
  EXPECT_EQ(halted.end, RunEnd::kHalted);
  EXPECT_EQ(halted.steps, 2);
  EXPECT_EQ(halted.error, std::nullopt);

  MachineState idle = machine;  // nothing but operation 00, for ever
  const RunRecord limit = RunToHalt(idle, 7);
  EXPECT_EQ(limit.end, RunEnd::kStepLimit);
  EXPECT_EQ(limit.steps, 7);

  MachineState restarting = machine;
  restarting.SetRam(0, {2, 0});
  const RunRecord refused = RunToHalt(restarting, 10);
  EXPECT_EQ(refused.end, RunEnd::kRefused);
  EXPECT_EQ(refused.steps, 1);
  EXPECT_EQ(refused.error, MakeMessage<kNeverReturned>());
}

}  // namespace
}  // namespace tobrin::test

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/submissions.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "machine/message.h"
#include "machine/sequencer.h"

namespace tobrin {

// An exercise with the files it names already read: what every submission is graded
// against. Read once, then shared by all grading threads, which only read it.
struct PreparedExercise {
  Exercise exercise;
  MicroCodeSet micro_code;             // program exercises: the set programs run on
  std::vector<RamImage> programs;      // micro code exercises: each case's program
  std::array<std::int32_t, kStepsPerOp> standard_fetch{};  // block 0 of the mode's standard set
  // Micro code exercises: the mode's standard set, against which the instructions the
  // pupils recorded are told apart.
  std::array<std::int32_t, kMpmSize> standard_mpm{};
};

// Reads the micro code and the programs the exercise names, and the standard set of its
// mode (found as FindDataFile finds it). Throws FileError; an error in a file the
// exercise names gives the exercise file and the line that named it.
PreparedExercise PrepareExercise(Exercise exercise, const std::string& executable_dir);

// What a pupil hands in, whole. Program exercises use `program`, micro code exercises
// `micro_code`; the window fills it from its machine, grading a class from files.
struct SubmissionContent {
  RamImage program;
  MicroCodeSet micro_code;
};

// A machine as a submission: all of its RAM and its micro code set with the names.
// Registers, marks, recording and the mode are left out: every case starts afresh on
// the exercise's mode, as it does for a file.
SubmissionContent ContentOf(const MachineState& machine);

// The machine a case starts on, exactly as grading runs it: in the exercise's mode; for a
// program exercise the submission's RAM on the exercise's micro code set, for a micro
// code exercise the submission's micro code set running the case's program; then the
// case's cells written. Grading a class and the window's check both start every case
// here, so that what passes in the window passes when the teacher grades.
MachineState CaseStartState(const PreparedExercise& prepared, const SubmissionContent& content,
                            std::size_t case_index);

// Where a machine the pupil works on is not what its content is graded on: its mode,
// and for a program exercise its micro code (the names in it play no part in a run).
struct GradedOtherwise {
  bool mode = false;
  bool micro_code = false;
};
GradedOtherwise HowGradingDiffers(const PreparedExercise& prepared, const MachineState& machine);

enum class CaseOutcome { kPassed, kWrong, kStepLimit, kMicroCodeError, kNotRun };
// Every way a case ends, with the word the reports give for it ("passed", "step-limit",
// ...) and its short mark in the terminal's table.
struct CaseOutcomeWords {
  CaseOutcome outcome;
  std::string_view name;
  std::string_view mark;
};
inline constexpr std::array<CaseOutcomeWords, 5> kCaseOutcomes = {{
    {CaseOutcome::kPassed, "passed", "ok"},
    {CaseOutcome::kWrong, "wrong", "wrong"},
    {CaseOutcome::kStepLimit, "step-limit", "steps"},
    {CaseOutcome::kMicroCodeError, "micro-code-error", "error"},
    {CaseOutcome::kNotRun, "not-run", "-"},
}};
const CaseOutcomeWords& WordsFor(CaseOutcome outcome);
inline std::string_view CaseOutcomeName(CaseOutcome outcome) { return WordsFor(outcome).name; }

// One value a case checks, as expected and as found after the halt. A value of the
// machine (a cell, acc, pc) must be as expected; a cost (the micro-operations and
// instructions the run took, the most micro-operations one of the pupils' instructions
// took) must be at most the limit, which `expected` holds.
struct CheckedValue {
  enum class Where { kCell, kAcc, kPc, kMicroSteps, kInstructions, kMicroStepsPerInstruction };
  Where where = Where::kCell;
  int address = 0;  // cells only
  std::int64_t expected = 0;
  std::int64_t got = 0;
  bool IsCost() const { return where >= Where::kMicroSteps; }
  bool met() const { return IsCost() ? got <= expected : expected == got; }
};
// The word a report gives the place: "cell", "acc", "pc", "micro_steps", "instructions"
// or "micro_steps_per_instruction".
std::string_view WhereName(CheckedValue::Where where);

struct CaseResult {
  std::size_t case_index = 0;  // into exercise.cases
  CaseOutcome outcome = CaseOutcome::kNotRun;
  int steps = 0;
  // What the run took, however it ended (0 when it did not run).
  std::int64_t micro_steps = 0;
  std::int64_t instructions = 0;
  std::optional<Message> error;       // the machine's message, or why it did not run
  std::vector<CheckedValue> checks;  // after a halt: every value the case checks
  int points = 0;                    // the case's points when passed, else 0
};

struct SubmissionResult {
  Submission submission;
  // Why no case ran: unreadable, not the wanted kind, fetch changed.
  std::optional<Message> error;
  std::vector<CaseResult> cases;
  int points = 0;
  bool passed() const;  // every case passed
};

enum class WhichCases { kAll, kVisible };

// Grades content already in memory: every case, or only those not hidden (what a pupil
// may see). Never throws for anything the content holds.
SubmissionResult GradeContent(const PreparedExercise& prepared, const SubmissionContent& content,
                              WhichCases which);

// For a grading that someone waits for: once `stop_requested` says yes the grading ends
// within 65536 macro steps (a few milliseconds), and `progress` hears after each case how
// many of how many have run. Both are called on the grading's thread. A plain function
// rather than a std::stop_token, so that the core builds where the standard library has
// no stop tokens.
struct GradingControl {
  std::function<bool()> stop_requested;
  std::function<void(std::size_t done, std::size_t total)> progress;
};

// GradeContent that can be stopped: nothing when it was stopped before every case ran.
std::optional<SubmissionResult> GradeContent(const PreparedExercise& prepared,
                                             const SubmissionContent& content, WhichCases which,
                                             const GradingControl& control);

// Reads one submission and grades it against every case. Whatever goes wrong with the
// submission becomes its error, never an exception.
SubmissionResult GradeSubmission(const PreparedExercise& prepared, const Submission& submission);

// Grades all submissions on `threads` threads (0: one for each core); the results are
// in the order of the submissions, whatever the threads' timing.
std::vector<SubmissionResult> GradeSubmissions(const PreparedExercise& prepared,
                                               const std::vector<Submission>& submissions,
                                               unsigned threads = 0);

}  // namespace tobrin

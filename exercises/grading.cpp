/*
 * Grades pupils' submissions by running each case of an exercise on the machine and comparing the
 * end state with what the case expects. PrepareExercise must come first: it loads the teacher's
 * parts once (the micro code for a program exercise, each case's program and the standard micro
 * code for a micro code exercise) into a PreparedExercise that everything after only reads.
 * GradeSubmission checks and loads one file, GradeContent builds each chosen case's start state
 * with CaseStartState, runs it to a halt or its step limit and turns cells, acc, pc and limits
 * into checks. A failure inside one submission becomes a NotGraded result with every case marked
 * not run, so each submission gets a result. GradeSubmissions spreads submissions over threads
 * that share an atomic counter and each write only their own result slot.
 */
#include "exercises/grading.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "exercises/exercise_files.h"
#include "exercises/grading_texts.h"
#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

// The window without a window: the halt message means the program ended, any other
// notice is the machine refusing to go on.
MicroCodeSet StandardSet(bool minzel_mode, const std::string& executable_dir) {
  // The mode picks the pair of names; both files are looked up through FindDataFile with
  // executable_dir.
  const StandardSetNames names = StandardSetFor(minzel_mode);
  return LoadMicroCodeFiles(FindDataFile(names.mpc, executable_dir),
                            FindDataFile(names.nam, executable_dir));
}

// Pads to three digits, so 7 becomes "007" and 42 becomes "042"; the eight bytes hold the text and
// its terminator.
std::string Address(int address) {
  char text[8];
  std::snprintf(text, sizeof text, "%3.3d", address);
  return text;
}

// The first cell of block 0 that differs from the standard set, in words; nothing when
// the fetch routine is the standard one.
std::optional<Message> FetchDifference(const MicroCodeSet& set,
                                       const std::array<std::int32_t, kStepsPerOp>& standard) {
  // Only block 0, the first kStepsPerOp words, is compared; the message gives the first differing
  // address and both values, so a change at word 3 reads as "003".
  for (int a = 0; a < kStepsPerOp; ++a) {
    if (set.mpm[a] == standard[a]) continue;
    return MakeMessage<kFetchRoutineChanged>(Address(a), std::to_string(set.mpm[a]),
                                                        std::to_string(standard[a]));
  }
  return std::nullopt;
}

// Checks come in a fixed order: the expected cells as listed in the case, then acc, pc and the two
// limits; each holds the expected value and what the machine ended with, with address 0 where no
// cell is meant.
std::vector<CheckedValue> Checks(const ExerciseCase& c, const MachineState& state) {
  std::vector<CheckedValue> checks;
  for (const CellAt& cell : c.expect) {
    checks.push_back({CheckedValue::Where::kCell, cell.address, cell.value,
                      state.Ram(cell.address).Value()});
  }
  if (c.expect_acc) {
    checks.push_back({CheckedValue::Where::kAcc, 0, *c.expect_acc, state.Acc().Value()});
  }
  if (c.expect_pc) checks.push_back({CheckedValue::Where::kPc, 0, *c.expect_pc, state.pc});
  if (c.at_most.micro_steps) {
    checks.push_back({CheckedValue::Where::kMicroSteps, 0, *c.at_most.micro_steps, state.micro_steps});
  }
  if (c.at_most.instructions) {
    checks.push_back(
        {CheckedValue::Where::kInstructions, 0, *c.at_most.instructions, state.instructions});
  }
  return checks;
}

// The operations whose micro code differs from the standard set's: the instructions the
// pupils recorded. Block 0 is the fetch routine, which every instruction runs.
std::array<bool, kOpCount> RecordedOperations(const MachineState& state,
                                              const std::array<std::int32_t, kMpmSize>& standard) {
  std::array<bool, kOpCount> recorded{};
  // Operation op's block starts at word op * kStepsPerOp; it counts as recorded when any of its
  // words differs from the standard set.
  for (int op = 1; op < kOpCount; ++op) {
    const int first = op * kStepsPerOp;
    recorded[static_cast<std::size_t>(op)] =
        !std::equal(state.mpm.begin() + first, state.mpm.begin() + first + kStepsPerOp,
                    standard.begin() + first);
  }
  return recorded;
}

// Steps run between two questions whether to stop: a few milliseconds of running.
constexpr int kStepsBetweenStopChecks = 1 << 16;

// RunToHalt in parts, so that a run of up to two thousand million steps can be stopped;
// the steps and the end are those of one whole run. Nothing when stopped.
std::optional<RunRecord> RunStoppably(
    MachineState& state, int max_steps, const std::function<bool()>& stop_requested,
    const std::function<void(const MachineState&, int)>& after_step) {
  // Each part runs at most 65536 steps or what is left of max_steps; a part ending other than at
  // its own limit ends the whole run.
  int steps = 0;
  for (;;) {
    RunRecord part =
        RunToHalt(state, std::min(kStepsBetweenStopChecks, max_steps - steps), after_step);
    steps += part.steps;
    // With max_steps 100000 the first part runs 65536 steps and the second at most 34464; if that
    // one also hits its limit the total is 100000 and kStepLimit stands for the whole run.
    if (part.end != RunEnd::kStepLimit || steps >= max_steps) {
      part.steps = steps;
      return part;
    }
    // Stopping is asked only between parts, so a stop takes effect after at most one part.
    if (stop_requested && stop_requested()) return std::nullopt;
  }
}

std::optional<CaseResult> RunCase(const PreparedExercise& prepared, const SubmissionContent& content,
                                  std::size_t index, const std::function<bool()>& stop_requested) {
  const ExerciseCase& c = prepared.exercise.cases[index];
  // The watch is built from this start state, so recorded operations come from the submission's
  // micro code as loaded.
  MachineState state = CaseStartState(prepared, content, index);
  // The most micro-operations one of the pupils' instructions took, watched only when
  // the case limits it: watching costs a call per instruction.
  std::function<void(const MachineState&, int)> watch;
  std::int64_t most_per_instruction = 0;
  if (c.at_most.micro_steps_per_instruction) {
    // before keeps the micro-step count at the previous call, so calls at 10 and then 25 give took
    // 10 and 15; only instructions whose operation the pupils recorded raise the maximum.
    // most_per_instruction is taken by reference and outlives the lambda, which is used only
    // within this call.
    watch = [recorded = RecordedOperations(state, prepared.standard_mpm), before = std::int64_t{0},
             &most_per_instruction](const MachineState& after, int) mutable {
      const std::int64_t took = after.micro_steps - before;
      before = after.micro_steps;
      if (recorded[static_cast<std::size_t>(after.ins_op)]) {
        most_per_instruction = std::max(most_per_instruction, took);
      }
    };
  }
  // watch stays empty when the case sets no per-instruction limit.
  const std::optional<RunRecord> ran = RunStoppably(state, c.max_steps, stop_requested, watch);
  if (!ran) return std::nullopt;
  const RunRecord& run = *ran;
  CaseResult result;
  result.case_index = index;
  result.steps = run.steps;
  result.micro_steps = state.micro_steps;
  result.instructions = state.instructions;
  // A refused or unhalted run returns with its error and no checks, since the end state says
  // nothing about the answer.
  switch (run.end) {
    case RunEnd::kRefused:
      result.outcome = CaseOutcome::kMicroCodeError;
      result.error = run.error;
      return result;
    case RunEnd::kStepLimit:
      result.outcome = CaseOutcome::kStepLimit;
      result.error = MakeMessage<kDidNotHalt>(std::to_string(c.max_steps));
      return result;
    case RunEnd::kHalted:
      break;
  }
  result.checks = Checks(c, state);
  // The per-instruction check comes after the others and only for halted runs.
  if (c.at_most.micro_steps_per_instruction) {
    result.checks.push_back({CheckedValue::Where::kMicroStepsPerInstruction, 0,
                             *c.at_most.micro_steps_per_instruction, most_per_instruction});
  }
  // std::all_of over no checks is true, so a case with nothing to compare would pass.
  const bool all_met = std::all_of(result.checks.begin(), result.checks.end(),
                                   [](const CheckedValue& v) { return v.met(); });
  result.outcome = all_met ? CaseOutcome::kPassed : CaseOutcome::kWrong;
  // Points are all or nothing: any unmet check gives 0.
  result.points = all_met ? c.points : 0;
  return result;
}

std::vector<std::size_t> CasesToRun(const Exercise& exercise, WhichCases which) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < exercise.cases.size(); ++i) {
    // Cases keep their file order; kAll takes all of them, otherwise hidden ones are left out.
    if (which == WhichCases::kAll || !exercise.cases[i].hidden) indices.push_back(i);
  }
  return indices;
}

// All cases are listed, hidden ones too, each with the kNotRun message; callers that want fewer
// remove them afterwards.
SubmissionResult NotGraded(const PreparedExercise& prepared, const Submission& submission,
                           Message error) {
  SubmissionResult result;
  result.submission = submission;
  result.error = std::move(error);
  for (const std::size_t i : CasesToRun(prepared.exercise, WhichCases::kAll)) {
    CaseResult c;
    c.case_index = i;
    c.error = MakeMessage<kNotRun>();
    result.cases.push_back(c);
  }
  return result;
}

SubmissionContent LoadSubmission(const Exercise& exercise, const std::string& path) {
  SubmissionContent content;
  if (exercise.kind == ExerciseKind::kMicroCode) {
    // The names file is the submission's path with .nam in place of its extension: "ab.mpc" gives
    // "ab.nam".
    const std::string nam = std::filesystem::path(path).replace_extension(".nam").string();
    content.micro_code = LoadMicroCodeFiles(path, nam);
  } else {
    content.program = LoadProgramFile(path);
  }
  return content;
}

}  // namespace

bool SubmissionResult::passed() const {
  // An error or any case not passed makes it fail; no error and no cases counts as passed.
  return !error && std::all_of(cases.begin(), cases.end(), [](const CaseResult& c) {
           return c.outcome == CaseOutcome::kPassed;
         });
}

SubmissionContent ContentOf(const MachineState& machine) {
  return {RamOf(machine), MicroCodeSetOf(machine)};
}

// The table lists the outcomes in their order, so that an outcome is its own index.
static_assert([] {
  for (std::size_t i = 0; i < kCaseOutcomes.size(); ++i) {
    if (static_cast<std::size_t>(kCaseOutcomes[i].outcome) != i) return false;
  }
  // The last test also ensures kNotRun is the final outcome, so the table has no entry beyond the
  // outcomes.
  return static_cast<std::size_t>(CaseOutcome::kNotRun) + 1 == kCaseOutcomes.size();
}());

const CaseOutcomeWords& WordsFor(CaseOutcome outcome) {
  // The index is safe for each outcome because of the static_assert above.
  return kCaseOutcomes[static_cast<std::size_t>(outcome)];
}

PreparedExercise PrepareExercise(Exercise exercise, const std::string& executable_dir) {
  PreparedExercise prepared;
  // In a program exercise the micro code is the teacher's: the standard set when none is named,
  // else the named pair, with a load error turned into a LineError at the micro_code line.
  if (exercise.kind == ExerciseKind::kProgram) {
    if (exercise.micro_code.empty()) {
      prepared.micro_code = StandardSet(exercise.minzel_mode, executable_dir);
    } else {
      const MicroCodePair pair = MicroCodePairPaths(exercise.micro_code);
      try {
        prepared.micro_code = LoadMicroCodeFiles(pair.mpc_path, pair.nam_path);
      } catch (const FileError& e) {
        throw LineError(exercise.path, exercise.micro_code_line, e.message());
      }
    }
  } else {
    // Cases often share one program: each file is read once.
    std::map<std::string, RamImage> read;
    // Programs are pushed in case order, so programs[i] belongs to cases[i]; the map is keyed by
    // the path text, so two spellings of one file are read twice.
    for (const ExerciseCase& c : exercise.cases) {
      auto found = read.find(c.program);
      if (found == read.end()) {
        try {
          found = read.emplace(c.program, LoadProgramFile(c.program)).first;
        } catch (const FileError& e) {
          throw LineError(exercise.path, c.program_line, e.message());
        }
      }
      prepared.programs.push_back(found->second);
    }
    // The standard set serves both the keep_fetch comparison (its block 0) and finding which
    // operations the pupils recorded (all of mpm).
    const MicroCodeSet standard = StandardSet(exercise.minzel_mode, executable_dir);
    std::copy_n(standard.mpm.begin(), kStepsPerOp, prepared.standard_fetch.begin());
    prepared.standard_mpm = standard.mpm;
  }
  // Moved in last, because the steps above still read the exercise's fields.
  prepared.exercise = std::move(exercise);
  return prepared;
}

MachineState CaseStartState(const PreparedExercise& prepared, const SubmissionContent& content,
                            std::size_t case_index) {
  const Exercise& exercise = prepared.exercise;
  const bool pupils_micro_code = exercise.kind == ExerciseKind::kMicroCode;
  MachineState state;
  // Order matters: the machine is reset for the mode, then takes micro code and RAM, and the
  // case's set cells overwrite that RAM, so cases can give one shared program different inputs.
  PrepareStartState(state, exercise.minzel_mode);
  TakeMicroCodeSet(state, pupils_micro_code ? content.micro_code : prepared.micro_code);
  TakeRam(state, pupils_micro_code ? prepared.programs[case_index] : content.program);
  for (const CellAt& cell : exercise.cases[case_index].set) {
    state.SetRam(cell.address, CellValue::FromValue(cell.value));
  }
  return state;
}

GradedOtherwise HowGradingDiffers(const PreparedExercise& prepared, const MachineState& machine) {
  GradedOtherwise differs;
  // Only the micro words are compared, not their names, and only for program exercises, where the
  // micro code is the teacher's.
  differs.mode = machine.minzel_mode != prepared.exercise.minzel_mode;
  differs.micro_code = prepared.exercise.kind == ExerciseKind::kProgram &&
                       MicroCodeSetOf(machine).mpm != prepared.micro_code.mpm;
  return differs;
}

SubmissionResult GradeContent(const PreparedExercise& prepared, const SubmissionContent& content,
                              WhichCases which) {
  // Without a stop function the grading always runs to its end.
  return *GradeContent(prepared, content, which, GradingControl{});
}

std::optional<SubmissionResult> GradeContent(const PreparedExercise& prepared,
                                             const SubmissionContent& content, WhichCases which,
                                             const GradingControl& control) {
  SubmissionResult result;
  const Exercise& exercise = prepared.exercise;
  // A changed fetch routine under keep_fetch stops grading before any case runs; the message is
  // for the whole submission, and for visible grading hidden cases are dropped from the list to
  // match.
  if (exercise.kind == ExerciseKind::kMicroCode && exercise.keep_fetch) {
    if (std::optional<Message> difference =
            FetchDifference(content.micro_code, prepared.standard_fetch)) {
      result = NotGraded(prepared, {}, std::move(*difference));
      if (which == WhichCases::kVisible) {
        std::erase_if(result.cases, [&](const CaseResult& c) {
          return exercise.cases[c.case_index].hidden;
        });
      }
      return result;
    }
  }
  const std::vector<std::size_t> to_run = CasesToRun(exercise, which);
  // Stopping is checked again after each case, so a stop ends grading with nothing rather than a
  // partial result.
  for (const std::size_t i : to_run) {
    std::optional<CaseResult> ran = RunCase(prepared, content, i, control.stop_requested);
    if (!ran || (control.stop_requested && control.stop_requested())) return std::nullopt;
    result.points += ran->points;
    result.cases.push_back(std::move(*ran));
    // progress gets the cases done so far and the number to run.
    if (control.progress) control.progress(result.cases.size(), to_run.size());
  }
  return result;
}

SubmissionResult GradeSubmission(const PreparedExercise& prepared, const Submission& submission) {
  // A problem found when collecting the submission comes first; then the extension must match
  // exactly, so ".RAM" does not count as ".ram".
  if (submission.problem) return NotGraded(prepared, submission, *submission.problem);
  const std::vector<std::string> extensions = prepared.exercise.SubmissionExtensions();
  const std::string extension = std::filesystem::path(submission.path).extension().string();
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
    return NotGraded(prepared, submission,
                     MakeMessage<kExerciseTakesFiles>(OrList(extensions)));
  }
  try {
    SubmissionResult result =
        GradeContent(prepared, LoadSubmission(prepared.exercise, submission.path), WhichCases::kAll);
    // GradeContent leaves the submission empty; it is filled in here.
    result.submission = submission;
    return result;
  } catch (const FileError& e) {
    return NotGraded(prepared, submission, e.message());
  } catch (const std::exception& e) {
    // Anything else that goes wrong with one submission must not end the grading of
    // the others either.
    return NotGraded(prepared, submission, OutsideText(e.what()));
  }
}

#if defined(__cpp_lib_jthread)
using HelperThread = std::jthread;
#else
// A standard library without jthread (the web build's): a thread joined at the end of
// its scope all the same.
class HelperThread {
 public:
  // Forwards the work to a std::thread; moving is allowed so the vector can grow, moving onto an
  // existing one is not, and the destructor joins.
  template <typename Work>
  explicit HelperThread(Work&& work) : thread_(std::forward<Work>(work)) {}
  HelperThread(HelperThread&&) noexcept = default;
  HelperThread& operator=(HelperThread&&) = delete;
  ~HelperThread() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
#endif

std::vector<SubmissionResult> GradeSubmissions(const PreparedExercise& prepared,
                                               const std::vector<Submission>& submissions,
                                               unsigned threads) {
  // Sized before any thread starts, so writes to distinct slots never meet a reallocation.
  std::vector<SubmissionResult> results(submissions.size());
  // 0 asks for one thread per hardware thread, at least 1 because hardware_concurrency may report
  // 0.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // No more threads than submissions: 3 submissions and 8 asked gives 3, two helpers plus the
  // calling thread; none gives 0.
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, submissions.size()));
  // Each thread takes the next submission not yet taken and writes only its own slot.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // fetch_add returns the value before adding, so each index is handed to exactly one thread.
    for (std::size_t i; (i = next.fetch_add(1)) < submissions.size();) {
      results[i] = GradeSubmission(prepared, submissions[i]);
    }
  };
  {
    // The helpers are destroyed at the end of this block, which joins them, so all slots are
    // written before results is returned.
    std::vector<HelperThread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
      try {
        helpers.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // fewer threads than asked for: those there take all the work
      }
    }
    // The calling thread is one of the threads counted, so it works too rather than waiting.
    work();
  }
  return results;
}

std::string_view WhereName(CheckedValue::Where where) {
  switch (where) {
    case CheckedValue::Where::kCell:
      return "cell";
    case CheckedValue::Where::kAcc:
      return "acc";
    case CheckedValue::Where::kPc:
      return "pc";
    case CheckedValue::Where::kMicroSteps:
      return "micro_steps";
    case CheckedValue::Where::kInstructions:
      return "instructions";
    case CheckedValue::Where::kMicroStepsPerInstruction:
      return "micro_steps_per_instruction";
  }
  // Reached only for a value outside the listed enumerators, which then reads as a cell.
  return "cell";
}

}  // namespace tobrin

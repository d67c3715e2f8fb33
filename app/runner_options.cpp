/*
 * Reads the command line of tobrin-run into a RunnerCommandLine: a first word "grade" sends the
 * rest to the grading parser, and any other line is a run or an instruction listing. Both parsers
 * first sort the words with SortWords against a table of OptionName rows, whose index is the
 * matching RunRow or GradeRow value. They then judge the words: RefuseMisusedWords handles the
 * mistakes both commands share, then each command applies its own rules, and every mistake is
 * thrown as a UsageError. Numbers are checked against the WholeNumbers ranges, which the messages
 * and RunnerHelpText print from the same constants.
 */
#include "app/runner_options.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "app/runner_run.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "machine/machine_state.h"
#include "machine/number_text.h"
#include "translations/translator.h"

namespace tobrin {
namespace {

// A range of whole numbers an option takes, from the constants the rest of the code
// keeps; its messages and the help show them from here.
struct WholeNumbers {
  int min;
  int max;
};
// The ranges include both ends, so the highest address is kRamSize - 1.
constexpr WholeNumbers kAddresses{0, kRamSize - 1};
constexpr WholeNumbers kCellValues{0, kMaxValue};
// Step counts start at 1, so a run of no steps is refused.
constexpr WholeNumbers kStepCounts{1, kMaxStepsLimit};
constexpr WholeNumbers kJobCounts{1, static_cast<int>(kMaxJobs)};

// Only plain decimal digits: "+5", " 5" or "5x" on a command line are more likely
// typing mistakes than numbers meant.
std::optional<int> WholeNumberIn(std::string_view text, WholeNumbers range) {
  // Comparing as 64-bit unsigned keeps a long run of digits from overflowing int before the range
  // check; e.g. "0" for --max-steps is refused because kStepCounts starts at 1. Nothing comes back
  // either when DigitsValue gives nothing.
  const std::optional<std::uint64_t> value = DigitsValue(text);
  if (!value || *value < static_cast<std::uint64_t>(range.min) ||
      *value > static_cast<std::uint64_t>(range.max)) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::string Number(int value) {
  return std::to_string(value);
}

// An option of a command: the name it is written with, a second name it answers to,
// and whether it takes a value (the next word whatever it looks like, or what follows
// "=").
struct OptionName {
  std::string_view name;
  std::string_view alias;
  // A value option takes the next word as its value even when that word begins with "-".
  bool takes_value;
};

// One option as the line used it. A flag written --flag=VALUE has a value too, which it
// refuses.
struct UsedOption {
  // row is the position of the option in the command's table, the number that Uses and the row
  // enums compare against.
  std::size_t row;
  std::optional<std::string> value;
};

// The words of one command sorted before anything is judged, so that whatever the
// mistake, what the line says elsewhere is known (the JSON of an error names the
// program wherever it stands).
struct SortedWords {
  std::vector<UsedOption> used;       // in the order written
  std::vector<std::string> operands;  // with every word after "--"
  std::vector<std::string> unknown;   // options no row names, in the order written
  std::string without_value;          // a value option that ended the line
};

// Walks the words once and never throws, so a parser can read what it needs before any mistake is
// reported.
SortedWords SortWords(std::span<const std::string> args, std::span<const OptionName> rows) {
  SortedWords words;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // "-" alone is a name as good as any (and standard output to some).
    if (options_ended || word.size() < 2 || word.front() != '-') {
      words.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      options_ended = true;
      continue;
    }
    // The name stops at the first "=", so "--set=20=42" is --set with the value "20=42"; a word
    // with no "=" keeps its whole text as the name.
    const std::size_t equals = word.find('=');
    const std::string_view name = std::string_view(word).substr(0, equals);
    const auto row = std::find_if(rows.begin(), rows.end(), [name](const OptionName& option) {
      return option.name == name || (!option.alias.empty() && option.alias == name);
    });
    // An unknown word is kept whole, value and all, for the message.
    if (row == rows.end()) {
      words.unknown.push_back(word);
      continue;
    }
    UsedOption use{static_cast<std::size_t>(row - rows.begin()), std::nullopt};
    // A flag written with "=" still records a value, so RefuseMisusedWords can refuse
    // "--json=yes".
    if (equals != std::string::npos) {
      use.value = word.substr(equals + 1);
    } else if (row->takes_value) {
      // A value option that is the last word stops the walk; as it was last, no later word is
      // skipped.
      if (i + 1 == args.size()) {
        words.without_value = std::string(row->name);
        break;
      }
      // The next word is the value whatever it looks like: "--micro --json" names "--json" as the
      // micro code file.
      use.value = args[++i];
    }
    words.used.push_back(std::move(use));
  }
  return words;
}

// True when the option appears at all, by name or alias, with or without a value.
bool Uses(const SortedWords& words, std::size_t row) {
  return std::any_of(words.used.begin(), words.used.end(),
                     [row](const UsedOption& use) { return use.row == row; });
}

// The checks every command makes first, in this order: a value missing at the end, an
// option it does not know, a flag given a value.
void RefuseMisusedWords(const SortedWords& words, std::span<const OptionName> rows,
                        std::initializer_list<std::size_t> flags) {
  if (!words.without_value.empty()) {
    throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {words.without_value}));
  }
  // Only the first unknown option is reported.
  if (!words.unknown.empty()) {
    throw UsageError(Fill(Tr("Runner", "unknown option %1"), {words.unknown.front()}));
  }
  // The flags are checked in the order of the list given, so with two misused flags the one named
  // is the first in the list, not the first on the line.
  for (const std::size_t flag : flags) {
    for (const UsedOption& use : words.used) {
      if (use.row == flag && use.value) {
        throw UsageError(Fill(Tr("Runner", "%1 takes no value"), {rows[flag].name}));
      }
    }
  }
}

std::string SharedOutputMistake(std::string_view first, std::string_view second) {
  return Fill(Tr("Runner", "%1 and %2 cannot both write to standard output"), {first, second});
}

// --- run: the command when no other is named ---------------------------------------

enum RunRow : std::size_t {
  // The order must match kRunRows, since each value indexes that table.
  kRunHelp,
  kMicro,
  kSet,
  kExpect,
  kMaxSteps,
  kBreak,
  kTraceCsv,
  kTrace,
  kJson,
  kInstructions,
  kMinzel
};
constexpr OptionName kRunRows[] = {
    {"--help", "-h", false},   {"--micro", "", true},     {"--set", "", true},
    {"--expect", "", true},    {"--max-steps", "", true}, {"--break", "", true},
    {"--trace-csv", "", true}, {"--trace", "", false},    {"--json", "", false},
    {"--instructions", "", false}, {"--minzel", "", false},
};

// One value option of a run, read; --set and --expect add up, the others' last counts.
void ReadRunOption(RunRow row, const std::string& value, RunnerOptions& options) {
  const std::string_view name = kRunRows[row].name;
  // An empty value, as in "--micro=" or an empty next word, is refused here for every value
  // option.
  if (value.empty()) throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {name}));
  switch (row) {
    case kMicro:
      // MicroCodePairPaths gives an empty base for a path it does not take as NAME.mpc.
      if (MicroCodePairPaths(value).base.empty()) {
        throw UsageError(Fill(
            Tr("Runner",
               "--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it"),
            {value}));
      }
      options.micro = value;
      return;
    // --set, --expect and --break add up across repeats, while --micro, --max-steps and
    // --trace-csv keep the last value given.
    case kSet:
      options.sets.push_back(ParseCellAssignment(name, value));
      return;
    case kExpect:
      options.expects.push_back(ParseCellAssignment(name, value));
      return;
    case kMaxSteps:
      if (const std::optional<int> steps = WholeNumberIn(value, kStepCounts)) {
        options.max_steps = *steps;
        return;
      }
      throw UsageError(Fill(Tr("Runner", "--max-steps %1: expected a whole number from 1 to %2"),
                            {value, Number(kStepCounts.max)}));
    case kBreak:
      if (const std::optional<int> address = WholeNumberIn(value, kAddresses)) {
        options.breaks.push_back(*address);
        return;
      }
      throw UsageError(Fill(Tr("Runner", "--break %1: the address must be a whole number 0..%2"),
                            {value, Number(kAddresses.max)}));
    case kTraceCsv:
      options.trace_csv = value;
      return;
    // Flags are read through Uses by the caller, so they need nothing here.
    case kRunHelp:
    case kTrace:
    case kJson:
    case kInstructions:
    case kMinzel:
      return;
  }
}

void ParseRunArgs(std::span<const std::string> args, RunnerCommandLine& line) {
  const SortedWords words = SortWords(args, kRunRows);
  RunnerOptions& options = line.run;
  // Known whatever follows, for the JSON of an error.
  options.trace = Uses(words, kTrace);
  options.json = Uses(words, kJson);
  // The program is taken only when there is exactly one operand, and before any check, so the JSON
  // of a later error can still name it.
  if (words.operands.size() == 1) options.program = words.operands.front();

  // The rows listed are the flags that must not carry a value; help is looked at only after these
  // checks, so "--help --bogus" reports the unknown option.
  RefuseMisusedWords(words, kRunRows, {kRunHelp, kTrace, kJson, kInstructions, kMinzel});
  if (Uses(words, kRunHelp)) {
    line.command = RunnerCommand::kHelp;
    return;
  }
  const bool instructions = Uses(words, kInstructions);
  // The command is set before the loop, so an error thrown below leaves it as kInstructions.
  if (instructions) line.command = RunnerCommand::kInstructions;
  // In the order written, so that the first mistake on the line is the one reported.
  for (const UsedOption& use : words.used) {
    const RunRow row = static_cast<RunRow>(use.row);
    // Beside --instructions only --micro, --json and --minzel may appear; the first other option
    // written is the one named.
    if (instructions && row != kInstructions && row != kMicro && row != kJson && row != kMinzel) {
      throw UsageError(Fill(Tr("Runner", "%1 does not go with --instructions"),
                            {kRunRows[row].name}));
    }
    // --minzel in a plain run is refused as soon as it is met in the order written.
    if (!instructions && row == kMinzel) {
      throw UsageError(Fill(Tr("Runner", "%1 goes with --instructions only"),
                            {kRunRows[row].name}));
    }
    // Only options with a value are read here; flags carry none at this point.
    if (use.value) ReadRunOption(row, *use.value, options);
  }
  if (instructions) {
    // --minzel picks the Minzel standard set, so it cannot be combined with a micro code set that
    // is named.
    options.minzel = Uses(words, kMinzel);
    if (options.minzel && !options.micro.empty()) {
      throw UsageError(Fill(Tr("Runner", "%1 does not go with %2"),
                            {kRunRows[kMinzel].name, kRunRows[kMicro].name}));
    }
    if (!words.operands.empty()) {
      throw UsageError(Fill(Tr("Runner", "--instructions lists the micro code alone, not %1"),
                            {words.operands.front()}));
    }
    return;
  }
  // The JSON object and a CSV trace would both go to standard output and mix in one stream.
  if (options.json && NamesStandardOutput(options.trace_csv)) {
    throw UsageError(SharedOutputMistake(kRunRows[kTraceCsv].name, kRunRows[kJson].name));
  }
  // Operands are counted only after all option checks, so a bad option is reported before a
  // missing or extra program.
  if (words.operands.empty()) throw UsageError(Tr("Runner", "no program file given"));
  if (words.operands.size() > 1) {
    throw UsageError(Fill(Tr("Runner", "one program file only, got also %1"), {words.operands[1]}));
  }
  // Only a file of a program kind is run; the message lists the extensions the help text gives.
  if (!IsProgram(FileKindOf(options.program))) {
    throw UsageError(Fill(Tr("Runner",
                             "%1: a program file ends in .ram (Tobrin) or .mit or .mma "
                             "(Minzel), in small letters"),
                          {options.program}));
  }
}

// --- grade ----------------------------------------------------------------------------

enum GradeRow : std::size_t { kGradeHelp, kCsv, kGradeJson, kJunit, kJobs };
// Indexed by GradeRow; here --json takes a file, unlike the flag of the same name in a run.
constexpr OptionName kGradeRows[] = {
    {"--help", "-h", false}, {"--csv", "", true},  {"--json", "", true},
    {"--junit", "", true},   {"--jobs", "", true},
};

// The value of an option a grading takes once; nothing when it is not given.
std::optional<std::string> OnlyValue(const SortedWords& words, GradeRow row) {
  // A second use of the option throws, even when it repeats the same value.
  std::optional<std::string> value;
  for (const UsedOption& use : words.used) {
    if (use.row != row) continue;
    if (value) throw UsageError(Fill(Tr("Runner", "%1 given twice"), {kGradeRows[row].name}));
    value = use.value;
  }
  return value;
}

// help is passed back separately so the caller can turn the command into kHelp; with help, nothing
// beyond the shared misuse checks is judged.
void ParseGradeArgs(std::span<const std::string> args, GradeOptions& options, bool& help) {
  const SortedWords words = SortWords(args, kGradeRows);
  RefuseMisusedWords(words, kGradeRows, {kGradeHelp});
  help = Uses(words, kGradeHelp);
  if (help) return;

  std::vector<std::string_view> to_standard_output;
  // The loop visits --csv, --json and --junit in that order, so when two of them name standard
  // output the message names them in this order, not as written.
  for (const auto& [row, path] :
       {std::pair{kCsv, &options.csv}, std::pair{kGradeJson, &options.json},
        std::pair{kJunit, &options.junit}}) {
    if (const std::optional<std::string> value = OnlyValue(words, row)) {
      // An empty value, as in "--csv=", is refused even though the option was given.
      if (value->empty())
        throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {kGradeRows[row].name}));
      *path = *value;
      if (NamesStandardOutput(*path)) to_standard_output.push_back(kGradeRows[row].name);
    }
  }
  if (to_standard_output.size() > 1) {
    throw UsageError(SharedOutputMistake(to_standard_output[0], to_standard_output[1]));
  }
  // Without --jobs, options.jobs keeps the value it had.
  if (const std::optional<std::string> jobs = OnlyValue(words, kJobs)) {
    const std::optional<int> count = WholeNumberIn(*jobs, kJobCounts);
    if (!count) {
      throw UsageError(Fill(Tr("Runner", "--jobs %1: expected a whole number from 1 to %2"),
                            {*jobs, Number(kJobCounts.max)}));
    }
    options.jobs = static_cast<unsigned>(*count);
  }

  const std::vector<std::string>& operands = words.operands;
  if (operands.empty()) throw UsageError(Tr("Runner", "grade: no exercise file given"));
  // The first operand is the exercise and every later one a submission, in the order written.
  options.exercise = operands.front();
  options.submissions.assign(operands.begin() + 1, operands.end());
  if (options.submissions.empty()) throw UsageError(Tr("Runner", "grade: no submission given"));
  for (const std::string& submission : options.submissions) {
    // SortWords treats an empty word as an operand, so it is refused here, e.g. in "grade ex.toml
    // ''".
    if (submission.empty()) throw UsageError(Tr("Runner", "grade: an empty submission name"));
  }
}

}  // namespace

CellAt ParseCellAssignment(std::string_view option, std::string_view text) {
  // The text shown in messages joins option and value, e.g. "--set 20=42"; the split is at the
  // first "=", so "20=42=1" fails on its value part, and address and value are each checked
  // against their own range.
  const std::string shown = std::string(option) + " " + std::string(text);
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(Fill(Tr("Runner", "%1: expected ADDR=VALUE, for example 20=42"), {shown}));
  }
  const std::optional<int> address = WholeNumberIn(text.substr(0, equals), kAddresses);
  if (!address) {
    throw UsageError(Fill(Tr("Runner", "%1: the address must be a whole number 0..%2"),
                          {shown, Number(kAddresses.max)}));
  }
  const std::optional<int> value = WholeNumberIn(text.substr(equals + 1), kCellValues);
  if (!value) {
    throw UsageError(Fill(Tr("Runner", "%1: the value must be a whole number 0..%2"),
                          {shown, Number(kCellValues.max)}));
  }
  return {*address, *value};
}

// A first word "grade" names the grading; any other line is a run. "grade" is no
// program file's name (it has no extension), so the two never meet.
void ParseRunnerArgs(const std::vector<std::string>& args, RunnerCommandLine& line) {
  // Only the very first word selects grading: "tobrin-run --json grade" is a run whose operand is
  // "grade", and "grade --help" turns into the shared help.
  if (!args.empty() && args.front() == "grade") {
    line.command = RunnerCommand::kGrade;
    bool help = false;
    ParseGradeArgs(std::span(args).subspan(1), line.grade, help);
    if (help) line.command = RunnerCommand::kHelp;
    return;
  }
  ParseRunArgs(args, line);
}

bool NamesStandardOutput(std::string_view path) {
  // Exact spellings only: "./-" is an ordinary file name here.
  return path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1";
}

std::string RunnerHelpText() {
  // The outcome names are joined in the order of kOutcomes, each in quotes and separated by
  // commas, for the %1 of the help.
  std::string outcomes;
  for (Outcome outcome : kOutcomes)
    outcomes += (outcomes.empty() ? "\"" : ", \"") + std::string(OutcomeName(outcome)) + "\"";
  // The placeholders %1 to %6 are filled in the order of the list below, from the same constants
  // the checks use, so the help and the refusals agree; the two later parts have no placeholders
  // and are appended once translated.
  return Fill(Tr("Runner", R"(Usage: tobrin-run [options] PROGRAM
       tobrin-run grade [options] EXERCISE SUBMISSION...

Runs a Tobrin program without the window, as "Run Macro Code" would, until the
micro code halts it with "stopp", then prints the registers and every RAM cell
that is not 00 000.

PROGRAM picks the mode by its extension, exactly as written:
  .ram          Tobrin RAM file; Tobrin mode, micro code "standard.mpc"
  .mit          Minzel instructions (RAM file format); Minzel mode, micro code
                "standard_minzel.mpc"
  .mma          Minzel machine program; Minzel mode, as .mit
The standard set of the mode (.mpc with its .nam) is looked for in the current
directory, beside tobrin-run, in ../share/tobrin beside it, and in the installed
data directory.

Options:
  --micro FILE.mpc   use this micro code set instead; its names are read from the
                     .nam file of the same base name in the same directory
  --set ADDR=VALUE   put VALUE (0..%2, that is hi * 1000 + lo) into RAM cell ADDR
                     (0..%3) after loading, before running; may be repeated
  --max-steps N      stop after N macro steps at most, N from 1 to %4
                     (default %5)
  --expect ADDR=VALUE
                     after the halt, check that cell ADDR holds VALUE; may be
                     repeated
  --trace            print one line per macro step: the address of the
                     instruction, the instruction with its name, and the
                     accumulator after it, e.g. "pc 003  05 010 JMP  acc 00 042"
                     (with --json these lines go to standard error)
  --json             print the final state as one JSON object instead: program,
                     mode, micro_code, outcome, halted, steps, micro_steps and
                     instructions (what the run took), error (only for an
                     error), registers (pc, ab, db, ins_op, ins_ad, acc,
                     mpc_op, mpc_mc; words as hi * 1000 + lo), ram (the cells
                     not 0: address, value, hi, lo) and expectations (address,
                     expected, got, met). The outcome is one of
                     %1.
                     A usage or file error gives an object too: program and mode
                     where known, micro_code if --micro was read, outcome "error",
                     halted false, and error, the message.
                     The JSON is plain ASCII: other characters are \u escapes, and
                     a byte of a file name that is not UTF-8 is written as the text
                     \xNN (NN its two hex digits)
  --break ADDR       stop before the instruction at RAM address ADDR (0..%3)
                     begins, and print the state as at a halt; the first
                     instruction always runs; may be repeated
  --trace-csv FILE   write one row per micro-operation to FILE as CSV (RFC 4180,
                     with a header row): index, macro_step, instruction_address,
                     micro_program_address, micro_operation, address_bus,
                     data_bus, instruction_register, program_counter,
                     accumulator and ram_written (the cell a "db->ram" wrote,
                     e.g. "032: 00 042"); a file that cannot be written is
                     refused before the run (exit code 2)
  -h, --help         show this text

The state is printed also when the run ends at the step limit or with an error.
Names, file names and messages are printed with their control characters and the
bytes that are not UTF-8 made visible: NUL as \0, tab as \t, the others as \xNN.

Grading a class:
  tobrin-run grade [options] EXERCISE SUBMISSION...
EXERCISE is an exercise file (TOML: title, task, mode, kind, micro code, cases;
see docs/exercises.md). Each SUBMISSION is a file, or a folder searched through
its subfolders for what the exercise takes: .ram programs (Tobrin mode), .mit and
.mma programs (Minzel mode) or .mpc micro code with its .nam beside it. A file is
named by its file name, a submission found in a folder by the folder's name and
its path inside it. Every submission runs every case, also the hidden ones; the
table on standard output shows each case's outcome per submission and the
points. A submission that cannot be read, does not halt within its step limit or
whose micro code fails is a failed entry with the reason.
  --csv FILE         also write the table as CSV: one row per submission, one
                     column per case (its outcome), points, max_points, passed,
                     error
  --json FILE        also write every result as JSON: the exercise, and one
                     object per submission with each case's outcome, steps,
                     micro_steps, instructions, points and every checked
                     value, expected (at_most for a cost) and got
  --junit FILE       also write JUnit XML: one test suite per submission, one
                     test case per case
  --jobs N           grade on N threads (default: one for each core)

Exit codes:
  0  the program halted and every --expect was met
     grade: every submission passed every case
  1  the program halted, but a cell did not hold what --expect said
     grade: a submission failed a case
  2  bad usage, or a file could not be read (missing, or not in its format)
     grade: also a mistake in the exercise file or a file it names, or a
     report that could not be written
  3  the step limit was reached before the program halted
  4  the micro code ended the run with an error (it ran past cell %6, or an
     instruction never returned to 000 with "mc:=0")
  5  the run stopped at a --break address before the program halted
)"),
              {outcomes, Number(kCellValues.max), Number(kAddresses.max), Number(kStepCounts.max),
               Number(kDefaultMaxSteps), Number(kMpmSize - 1)}) +
         Tr("Runner", R"(
Listing the instruction set:
  tobrin-run --instructions [--micro FILE.mpc | --minzel] [--json]
prints each instruction that has a name (its code, its name, its
micro-operations in order with the hints of their buttons) and how many
micro-operations a macro step of it executes with the fetch (000 up to its first
"ins->mc"). The micro code is the Tobrin standard set, the Minzel one with
--minzel, or the set --micro names. An instruction whose micro code does not
return to 000 with "mc:=0" says so: it starts itself again with "ins->mc", goes
on in the instruction it loaded with "db->ins" and "ins->mc" (at least the count),
or runs past cell 199. With --json the same as one object: mode, micro_code,
fetch (end, micro_operations) and instructions (code, name, end,
micro_operations_with_fetch, micro_operations: address, code, mnemonic, hint);
the ends are "returns", "restarts", "loads_another" and "runs_past_end" (the
fetch's "enters_instruction", "returns_first" and "runs_past_end"). Exit code 0,
or 2 for bad usage or a micro code file that cannot be read.
)") +
         Tr("Runner", R"(
Standard output:
  A FILE of --trace-csv, --csv, --json or --junit that is - (or /dev/stdout)
  is written to standard output, and what is printed there otherwise (the state,
  the trace lines, the table) goes to standard error. Any other FILE that exists
  must be a regular file (or a link to one); a device, a pipe or a folder is
  refused before the run (exit code 2).
)");
}

}  // namespace tobrin

#include "app/runner_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <system_error>

#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "app/runner_run.h"
#include "machine/machine_state.h"
#include "translations/translator.h"

namespace tobrin {
namespace {

// Only plain decimal digits: "+5", " 5" or "5x" on a command line are more likely
// typing mistakes than numbers meant.
bool ParseWholeNumber(std::string_view text, int min, int max, int& value) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  long long parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  if (parsed < min || parsed > max) return false;
  value = static_cast<int>(parsed);
  return true;
}

std::string SharedOutputMistake(const std::string& first, const std::string& second) {
  return Fill(Tr("Runner", "%1 and %2 cannot both write to standard output"), {first, second});
}

// CLI11 only splits the command line into words here; what they mean, and the messages
// about them, are ours (see ReadRunOptions).
struct RunOptionWords {
  CLI::Option* micro = nullptr;
  CLI::Option* set = nullptr;
  CLI::Option* expect = nullptr;
  CLI::Option* max_steps = nullptr;
  CLI::Option* trace = nullptr;
  CLI::Option* json = nullptr;
  CLI::Option* breaks = nullptr;
  CLI::Option* trace_csv = nullptr;
  CLI::Option* program = nullptr;
};

RunOptionWords AddRunOptions(CLI::App& app) {
  RunOptionWords words;
  // A value option takes the next word whatever it looks like, as "--set=WORD" would.
  // Every occurrence is kept: --set and --expect repeat, and for the others the last
  // counts after each has been checked.
  const auto value_option = [&app](const std::string& name) {
    return app.add_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  };
  words.micro = value_option("--micro");
  words.set = value_option("--set");
  words.expect = value_option("--expect");
  words.max_steps = value_option("--max-steps");
  words.breaks = value_option("--break");
  words.trace_csv = value_option("--trace-csv");
  words.trace = app.add_flag("--trace");
  words.json = app.add_flag("--json");
  // Every operand is taken, so that a second program file is named in the message.
  words.program =
      app.add_option("PROGRAM")->expected(0, -1)->allow_extra_args()->multi_option_policy(
          CLI::MultiOptionPolicy::TakeAll);
  return words;
}

// The options in the order they were written, so that the first mistake on the line is
// the one reported.
void ReadRunOptions(const CLI::App& app, const RunOptionWords& words, RunnerOptions& options) {
  std::map<const CLI::Option*, std::size_t> used;
  for (const CLI::Option* option : app.parse_order()) {
    if (option != words.micro && option != words.set && option != words.expect &&
        option != words.max_steps && option != words.breaks && option != words.trace_csv) {
      continue;
    }
    const std::string& value = option->results().at(used[option]++);
    const std::string name = option->get_name();
    if (value.empty()) throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {name}));
    if (option == words.micro) {
      if (MicroCodePairPaths(value).base.empty()) {
        throw UsageError(Fill(
            Tr("Runner", "--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it"),
            {value}));
      }
      options.micro = value;
    } else if (option == words.set) {
      options.sets.push_back(ParseCellAssignment(name, value));
    } else if (option == words.expect) {
      options.expects.push_back(ParseCellAssignment(name, value));
    } else if (option == words.breaks) {
      int address = 0;
      if (!ParseWholeNumber(value, 0, kRamSize - 1, address)) {
        throw UsageError(
            Fill(Tr("Runner", "--break %1: the address must be a whole number 0..999"), {value}));
      }
      options.breaks.push_back(address);
    } else if (option == words.trace_csv) {
      options.trace_csv = value;
    } else if (!ParseWholeNumber(value, 1, kMaxStepsLimit, options.max_steps)) {
      throw UsageError(Fill(Tr("Runner", "--max-steps %1: expected a whole number from 1 to %2"),
                            {value, std::to_string(kMaxStepsLimit)}));
    }
  }
}

void RefuseUnknownOptions(const CLI::App& app) {
  for (const std::string& word : app.remaining()) {
    if (word != "--") throw UsageError(Fill(Tr("Runner", "unknown option %1"), {word}));  // CLI11 keeps "--" there
  }
}

// CLI11 gives a flag the value of "--trace=VALUE"; a flag of ours takes none.
void RefuseFlagValues(std::initializer_list<const CLI::Option*> flags) {
  for (const CLI::Option* flag : flags) {
    for (const std::string& result : flag->results()) {
      if (result != "true") throw UsageError(Fill(Tr("Runner", "%1 takes no value"), {flag->get_name()}));
    }
  }
}

}  // namespace

CellAssignment ParseCellAssignment(std::string_view option, std::string_view text) {
  const std::string shown = std::string(option) + " " + std::string(text);
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(Fill(Tr("Runner", "%1: expected ADDR=VALUE, for example 20=42"), {shown}));
  }
  CellAssignment cell;
  if (!ParseWholeNumber(text.substr(0, equals), 0, kRamSize - 1, cell.address)) {
    throw UsageError(Fill(Tr("Runner", "%1: the address must be a whole number 0..999"), {shown}));
  }
  if (!ParseWholeNumber(text.substr(equals + 1), 0, kMaxValue, cell.value)) {
    throw UsageError(Fill(Tr("Runner", "%1: the value must be a whole number 0..19999"), {shown}));
  }
  return cell;
}

namespace {

// The words after "grade", read as ParseRunnerArgs reads a run: CLI11 splits them, the
// meaning and the messages are ours.
void ParseGradeArgs(const std::vector<std::string>& args, RunnerCommandLine& line) {
  CLI::App app;
  app.set_help_flag();
  CLI::Option* help = app.add_flag("-h,--help");
  app.allow_extras();
  const auto value_option = [&app](const std::string& name) {
    return app.add_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  };
  CLI::Option* csv = value_option("--csv");
  CLI::Option* json = value_option("--json");
  CLI::Option* junit = value_option("--junit");
  CLI::Option* jobs = value_option("--jobs");
  CLI::Option* operands =
      app.add_option("OPERANDS")->expected(0, -1)->allow_extra_args()->multi_option_policy(
          CLI::MultiOptionPolicy::TakeAll);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch&) {
    const std::string& last = args.back();
    throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {last.substr(0, last.find('='))}));
  } catch (const CLI::ParseError& e) {
    throw UsageError(e.what());
  }
  RefuseUnknownOptions(app);
  RefuseFlagValues({help});
  if (help->count() > 0) {
    line.command = RunnerCommand::kHelp;
    return;
  }
  GradeOptions& options = line.grade;
  for (auto [option, target] : {std::pair{csv, &options.csv}, std::pair{json, &options.json},
                                std::pair{junit, &options.junit}}) {
    const std::vector<std::string>& values = option->results();
    if (values.size() > 1) throw UsageError(Fill(Tr("Runner", "%1 given twice"), {option->get_name()}));
    if (values.size() == 1) {
      if (values.front().empty()) throw UsageError(Fill(Tr("Runner", "%1 needs a value"), {option->get_name()}));
      *target = values.front();
    }
  }
  std::vector<std::string> to_standard_output;
  for (auto [name, path] : {std::pair{"--csv", &options.csv}, std::pair{"--json", &options.json},
                            std::pair{"--junit", &options.junit}}) {
    if (NamesStandardOutput(*path)) to_standard_output.push_back(name);
  }
  if (to_standard_output.size() > 1) {
    throw UsageError(SharedOutputMistake(to_standard_output[0], to_standard_output[1]));
  }
  if (jobs->count() > 0) {
    if (jobs->results().size() > 1) throw UsageError(Fill(Tr("Runner", "%1 given twice"), {"--jobs"}));
    int value = 0;
    if (!ParseWholeNumber(jobs->results().front(), 1, static_cast<int>(kMaxJobs), value)) {
      throw UsageError(Fill(Tr("Runner", "--jobs %1: expected a whole number from 1 to %2"),
                            {jobs->results().front(), std::to_string(kMaxJobs)}));
    }
    options.jobs = static_cast<unsigned>(value);
  }
  const std::vector<std::string> words = operands->results();
  if (words.empty()) throw UsageError(Tr("Runner", "grade: no exercise file given"));
  options.exercise = words.front();
  options.submissions.assign(words.begin() + 1, words.end());
  if (options.submissions.empty()) throw UsageError(Tr("Runner", "grade: no submission given"));
  for (const std::string& submission : options.submissions) {
    if (submission.empty()) throw UsageError(Tr("Runner", "grade: an empty submission name"));
  }
}

}  // namespace

// The run is the command line without a subcommand, so its options sit on the app
// itself. A subcommand is recognised by its first word and gets its own CLI::App, its
// own options struct and its own RunnerCommand; "grade" is not a program file name, so
// the two never meet.
void ParseRunnerArgs(const std::vector<std::string>& args, RunnerCommandLine& line) {
  if (!args.empty() && args.front() == "grade") {
    line.command = RunnerCommand::kGrade;
    return ParseGradeArgs({args.begin() + 1, args.end()}, line);
  }
  CLI::App app;
  app.set_help_flag();  // the help is RunnerHelpText, written for a teacher
  CLI::Option* help = app.add_flag("-h,--help");
  app.allow_extras();  // unknown options are refused below, in our words
  const RunOptionWords words = AddRunOptions(app);

  // CLI11 takes the words last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  std::string mistake;
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch&) {
    // Thrown for a value option that ends the line, the one word CLI11 could not give
    // a value to; every word before it has been read.
    const std::string& last = args.back();
    mistake = Fill(Tr("Runner", "%1 needs a value"), {last.substr(0, last.find('='))});
  } catch (const CLI::ParseError& e) {
    mistake = e.what();
  }

  RunnerOptions& options = line.run;
  options.trace = words.trace->count() > 0;
  options.json = words.json->count() > 0;
  const std::vector<std::string> operands = words.program->results();
  if (operands.size() == 1) options.program = operands.front();
  if (!mistake.empty()) throw UsageError(mistake);

  RefuseUnknownOptions(app);
  RefuseFlagValues({help, words.trace, words.json});
  if (help->count() > 0) {
    line.command = RunnerCommand::kHelp;
    return;
  }
  ReadRunOptions(app, words, options);
  if (options.json && NamesStandardOutput(options.trace_csv)) {
    throw UsageError(SharedOutputMistake("--trace-csv", "--json"));
  }
  if (operands.empty()) throw UsageError(Tr("Runner", "no program file given"));
  if (operands.size() > 1) throw UsageError(Fill(Tr("Runner", "one program file only, got also %1"), {operands[1]}));
  if (ProgramKindOf(options.program) == ProgramKind::kUnknown) {
    throw UsageError(Fill(Tr("Runner", "%1: a program file ends in .ram (Tobrin) or .mit or .mma "
                                       "(Minzel), in small letters"),
                          {options.program}));
  }
}

bool NamesStandardOutput(std::string_view path) {
  return path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1";
}

std::string RunnerHelpText() {
  std::string outcomes;
  for (Outcome outcome : kOutcomes)
    outcomes += (outcomes.empty() ? "\"" : ", \"") + std::string(OutcomeName(outcome)) + "\"";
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
  --set ADDR=VALUE   put VALUE (0..19999, that is hi * 1000 + lo) into RAM cell ADDR
                     (0..999) after loading, before running; may be repeated
  --max-steps N      stop after N macro steps at most, N from 1 to 2000000000
                     (default 100000)
  --expect ADDR=VALUE
                     after the halt, check that cell ADDR holds VALUE; may be
                     repeated
  --trace            print one line per macro step: the address of the
                     instruction, the instruction with its name, and the
                     accumulator after it, e.g. "pc 003  05 010 JMP  acc 00 042"
                     (with --json these lines go to standard error)
  --json             print the final state as one JSON object instead: program,
                     mode, micro_code, outcome, halted, steps, error (only for
                     an error), registers (pc, ab, db, ins_op, ins_ad, acc,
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
  --break ADDR       stop before the instruction at RAM address ADDR (0..999)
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
                     points and every checked value, expected and got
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
  4  the micro code ended the run with an error (it ran past cell 199, or an
     instruction never returned to 000 with "mc:=0")
  5  the run stopped at a --break address before the program halted
)"), {outcomes}) + Tr("Runner", R"(
Standard output:
  A FILE of --trace-csv, --csv, --json or --junit that is - (or /dev/stdout)
  is written to standard output, and what is printed there otherwise (the state,
  the trace lines, the table) goes to standard error. Any other FILE that exists
  must be a regular file (or a link to one); a device, a pipe or a folder is
  refused before the run (exit code 2).
)");
}

}  // namespace tobrin

#include "app/runner.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/runner_grade.h"
#include "files/file_error.h"
#include "files/loading.h"
#include "files/standard_sets.h"
#include "machine/instruction_set.h"
#include "files/text_file.h"
#include "machine/sequencer.h"
#include "translations/translator.h"

namespace tobrin {

std::string ExecutableDir(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !self.empty()) return self.parent_path().string();
  if (argv0 != nullptr) {
    const std::string path = argv0;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) return slash == 0 ? "/" : path.substr(0, slash);
  }
  return "";
}

namespace {

int ListInstructions(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                     const std::string& executable_dir) {
  MachineState state;
  PrepareStartState(state, options.minzel);
  std::string micro_path;
  try {
    if (options.micro.empty()) {
      micro_path = FindDataFile(StandardSetFor(options.minzel).mpc, executable_dir);
      LoadStandardSet(state, executable_dir);
    } else {
      micro_path = LoadMicroCode(state, options.micro).mpc_path;
    }
  } catch (const FileError& e) {
    const std::string message = TranslatedText(e.message());
    PrintError(message, err);
    if (options.json) PrintErrorJson(options, message, out);
    return kExitUsage;
  }
  const InstructionSet set = DescribeInstructionSet(state);
  if (options.json) {
    PrintInstructionsJson(set, state.minzel_mode, micro_path, out);
  } else {
    PrintInstructions(set, out);
  }
  return kExitHalted;
}

}  // namespace

int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& executable_dir) {
  RunnerCommandLine line;
  try {
    ParseRunnerArgs(args, line);
  } catch (const UsageError& e) {
    PrintError(e.what(), err);
    err << Tr("Runner", "Try 'tobrin-run --help' for more.") << "\n";
    // A grading script reads standard output only; it gets an object there too.
    if (line.run.json) PrintErrorJson(line.run, e.what(), out);
    return kExitUsage;
  }
  if (line.command == RunnerCommand::kHelp) {
    out << RunnerHelpText();
    return kExitHalted;
  }
  if (line.command == RunnerCommand::kGrade) {
    return RunGrade(line.grade, out, err, executable_dir);
  }
  const RunnerOptions& options = line.run;
  if (line.command == RunnerCommand::kInstructions) {
    return ListInstructions(options, out, err, executable_dir);
  }

  MachineState state;
  PrepareStartState(state, MinzelModeFor(FileKindOf(options.program)));
  std::string micro_path;
  try {
    micro_path = LoadMachine(state, options, executable_dir);
  } catch (const FileError& e) {
    // The message is a person's to read, in the JSON as on standard error.
    const std::string message = TranslatedText(e.message());
    PrintError(message, err);
    if (options.json) PrintErrorJson(options, message, out);
    return kExitUsage;
  }

  // The trace is written to a temporary beside the file named, which takes its name
  // when the run is over: a file that cannot be written is found before the run, and a
  // run cut short never leaves half a trace under the name.
  std::optional<AtomicFileStream> csv_file;
  std::ostream* csv = nullptr;
  if (NamesStandardOutput(options.trace_csv)) {
    csv = &out;
  } else if (!options.trace_csv.empty()) {
    try {
      csv = &csv_file.emplace(options.trace_csv);
    } catch (const FileError& e) {
      const std::string message = TranslatedText(e.message());
      PrintError(message, err);
      if (options.json) PrintErrorJson(options, message, out);
      return kExitUsage;
    }
  }
  // Standard output carries the JSON or the trace when asked to; the rest goes aside.
  std::ostream& state_out = csv == &out ? err : out;

  const RunResult result = Run(state, options, options.json ? err : state_out, csv);
  std::string trace_failure;
  if (csv_file) {
    try {
      csv_file->Commit();
    } catch (const FileError& e) {
      trace_failure = TranslatedText(e.message());
    }
  }
  // The state is the run's result, also when its trace was lost.
  if (options.json) {
    PrintJson(state, options, result, micro_path, out);
  } else {
    PrintState(state, result, state_out);
  }
  if (!trace_failure.empty()) {
    PrintError(trace_failure, err);
    return kExitUsage;
  }

  switch (result.outcome) {
    case Outcome::kError:
      PrintError(result.error, err);
      return kExitMicroCodeError;
    case Outcome::kStepLimit:
      PrintError(Fill(Tr("Runner", "the program did not halt within %1 macro steps "
                                   "(--max-steps sets the limit)"),
                      {std::to_string(options.max_steps)}),
                 err);
      return kExitStepLimit;
    case Outcome::kBreakpoint:
      return kExitBreakpoint;
    case Outcome::kHalted:
      break;
  }
  bool all_met = true;
  for (const Expectation& e : result.expectations) {
    if (e.met()) continue;
    all_met = false;
    PrintError(ExpectationFailure(e), err);
  }
  return all_met ? kExitHalted : kExitExpectationFailed;
}

int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunTobrin(args, out, err, ExecutableDir(nullptr));
}

}  // namespace tobrin

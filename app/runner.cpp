#include "app/runner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

constexpr std::string_view kProgramName = "tobrin-run";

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

std::string Word(int hi, int lo) {
  char text[32];
  std::snprintf(text, sizeof text, "%2.2d %3.3d", hi, lo);
  return text;
}

std::string Address(int address) {
  char text[16];
  std::snprintf(text, sizeof text, "%3.3d", address);
  return text;
}

const std::string& NameOf(const MachineState& state, int op) {
  static const std::string kNone;
  return op >= 0 && op < kOpCount ? state.op_names[op] : kNone;
}

int LongestName(const MachineState& state) {
  std::size_t longest = 0;
  for (const std::string& name : state.op_names) longest = std::max(longest, name.size());
  return static_cast<int>(longest);
}

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

enum class Outcome { kHalted, kStepLimit, kError };

std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kHalted:
      return "halted";
    case Outcome::kStepLimit:
      return "step-limit";
    case Outcome::kError:
      return "error";
  }
  return "";
}

struct Expectation {
  CellAssignment cell;
  int got = 0;
  bool met() const { return cell.value == got; }
};

struct RunResult {
  Outcome outcome = Outcome::kError;
  int steps = 0;
  std::string error;
  std::vector<Expectation> expectations;
};

void PrintState(const MachineState& state, const RunResult& result, std::ostream& out) {
  switch (result.outcome) {
    case Outcome::kHalted:
      out << "halted after " << result.steps << " macro steps\n";
      break;
    case Outcome::kStepLimit:
      out << "not halted: stopped at the limit of " << result.steps << " macro steps\n";
      break;
    case Outcome::kError:
      out << "stopped by an error in macro step " << result.steps << "\n";
      break;
  }
  out << "pc " << Address(state.pc) << "  ab " << Address(state.ab) << "  db "
      << Word(state.db_hi, state.db_lo) << "  ins " << Word(state.ins_op, state.ins_ad) << "  acc "
      << Word(state.acc_hi, state.acc_lo) << "  mpc " << Address(state.MpcAddress()) << "\n";
  for (int a = 0; a < kRamSize; ++a) {
    const CellValue cell = state.Ram(a);
    if (cell.Value() == 0) continue;
    out << Address(a) << ": " << Word(cell.hi, cell.lo);
    // As the window's "Asm" column: a cell reads as an instruction when its high part
    // has a name in the loaded set.
    if (const std::string& name = NameOf(state, cell.hi); !name.empty()) {
      out << "  " << name << " " << Address(cell.lo);
    }
    out << "\n";
  }
}

void PrintJson(const MachineState& state, const RunnerOptions& options, const RunResult& result,
               const std::string& micro_path, std::ostream& out) {
  out << "{\n";
  out << "  \"program\": " << JsonString(options.program) << ",\n";
  out << "  \"mode\": " << (state.minzel_mode ? "\"minzel\"" : "\"tobrin\"") << ",\n";
  out << "  \"micro_code\": " << JsonString(micro_path) << ",\n";
  out << "  \"outcome\": \"" << OutcomeName(result.outcome) << "\",\n";
  out << "  \"halted\": " << (result.outcome == Outcome::kHalted ? "true" : "false") << ",\n";
  out << "  \"steps\": " << result.steps << ",\n";
  if (result.outcome == Outcome::kError) {
    out << "  \"error\": " << JsonString(result.error) << ",\n";
  }
  out << "  \"registers\": {\"pc\": " << state.pc << ", \"ab\": " << state.ab
      << ", \"db\": " << state.DataBus().Value() << ", \"ins_op\": " << state.ins_op
      << ", \"ins_ad\": " << state.ins_ad << ", \"acc\": " << state.Acc().Value()
      << ", \"mpc_op\": " << state.mpc_op << ", \"mpc_mc\": " << state.mpc_mc << "},\n";
  out << "  \"ram\": [";
  bool first = true;
  for (int a = 0; a < kRamSize; ++a) {
    const CellValue cell = state.Ram(a);
    if (cell.Value() == 0) continue;
    out << (first ? "\n" : ",\n") << "    {\"address\": " << a << ", \"value\": " << cell.Value()
        << ", \"hi\": " << cell.hi << ", \"lo\": " << cell.lo << "}";
    first = false;
  }
  out << (first ? "],\n" : "\n  ],\n");
  out << "  \"expectations\": [";
  first = true;
  for (const Expectation& e : result.expectations) {
    out << (first ? "\n" : ",\n") << "    {\"address\": " << e.cell.address
        << ", \"expected\": " << e.cell.value << ", \"got\": " << e.got
        << ", \"met\": " << (e.met() ? "true" : "false") << "}";
    first = false;
  }
  out << (first ? "]\n" : "\n  ]\n");
  out << "}\n";
}

// Micro code first, then the program, as the window has its set loaded before a
// program is opened; the program's kind has already chosen the mode.
std::string LoadMachine(MachineState& state, const RunnerOptions& options,
                        const std::string& executable_dir) {
  std::string micro_path;
  if (options.micro.empty()) {
    micro_path = FindDataFile(StandardSetFor(state.minzel_mode).mpc, executable_dir);
    LoadStandardSet(state, executable_dir);
  } else {
    const MicroCodePair pair = MicroCodePairPaths(options.micro);
    micro_path = pair.mpc_path;
    TakeMicroCodeSet(state, ReadMicroCodeSet(pair.mpc_path, pair.nam_path));
  }
  if (ProgramKindOf(options.program) == ProgramKind::kMinzelProgram) {
    TakeRam(state, ReadMinzelProgram(RamOf(state), options.program));
  } else {
    TakeRam(state, ReadRAMFile(options.program));
  }
  for (const CellAssignment& set : options.sets) {
    state.SetRam(set.address, CellValue::FromValue(set.value));
  }
  return micro_path;
}

RunResult Run(MachineState& state, const RunnerOptions& options, std::ostream& trace) {
  HeadlessView view;
  RunResult result;
  const int name_width = LongestName(state);
  MacroRun(view);
  while (view.running && result.steps < options.max_steps) {
    const int instruction_address = state.pc;
    MacroStep(state, view);
    ++result.steps;
    if (options.trace) trace << TraceLine(state, instruction_address, name_width) << "\n";
  }

  if (!view.errors().empty()) {
    result.outcome = Outcome::kError;
    result.error = view.errors().front();
  } else if (view.halted()) {
    result.outcome = Outcome::kHalted;
  } else if (view.running) {
    result.outcome = Outcome::kStepLimit;
  } else {
    // Only "stopp" and the sequencer's own refusals stop the run timer, and each of
    // them leaves a notice; this keeps a silent stop from passing for a halt.
    result.outcome = Outcome::kError;
    result.error = "Running stopped without the halt message.";
  }
  if (result.outcome == Outcome::kHalted) {
    for (const CellAssignment& expect : options.expects) {
      result.expectations.push_back({expect, state.Ram(expect.address).Value()});
    }
  }
  return result;
}

}  // namespace

CellAssignment ParseCellAssignment(std::string_view option, std::string_view text) {
  const std::string shown = std::string(option) + " " + std::string(text);
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(shown + ": expected ADDR=VALUE, for example 20=42");
  }
  CellAssignment cell;
  if (!ParseWholeNumber(text.substr(0, equals), 0, kRamSize - 1, cell.address)) {
    throw UsageError(shown + ": the address must be a whole number 0..999");
  }
  if (!ParseWholeNumber(text.substr(equals + 1), 0, kMaxValue, cell.value)) {
    throw UsageError(shown + ": the value must be a whole number 0..19999");
  }
  return cell;
}

RunnerOptions ParseRunnerArgs(const std::vector<std::string>& args) {
  RunnerOptions options;
  bool only_operands = false;
  std::vector<std::string> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (only_operands || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      only_operands = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    if (arg == "--json") {
      options.json = true;
      continue;
    }

    // Options with a value take it as "--opt VALUE" or "--opt=VALUE".
    std::string value;
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    if (arg != "--micro" && arg != "--set" && arg != "--expect" && arg != "--max-steps") {
      throw UsageError("unknown option " + args[i]);
    }
    if (equals == std::string::npos) {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      value = args[++i];
    }

    if (arg == "--micro") {
      if (MicroCodePairPaths(value).base.empty()) {
        throw UsageError("--micro " + value +
                         ": a micro code file is named NAME.mpc, its names NAME.nam beside it");
      }
      options.micro = value;
    } else if (arg == "--set") {
      options.sets.push_back(ParseCellAssignment(arg, value));
    } else if (arg == "--expect") {
      options.expects.push_back(ParseCellAssignment(arg, value));
    } else if (!ParseWholeNumber(value, 1, 2'000'000'000, options.max_steps)) {
      throw UsageError("--max-steps " + value + ": expected a whole number from 1 on");
    }
  }

  if (options.help) return options;
  if (operands.empty()) throw UsageError("no program file given");
  if (operands.size() > 1) throw UsageError("one program file only, got also " + operands[1]);
  options.program = operands.front();
  if (ProgramKindOf(options.program) == ProgramKind::kUnknown) {
    throw UsageError(options.program +
                     ": a program file ends in .ram (Tobrin) or .mit or .mma (Minzel), "
                     "in small letters");
  }
  return options;
}

std::string RunnerHelpText() {
  return R"(Usage: tobrin-run [options] PROGRAM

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
  --max-steps N      stop after N macro steps at most (default 100000)
  --expect ADDR=VALUE
                     after the halt, check that cell ADDR holds VALUE; may be
                     repeated
  --trace            print one line per macro step: the address of the
                     instruction, the instruction with its name, and the
                     accumulator after it, e.g. "pc 003  05 010 JMP  acc 00 042"
                     (with --json these lines go to standard error)
  --json             print the final state as one JSON object instead: program,
                     mode, micro_code, outcome ("halted", "step-limit" or "error"),
                     halted, steps, error (only for an error), registers (pc, ab,
                     db, ins_op, ins_ad, acc, mpc_op, mpc_mc; words as hi * 1000 + lo),
                     ram (the cells not 0: address, value, hi, lo) and expectations
                     (address, expected, got, met)
  -h, --help         show this text

The state is printed also when the run ends at the step limit or with an error.

Exit codes:
  0  the program halted and every --expect was met
  1  the program halted, but a cell did not hold what --expect said
  2  bad usage, or a file could not be read (missing, or not in its format)
  3  the step limit was reached before the program halted
  4  the micro code ended the run with an error (it ran past cell 199, or an
     instruction never returned to 000 with "mc:=0")
)";
}

void HeadlessView::ShowNotice(const std::string& text) {
  if (text == kHaltMessage) {
    halted_ = true;
  } else {
    errors_.push_back(text);
  }
}

std::string TraceLine(const MachineState& state, int instruction_address, int name_width) {
  std::string name = NameOf(state, state.ins_op);
  if (static_cast<int>(name.size()) < name_width) name.resize(name_width, ' ');
  return "pc " + Address(instruction_address) + "  " + Word(state.ins_op, state.ins_ad) + " " +
         name + "  acc " + Word(state.acc_hi, state.acc_lo);
}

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

int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& executable_dir) {
  RunnerOptions options;
  try {
    options = ParseRunnerArgs(args);
  } catch (const UsageError& e) {
    err << kProgramName << ": " << e.what() << "\n"
        << "Try '" << kProgramName << " --help' for more.\n";
    return kExitUsage;
  }
  if (options.help) {
    out << RunnerHelpText();
    return kExitHalted;
  }

  MachineState state;
  PrepareStartState(state);
  state.minzel_mode = ProgramKindOf(options.program) != ProgramKind::kRam;
  std::string micro_path;
  try {
    micro_path = LoadMachine(state, options, executable_dir);
  } catch (const FileError& e) {
    err << kProgramName << ": " << e.what() << "\n";
    return kExitUsage;
  }

  const RunResult result = Run(state, options, options.json ? err : out);
  if (options.json) {
    PrintJson(state, options, result, micro_path, out);
  } else {
    PrintState(state, result, out);
  }

  switch (result.outcome) {
    case Outcome::kError:
      err << kProgramName << ": " << result.error << "\n";
      return kExitMicroCodeError;
    case Outcome::kStepLimit:
      err << kProgramName << ": the program did not halt within " << options.max_steps
          << " macro steps (--max-steps sets the limit)\n";
      return kExitStepLimit;
    case Outcome::kHalted:
      break;
  }
  bool all_met = true;
  for (const Expectation& e : result.expectations) {
    if (e.met()) continue;
    all_met = false;
    const CellValue expected = CellValue::FromValue(e.cell.value);
    const CellValue got = CellValue::FromValue(e.got);
    err << kProgramName << ": expectation failed: cell " << Address(e.cell.address) << " expected "
        << e.cell.value << " (" << Word(expected.hi, expected.lo) << "), got " << e.got << " ("
        << Word(got.hi, got.lo) << ")\n";
  }
  return all_met ? kExitHalted : kExitExpectationFailed;
}

int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunTobrin(args, out, err, ExecutableDir(nullptr));
}

}  // namespace tobrin

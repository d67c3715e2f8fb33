/*
 * Turns the outcome of a run, a command-line failure, or a loaded micro-code instruction set into
 * either aligned text for a terminal or JSON for programs. Machine words are shown as a two-digit
 * high part and a three-digit low part, and addresses as three digits. Text output pads names by
 * their character count after PrintableText, not their byte count, so columns stay aligned with
 * multibyte names. Every JSON document goes through WriteJson. PrintJson and PrintErrorJson share
 * the outcome, halted and error keys, so a reader can branch on outcome either way.
 */
#include "app/runner_report.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "files/loading.h"
#include "files/printable_text.h"
#include "machine/micro_ops.h"
#include "translations/translator.h"

namespace tobrin {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order written, as --help lists them

// Prefix of every line PrintError writes.
constexpr std::string_view kProgramName = "tobrin-run";

std::string Word(int hi, int lo) {
  char text[32];
  // Precision zero-pads integers, so hi 5 and lo 7 give "05 007"; the 32-byte buffer holds any two
  // ints.
  std::snprintf(text, sizeof text, "%2.2d %3.3d", hi, lo);
  return text;
}

std::string Address(int address) {
  char text[16];
  // Address 42 gives "042"; a value above 999 prints all its digits rather than being cut.
  std::snprintf(text, sizeof text, "%3.3d", address);
  return text;
}

const std::string& NameOf(const MachineState& state, int op) {
  static const std::string kNone;
  // An op outside 0..kOpCount-1 yields the static empty string, so the returned reference stays
  // valid; callers treat empty as "no name".
  return op >= 0 && op < kOpCount ? state.op_names[op] : kNone;
}

// PrintableText is valid UTF-8: every byte but a continuation byte starts a character.
int CharacterCount(std::string_view utf8) {
  // Counts every byte that is not of the form 10xxxxxx, so "é" (two bytes) counts as one.
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string_view ModeName(bool minzel_mode) {
  return minzel_mode ? "minzel" : "tobrin";
}

// ASCII only: no byte of a name can reach a terminal as part of a control sequence,
// and any JSON reader turns the escapes back into the characters.
void WriteJson(const Json& json, std::ostream& out) {
  out << json.dump(2, ' ', /*ensure_ascii=*/true) << "\n";
}

}  // namespace

// Width in characters of the widest printable op name, so that passing it as TraceLine's
// name_width pads every name to the same column.
int LongestName(const MachineState& state) {
  int longest = 0;
  for (const std::string& name : state.op_names) {
    longest = std::max(longest, CharacterCount(PrintableText(name)));
  }
  return longest;
}

std::string TraceLine(const MachineState& state, int instruction_address, int name_width) {
  std::string name = PrintableText(NameOf(state, state.ins_op));
  // Shorter names are padded with spaces up to name_width, so "add" at width 5 becomes "add  "; a
  // longer name is kept whole rather than cut.
  if (const int width = CharacterCount(name); width < name_width)
    name.append(name_width - width, ' ');
  return "pc " + Address(instruction_address) + "  " + Word(state.ins_op, state.ins_ad) + " " +
         name + "  acc " + Word(state.acc_hi, state.acc_lo);
}

// Writes a headline chosen by the outcome, then one register line, then the non-zero RAM cells,
// then the instruction and micro-operation counters.
void PrintState(const MachineState& state, const RunResult& result, std::ostream& out) {
  switch (result.outcome) {
    case Outcome::kHalted:
      out << Fill(Tr("Runner", "halted after %1 macro steps"), {std::to_string(result.steps)});
      break;
    case Outcome::kStepLimit:
      out << Fill(Tr("Runner", "not halted: stopped at the limit of %1 macro steps"),
                  {std::to_string(result.steps)});
      break;
    case Outcome::kError:
      out << Fill(Tr("Runner", "stopped by an error in macro step %1"), {std::to_string(result.steps)});
      break;
    case Outcome::kBreakpoint:
      out << Fill(Tr("Runner", "stopped at breakpoint %1 after %2 macro steps"),
                  {Address(state.pc), std::to_string(result.steps)});
      break;
  }
  out << "\n";
  out << "pc " << Address(state.pc) << "  ab " << Address(state.ab) << "  db "
      << Word(state.db_hi, state.db_lo) << "  ins " << Word(state.ins_op, state.ins_ad) << "  acc "
      << Word(state.acc_hi, state.acc_lo) << "  mpc " << Address(state.MpcAddress()) << "\n";
  for (int a = 0; a < kRamSize; ++a) {
    const CellValue cell = state.Ram(a);
    // Zero cells are left out, so a cleared RAM prints no cell lines at all.
    if (cell.Value() == 0) continue;
    out << Address(a) << ": " << Word(cell.hi, cell.lo);
    // As the window's "Asm" column: a cell reads as an instruction when its high part
    // has a name in the loaded set.
    if (const std::string& name = NameOf(state, cell.hi); !name.empty()) {
      out << "  " << PrintableText(name) << " " << Address(cell.lo);
    }
    out << "\n";
  }
  out << Fill(Tr("Runner", "instructions %1, micro-operations %2"),
              {std::to_string(state.instructions), std::to_string(state.micro_steps)})
      << "\n";
}

// Strings that come from paths or messages pass through ValidUtf8Text first, because nlohmann's
// dump throws on invalid UTF-8 by default.
void PrintJson(const MachineState& state, const RunnerOptions& options, const RunResult& result,
               const std::string& micro_path, std::ostream& out) {
  Json json;
  json["program"] = ValidUtf8Text(options.program);
  json["mode"] = ModeName(state.minzel_mode);
  json["micro_code"] = ValidUtf8Text(micro_path);
  json["outcome"] = OutcomeName(result.outcome);
  json["halted"] = result.outcome == Outcome::kHalted;
  json["steps"] = result.steps;
  json["micro_steps"] = state.micro_steps;
  json["instructions"] = state.instructions;
  // The error key is present only for the error outcome.
  if (result.outcome == Outcome::kError) json["error"] = ValidUtf8Text(result.error);
  json["registers"] = {
      {"pc", state.pc},         {"ab", state.ab},         {"db", state.DataBus().Value()},
      {"ins_op", state.ins_op}, {"ins_ad", state.ins_ad}, {"acc", state.Acc().Value()},
      {"mpc_op", state.mpc_op}, {"mpc_mc", state.mpc_mc}};
  Json& ram = json["ram"] = Json::array();
  for (int a = 0; a < kRamSize; ++a) {
    const CellValue cell = state.Ram(a);
    if (cell.Value() == 0) continue;
    // Each non-zero cell is given both as one value and as its hi and lo parts.
    ram.push_back({{"address", a}, {"value", cell.Value()}, {"hi", cell.hi}, {"lo", cell.lo}});
  }
  Json& expectations = json["expectations"] = Json::array();
  for (const Expectation& e : result.expectations) {
    expectations.push_back({{"address", e.cell.address},
                            {"expected", e.cell.value},
                            {"got", e.got},
                            {"met", e.met()}});
  }
  WriteJson(json, out);
}

// Builds the JSON from the options alone, since there may be no machine state to report.
void PrintErrorJson(const RunnerOptions& options, std::string_view message, std::ostream& out) {
  Json json;
  if (!options.program.empty()) {
    json["program"] = ValidUtf8Text(options.program);
    // The mode key is written only when the program's file kind is a program kind; otherwise it is
    // absent.
    if (const FileKind kind = FileKindOf(options.program); IsProgram(kind)) {
      json["mode"] = ModeName(MinzelModeFor(kind));
    }
  }
  if (!options.micro.empty()) json["micro_code"] = ValidUtf8Text(options.micro);
  json["outcome"] = OutcomeName(Outcome::kError);
  json["halted"] = false;
  json["error"] = ValidUtf8Text(message);
  WriteJson(json, out);
}

namespace {

// A hint is its button's text, translated where the window translates it.
std::string HintText(std::string_view english) {
  // An empty hint stays empty, so PrintSteps adds no hint column for that step.
  return english.empty() ? std::string() : Tr("Layout", std::string(english).c_str());
}

// Mnemonics are at most seven characters ("=0:pc++"); the hints line up behind them.
void PrintSteps(const std::vector<InstructionStep>& steps, std::ostream& out) {
  for (const InstructionStep& step : steps) {
    std::string line = "    " + Address(step.address) + "  " +
                       (step.mnemonic.empty() ? std::to_string(step.code) : std::string(step.mnemonic));
    if (const std::string hint = HintText(step.hint); !hint.empty()) {
      // The four-space indent, three-digit address and two spaces take nine columns, and a
      // seven-character mnemonic brings the line to 16. Shorter lines are padded to that column,
      // and longer ones keep their length.
      line.resize(std::max<std::size_t>(line.size(), 16), ' ');
      line += "  " + hint;
    }
    out << line << "\n";
  }
}

Json StepsJson(const std::vector<InstructionStep>& steps) {
  Json list = Json::array();
  for (const InstructionStep& step : steps) {
    list.push_back({{"address", step.address},
                    {"code", step.code},
                    {"mnemonic", std::string(step.mnemonic)},
                    {"hint", std::string(step.hint)}});
  }
  return list;
}

}  // namespace

// Prints a fetch header chosen by how the fetch sequence ends, followed by its steps. Then each
// named instruction follows with its code, its padded name, a sentence about its count, and its
// steps.
void PrintInstructions(const InstructionSet& set, std::ostream& out) {
  const std::string count = std::to_string(set.fetch.size());
  switch (set.fetch_end) {
    case FetchEnd::kEntersInstruction:
      out << Fill(Tr("Runner", "Fetch: %1 micro-operations, up to \"ins->mc\""), {count});
      break;
    case FetchEnd::kReturnsFirst:
      out << Fill(Tr("Runner", "Fetch: %1 micro-operations, returning to 000 with \"mc:=0\" "
                               "before any \"ins->mc\""),
                  {count});
      break;
    case FetchEnd::kRunsPastEnd:
      out << Fill(Tr("Runner", "Fetch: %1 micro-operations, running past cell 199"), {count});
      break;
  }
  out << "\n";
  PrintSteps(set.fetch, out);
  int name_width = 0;
  for (const InstructionInfo& info : set.instructions) {
    name_width = std::max(name_width, CharacterCount(PrintableText(info.name)));
  }
  // With no named instructions this message replaces the table, and the loop below prints nothing.
  if (set.instructions.empty()) out << Tr("Runner", "No instruction has a name.") << "\n";
  for (const InstructionInfo& info : set.instructions) {
    char code[8];
    std::snprintf(code, sizeof code, "%2.2d", info.code);
    std::string name = PrintableText(info.name);
    // name_width is the largest count over these same names, so the padding length is never
    // negative.
    name.append(static_cast<std::size_t>(name_width - CharacterCount(name)), ' ');
    out << code << " " << name << "  " << TranslatedText(CountSentence(set, info)) << "\n";
    PrintSteps(info.steps, out);
  }
}

// The JSON counterpart of PrintInstructions, which also gives each instruction's micro-operation
// count including the fetch.
void PrintInstructionsJson(const InstructionSet& set, bool minzel_mode,
                           const std::string& micro_path, std::ostream& out) {
  Json json;
  json["mode"] = ModeName(minzel_mode);
  json["micro_code"] = ValidUtf8Text(micro_path);
  json["fetch"] = {{"end", std::string(EndName(set.fetch_end))},
                   {"micro_operations", StepsJson(set.fetch)}};
  Json& instructions = json["instructions"] = Json::array();
  for (const InstructionInfo& info : set.instructions) {
    instructions.push_back({{"code", info.code},
                            {"name", ValidUtf8Text(info.name)},
                            {"end", std::string(EndName(info.end))},
                            {"micro_operations_with_fetch", info.micro_ops_with_fetch},
                            {"micro_operations", StepsJson(info.steps)}});
  }
  WriteJson(json, out);
}

void PrintError(std::string_view message, std::ostream& err) {
  // The message goes through PrintableText, like every name this file writes as text.
  err << kProgramName << ": " << PrintableText(message) << "\n";
}

// Gives both the expected and the actual value in decimal and split into parts, so a failure can
// be matched against the printed RAM lines.
std::string ExpectationFailure(const Expectation& e) {
  const CellValue expected = CellValue::FromValue(e.cell.value);
  const CellValue got = CellValue::FromValue(e.got);
  return Fill(Tr("Runner", "expectation failed: cell %1 expected %2 (%3), got %4 (%5)"),
              {Address(e.cell.address), std::to_string(e.cell.value), Word(expected.hi, expected.lo),
               std::to_string(e.got), Word(got.hi, got.lo)});
}

}  // namespace tobrin

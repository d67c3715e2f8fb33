/*
 * Reads hand-written exercise files into an Exercise. ReadExercise gathers the file's lines into
 * one LF-joined text under length and line-count limits, and ParseExercise hands that text to an
 * ExerciseParser over the tree ReadToml builds. The parser checks the top-level keys first, then
 * mode and kind, then the optional micro code, keep_fetch, limits and default program, and last
 * each [[case]], which inherits the exercise's step and cost limits and, for micro code exercises,
 * its default program. Every check throws a LineError naming the file and a line of at least 1, so
 * the first problem found ends the read.
 */
#include "exercises/exercise_reader.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "exercises/exercise_texts.h"
#include "exercises/toml_reader.h"
#include "files/file_error.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "files/printable_text.h"
#include "files/text_file.h"
#include "machine/machine_state.h"
#include "machine/number_text.h"

namespace tobrin {

int Exercise::MaxPoints() const {
  // Each case has at most 1,000,000 points and there are at most 1000 cases, so the sum is at most
  // 10^9, below an int's 2,147,483,647.
  int total = 0;
  for (const ExerciseCase& c : cases) total += c.points;
  return total;
}

std::vector<std::string> Exercise::SubmissionExtensions() const {
  // Kind is tested before mode: a micro code exercise takes ".mpc" in either mode.
  if (kind == ExerciseKind::kMicroCode) return {".mpc"};
  if (minzel_mode) return {".mit", ".mma"};
  return {".ram"};
}

std::string_view ExerciseKindName(ExerciseKind kind) {
  return kind == ExerciseKind::kMicroCode ? "micro_code" : "program";
}

std::string_view ExerciseModeName(bool minzel_mode) { return minzel_mode ? "minzel" : "tobrin"; }

namespace {

// Points of one case; a whole exercise stays far below the end of an int.
constexpr int kMaxCasePoints = 1'000'000;
constexpr std::size_t kMaxCases = 1000;

Message TypeName(const TomlNode& node) {
  switch (node.type()) {
    case TomlType::kTable:
      return MakeMessage<kTypeTable>();
    case TomlType::kArray:
      return MakeMessage<kTypeList>();
    case TomlType::kText:
      return MakeMessage<kTypeText>();
    case TomlType::kInteger:
      return MakeMessage<kTypeWholeNumber>();
    case TomlType::kFraction:
      return MakeMessage<kTypeFraction>();
    case TomlType::kBoolean:
      return MakeMessage<kTypeBoolean>();
    case TomlType::kDateTime:
      // kDateTime leaves the switch and reaches the final return, which also answers any value
      // outside the listed types.
      break;
  }
  return MakeMessage<kTypeDateTime>();
}

// Holds only a reference to the exercise file's path; each check either returns a typed value or
// throws through Fail.
class ExerciseParser {
 public:
  explicit ExerciseParser(const std::string& path) : path_(path) {}

  Exercise Parse(std::string_view text) {
    const std::unique_ptr<TomlNode> tree = ReadToml(text, path_);
    const TomlNode& root = *tree;
    Exercise exercise;
    exercise.path = path_;
    // Unknown keys are refused before any value is read, so a misspelt key is reported even if a
    // required key is also missing.
    RefuseUnknownKeys(root,
                      {"title", "task", "mode", "kind", "micro_code", "program", "keep_fetch",
                       "max_steps", "at_most_micro_steps", "at_most_instructions",
                       "at_most_micro_steps_per_instruction", "case"},
                      std::nullopt);
    exercise.title = RequiredText(root, "title", 1);
    if (exercise.title.empty()) {
      Fail(Line(root, "title"), MakeMessage<kKeyIsEmpty>("title"));
    }
    exercise.task = RequiredText(root, "task", 1);

    // Mode and kind must be exactly these lowercase words; any other text fails with the value
    // quoted.
    const std::string mode = RequiredText(root, "mode", 1);
    if (mode != "tobrin" && mode != "minzel") {
      Fail(Line(root, "mode"), MakeMessage<kModeMustBe>(QuotedText(mode)));
    }
    exercise.minzel_mode = mode == "minzel";
    const std::string kind = RequiredText(root, "kind", 1);
    if (kind != "program" && kind != "micro_code") {
      Fail(Line(root, "kind"), MakeMessage<kKindMustBe>(QuotedText(kind)));
    }
    exercise.kind = kind == "program" ? ExerciseKind::kProgram : ExerciseKind::kMicroCode;
    const bool micro_code_kind = exercise.kind == ExerciseKind::kMicroCode;

    if (const TomlNode* micro = root.Find("micro_code")) {
      if (micro_code_kind) {
        Fail(Line(*micro), MakeMessage<kMicroCodeNotInMicroCodeExercise>());
      }
      const std::string value = Text(*micro, "micro_code");
      // "standard" leaves micro_code empty, meaning the mode's standard set; any other value must
      // be a name MicroCodePairPaths can split into a pair.
      if (value != "standard") {
        if (MicroCodePairPaths(value).base.empty()) {
          Fail(Line(*micro), MakeMessage<kMicroCodeMustBe>(QuotedText(value)));
        }
        exercise.micro_code = Resolve(value);
        exercise.micro_code_line = Line(*micro);
      }
    }
    if (const TomlNode* keep = root.Find("keep_fetch")) {
      if (!micro_code_kind) {
        Fail(Line(*keep), MakeMessage<kKeepFetchNotInProgramExercise>());
      }
      exercise.keep_fetch = Boolean(*keep, "keep_fetch");
    }
    if (const TomlNode* steps = root.Find("max_steps")) {
      exercise.max_steps = Integer(*steps, "max_steps", 1, kMaxStepsLimit);
    }
    // Read after kind is known, since Costs refuses the per-instruction limit for program
    // exercises.
    exercise.at_most = Costs(root, exercise, CostLimits{});

    std::string default_program;
    int default_program_line = 0;
    // The exercise-level program is only a default for cases that name none; Program itself fails
    // for a program exercise.
    if (const TomlNode* program = root.Find("program")) {
      default_program = Program(*program, exercise);
      default_program_line = Line(*program);
    }

    const TomlNode* cases = root.Find("case");
    if (cases == nullptr) {
      Fail(1, MakeMessage<kNoCase>());
    }
    // A single [case] table instead of [[case]] entries fails here.
    if (!cases->IsArrayOfTables()) {
      Fail(Line(*cases), MakeMessage<kCaseNotTables>());
    }
    if (cases->items().size() > kMaxCases) {
      Fail(Line(*cases), MakeMessage<kTooManyCases>(std::to_string(kMaxCases)));
    }
    std::set<std::string> names;
    for (const auto& node : cases->items()) {
      // The 1-based position gives unnamed cases their default name, for example the third case
      // becomes "case 3".
      ExerciseCase c = Case(*node, exercise, exercise.cases.size() + 1);
      // A micro code case without its own program takes the exercise's default and its line; with
      // no default either, the case is refused.
      if (micro_code_kind && c.program.empty()) {
        if (default_program.empty()) {
          Fail(c.line, MakeMessage<kCaseWithoutProgram>(QuotedText(c.name)));
        }
        c.program = default_program;
        c.program_line = default_program_line;
      }
      // Names are compared after defaults are filled in, so a second case named "case 1" collides
      // with an unnamed first case.
      if (!names.insert(c.name).second) {
        Fail(c.line, MakeMessage<kCaseNameTwice>(QuotedText(c.name)));
      }
      exercise.cases.push_back(std::move(c));
    }
    return exercise;
  }

 private:
  [[noreturn]] void Fail(int line, MessageArg what) const {
    throw LineError(path_, std::max(line, 1), std::move(what));
  }

  static int Line(const TomlNode& node) { return node.line(); }
  static int Line(const TomlNode& table, std::string_view key) {
    const TomlNode* node = table.Find(key);
    // A missing key falls back to the table's own line.
    return node != nullptr ? Line(*node) : table.line();
  }

  // A misspelt key would otherwise be a check that silently never happens. The keys of
  // a case name the line the case begins on.
  void RefuseUnknownKeys(const TomlNode& table, std::initializer_list<std::string_view> known,
                         std::optional<int> case_line) const {
    // The first unknown key throws, so only one is reported per read, with the full list of
    // allowed keys in the message.
    for (const TomlEntry& entry : table.entries()) {
      const std::string& key = entry.key;
      if (std::find(known.begin(), known.end(), key) != known.end()) continue;
      std::string list;
      for (const std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      const int line = entry.line;
      if (case_line) {
        Fail(line, MakeMessage<kUnknownKeyInCase>(QuotedText(key),
                                                             std::to_string(*case_line), list));
      }
      Fail(line, MakeMessage<kUnknownKey>(QuotedText(key), list));
    }
  }

  // `what` names the value: a key, or a nested message such as "expect of cell 20".
  std::string Text(const TomlNode& node, const MessageArg& what) const {
    if (node.type() != TomlType::kText) {
      Fail(Line(node), MakeMessage<kMustBeText>(what, TypeName(node)));
    }
    return node.text();
  }

  std::string RequiredText(const TomlNode& table, std::string_view key, int line) const {
    const TomlNode* node = table.Find(key);
    // A missing key is reported at the line the caller passes, 1 for top-level keys.
    if (node == nullptr) Fail(line, MakeMessage<kKeyMissing>(key));
    return Text(*node, key);
  }

  bool Boolean(const TomlNode& node, const MessageArg& what) const {
    if (node.type() != TomlType::kBoolean) {
      Fail(Line(node), MakeMessage<kMustBeBoolean>(what, TypeName(node)));
    }
    return node.boolean();
  }

  int Integer(const TomlNode& node, const MessageArg& what, int min, int max) const {
    if (node.type() != TomlType::kInteger) {
      Fail(Line(node), MakeMessage<kMustBeWholeNumber>(what, TypeName(node)));
    }
    const std::int64_t value = node.integer();
    // The range check is done on the 64-bit value, so the narrowing cast below only sees values
    // within min..max; max_steps = 0 fails against the minimum of 1.
    if (value < min || value > max) {
      Fail(Line(node), MakeMessage<kOutsideRange>(
                           what, std::to_string(value), std::to_string(min), std::to_string(max)));
    }
    return static_cast<int>(value);
  }

  std::string Resolve(const std::string& relative) const {
    const std::filesystem::path file(relative);
    // Absolute paths are kept; for "ex/a.toml" the value "m.mpc" becomes "ex/m.mpc", and with no
    // folder the value is returned as written.
    if (file.is_absolute()) return relative;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    return folder.empty() ? relative : (folder / file).string();
  }

  // The teacher's program of a micro code exercise, of the mode's kind.
  std::string Program(const TomlNode& node, const Exercise& exercise) const {
    if (exercise.kind == ExerciseKind::kProgram) {
      Fail(Line(node), MakeMessage<kProgramNotInProgramExercise>());
    }
    const std::string value = Text(node, "program");
    const FileKind kind = FileKindOf(value);
    if (!IsProgram(kind)) {
      Fail(Line(node), MakeMessage<kProgramExtension>(QuotedText(value)));
    }
    // The extension fixes the mode: a program of the other mode's kind is refused even if the file
    // exists.
    if (MinzelModeFor(kind) != exercise.minzel_mode) {
      Fail(Line(node), MakeMessage<kProgramNotForMode>(
                           QuotedText(value), ExerciseModeName(exercise.minzel_mode)));
    }
    return Resolve(value);
  }

  // A cell address written as a key: digits only, so that "20" and "020" both name
  // cell 20 and "+20" or "2e1" are taken for the typing mistakes they are.
  // A key longer than nine digits is no address at all rather than one out of range.
  std::optional<int> Address(std::string_view key) const {
    const std::optional<std::uint64_t> value = DigitsValue(key);
    // Nine digits give at most 999,999,999, which fits an int; the range check against the RAM is
    // left to Cells.
    if (!value || key.size() > 9) return std::nullopt;
    return static_cast<int>(*value);
  }

  // A table address = value; the cells come back in address order.
  std::vector<CellAt> Cells(const TomlNode& table, std::string_view what,
                            std::optional<int>* acc, std::optional<int>* pc) const {
    // Ordered by address and keyed by it, so "20" and "020" in one table are caught as the same
    // cell given twice.
    std::map<int, int> cells;
    for (const TomlEntry& entry : table.entries()) {
      const int line = entry.line;
      const std::string& name = entry.key;
      const TomlNode& node = *entry.node;
      // The keys as they are written in the file: "expect acc" is not a phrase.
      if (acc != nullptr && name == "acc") {
        *acc = Integer(node, std::string(what) + " acc", 0, kMaxValue);
        continue;
      }
      // acc and pc are only recognised when their pointers are given, as for expect; in set they
      // fall through and fail as cell addresses.
      if (pc != nullptr && name == "pc") {
        *pc = Integer(node, std::string(what) + " pc", 0, kRamSize - 1);
        continue;
      }
      const std::optional<int> address = Address(name);
      if (!address) {
        // Where registers are allowed the message names them too, so a wrong key is not taken only
        // as a bad address.
        if (acc != nullptr) {
          Fail(line, MakeMessage<kNotCellAddressNorRegister>(what, QuotedText(name)));
        }
        Fail(line, MakeMessage<kNotCellAddress>(what, QuotedText(name)));
      }
      // Digits that pass Address can still lie past the RAM, such as "1500".
      if (*address >= kRamSize) {
        Fail(line, MakeMessage<kCellAddressOutside>(what, name));
      }
      const int value = Integer(
          node, MakeMessage<kValueOfCell>(what, std::to_string(*address)), 0, kMaxValue);
      if (!cells.emplace(*address, value).second) {
        Fail(line, MakeMessage<kCellGivenTwice>(what, std::to_string(*address)));
      }
    }
    std::vector<CellAt> list;
    // The map yields ascending addresses, which is the order the expect checks are made in.
    for (const auto& [address, value] : cells) list.push_back({address, value});
    return list;
  }

  // The cost limits a table gives, each in place of the one in `defaults`. A macro step
  // never runs more micro-operations than the sequencer allows it.
  CostLimits Costs(const TomlNode& table, const Exercise& exercise, CostLimits defaults) const {
    // `defaults` is a copy: keys given here replace their limit, and absent keys keep the one
    // passed in, which for a case is the exercise's.
    if (const TomlNode* n = table.Find("at_most_micro_steps")) {
      defaults.micro_steps = Integer(*n, "at_most_micro_steps", 1, kMaxStepsLimit);
    }
    if (const TomlNode* n = table.Find("at_most_instructions")) {
      defaults.instructions = Integer(*n, "at_most_instructions", 1, kMaxStepsLimit);
    }
    if (const TomlNode* n = table.Find("at_most_micro_steps_per_instruction")) {
      if (exercise.kind != ExerciseKind::kMicroCode) {
        Fail(Line(*n), MakeMessage<kPerInstructionNotInProgramExercise>());
      }
      defaults.micro_steps_per_instruction = Integer(*n, "at_most_micro_steps_per_instruction",
                                                     1, kMaxMicroOpsPerMacroStep);
    }
    return defaults;
  }

  const TomlNode& Table(const TomlNode& node, std::string_view what) const {
    // A value such as expect = 5 fails here before any cell is read.
    if (!node.IsTable()) {
      Fail(Line(node), MakeMessage<kMustBeTableOfCells>(what, TypeName(node)));
    }
    return node;
  }

  ExerciseCase Case(const TomlNode& table, const Exercise& exercise, std::size_t number) const {
    ExerciseCase c;
    c.line = table.line();
    RefuseUnknownKeys(table,
                      {"name", "set", "expect", "max_steps", "at_most_micro_steps",
                       "at_most_instructions", "at_most_micro_steps_per_instruction", "points",
                       "hidden", "program"},
                      c.line);
    // The default name is set first and replaced only by a non-empty name.
    c.name = "case " + std::to_string(number);
    if (const TomlNode* name = table.Find("name")) {
      c.name = Text(*name, "name");
      if (c.name.empty()) Fail(Line(*name), MakeMessage<kKeyIsEmpty>("name"));
    }
    if (const TomlNode* set = table.Find("set")) c.set = Cells(Table(*set, "set"), "set", nullptr, nullptr);
    if (const TomlNode* expect = table.Find("expect")) {
      c.expect = Cells(Table(*expect, "expect"), "expect", &c.expect_acc, &c.expect_pc);
    }
    // A case that only sets cells, or whose expect table is empty, checks nothing and is refused.
    if (c.expect.empty() && !c.expect_acc && !c.expect_pc) {
      Fail(c.line, MakeMessage<kCaseChecksNothing>(QuotedText(c.name)));
    }
    // The case starts from the exercise's max_steps and replaces it only when it gives its own.
    c.max_steps = exercise.max_steps;
    if (const TomlNode* steps = table.Find("max_steps")) {
      c.max_steps = Integer(*steps, "max_steps", 1, kMaxStepsLimit);
    }
    c.at_most = Costs(table, exercise, exercise.at_most);
    if (const TomlNode* points = table.Find("points")) {
      // Zero points is allowed, for a case that is graded but adds nothing to the score.
      c.points = Integer(*points, "points", 0, kMaxCasePoints);
    }
    if (const TomlNode* hidden = table.Find("hidden")) c.hidden = Boolean(*hidden, "hidden");
    if (const TomlNode* program = table.Find("program")) {
      // A case's own program is checked like the exercise's, so it too fails in a program
      // exercise.
      c.program = Program(*program, exercise);
      c.program_line = Line(*program);
    }
    return c;
  }

  // A reference: the path string must outlive the parser, which ParseExercise keeps within one
  // expression.
  const std::string& path_;
};

}  // namespace

Exercise ParseExercise(std::string_view text, const std::string& path) {
  // The parser is a temporary that lives only for this call, so the path reference it holds stays
  // valid throughout.
  return ExerciseParser(path).Parse(text);
}

// Lines are read as every text file of the program is (CR LF, LF or CR), so a file
// saved on any system parses with the same line numbers. An exercise is written by
// hand: a line longer than a reader keeps, or a file of more than kMaxExerciseLines
// lines, is refused rather than read in part.
Exercise ReadExercise(const std::string& path) {
  // Checked after a line is read, so a file fails on the first line the reader numbers above
  // 20000, before that line is added.
  constexpr int kMaxExerciseLines = 20000;
  std::string text;
  ReadingFile(path, [&] {
    TextLineReader reader(path);
    TextLine line;
    while (reader.Next(line)) {
      // A cut line is refused before the line count, so an overlong line is reported even within
      // the line limit.
      if (line.cut) {
        throw LineError(path, reader.LineNumber(),
                        MakeMessage<kLineTooLong>(std::to_string(kKeptLineBytes)));
      }
      if (reader.LineNumber() > kMaxExerciseLines) {
        throw FileError(MakeMessage<kTooManyLines>(QuotedPath(path),
                                                              std::to_string(kMaxExerciseLines)));
      }
      // Each line is rejoined with LF whatever ending it had, so the TOML reader sees one line
      // ending and the same line numbers.
      text += line.text;
      text += '\n';
    }
  });
  // Parsing starts only after the whole file has been read and both limits have passed.
  return ParseExercise(text, path);
}

}  // namespace tobrin

#include "exercises/exercise_reader.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <system_error>
#include <toml++/toml.h>
#include <vector>

#include "exercises/exercise_texts.h"
#include "files/file_error.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "files/printable_text.h"
#include "files/text_file.h"
#include "machine/machine_state.h"
#include "machine/number_text.h"

namespace tobrin {

int Exercise::MaxPoints() const {
  int total = 0;
  for (const ExerciseCase& c : cases) total += c.points;
  return total;
}

std::vector<std::string> Exercise::SubmissionExtensions() const {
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

Message TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return MakeMessage<kTypeTable>();
    case toml::node_type::array:
      return MakeMessage<kTypeList>();
    case toml::node_type::string:
      return MakeMessage<kTypeText>();
    case toml::node_type::integer:
      return MakeMessage<kTypeWholeNumber>();
    case toml::node_type::floating_point:
      return MakeMessage<kTypeFraction>();
    case toml::node_type::boolean:
      return MakeMessage<kTypeBoolean>();
    default:
      return MakeMessage<kTypeDateTime>();
  }
}

bool IsBareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// The TOML library reads some input that is no valid TOML in ways that are undefined:
// a character outside ASCII where only ASCII may stand (outside a quoted text or a
// comment, or after a line-ending backslash of a """ text) takes it to a point its code
// assumes it never reaches, and so does a table header that begins with neither a name
// nor a quote ("[[*case]]"). Such input is refused here, with its line, before the
// library sees it; all other mistakes are left to the library, which reports them.
// At a quote in a """ or ''' text: where the text ends, with the index of the last
// quote of its end, and `in` set to kValue; or i itself when the text goes on. A run of
// three quotes or more ends the text, and its first quotes (up to two) belong to the
// text; more are left to the library to refuse.
template <typename In>
std::size_t PastLongTextEnd(std::string_view text, std::size_t i, In& in) {
  const char quote = text[i];
  std::size_t run = 0;
  while (i + run < text.size() && text[i + run] == quote) ++run;
  if (run < 3) return i + run - 1;
  in = In::kValue;
  return i + run - 1;
}

void RefuseWhatTomlReaderMishandles(std::string_view text, const std::string& path) {
  enum class In { kValue, kComment, kText, kLiteral, kLongText, kLongLiteral };
  In in = In::kValue;
  int line = 1;
  int brackets = 0;          // open [ of arrays and headers, outside texts
  bool line_start = true;    // only blanks since the line began
  const auto fail = [&](MessageArg what) { throw LineError(path, line, std::move(what)); };
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool ascii = static_cast<unsigned char>(c) < 0x80;
    if (c == '\n') {
      ++line;
      line_start = true;
      if (in == In::kComment || in == In::kText || in == In::kLiteral) in = In::kValue;
      continue;
    }
    switch (in) {
      case In::kValue:
        if (!ascii) fail(MakeMessage<kNonAsciiOutsideText>());
        if (c == '#') {
          in = In::kComment;
        } else if (c == '"' || c == '\'') {
          const bool long_text = at(i + 1) == c && at(i + 2) == c;
          if (long_text) i += 2;
          in = c == '"' ? (long_text ? In::kLongText : In::kText)
                        : (long_text ? In::kLongLiteral : In::kLiteral);
        } else if (c == '[') {
          // A [ that begins a line outside any array begins a table header.
          if (line_start && brackets == 0) {
            std::size_t name = i + 1;
            if (at(name) == '[') ++name;
            while (at(name) == ' ' || at(name) == '\t') ++name;
            const char first = at(name);
            if (!IsBareKeyCharacter(first) && first != '"' && first != '\'' && first != ']' &&
                first != '[') {
              fail(MakeMessage<kTableHeaderWithoutName>());
            }
          }
          ++brackets;
        } else if (c == ']') {
          brackets = std::max(brackets - 1, 0);
        }
        break;
      case In::kComment:
        break;
      case In::kText:
      case In::kLongText:
        if (c == '\\') {
          // A line-ending backslash: blanks and line ends up to the text that goes on.
          std::size_t next = i + 1;
          while (at(next) == ' ' || at(next) == '\t' || at(next) == '\r' || at(next) == '\n') {
            ++next;
          }
          if (in == In::kLongText && next > i + 1 && next < text.size() &&
              static_cast<unsigned char>(text[next]) >= 0x80) {
            line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                text.begin() + static_cast<std::ptrdiff_t>(next),
                                                '\n'));
            fail(MakeMessage<kNonAsciiAfterLineEndingBackslash>());
          }
          if (at(i + 1) != '\n') ++i;  // the escaped character; a line end is counted above
        } else if (c == '"' && in == In::kText) {
          in = In::kValue;
        } else if (c == '"') {
          i = PastLongTextEnd(text, i, in);
        }
        break;
      case In::kLiteral:
        if (c == '\'') in = In::kValue;
        break;
      case In::kLongLiteral:
        if (c == '\'') i = PastLongTextEnd(text, i, in);
        break;
    }
    if (c != ' ' && c != '\t') line_start = false;
  }
}

class ExerciseParser {
 public:
  explicit ExerciseParser(const std::string& path) : path_(path) {}

  Exercise Parse(std::string_view text) {
    // The library stops at the first byte that is not UTF-8 and says so; what comes
    // before it is all it reads, so that is what the guard looks at. The library's own
    // message names such a byte better than the guard's would.
    RefuseWhatTomlReaderMishandles(text.substr(0, InvalidUtf8At(text)), path_);
    toml::table root;
    try {
      root = toml::parse(text, path_);
    } catch (const toml::parse_error& e) {
      // The library quotes what it saw as it is, control characters too.
      Fail(ErrorLine(text, e), PrintableText(e.description()));
    }
    Exercise exercise;
    exercise.path = path_;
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

    if (const toml::node* micro = root.get("micro_code")) {
      if (micro_code_kind) {
        Fail(Line(*micro), MakeMessage<kMicroCodeNotInMicroCodeExercise>());
      }
      const std::string value = Text(*micro, "micro_code");
      if (value != "standard") {
        if (MicroCodePairPaths(value).base.empty()) {
          Fail(Line(*micro), MakeMessage<kMicroCodeMustBe>(QuotedText(value)));
        }
        exercise.micro_code = Resolve(value);
        exercise.micro_code_line = Line(*micro);
      }
    }
    if (const toml::node* keep = root.get("keep_fetch")) {
      if (!micro_code_kind) {
        Fail(Line(*keep), MakeMessage<kKeepFetchNotInProgramExercise>());
      }
      exercise.keep_fetch = Boolean(*keep, "keep_fetch");
    }
    if (const toml::node* steps = root.get("max_steps")) {
      exercise.max_steps = Integer(*steps, "max_steps", 1, kMaxStepsLimit);
    }
    exercise.at_most = Costs(root, exercise, CostLimits{});

    std::string default_program;
    int default_program_line = 0;
    if (const toml::node* program = root.get("program")) {
      default_program = Program(*program, exercise);
      default_program_line = Line(*program);
    }

    const toml::node* cases = root.get("case");
    if (cases == nullptr) {
      Fail(1, MakeMessage<kNoCase>());
    }
    const toml::array* list = cases->as_array();
    if (list == nullptr || !list->is_array_of_tables()) {
      Fail(Line(*cases), MakeMessage<kCaseNotTables>());
    }
    if (list->size() > kMaxCases) {
      Fail(Line(*cases), MakeMessage<kTooManyCases>(std::to_string(kMaxCases)));
    }
    std::set<std::string> names;
    for (const toml::node& node : *list) {
      ExerciseCase c = Case(*node.as_table(), exercise, exercise.cases.size() + 1);
      if (micro_code_kind && c.program.empty()) {
        if (default_program.empty()) {
          Fail(c.line, MakeMessage<kCaseWithoutProgram>(QuotedText(c.name)));
        }
        c.program = default_program;
        c.program_line = default_program_line;
      }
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

  // toml++ places a broken UTF-8 sequence at the character before it, which is on the
  // line above when the sequence starts a line: the line is counted here instead.
  static int ErrorLine(std::string_view text, const toml::parse_error& e) {
    const int reported = static_cast<int>(e.source().begin.line);
    if (e.description().find("utf-8") == std::string_view::npos) return reported;
    const std::size_t bad = InvalidUtf8At(text);
    if (bad == std::string_view::npos) return reported;
    // Line ends as toml++ counts them: CR LF and LF.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + bad, '\n'));
  }

  static int Line(const toml::node& node) { return static_cast<int>(node.source().begin.line); }
  static int Line(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    return node != nullptr ? Line(*node) : static_cast<int>(table.source().begin.line);
  }

  // A misspelt key would otherwise be a check that silently never happens. The keys of
  // a case name the line the case begins on.
  void RefuseUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                         std::optional<int> case_line) const {
    for (const auto& [key, node] : table) {
      if (std::find(known.begin(), known.end(), key.str()) != known.end()) continue;
      std::string list;
      for (const std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      const int line = static_cast<int>(key.source().begin.line);
      if (case_line) {
        Fail(line, MakeMessage<kUnknownKeyInCase>(QuotedText(key.str()),
                                                             std::to_string(*case_line), list));
      }
      Fail(line, MakeMessage<kUnknownKey>(QuotedText(key.str()), list));
    }
  }

  // `what` names the value: a key, or a nested message such as "expect of cell 20".
  std::string Text(const toml::node& node, const MessageArg& what) const {
    if (!node.is_string()) {
      Fail(Line(node), MakeMessage<kMustBeText>(what, TypeName(node)));
    }
    return *node.value<std::string>();
  }

  std::string RequiredText(const toml::table& table, std::string_view key, int line) const {
    const toml::node* node = table.get(key);
    if (node == nullptr) Fail(line, MakeMessage<kKeyMissing>(key));
    return Text(*node, key);
  }

  bool Boolean(const toml::node& node, const MessageArg& what) const {
    if (!node.is_boolean()) {
      Fail(Line(node), MakeMessage<kMustBeBoolean>(what, TypeName(node)));
    }
    return *node.value<bool>();
  }

  int Integer(const toml::node& node, const MessageArg& what, int min, int max) const {
    if (!node.is_integer()) {
      Fail(Line(node), MakeMessage<kMustBeWholeNumber>(what, TypeName(node)));
    }
    const std::int64_t value = *node.value<std::int64_t>();
    if (value < min || value > max) {
      Fail(Line(node), MakeMessage<kOutsideRange>(
                           what, std::to_string(value), std::to_string(min), std::to_string(max)));
    }
    return static_cast<int>(value);
  }

  std::string Resolve(const std::string& relative) const {
    const std::filesystem::path file(relative);
    if (file.is_absolute()) return relative;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    return folder.empty() ? relative : (folder / file).string();
  }

  // The teacher's program of a micro code exercise, of the mode's kind.
  std::string Program(const toml::node& node, const Exercise& exercise) const {
    if (exercise.kind == ExerciseKind::kProgram) {
      Fail(Line(node), MakeMessage<kProgramNotInProgramExercise>());
    }
    const std::string value = Text(node, "program");
    const FileKind kind = FileKindOf(value);
    if (!IsProgram(kind)) {
      Fail(Line(node), MakeMessage<kProgramExtension>(QuotedText(value)));
    }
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
    if (!value || key.size() > 9) return std::nullopt;
    return static_cast<int>(*value);
  }

  // A table address = value; the cells come back in address order.
  std::vector<CellAt> Cells(const toml::table& table, std::string_view what,
                            std::optional<int>* acc, std::optional<int>* pc) const {
    std::map<int, int> cells;
    for (const auto& [key, node] : table) {
      const int line = static_cast<int>(key.source().begin.line);
      const std::string name(key.str());
      // The keys as they are written in the file: "expect acc" is not a phrase.
      if (acc != nullptr && name == "acc") {
        *acc = Integer(node, std::string(what) + " acc", 0, kMaxValue);
        continue;
      }
      if (pc != nullptr && name == "pc") {
        *pc = Integer(node, std::string(what) + " pc", 0, kRamSize - 1);
        continue;
      }
      const std::optional<int> address = Address(name);
      if (!address) {
        if (acc != nullptr) {
          Fail(line, MakeMessage<kNotCellAddressNorRegister>(what, QuotedText(name)));
        }
        Fail(line, MakeMessage<kNotCellAddress>(what, QuotedText(name)));
      }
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
    for (const auto& [address, value] : cells) list.push_back({address, value});
    return list;
  }

  // The cost limits a table gives, each in place of the one in `defaults`. A macro step
  // never runs more micro-operations than the sequencer allows it.
  CostLimits Costs(const toml::table& table, const Exercise& exercise, CostLimits defaults) const {
    if (const toml::node* n = table.get("at_most_micro_steps")) {
      defaults.micro_steps = Integer(*n, "at_most_micro_steps", 1, kMaxStepsLimit);
    }
    if (const toml::node* n = table.get("at_most_instructions")) {
      defaults.instructions = Integer(*n, "at_most_instructions", 1, kMaxStepsLimit);
    }
    if (const toml::node* n = table.get("at_most_micro_steps_per_instruction")) {
      if (exercise.kind != ExerciseKind::kMicroCode) {
        Fail(Line(*n), MakeMessage<kPerInstructionNotInProgramExercise>());
      }
      defaults.micro_steps_per_instruction = Integer(*n, "at_most_micro_steps_per_instruction",
                                                     1, kMaxMicroOpsPerMacroStep);
    }
    return defaults;
  }

  const toml::table& Table(const toml::node& node, std::string_view what) const {
    const toml::table* table = node.as_table();
    if (table == nullptr) {
      Fail(Line(node), MakeMessage<kMustBeTableOfCells>(what, TypeName(node)));
    }
    return *table;
  }

  ExerciseCase Case(const toml::table& table, const Exercise& exercise, std::size_t number) const {
    ExerciseCase c;
    c.line = static_cast<int>(table.source().begin.line);
    RefuseUnknownKeys(table,
                      {"name", "set", "expect", "max_steps", "at_most_micro_steps",
                       "at_most_instructions", "at_most_micro_steps_per_instruction", "points",
                       "hidden", "program"},
                      c.line);
    c.name = "case " + std::to_string(number);
    if (const toml::node* name = table.get("name")) {
      c.name = Text(*name, "name");
      if (c.name.empty()) Fail(Line(*name), MakeMessage<kKeyIsEmpty>("name"));
    }
    if (const toml::node* set = table.get("set")) c.set = Cells(Table(*set, "set"), "set", nullptr, nullptr);
    if (const toml::node* expect = table.get("expect")) {
      c.expect = Cells(Table(*expect, "expect"), "expect", &c.expect_acc, &c.expect_pc);
    }
    if (c.expect.empty() && !c.expect_acc && !c.expect_pc) {
      Fail(c.line, MakeMessage<kCaseChecksNothing>(QuotedText(c.name)));
    }
    c.max_steps = exercise.max_steps;
    if (const toml::node* steps = table.get("max_steps")) {
      c.max_steps = Integer(*steps, "max_steps", 1, kMaxStepsLimit);
    }
    c.at_most = Costs(table, exercise, exercise.at_most);
    if (const toml::node* points = table.get("points")) {
      c.points = Integer(*points, "points", 0, kMaxCasePoints);
    }
    if (const toml::node* hidden = table.get("hidden")) c.hidden = Boolean(*hidden, "hidden");
    if (const toml::node* program = table.get("program")) {
      c.program = Program(*program, exercise);
      c.program_line = Line(*program);
    }
    return c;
  }

  const std::string& path_;
};

}  // namespace

Exercise ParseExercise(std::string_view text, const std::string& path) {
  return ExerciseParser(path).Parse(text);
}

// Lines are read as every text file of the program is (CR LF, LF or CR), so a file
// saved on any system parses with the same line numbers. An exercise is written by
// hand: a line longer than a reader keeps, or a file of more than kMaxExerciseLines
// lines, is refused rather than read in part.
Exercise ReadExercise(const std::string& path) {
  constexpr int kMaxExerciseLines = 20000;
  std::string text;
  ReadingFile(path, [&] {
    TextLineReader reader(path);
    TextLine line;
    while (reader.Next(line)) {
      if (line.cut) {
        throw LineError(path, reader.LineNumber(),
                        MakeMessage<kLineTooLong>(std::to_string(kKeptLineBytes)));
      }
      if (reader.LineNumber() > kMaxExerciseLines) {
        throw FileError(MakeMessage<kTooManyLines>(QuotedPath(path),
                                                              std::to_string(kMaxExerciseLines)));
      }
      text += line.text;
      text += '\n';
    }
  });
  return ParseExercise(text, path);
}

}  // namespace tobrin

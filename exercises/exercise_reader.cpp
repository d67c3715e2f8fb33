#include "exercises/exercise_reader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <system_error>
#include <toml++/toml.h>
#include <vector>

#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/text_file.h"
#include "machine/machine_state.h"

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

std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return "a table";
    case toml::node_type::array:
      return "a list";
    case toml::node_type::string:
      return "a text";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number with a fraction";
    case toml::node_type::boolean:
      return "true or false";
    default:
      return "a date or time";
  }
}

class ExerciseParser {
 public:
  explicit ExerciseParser(const std::string& path) : path_(path) {}

  Exercise Parse(std::string_view text) {
    toml::table root;
    try {
      root = toml::parse(text, path_);
    } catch (const toml::parse_error& e) {
      Fail(static_cast<int>(e.source().begin.line), std::string(e.description()));
    }
    Exercise exercise;
    exercise.path = path_;
    RefuseUnknownKeys(root, {"title", "task", "mode", "kind", "micro_code", "program",
                             "keep_fetch", "max_steps", "case"},
                      "");
    exercise.title = RequiredText(root, "title", 1, "");
    if (exercise.title.empty()) Fail(Line(root, "title"), "title is empty");
    exercise.task = RequiredText(root, "task", 1, "");

    const std::string mode = RequiredText(root, "mode", 1, "");
    if (mode != "tobrin" && mode != "minzel") {
      Fail(Line(root, "mode"), "mode must be \"tobrin\" or \"minzel\", not " + QuotedText(mode));
    }
    exercise.minzel_mode = mode == "minzel";
    const std::string kind = RequiredText(root, "kind", 1, "");
    if (kind != "program" && kind != "micro_code") {
      Fail(Line(root, "kind"),
           "kind must be \"program\" or \"micro_code\", not " + QuotedText(kind));
    }
    exercise.kind = kind == "program" ? ExerciseKind::kProgram : ExerciseKind::kMicroCode;
    const bool micro_code_kind = exercise.kind == ExerciseKind::kMicroCode;

    if (const toml::node* micro = root.get("micro_code")) {
      if (micro_code_kind) {
        Fail(Line(*micro), "micro_code belongs to program exercises: here the pupils hand in "
                           "the micro code");
      }
      const std::string value = Text(*micro, "micro_code");
      if (value != "standard") {
        if (MicroCodePairPaths(value).base.empty()) {
          Fail(Line(*micro), "micro_code must be \"standard\" or a file NAME.mpc (its names in "
                             "NAME.nam beside it), not " + QuotedText(value));
        }
        exercise.micro_code = Resolve(value);
        exercise.micro_code_line = Line(*micro);
      }
    }
    if (const toml::node* keep = root.get("keep_fetch")) {
      if (!micro_code_kind) {
        Fail(Line(*keep), "keep_fetch belongs to micro code exercises: in a program exercise "
                          "the micro code is the teacher's");
      }
      exercise.keep_fetch = Boolean(*keep, "keep_fetch");
    }
    if (const toml::node* steps = root.get("max_steps")) {
      exercise.max_steps = Integer(*steps, "max_steps", 1, kMaxExerciseSteps);
    }

    std::string default_program;
    int default_program_line = 0;
    if (const toml::node* program = root.get("program")) {
      default_program = Program(*program, exercise);
      default_program_line = Line(*program);
    }

    const toml::node* cases = root.get("case");
    if (cases == nullptr) {
      Fail(1, "the exercise has no case: add one or more [[case]] tables");
    }
    const toml::array* list = cases->as_array();
    if (list == nullptr || !list->is_array_of_tables()) {
      Fail(Line(*cases), "case must be written as [[case]] tables, one for each case");
    }
    if (list->size() > kMaxCases) {
      Fail(Line(*cases), "more than " + std::to_string(kMaxCases) + " cases");
    }
    std::set<std::string> names;
    for (const toml::node& node : *list) {
      ExerciseCase c = Case(*node.as_table(), exercise, exercise.cases.size() + 1);
      if (micro_code_kind && c.program.empty()) {
        if (default_program.empty()) {
          Fail(c.line, "case " + QuotedText(c.name) +
                           " has no program to run: give program = \"FILE\" in the case "
                           "or above the cases");
        }
        c.program = default_program;
        c.program_line = default_program_line;
      }
      if (!names.insert(c.name).second) {
        Fail(c.line, "a second case named " + QuotedText(c.name) + ": names must differ");
      }
      exercise.cases.push_back(std::move(c));
    }
    return exercise;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw LineError(path_, std::max(line, 1), what);
  }

  static int Line(const toml::node& node) { return static_cast<int>(node.source().begin.line); }
  static int Line(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    return node != nullptr ? Line(*node) : static_cast<int>(table.source().begin.line);
  }

  // A misspelt key would otherwise be a check that silently never happens.
  void RefuseUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                         std::string_view where) const {
    for (const auto& [key, node] : table) {
      if (std::find(known.begin(), known.end(), key.str()) != known.end()) continue;
      std::string list;
      for (const std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      Fail(static_cast<int>(key.source().begin.line),
           "unknown key " + QuotedText(key.str()) + std::string(where) + " (known: " + list + ")");
    }
  }

  std::string Text(const toml::node& node, std::string_view what) const {
    if (!node.is_string()) {
      Fail(Line(node), std::string(what) + " must be a text in quotes, not " + TypeName(node));
    }
    return *node.value<std::string>();
  }

  std::string RequiredText(const toml::table& table, std::string_view key, int line,
                           std::string_view where) const {
    const toml::node* node = table.get(key);
    if (node == nullptr) Fail(line, std::string(key) + " is missing" + std::string(where));
    return Text(*node, key);
  }

  bool Boolean(const toml::node& node, std::string_view what) const {
    if (!node.is_boolean()) {
      Fail(Line(node), std::string(what) + " must be true or false, not " + TypeName(node));
    }
    return *node.value<bool>();
  }

  int Integer(const toml::node& node, std::string_view what, int min, int max) const {
    if (!node.is_integer()) {
      Fail(Line(node), std::string(what) + " must be a whole number, not " + TypeName(node));
    }
    const std::int64_t value = *node.value<std::int64_t>();
    if (value < min || value > max) {
      Fail(Line(node), std::string(what) + " is " + std::to_string(value) + ", outside " +
                           std::to_string(min) + ".." + std::to_string(max));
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
      Fail(Line(node), "program belongs to micro code exercises: here the pupils hand in the "
                       "program");
    }
    const std::string value = Text(node, "program");
    const ProgramKind kind = ProgramKindOf(value);
    if (kind == ProgramKind::kUnknown) {
      Fail(Line(node), "program " + QuotedText(value) +
                           " must end in .ram (Tobrin) or .mit or .mma (Minzel), in small "
                           "letters");
    }
    if ((kind != ProgramKind::kRam) != exercise.minzel_mode) {
      Fail(Line(node), "program " + QuotedText(value) + " does not fit mode \"" +
                           std::string(ExerciseModeName(exercise.minzel_mode)) +
                           "\": Tobrin programs end in .ram, Minzel programs in .mit or .mma");
    }
    return Resolve(value);
  }

  // A cell address written as a key: digits only, so that "20" and "020" both name
  // cell 20 and "+20" or "2e1" are taken for the typing mistakes they are.
  std::optional<int> Address(std::string_view key) const {
    if (key.empty() || key.size() > 9 ||
        !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    int value = 0;
    std::from_chars(key.data(), key.data() + key.size(), value);
    return value;
  }

  // A table address = value; the cells come back in address order.
  std::vector<CellAt> Cells(const toml::table& table, std::string_view what,
                            std::optional<int>* acc, std::optional<int>* pc) const {
    std::map<int, int> cells;
    for (const auto& [key, node] : table) {
      const int line = static_cast<int>(key.source().begin.line);
      const std::string name(key.str());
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
        Fail(line, std::string(what) + ": " + QuotedText(name) + " is not a cell address" +
                       (acc != nullptr ? " (0..999), nor acc or pc" : " (0..999)"));
      }
      if (*address >= kRamSize) {
        Fail(line, std::string(what) + ": cell address " + name + " is outside 0..999");
      }
      const int value =
          Integer(node, std::string(what) + " of cell " + std::to_string(*address), 0, kMaxValue);
      if (!cells.emplace(*address, value).second) {
        Fail(line, std::string(what) + ": cell " + std::to_string(*address) + " is given twice");
      }
    }
    std::vector<CellAt> list;
    for (const auto& [address, value] : cells) list.push_back({address, value});
    return list;
  }

  const toml::table& Table(const toml::node& node, std::string_view what) const {
    const toml::table* table = node.as_table();
    if (table == nullptr) {
      Fail(Line(node), std::string(what) + " must be a table of cells, for example " +
                           std::string(what) + " = { 20 = 6, 21 = 7 }, not " + TypeName(node));
    }
    return *table;
  }

  ExerciseCase Case(const toml::table& table, const Exercise& exercise, std::size_t number) const {
    ExerciseCase c;
    c.line = static_cast<int>(table.source().begin.line);
    const std::string where = " in the case of line " + std::to_string(c.line);
    RefuseUnknownKeys(table, {"name", "set", "expect", "max_steps", "points", "hidden", "program"},
                      where);
    c.name = "case " + std::to_string(number);
    if (const toml::node* name = table.get("name")) {
      c.name = Text(*name, "name");
      if (c.name.empty()) Fail(Line(*name), "name is empty");
    }
    if (const toml::node* set = table.get("set")) c.set = Cells(Table(*set, "set"), "set", nullptr, nullptr);
    if (const toml::node* expect = table.get("expect")) {
      c.expect = Cells(Table(*expect, "expect"), "expect", &c.expect_acc, &c.expect_pc);
    }
    if (c.expect.empty() && !c.expect_acc && !c.expect_pc) {
      Fail(c.line, "case " + QuotedText(c.name) +
                       " checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc "
                       "may be checked as well)");
    }
    c.max_steps = exercise.max_steps;
    if (const toml::node* steps = table.get("max_steps")) {
      c.max_steps = Integer(*steps, "max_steps", 1, kMaxExerciseSteps);
    }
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
                        "the line is longer than " + std::to_string(kKeptLineBytes) +
                            " characters.");
      }
      if (reader.LineNumber() > kMaxExerciseLines) {
        throw FileError(QuotedPath(path) + " has more than " +
                        std::to_string(kMaxExerciseLines) + " lines; is it an exercise file?");
      }
      text += line.text;
      text += '\n';
    }
  });
  return ParseExercise(text, path);
}

}  // namespace tobrin

/*
 * Reads the table in data/examples/README.md and turns each of its rows into parameterized tests
 * that run the example through RunRunner. One test uses the documented --expect values, one uses
 * the Try --set inputs with the Then expect values, and one checks that the Then expect values
 * fail without those inputs. Another test matches the counts in the --json report against the rows
 * of a --trace-csv file. Rows whose file kind has a Minzel mode are also loaded in-process and
 * checked by MinzelProgramRefusal. Every file in the examples folder except the README must appear
 * in the table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/runner.h"
#include "files/loading.h"
#include "files/program_files.h"
#include "message_printing.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

// One row of the table in data/examples/README.md: what a pupil is told to expect is
// what these tests run.
struct ExampleRow {
  std::string file;
  std::vector<std::string> expect;       // ADDR=VALUE
  std::vector<std::string> try_set;      // ADDR=VALUE
  std::vector<std::string> then_expect;  // ADDR=VALUE
};

// Makes gtest name a failing parameter by its file name instead of printing the raw bytes of the
// struct.
void PrintTo(const ExampleRow& row, std::ostream* os) {
  *os << row.file;
}

// Backticks only format the README; the words inside them are what counts.
std::string Trim(std::string text) {
  std::erase(text, '`');
  const std::string blanks = " \t";
  // Trims spaces and tabs at both ends, so " `add.ram` " becomes add.ram; a cell of blanks only
  // gives an empty string.
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  std::string cell;
  std::getline(in, cell, '|');  // before the first bar
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  // getline yields no piece after a closing bar. Only text after the last bar, such as trailing
  // blanks, trims to an empty cell, and that cell is dropped.
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  // Splits on any whitespace, so a cell "30=5 31=0" gives two entries and each becomes one option.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<ExampleRow> ReadExampleTable() {
  std::ifstream readme(ExamplePath("README.md"));
  std::vector<ExampleRow> rows;
  std::vector<std::string> header;
  for (std::string line; std::getline(readme, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // rfind at position 0 only tests whether the line starts with a bar. Any other line ends the
    // table, so the next table's first row becomes its header.
    if (line.rfind("|", 0) != 0) {
      header.clear();  // a table ends at its first line that is not a row
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    // The first row of a table is its header. The Markdown separator row that follows is skipped
    // below, because its File cell holds dashes.
    if (header.empty()) {
      header = cells;
      continue;
    }
    // Looks a cell up by its header name, so the columns may be in any order. A missing column, or
    // a row shorter than the header, gives an empty string.
    const auto column = [&](const std::string& name) -> std::string {
      for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
        if (header[i] == name) return cells[i];
      }
      return "";
    };
    const std::string file = column("File");
    // Skips the separator row and rows of tables that have no File column.
    if (file.empty() || file.find("---") != std::string::npos) continue;
    rows.push_back(
        {file, Words(column("Expect")), Words(column("Try --set")), Words(column("Then expect"))});
  }
  return rows;
}

// Repeats the option before each value: ("--set", {"41=0", "40=7"}) gives --set 41=0 --set 40=7.
std::vector<std::string> WithOptions(const std::string& option,
                                     const std::vector<std::string>& values) {
  std::vector<std::string> args;
  for (const std::string& value : values) {
    args.push_back(option);
    args.push_back(value);
  }
  return args;
}

TEST(ExampleTable, ListsEveryExampleFileWithWhatToExpect) {
  const std::vector<ExampleRow> rows = ReadExampleTable();
  std::set<std::string> listed;
  for (const ExampleRow& row : rows) {
    listed.insert(row.file);
    // All three columns must be filled, because each one feeds one of the Example tests below.
    EXPECT_FALSE(row.expect.empty()) << row.file;
    EXPECT_FALSE(row.try_set.empty()) << row.file;
    EXPECT_FALSE(row.then_expect.empty()) << row.file;
  }
  // Every file in the folder except README.md must be in the table and be of a program kind, so
  // each shipped example is run by the parameterized tests.
  for (const auto& entry : std::filesystem::directory_iterator(DataDir() + "/examples")) {
    const std::string name = entry.path().filename().string();
    if (name == "README.md") continue;
    EXPECT_TRUE(listed.count(name)) << name << " is not in the table of README.md";
    EXPECT_TRUE(IsProgram(FileKindOf(name))) << name;
  }
}

class Example : public ::testing::TestWithParam<ExampleRow> {};

TEST_P(Example, HaltsWithItsDocumentedResult) {
  const ExampleRow& row = GetParam();
  std::vector<std::string> args = WithOptions("--expect", row.expect);
  args.push_back(ExamplePath(row.file));
  const RunOutput run = RunRunner(args);
  EXPECT_EQ(run.code, kExitHalted) << run.err;
}

TEST_P(Example, HaltsWithTheDocumentedResultForOtherInputs) {
  const ExampleRow& row = GetParam();
  // The --set options come first, then the --expect options, and the program file last.
  std::vector<std::string> args = WithOptions("--set", row.try_set);
  const std::vector<std::string> expects = WithOptions("--expect", row.then_expect);
  args.insert(args.end(), expects.begin(), expects.end());
  args.push_back(ExamplePath(row.file));
  const RunOutput run = RunRunner(args);
  EXPECT_EQ(run.code, kExitHalted) << run.err;
}

// The other inputs must make a difference, or the second run proves nothing new.
TEST_P(Example, OtherInputsGiveAnotherResult) {
  const ExampleRow& row = GetParam();
  std::vector<std::string> args = WithOptions("--expect", row.then_expect);
  args.push_back(ExamplePath(row.file));
  EXPECT_EQ(RunRunner(args).code, kExitExpectationFailed);
}

// The counts a run reports are its trace's: one row per micro-operation, and the last
// row's macro step is the number of instructions (every step of a halting run
// completes), for the documented inputs and the other ones.
TEST_P(Example, CountsAreTheRowsOfItsTrace) {
  const ExampleRow& row = GetParam();
  // The trace name holds the process id and the example's name, so concurrent test processes and
  // different rows never share a file; the file is removed after each read.
  const std::string trace = (std::filesystem::temp_directory_path() /
                             ("tobrin_counts_" + std::to_string(getpid()) + "_" + row.file + ".csv"))
                                .string();
  for (const bool other_inputs : {false, true}) {
    SCOPED_TRACE(other_inputs ? "other inputs" : "as documented");
    std::vector<std::string> args = other_inputs ? WithOptions("--set", row.try_set)
                                                 : std::vector<std::string>{};
    for (const std::string word : {"--json", "--trace-csv"}) args.push_back(word);
    args.push_back(trace);
    args.push_back(ExamplePath(row.file));
    const RunOutput run = RunRunner(args);
    ASSERT_EQ(run.code, kExitHalted) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);

    std::ifstream csv(trace, std::ios::binary);
    std::vector<std::string> rows;
    // getline splits on LF, so each row keeps its trailing CR. Only the first two fields are
    // parsed, and they are not affected by it.
    for (std::string line; std::getline(csv, line);) rows.push_back(line);
    std::filesystem::remove(trace);
    ASSERT_GE(rows.size(), 2u);
    const std::string& last = rows.back();
    // Takes the text between the first and second comma, the macro_step field: a last row
    // "120,9,003,..." gives 9.
    const std::size_t first_comma = last.find(',');
    const std::int64_t last_macro_step =
        std::stoll(last.substr(first_comma + 1, last.find(',', first_comma + 1) - first_comma - 1));

    EXPECT_EQ(json.at("micro_steps").get<std::int64_t>(),
              static_cast<std::int64_t>(rows.size()) - 1);  // the header
    EXPECT_EQ(json.at("instructions").get<std::int64_t>(), last_macro_step);
    // The report's steps must equal its instructions as well.
    EXPECT_EQ(json.at("instructions").get<std::int64_t>(), json.at("steps").get<std::int64_t>());
  }
}

// Minzel programs are meant for the small machine too: they must pass the export check
// as they are and with the other inputs of the table.
class MinzelExample : public ::testing::TestWithParam<ExampleRow> {};

TEST_P(MinzelExample, FitsTheMinzelMachine) {
  const ExampleRow& row = GetParam();
  MachineState state;
  // The program is read into a freshly prepared state and not run. MinzelProgramRefusal must give
  // nullopt, meaning it finds nothing to refuse.
  PrepareStartState(state);
  TakeRam(state, ReadProgram(RamOf(state), ExamplePath(row.file)));
  EXPECT_EQ(MinzelProgramRefusal(state), std::nullopt);
  // Each Try --set entry is parsed as the --set option would be and written to its cell; then the
  // whole state is checked again.
  for (const std::string& text : row.try_set) {
    const CellAt cell = ParseCellAssignment("--set", text);
    state.SetRam(cell.address, CellValue::FromValue(cell.value));
  }
  EXPECT_EQ(MinzelProgramRefusal(state), std::nullopt) << "with the inputs of Try --set";
}

std::vector<ExampleRow> MinzelRows() {
  std::vector<ExampleRow> rows;
  for (const ExampleRow& row : ReadExampleTable()) {
    // Only rows whose file kind has a Minzel mode are kept for the MinzelExample suite.
    if (MinzelModeFor(FileKindOf(row.file))) rows.push_back(row);
  }
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<ExampleRow>& info) {
  std::string name = info.param.file;
  for (char& c : name) {
    // Test names may hold only letters, digits and underscores, so add.ram becomes add_ram.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The README table is read when the suites are instantiated, before any test runs, and each row
// becomes one instance named by its file.
INSTANTIATE_TEST_SUITE_P(Readme, Example, ::testing::ValuesIn(ReadExampleTable()), RowName);
INSTANTIATE_TEST_SUITE_P(Readme, MinzelExample, ::testing::ValuesIn(MinzelRows()), RowName);

TEST(ExampleDivide, NeverHaltsForADivisorOfZero) {
  // A divisor of 0 in cell 41 keeps divide.ram looping, so the run must end at the 2000-step limit
  // with the step-limit exit instead of halting.
  const RunOutput run =
      RunRunner({"--set", "41=0", "--max-steps", "2000", ExamplePath("divide.ram")});
  EXPECT_EQ(run.code, kExitStepLimit) << run.err;
}

}  // namespace
}  // namespace tobrin::test

/*
 * Runs tobrin-run through RunRunner on the add.ram example with --break and --trace-csv, and
 * checks the exit codes, the printed state and the CSV file that is written. Breakpoint cases
 * compare only the first line of output. The trace is read back with a small RFC 4180 reader, so
 * quoting and CR LF record ends are checked, not only the text. Refused addresses and refused
 * trace files must leave stdout empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner_test_support.h"

namespace tobrin::test {
namespace {

// Without a newline, find gives npos and substr then takes the whole text, so a one-line output
// comes back as it stands.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Binary mode keeps each CR LF as written, which ParseCsv needs to find where records end; a file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Records of a CSV file as RFC 4180 defines them: CR LF between records, fields in
// quotes may hold anything, "" in quotes is one quote.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Starts with one record that holds one empty field, so every character has a field to go to and
  // an empty text parses as a single empty field.
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = records.back().back();
    if (quoted) {
      // Inside quotes a doubled quote stands for one quote: for "a""b" the field becomes a"b, and
      // i skips the second quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      if (i + 1 < text.size()) records.emplace_back(1);
    } else {
      // Outside quotes a lone LF fails the test, because the trace must end every record with CR
      // LF.
      EXPECT_NE(c, '\n') << "a bare LF ends no record";
      field += c;
    }
  }
  return records;
}

TEST(RunnerBreak, StopsBeforeTheMarkedInstructionAndPrintsTheState) {
  // add.ram: LOAD, ADD, STO, HALT at 000..003.
  struct Case {
    std::vector<std::string> breaks;
    int code;
    std::string first_line;
  };
  // With several marks, the first one reached stops the run: for 3 and 1, the LOAD at 000 runs
  // once and the run stops before 001. A mark past the program, like 500, is never met, so the run
  // halts normally.
  const Case cases[] = {
      {{"--break", "2"}, kExitBreakpoint, "stopped at breakpoint 002 after 2 macro steps"},
      {{"--break", "3", "--break", "1"}, kExitBreakpoint,
       "stopped at breakpoint 001 after 1 macro steps"},
      // The first instruction always runs, so a mark on it is only met again.
      {{"--break", "0"}, kExitHalted, "halted after 4 macro steps"},
      {{"--break", "500"}, kExitHalted, "halted after 4 macro steps"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.breaks;
    args.push_back(ExamplePath("add.ram"));
    const RunOutput run = RunRunner(args);
    // Names the case by its first option and address; a second --break pair does not appear in the
    // trace name.
    SCOPED_TRACE(args.front() + " " + args[1]);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.first_line);
  }
  // A stop at 002 leaves LOAD and ADD done, so the state shows 042 in the accumulator and pc 002
  // with the STO not yet fetched.
  const RunOutput at2 = RunRunner({"--break", "2", ExamplePath("add.ram")});
  // The STO has not run: 022 is still empty, and the state is printed as at a halt.
  EXPECT_EQ(at2.out.find("022:"), std::string::npos);
  EXPECT_NE(at2.out.find("pc 002  ab 021  db 00 025  ins 03 021  acc 00 042  mpc 000"),
            std::string::npos);
}

TEST(RunnerBreak, JsonNamesTheOutcome) {
  const RunOutput run = RunRunner({"--json", "--break", "2", ExamplePath("add.ram")});
  EXPECT_EQ(run.code, kExitBreakpoint);
  EXPECT_NE(run.out.find("\"outcome\": \"breakpoint\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"halted\": false"), std::string::npos);
}

TEST(RunnerBreak, AnAddressThatIsNoAddressIsAUsageError) {
  // Each value must be refused: one past 999, a negative number, a word, an empty value, a
  // fraction, an explicit plus sign, and a number too large for an int.
  for (const char* bad : {"1000", "-1", "x", "", "2.5", "+2", "99999999999"}) {
    SCOPED_TRACE(bad);
    const RunOutput run = RunRunner({"--break", bad, ExamplePath("add.ram")});
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_EQ(run.out, "");
  }
}

class RunnerTraceCsv : public RunnerFilesTest {};

TEST_F(RunnerTraceCsv, OneRecordPerMicroOperationWithAHeader) {
  const std::string path = PathOf("trace.csv");
  const RunOutput run = RunRunner({"--trace-csv", path, ExamplePath("add.ram")});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  const auto records = ParseCsv(ReadFile(path));
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"index", "macro_step", "instruction_address",
                                      "micro_program_address", "micro_operation", "address_bus",
                                      "data_bus", "instruction_register", "program_counter",
                                      "accumulator", "ram_written"}));
  // Counts the rows whose micro_operation is db->ram. add.ram writes RAM only in the STO at 002,
  // the third macro step, so exactly one such row is expected, and every other row must have an
  // empty ram_written field.
  std::size_t writes = 0;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    ASSERT_EQ(r.size(), 11u) << "record " << i;
    // Indexes start at 1 and match the record's position after the header.
    EXPECT_EQ(r[0], std::to_string(i));
    if (r[4] == "db->ram") {
      ++writes;
      EXPECT_EQ(r[10], "022: 00 042");  // the STO
      EXPECT_EQ(r[1], "3");
      EXPECT_EQ(r[2], "002");
    } else {
      EXPECT_EQ(r[10], "");
    }
  }
  EXPECT_EQ(writes, 1u);
  // The first record: "pc->ab" of the fetch at 000, the buses as the pupil sees them.
  EXPECT_EQ(records[1], (std::vector<std::string>{"1", "1", "000", "000", "pc->ab", "000",
                                                  "00 000", "00 000", "000", "00 000", ""}));
  // The last macro step is the HALT's, number 4.
  EXPECT_EQ(records.back()[1], "4");
}

TEST_F(RunnerTraceCsv, AFileThatCannotBeWrittenIsRefusedBeforeTheRun) {
  // One path lies in a folder that does not exist, and the other is an empty name under the test's
  // folder; neither can be opened as a file to write.
  const std::string cases[] = {PathOf("missing/trace.csv"), PathOf("")};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    const RunOutput run = RunRunner({"--trace-csv", path, ExamplePath("add.ram")});
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_EQ(run.out, "");  // nothing ran, so no state is printed
    EXPECT_NE(run.err.find("Cannot write \"" + path + "\": "), std::string::npos) << run.err;
  }
  // Refusing the path must not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

TEST(RunnerHelp, DocumentsBreakAndTheWorksheetTrace) {
  const RunOutput run = RunRunner({"--help"});
  // Each part must appear somewhere in the help text of the plain run command.
  for (const char* part : {"--break ADDR", "--trace-csv FILE", "\n  5  "}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace tobrin::test

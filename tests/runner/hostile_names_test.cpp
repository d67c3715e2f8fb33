// Pupils' files reach the teacher's terminal through the runner: an instruction name, a
// file name or a line quoted in an error must never act as a control sequence there,
// and --json must stay a document any JSON reader accepts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

using Json = nlohmann::json;

struct HostileCase {
  const char* name;
  std::string raw;      // the bytes in the file or file name
  std::string shown;    // how the terminal shows them
  std::string in_json;  // what a JSON reader gets back
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<HostileCase>& HostileCases() {
  static const std::vector<HostileCase> cases = {
      {"window_title", "\x1b]0;owned\x07", "\\x1B]0;owned\\x07", "\x1b]0;owned\x07"},
      {"clear_screen", "\x1b[2J\x1b[H", "\\x1B[2J\\x1B[H", "\x1b[2J\x1b[H"},
      {"c1_erase_line", "\xc2\x9bK", "\\xC2\\x9BK", "\xc2\x9bK"},
      {"backspace_and_del", "AB\x08\x08\x7f", "AB\\x08\\x08\\x7F", "AB\x08\x08\x7f"},
      {"tab", "A\tB", "A\\tB", "A\tB"},
      {"not_utf8", "LD\xff\xfe", "LD\\xFF\\xFE", "LD\\xFF\\xFE"},
      {"cut_utf8", "X\xe2\x82", "X\\xE2\\x82", "X\\xE2\\x82"},
      {"nul", std::string("A\0B", 3), "A\\0B", std::string("A\0B", 3)},
      {"utf8_kept", "GR\xc3\x96SSE", "GR\xc3\x96SSE", "GR\xc3\x96SSE"},
  };
  return cases;
}

// A file name cannot hold NUL, and an exception's message ends at one.
std::vector<HostileCase> CasesWithoutNul() {
  std::vector<HostileCase> cases;
  for (const HostileCase& c : HostileCases()) {
    if (c.raw.find('\0') == std::string::npos) cases.push_back(c);
  }
  return cases;
}

// Where a terminal could take the output for a control sequence: a C0 control other
// than the line end, DEL, a C1 control (C2 80..C2 9F in UTF-8) or a byte outside a
// UTF-8 sequence. npos when there is none.
std::size_t RawControlAt(std::string_view out) {
  const auto byte = [&out](std::size_t i) { return static_cast<unsigned char>(out[i]); };
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = byte(i);
    if ((c < 0x20 && c != '\n') || c == 0x7f) return i;
    if (c < 0x80) continue;
    const std::size_t length = c >= 0xf5 ? 0 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
    if (length == 0 || i + length > out.size()) return i;
    if (c == 0xc2 && byte(i + 1) < 0xa0) return i;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xc0) != 0x80) return i;
    }
    i += length - 1;
  }
  return std::string_view::npos;
}

// The JSON is ASCII throughout.
bool IsAsciiText(std::string_view out) {
  for (const char c : out) {
    if (c != '\n' && (c < 0x20 || c > 0x7e)) return false;
  }
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class HostileName : public RunnerFilesTest, public ::testing::WithParamInterface<HostileCase> {
 protected:
  // Operation 1 stops the machine and returns; its name is the hostile text.
  std::string WriteStopSet(const std::string& base, const std::string& name) {
    return WriteMicroCode(base, {{10, 19}, {11, 7}}, {{1, name}});
  }
};

TEST_P(HostileName, InstructionNameIsEscapedInTheListingAndTheTrace) {
  const HostileCase& c = GetParam();
  const std::string micro = WriteStopSet("set", c.raw);
  const std::string program = WriteRam("prog.ram", {{0, 1000}});

  const RunOutput run = RunRunner({"--trace", "--micro", micro, program});
  ASSERT_EQ(run.code, kExitHalted) << run.err;
  EXPECT_EQ(RawControlAt(run.out), std::string::npos) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0], "pc 000  01 000 " + c.shown + "  acc 00 000");
  EXPECT_EQ(lines[1], "halted after 1 macro steps");
  EXPECT_EQ(lines[3], "000: 01 000  " + c.shown + " 000");

  const RunOutput json_run = RunRunner({"--json", "--trace", "--micro", micro, program});
  ASSERT_EQ(json_run.code, kExitHalted) << json_run.err;
  EXPECT_EQ(RawControlAt(json_run.err), std::string::npos) << json_run.err;
  EXPECT_EQ(Lines(json_run.err).at(0), "pc 000  01 000 " + c.shown + "  acc 00 000");
}

class TraceWidth : public RunnerFilesTest {};

// A name is padded to the width it shows with, not to its bytes: ESC shows as four
// characters, A-umlaut N D as three.
TEST_F(TraceWidth, ColumnsLineUpByShownCharacters) {
  const std::string micro = WriteMicroCode("set", {{10, 19}, {11, 7}, {20, 7}},
                                           {{1,
                                             "\xc3\x84"
                                             "ND"},
                                            {2, "\x1b"}});
  const std::string program = WriteRam("prog.ram", {{0, 2001}, {1, 1000}});
  const RunOutput run = RunRunner({"--trace", "--micro", micro, program});
  ASSERT_EQ(run.code, kExitHalted) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], "pc 000  02 001 \\x1B  acc 00 000");
  EXPECT_EQ(lines[1],
            "pc 001  01 000 \xc3\x84"
            "ND   acc 00 000");
}

class HostileText : public HostileName {};

TEST_P(HostileText, LineQuotedInAFileErrorIsEscaped) {
  const HostileCase& c = GetParam();
  WriteCrLfLines(PathOf("prog.ram"), {"1000", c.raw});

  const RunOutput run = RunRunner({PathOf("prog.ram")});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(RawControlAt(run.err), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\"" + c.shown + "\""), std::string::npos) << run.err;

  const RunOutput json_run = RunRunner({"--json", PathOf("prog.ram")});
  EXPECT_EQ(json_run.code, kExitUsage);
  EXPECT_TRUE(IsAsciiText(json_run.out)) << json_run.out;
  // The reader's message quotes the line already made printable, so JSON carries
  // the same text as the terminal.
  const std::string error = Json::parse(json_run.out).at("error").get<std::string>();
  EXPECT_NE(error.find("\"" + c.shown + "\""), std::string::npos) << error;
}

TEST_P(HostileText, FileNameIsExactInJsonAndEscapedOnTheTerminal) {
  const HostileCase& c = GetParam();
  const std::string micro = WriteStopSet("m" + c.raw, "STOP");
  const std::string program = WriteRam("p" + c.raw + ".ram", {{0, 1000}});

  const RunOutput run = RunRunner({"--json", "--micro", micro, program});
  ASSERT_EQ(run.code, kExitHalted) << run.err;
  EXPECT_TRUE(IsAsciiText(run.out)) << run.out;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("program"), PathOf("p" + c.in_json + ".ram"));
  EXPECT_EQ(json.at("micro_code"), PathOf("m" + c.in_json + ".mpc"));

  // Missing files: the message names them, escaped; the JSON names them as above.
  const std::string missing = PathOf("none" + c.raw + ".mpc");
  const RunOutput text_error = RunRunner({"--micro", missing, program});
  EXPECT_EQ(text_error.code, kExitUsage);
  EXPECT_EQ(RawControlAt(text_error.err), std::string::npos) << text_error.err;
  EXPECT_NE(text_error.err.find("none" + c.shown + ".mpc"), std::string::npos) << text_error.err;

  const RunOutput json_error = RunRunner({"--json", "--micro", missing, program});
  EXPECT_EQ(json_error.code, kExitUsage);
  EXPECT_TRUE(IsAsciiText(json_error.out)) << json_error.out;
  const Json error = Json::parse(json_error.out);
  EXPECT_EQ(error.at("micro_code"), PathOf("none" + c.in_json + ".mpc"));
  EXPECT_EQ(error.at("program"), PathOf("p" + c.in_json + ".ram"));
}

TEST_P(HostileText, FileNameIsEscapedInUsageErrors) {
  const HostileCase& c = GetParam();
  const std::string wrong_kind = PathOf("x" + c.raw + ".txt");
  const RunOutput run = RunRunner({"--set", c.raw, wrong_kind});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(RawControlAt(run.err), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--set " + c.shown + ":"), std::string::npos) << run.err;

  const RunOutput json_run = RunRunner({"--json", wrong_kind});
  EXPECT_EQ(json_run.code, kExitUsage);
  EXPECT_TRUE(IsAsciiText(json_run.out)) << json_run.out;
  const Json json = Json::parse(json_run.out);
  EXPECT_EQ(json.at("program"), PathOf("x" + c.in_json + ".txt"));
  EXPECT_NE(json.at("error").get<std::string>().find("x" + c.in_json + ".txt:"), std::string::npos);
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Bytes, HostileName, ::testing::ValuesIn(HostileCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Bytes, HostileText, ::testing::ValuesIn(CasesWithoutNul()), CaseName);

}  // namespace
}  // namespace tobrin::test

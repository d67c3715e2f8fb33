/*
 * Lists files a reader must refuse, each with the reader that opens it, its bytes, and the text
 * expected after the file's path. The native tests write each case to a temporary file, and the
 * JSON dump turns the same list into the page's fixtures, so both expect one wording. Long tokens
 * are shown cut after their first 40 bytes and followed by "...". Unprintable bytes appear as
 * escapes, which the helper strings below spell out.
 */
#pragma once

// Files that are not what their extension promises, each with the message a reader
// gives after the file's path: the native readers' tests and the page's (through a
// dump of this table) check the same cases.

#include <ostream>
#include <string>
#include <vector>

#include "reader_cases.h"

namespace tobrin::testing {

// The whole tail of every UTF-16 case; it names no line, only the file.
inline constexpr const char* kUtf16 =
    " looks like UTF-16 text (\"Unicode\"); save it as plain text (ANSI or UTF-8) and open it "
    "again.";
// Follows the invalid-integer text when the line holds a NUL; cases without a NUL end in a plain
// period.
inline constexpr const char* kNul = "; it holds a NUL byte (\\0), so this may not be a text file.";
// The shown start of an all-7 token cut at 40 bytes.
inline const std::string kForty7s(40, '7');
// Each NUL byte is shown as backslash and zero, so forty cut bytes show as 80 characters.
inline const std::string kFortyNuls = [] {
  std::string shown;
  for (int i = 0; i < 40; ++i) shown += "\\0";
  return shown;
}();

// The name also names the gtest instance and the JSON entry.
struct RefusedCase {
  const char* name;
  Reader reader;
  std::string bytes;
  std::string message;  // after the file's path
};
// Prints only the name, so a failing case is reported without its bytes, some of which run to
// thousands.
inline void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

inline std::vector<RefusedCase> HostileRefusedCases() {
  using namespace std::string_literals;
  // The s literals keep NULs that a plain literal would stop at. 600 sevens still parse and then
  // fail the cell range, while 5000 are too long to parse; both show 40 sevens.
  // RamLongGarbageWithEscapes shows the cut counts input bytes: 30 z, 3 escape bytes and 7 z make
  // 40 bytes, but 49 shown characters.
  return {
      // RAM files
      RefusedCase{"RamHugeNumber", Reader::kRam, std::string(5000, '7') + "\r\n",
                  ", line 1: \"" + kForty7s + "...\" is too long to be read as a number."},
      RefusedCase{"RamLongNumberShownShort", Reader::kRam, std::string(600, '7') + "\r\n",
                  ", line 1: " + kForty7s +
                      "... is outside the range of a memory cell (0 to 19999)."},
      RefusedCase{"RamNulInALine", Reader::kRam, "001\r\n10\0"s "20\r\n" + Lines("0", 998),
                  ", line 2: \"10\\020\" is not a valid integer"s + kNul},
      RefusedCase{"RamZeroFilled", Reader::kRam, std::string(4096, '\0'),
                  ", line 1: \"" + kFortyNuls + "...\" is not a valid integer" + kNul},
      RefusedCase{"RamUtf16LowFirstWithMark", Reader::kRam,
                  "\xFF\xFE" + Utf16(Lines("1020", 1000), true), kUtf16},
      RefusedCase{"RamUtf16HighFirstWithMark", Reader::kRam,
                  "\xFE\xFF" + Utf16(Lines("1020", 1000), false), kUtf16},
      RefusedCase{"RamUtf16LowFirstWithoutMark", Reader::kRam,
                  Utf16(Lines("1020", 1000), true), kUtf16},
      RefusedCase{"RamUtf16HighFirstWithoutMark", Reader::kRam,
                  Utf16(Lines("7", 1000), false), kUtf16},
      RefusedCase{"RamTerminalEscapes", Reader::kRam, "\x1b[2J\x1b]0;owned\x07" "42\r\n",
                  ", line 1: \"\\x1B[2J\\x1B]0;owned\\x0742\" is not a valid integer."},
      RefusedCase{"RamBrokenUtf8", Reader::kRam, "4\xC3(2\r\n",
                  ", line 1: \"4\\xC3(2\" is not a valid integer."},
      RefusedCase{"RamLongGarbageWithEscapes", Reader::kRam, std::string(30, 'z') + "\x1b\x1b\x1b" + std::string(30, 'z'),
                  ", line 1: \"" + std::string(30, 'z') + "\\x1B\\x1B\\x1B" +
                      std::string(7, 'z') + "...\" is not a valid integer."},
      // micro code files
      RefusedCase{"MicroCodeHugeToken", Reader::kMicroCode, "5\r\n" + std::string(5000, '7'),
                  ", line 2: \"" + kForty7s + "...\" is too long to be read as a number."},
      RefusedCase{"MicroCodeNulInAToken", Reader::kMicroCode, "5\r\n\r\n1\0"s "2 rest\r\n",
                  ", line 3: \"1\\02\" is not a valid integer"s + kNul},
      RefusedCase{"MicroCodeZeroFilled", Reader::kMicroCode, std::string(300, '\0'),
                  ", line 1: \"" + kFortyNuls + "...\" is not a valid integer" + kNul},
      RefusedCase{"MicroCodeUtf16WithMark", Reader::kMicroCode,
                  "\xFF\xFE" + Utf16(Lines("5", 200), true), kUtf16},
      RefusedCase{"MicroCodeUtf16WithoutMark", Reader::kMicroCode,
                  Utf16(Lines("15", 200), false), kUtf16},
      RefusedCase{"MicroCodeTerminalEscapes", Reader::kMicroCode, "\x1b[31m7\r\n",
                  ", line 1: \"\\x1B[31m7\" is not a valid integer."},
      RefusedCase{"MicroCodeTokenPastTheKeptPart", Reader::kMicroCode,
                  std::string(1100, ' ') + "5\r\n",
                  ", line 1: \"" + std::string(40, ' ') +
                      "...\" is too long to be read as a number."},
      // names and Minzel programs hold any text, but not UTF-16
      RefusedCase{"NamesUtf16WithMark", Reader::kNames,
                  "\xFE\xFF" + Utf16(Lines("LOAD", 20), false), kUtf16},
      RefusedCase{"NamesUtf16WithoutMark", Reader::kNames, Utf16(Lines("fetch", 20), true),
                  kUtf16},
      RefusedCase{"MinzelUtf16WithMark", Reader::kMinzelProgram,
                  "\xFF\xFE" + Utf16(Lines("30012", 5), true), kUtf16},
      RefusedCase{"MinzelUtf16WithoutMark", Reader::kMinzelProgram,
                  Utf16(Lines("30012", 5), false), kUtf16}};
}

}  // namespace tobrin::testing

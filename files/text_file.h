#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobrin {

// Reads a text file as lines: CR LF, LF or CR end a line, the last line may lack its
// line end, and a byte 26 ends the file. Bytes are kept as they are.
// Throws FileError when the file cannot be opened or read.
std::vector<std::string> ReadTextLines(const std::string& path);

// Converts a whole text as a decimal integer: an optional sign, then digits, nothing
// else (no blanks either side). The number must fit a signed 32-bit integer.
enum class IntText { kValid, kNotInteger, kTooLarge };
struct ParsedInt {
  IntText status = IntText::kNotInteger;
  std::int32_t value = 0;  // 0 unless status is kValid
};
ParsedInt ParseInt32(std::string_view text);

// The text without its leading blanks and tabs.
std::string_view SkipLeadingBlanks(std::string_view text);

// Joins lines, each ended with CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Writes a file so that the old one is replaced only by a complete new one: the
// content goes to a temporary file in the same directory, which is renamed over the
// target at the end. Throws FileError naming the file and the reason.
void WriteFileAtomically(const std::string& path, const std::string& content);

// The same for several files that belong together: all are written to temporaries
// first, and the targets are replaced only when every temporary is complete.
struct FileContent {
  std::string path;
  std::string content;
};
void WriteFilesAtomically(const std::vector<FileContent>& files);

}  // namespace tobrin

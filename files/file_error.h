#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tobrin {

// Every failure of reading or writing a file: the message names the file, the line
// where there is one, and what was wrong, in words a pupil understands.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text from a file, in double quotes, for a message. A long text is cut short: a
// pupil who opens the wrong kind of file should see a sentence, not the whole line.
inline std::string QuotedText(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

// The error about one line of a file: `prog.ram, line 12: what was wrong`.
inline FileError LineError(const std::string& path, int line, const std::string& what) {
  return FileError(path + ", line " + std::to_string(line) + ": " + what);
}

}  // namespace tobrin

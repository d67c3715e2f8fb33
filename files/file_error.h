#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "files/printable_text.h"

namespace tobrin {

// Every failure of reading or writing a file: the message names the file, the line
// where there is one, and what was wrong, in words a pupil understands.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How much of a text from a file a message shows.
inline constexpr std::size_t kQuotedChars = 40;

// A text in double quotes.
inline std::string Quoted(std::string inner) {
  // Built in place: `"\"" + text + "\""` makes GCC 12 warn wrongly of overlapping copies.
  inner.insert(inner.begin(), '"');
  inner.push_back('"');
  return inner;
}

// A text from a file, in double quotes, for a message. A long text is cut short: a
// pupil who opens the wrong kind of file should see a sentence, not the whole line.
// Control bytes, NUL and broken UTF-8 are shown as escapes, so that the message box
// shows every byte and nothing in the text cuts the message short.
inline std::string QuotedText(std::string_view text) {
  return Quoted(PrintableText(text, kQuotedChars));
}

// A file's path for a message, in double quotes. It is never cut, since the end of a
// path is the part that tells the files apart, but a control character in a name is
// shown as an escape like any other.
inline std::string QuotedPath(std::string_view path) { return Quoted(PrintableText(path)); }

// `"text" is not a valid integer.` A NUL byte gets a word of its own: no text file
// holds one, so it is the sign of a file of another kind.
inline std::string NotAnIntegerText(std::string_view text) {
  std::string message = QuotedText(text) + " is not a valid integer";
  if (text.find('\0') != std::string_view::npos) {
    message += "; it holds a NUL byte (\\0), so this may not be a text file";
  }
  return message + ".";
}

// The error about one line of a file: `prog.ram, line 12: what was wrong`.
inline FileError LineError(const std::string& path, int line, const std::string& what) {
  return FileError(PrintableText(path) + ", line " + std::to_string(line) + ": " + what);
}

}  // namespace tobrin

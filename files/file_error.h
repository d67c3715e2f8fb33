#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/printable_text.h"
#include "machine/message.h"

namespace tobrin {

// Every failure of reading or writing a file: the message names the file, the line
// where there is one, and what was wrong, in words a pupil understands. what() is the
// message in English; message() is the message for the edge to translate.
class FileError : public std::runtime_error {
 public:
  explicit FileError(Message message)
      : std::runtime_error(EnglishText(message)),
        message_(std::make_shared<const Message>(std::move(message))) {}
  const Message& message() const { return *message_; }

 private:
  std::shared_ptr<const Message> message_;  // shared: copying an exception must not throw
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
Message NotAnIntegerMessage(std::string_view text);

// The error about one line of a file: `prog.ram, line 12: what was wrong`.
FileError LineError(const std::string& path, int line, MessageArg what);

// The error of a file that did not fit in memory.
[[noreturn]] void ThrowNotEnoughMemory(const std::string& path);

}  // namespace tobrin

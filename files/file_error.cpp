/*
 * Builds the shared file messages and errors. The integer complaint gets its own wording when the
 * text holds a NUL byte anywhere.
 */
#include "files/file_error.h"

#include "files/file_texts.h"

namespace tobrin {

Message NotAnIntegerMessage(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) {
    return MakeMessage<kNotAnIntegerNulByte>(QuotedText(text));
  }
  return MakeMessage<kNotAnInteger>(QuotedText(text));
}

FileError LineError(const std::string& path, int line, MessageArg what) {
  // The path is shown unquoted here, and the line number is turned into text to fill %2.
  return FileError(
      MakeMessage<kLineError>(PrintableText(path), std::to_string(line), std::move(what)));
}

void ThrowNotEnoughMemory(const std::string& path) {
  throw FileError(MakeMessage<kNotEnoughMemory>(QuotedPath(path)));
}

}  // namespace tobrin

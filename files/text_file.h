#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace tobrin {

// How much of one line a reader keeps. No file format here has a use for more: a
// number, a micro-operation code or an instruction name is far shorter, and a message
// quotes only the first few characters. A longer line keeps its beginning, so that a
// file of one huge line costs no more memory than a file of short ones.
inline constexpr std::size_t kKeptLineBytes = 1024;

// One line of a text file, without its line end.
struct TextLine {
  std::string text;  // at most kKeptLineBytes bytes
  bool cut = false;  // the line went on after `text`
};

// Reads a text file line by line, holding one buffer and one line at a time, so that
// the memory it needs does not grow with the file. CR LF, LF or CR end a line, the
// last line may lack its line end, and a byte 26 ends the file. A UTF-8 byte-order
// mark at the start is passed over; other bytes are kept as they are.
class TextLineReader {
 public:
  // Opens the file. Throws FileError when it cannot be opened or read, when it is not
  // a regular file (a pipe would block for ever), or when it looks like UTF-16 text,
  // whose every line would be read as nonsense.
  explicit TextLineReader(const std::string& path);
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  // The next line; false at the end of the text. The part of a cut line that was not
  // kept is passed over only when the next line is asked for, so a reader that stops
  // at a huge line does not read the rest of it.
  bool Next(TextLine& line);

  // The number of the line that Next gave last, from 1.
  int LineNumber() const { return line_number_; }

 private:
  bool Fill();  // more bytes into the buffer; false at the end of the file
  bool NextByte(char& c);  // the next byte without taking it; false at the end of the text
  void PassLineEnd(char c);
  void SkipRestOfLine();

  std::string path_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;         // end of file, or a byte 26, reached
  bool cr_ended_line_ = false;  // an LF right after it belongs to the same line end
  bool skip_rest_ = false;      // the last line was cut and its rest is still unread
  int line_number_ = 0;
};

// True for the start of a file that holds UTF-16 text: it begins with a UTF-16
// byte-order mark (FF FE or FE FF), or at least half of its first 64 pairs of bytes
// are an ASCII character next to a zero byte, always on the same side, as plain text
// saved as UTF-16 without a mark looks.
bool LooksLikeUtf16(std::string_view start);

// Runs `read`, which reads the file at `path`; running out of memory is reported as a
// FileError naming the file, like any other reason why a file cannot be read.
template <typename Read>
auto ReadingFile(const std::string& path, Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw FileError(MakeMessage<MessageId::kNotEnoughMemory>(QuotedPath(path)));
  }
}

// Converts a whole text as a decimal integer: an optional sign, then digits, nothing
// else (no blanks either side). The number must fit a signed 32-bit integer.
enum class IntText { kValid, kNotInteger, kTooLarge };
struct ParsedInt {
  IntText status = IntText::kNotInteger;
  std::int32_t value = 0;  // 0 unless status is kValid
};
ParsedInt ParseInt32(std::string_view text);

// True when a number cannot be read from the text whatever follows it: a byte other
// than a digit, after an optional sign. What a reader knows of a number in a line it
// kept only the beginning of.
bool HoldsNonDigit(std::string_view number);

// The text without its leading blanks and tabs.
std::string_view SkipLeadingBlanks(std::string_view text);

// Joins lines, each ended with CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Writes a file so that the old one is replaced only by a complete new one: the
// content goes to a temporary file in the same directory, which is renamed over the
// target at the end. A symbolic link is followed to the file it names, which is
// created when it does not exist yet. Throws FileError naming the file and the reason.
void WriteFileAtomically(const std::string& path, const std::string& content);

// The same for a file written piece by piece, so that the memory needed does not grow
// with the file: the content goes through Stream() to the same kind of unique temporary
// beside the target (the link followed, the old file's permissions kept), and Commit
// puts it in place of the target. A writer destroyed without Commit (a failure, a
// cancel) removes its temporary: the old file stays as it was.
class AtomicFileWriter {
 public:
  // Creates the temporary. Throws FileError naming the file and the reason.
  explicit AtomicFileWriter(const std::string& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Buffered; a write that fails leaves the stream bad, and Commit reports why.
  std::ostream& Stream();
  // Writes what is buffered, waits until the disk has it and renames the temporary over
  // the target. Throws FileError naming the target and the reason ("No space left on
  // device"); the temporary is removed then.
  void Commit();
  const std::string& TemporaryPath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The same for several files that belong together: all are written to temporaries
// first, and the targets are replaced only when every temporary is complete.
struct FileContent {
  std::string path;
  std::string content;
};
void WriteFilesAtomically(const std::vector<FileContent>& files);

}  // namespace tobrin

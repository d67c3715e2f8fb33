#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <ostream>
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
    ThrowNotEnoughMemory(path);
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

// Refuses a target that a save must not replace: one that exists and, its symbolic
// links followed, is no regular file (a device, a pipe, a folder). Renaming a file over
// it would swap a device or a pipe that something else uses for a plain file. A link
// that names nothing yet is fine: the save creates the file it names. Only the file's
// status is looked at, so a pipe is never opened. Throws FileError.
void CheckWritableTarget(const std::string& path);

// The same for several files that belong together: all are written to temporaries
// first, and the targets are replaced only when every temporary is complete.
struct FileContent {
  std::string path;
  std::string content;
};
void WriteFilesAtomically(const std::vector<FileContent>& files);

// A file written as a stream that, like WriteFileAtomically, replaces its target only
// when it is complete: the bytes go to a temporary beside the target, named as a save's
// are, so that two writers of one target never share a temporary and the last to commit
// wins with a whole file. The constructor creates the temporary (a target that cannot be
// written is found before anything is produced); a failed write sets badbit and keeps the
// system's reason, which Commit reports. Without Commit the temporary is removed.
class AtomicFileStream : public std::ostream {
 public:
  // Throws FileError, also for a target that CheckWritableTarget refuses.
  explicit AtomicFileStream(const std::string& path);
  ~AtomicFileStream() override;
  AtomicFileStream(const AtomicFileStream&) = delete;
  AtomicFileStream& operator=(const AtomicFileStream&) = delete;

  // Puts the complete file in the target's place. Throws FileError naming the file and
  // the reason ("No space left on device") when any write failed or the rename does.
  void Commit();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

}  // namespace tobrin

#pragma once

// The rules every fuzz target of the file readers checks after each input. A broken
// rule ends the process with abort(), which libFuzzer reports like a crash and keeps
// the input that broke it.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "files/file_error.h"
#include "files/printable_text.h"
#include "files/text_file.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::tobrin::fuzz::Fail(#condition, __FILE__, __LINE__))

namespace tobrin::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

// The readers take a path, so each input becomes a file. A memory file leaves nothing
// on disk, costs no disk write per input, and is private to the process, so targets
// running side by side never read each other's input.
class InputFile {
 public:
  InputFile() : fd_(::memfd_create("tobrin-fuzz-input", 0)) {
    FUZZ_CHECK(fd_ >= 0);
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Replaces the content and returns the path to open it by.
  const std::string& Hold(const void* data, std::size_t size) {
    FUZZ_CHECK(::ftruncate(fd_, 0) == 0);
    const char* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
      const ssize_t written = ::pwrite(fd_, bytes + done, size - done, static_cast<off_t>(done));
      FUZZ_CHECK(written > 0);
      done += static_cast<std::size_t>(written);
    }
    return path_;
  }
  const std::string& Hold(const std::string& text) { return Hold(text.data(), text.size()); }

 private:
  int fd_;
  std::string path_;
};

// The lines of an input as the readers must see them, split here on their own: a UTF-8
// byte-order mark at the start is no part of them, CR LF, LF or CR end a line, the
// last line may lack its end, a Ctrl-Z ends the text.
inline std::vector<std::string> ExpectedLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  text = text.substr(0, text.find('\x1a'));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    lines.push_back(std::move(line));
    line.clear();
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The cells of RAM in which no cell holds a value a reader would write by chance, to
// tell the cells a reader kept from the ones it set. All are valid machine words.
inline RamImage SentinelRam() {
  RamImage image;
  for (int a = 0; a < kRamSize; ++a) image.SetCell(a, {a % (kMaxHi + 1), (a * 37 + 11) % (kMaxLo + 1)});
  return image;
}

inline void CheckRamInRange(const RamImage& image, int max_hi = kMaxHi) {
  for (int a = 0; a < kRamSize; ++a) {
    FUZZ_CHECK(image.hi[a] >= 0 && image.hi[a] <= max_hi);
    FUZZ_CHECK(image.lo[a] >= 0 && image.lo[a] <= kMaxLo);
  }
}

// A message is a sentence or two: whatever the file holds, it is never longer than
// this, and it shows no raw control character, NUL or broken UTF-8.
inline constexpr std::size_t kMaxMessageBytes = 512;

// Runs `read`: true when the file was read, false when it was refused with a FileError
// whose message names the file and is short and printable. Any other exception is a
// fault.
template <typename Read>
bool ReadOrRefused(const std::string& path, Read read) {
  try {
    read();
    return true;
  } catch (const FileError& error) {
    const std::string message = error.what();
    FUZZ_CHECK(!message.empty());
    FUZZ_CHECK(message.find(path) != std::string::npos);
    FUZZ_CHECK(message.size() <= kMaxMessageBytes);
    FUZZ_CHECK(IsPrintableText(message));
    return false;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "not a FileError: %s: %s\n", typeid(error).name(), error.what());
    std::abort();
  } catch (...) {
    Fail("an exception that is not a std::exception", __FILE__, __LINE__);
  }
}

}  // namespace tobrin::fuzz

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
#include <tuple>
#include <typeinfo>
#include <vector>

#include "files/file_error.h"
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

// The lines of an input as the readers must see them, split here on their own: CR LF,
// LF or CR end a line, the last line may lack its end, a Ctrl-Z ends the text.
inline std::vector<std::string> ExpectedLines(std::string_view text) {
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

// Every field, so that a target can show the reader touched nothing it must not.
inline auto AllFields(const MachineState& s) {
  return std::tie(s.ab, s.db_hi, s.db_lo, s.ins_op, s.ins_ad, s.pc, s.mpc_op, s.mpc_mc, s.acc_hi,
                  s.acc_lo, s.ram_hi, s.ram_lo, s.mpm, s.op_names, s.instruction_mark,
                  s.data_mark, s.recording, s.rec_addr, s.last_macro, s.minzel_mode);
}

// A state in which no field holds a value a reader would write by chance: registers and
// marks away from 0, micro code cells negative, names that no line reads as. RAM holds
// valid cells only, because RAM must stay valid whatever a reader does.
inline MachineState SentinelState() {
  MachineState s;
  s.ab = 101, s.db_hi = 102, s.db_lo = 103, s.ins_op = 104, s.ins_ad = 105, s.pc = 106;
  s.mpc_op = 107, s.mpc_mc = 108, s.acc_hi = 109, s.acc_lo = 110;
  for (int a = 0; a < kRamSize; ++a) s.SetRam(a, {a % (kMaxHi + 1), (a * 37 + 11) % (kMaxLo + 1)});
  for (int a = 0; a < kMpmSize; ++a) s.mpm[a] = -1000 - a;
  for (int k = 0; k < kOpCount; ++k) s.op_names[k] = "\r(sentinel " + std::to_string(k) + ")";
  s.instruction_mark = 111, s.data_mark = 112, s.recording = true;
  s.rec_addr = 113, s.last_macro = 120, s.minzel_mode = true;
  return s;
}

// `after` differs from `before` at most in the fields that `may_change` copies over.
template <typename MayChange>
void CheckOnlyChanged(const MachineState& before, const MachineState& after, MayChange may_change) {
  MachineState expected = before;
  may_change(expected, after);
  FUZZ_CHECK(AllFields(expected) == AllFields(after));
}

inline void CheckRamInRange(const MachineState& s, int max_hi = kMaxHi) {
  for (int a = 0; a < kRamSize; ++a) {
    FUZZ_CHECK(s.ram_hi[a] >= 0 && s.ram_hi[a] <= max_hi);
    FUZZ_CHECK(s.ram_lo[a] >= 0 && s.ram_lo[a] <= kMaxLo);
  }
}

// Runs `read`: true when the file was read, false when it was refused with a FileError
// whose message names the file. Any other exception is a fault.
template <typename Read>
bool ReadOrRefused(const std::string& path, Read read) {
  try {
    read();
    return true;
  } catch (const FileError& error) {
    const std::string message = error.what();
    FUZZ_CHECK(!message.empty());
    FUZZ_CHECK(message.find(path) != std::string::npos);
    return false;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "not a FileError: %s: %s\n", typeid(error).name(), error.what());
    std::abort();
  } catch (...) {
    Fail("an exception that is not a std::exception", __FILE__, __LINE__);
  }
}

}  // namespace tobrin::fuzz

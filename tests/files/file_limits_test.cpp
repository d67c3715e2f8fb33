// Reading needs the same small amount of memory whatever the size of the file, and a
// lack of memory is reported like any other reason why a file cannot be read.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "files/file_error.h"
#include "files/program_files.h"
#include "files_test_support.h"
#include "reader_cases.h"

#if defined(__SANITIZE_ADDRESS__)
#define TOBRIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOBRIN_ADDRESS_SANITIZER 1
#endif
#endif

namespace tobrin {
namespace {

using testing::Lines;
using testing::MessageOf;
using testing::Reader;
using testing::TempDir;
using testing::WriteBytes;

// A field of /proc/self/status in kB, or -1.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Sets the peak resident size (VmHWM) back to the present one.
bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

constexpr long kFileBytes = 100L * 1024 * 1024;
constexpr long kAllowedGrowthKb = 16 * 1024;

enum class Content { kBlankLines, kOneLineOfDigits };

// The two big files, each written with large blocks when a case first needs it and
// kept for the other cases of the run.
class BigFiles : public ::testing::Test {
 public:
  static void SetUpTestSuite() { dir_ = new TempDir; }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Path(Content content) {
    const bool blank = content == Content::kBlankLines;
    const std::string path = dir_->File(blank ? "blank" : "digits");
    if (!std::filesystem::exists(path)) Write(path, blank ? "\r\n" : "1");
    return path;
  }

 private:
  static void Write(const std::string& path, const std::string& pattern) {
    std::string block;
    while (block.size() < 1024 * 1024) block += pattern;
    std::ofstream out(path, std::ios::binary);
    for (long written = 0; written < kFileBytes; written += static_cast<long>(block.size())) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    if (!out.good()) throw std::runtime_error("cannot write " + path);
  }

  static TempDir* dir_;
};
TempDir* BigFiles::dir_ = nullptr;

struct BigCase {
  const char* name;
  Reader reader;
  Content content;
  std::string message;  // after the path; empty when the file reads
  std::string first;    // the first item read, when it does
};
void PrintTo(const BigCase& c, std::ostream* out) {
  *out << c.name;
}

class BigFileRead : public BigFiles, public ::testing::WithParamInterface<BigCase> {};

TEST_P(BigFileRead, NeedsLittleMemory) {
  const std::string path = Path(GetParam().content);
  if (!ResetPeakMemory()) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
  const long before = StatusKb("VmRSS");

  std::string first;
  const std::string message = MessageOf(GetParam().reader, path, &first);

  const long growth = StatusKb("VmHWM") - before;
  EXPECT_LT(growth, kAllowedGrowthKb) << "kB more memory at the peak";
  if (GetParam().message.empty()) {
    EXPECT_EQ(message, "");
    EXPECT_EQ(first, GetParam().first);
  } else {
    EXPECT_EQ(message, path + GetParam().message);
  }
}

const std::string kTooLong =
    ", line 1: \"" + std::string(40, '1') + "...\" is too long to be read as a number.";

INSTANTIATE_TEST_SUITE_P(
    FileLimits, BigFileRead,
    ::testing::Values(
        BigCase{"RamOfBlankLines", Reader::kRam, Content::kBlankLines,
                ", line 1: an empty line is not a valid integer.", ""},
        BigCase{"RamOfOneHugeNumber", Reader::kRam, Content::kOneLineOfDigits, kTooLong, ""},
        // Empty lines do not count in micro code: the whole file is read through.
        BigCase{"MicroCodeOfBlankLines", Reader::kMicroCode, Content::kBlankLines, "", "0"},
        BigCase{"MicroCodeOfOneHugeNumber", Reader::kMicroCode, Content::kOneLineOfDigits,
                kTooLong, ""},
        BigCase{"MinzelOfBlankLines", Reader::kMinzelProgram, Content::kBlankLines, "", "(0, 0)"},
        BigCase{"MinzelOfOneHugeLine", Reader::kMinzelProgram, Content::kOneLineOfDigits, "",
                "(1, 111)"},
        BigCase{"NamesOfBlankLines", Reader::kNames, Content::kBlankLines, "", ""},
        BigCase{"NamesOfOneHugeLine", Reader::kNames, Content::kOneLineOfDigits, "",
                std::string(kKeptLineBytes, '1')}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses up all memory that the limit leaves, keeping a few small blocks free so that a
// message can still be put together, as when a program runs out of memory for real.
void UseUpMemory() {
  static void* blocks[1 << 20];
  std::size_t count = 0;
  for (const std::size_t size : {std::size_t{16384}, std::size_t{1024}, std::size_t{64}}) {
    while (count < std::size(blocks)) {
      void* block = ::operator new(size, std::nothrow);
      if (block == nullptr) break;
      blocks[count++] = block;
    }
  }
  // More than the allocator keeps aside per size, so that they serve any small request.
  for (int i = 0; i < 64 && count > 0; ++i) ::operator delete(blocks[--count]);
}

// The stack grows on use, which the limit would turn into a crash.
void TouchStack() {
  volatile char stack[512 * 1024];
  for (std::size_t i = 0; i < sizeof stack; i += 4096) stack[i] = 0;
}

// What reading gave in a child process whose address space may not grow.
std::string OutcomeUnderMemoryLimit(const std::string& path) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    TouchStack();
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max =
        static_cast<rlim_t>(StatusKb("VmSize")) * 1024;  // what is mapped now, no more
    const char* outcome = "read";
    std::string stored;
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
      outcome = "no limit";
    } else {
      UseUpMemory();
      try {
        ReadRAMFile(path);
      } catch (const FileError& error) {
        outcome = error.what();
      } catch (const std::bad_alloc&) {
        outcome = "std::bad_alloc";
      }
    }
    const ssize_t ignored = ::write(pipe_fds[1], outcome, std::char_traits<char>::length(outcome));
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string outcome;
  char buffer[512];
  ssize_t got;
  while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) outcome.append(buffer, got);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
  return outcome;
}

TEST(FileLimits, LackOfMemoryIsReportedNamingTheFile) {
#ifdef TOBRIN_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer needs more address space than any limit leaves";
#endif
  TempDir dir;
  const std::string path = dir.File("prog.ram");
  WriteBytes(path, Lines("001", 1000));
  EXPECT_EQ(OutcomeUnderMemoryLimit(path),
            "Cannot read \"" + path + "\": there is not enough memory");
}

}  // namespace
}  // namespace tobrin

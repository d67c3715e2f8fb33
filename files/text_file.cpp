#include "files/text_file.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "files/file_error.h"

namespace tobrin {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z

std::string ErrnoText(int error) {
  return std::strerror(error);
}

FileError WriteError(const std::string& path, int error) {
  return FileError("Cannot write \"" + path + "\": " + ErrnoText(error));
}

std::string ReadAllBytes(const std::string& path) {
  // A pipe or a device would block the open or the read for ever: only files and
  // folders (which report themselves below) are opened.
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    throw FileError("Cannot open \"" + path + "\": it is not a regular file");
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw FileError("Cannot open \"" + path + "\": " + ErrnoText(errno));
  }
  std::string bytes;
  char buffer[8192];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) throw FileError("Cannot read \"" + path + "\": " + ErrnoText(error));
  return bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(kEndOfFile));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

// A temporary file that is removed again unless it has been renamed over its target.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(TempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

// The temporary must lie in the target's directory: rename replaces a file atomically
// only within one file system.
int CreateTempBeside(const std::string& target, std::string& temp_path) {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = target + ".tmp-";
    for (int i = 0; i < 8; ++i) temp_path += kLetters[generator() % (sizeof kLetters - 1)];
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

TempFile WriteTempFile(const std::string& target, const std::string& content) {
  std::string temp_path;
  const int fd = CreateTempBeside(target, temp_path);
  if (fd < 0) throw WriteError(target, errno);
  TempFile temp(temp_path);

  // A replaced file keeps its permissions, as it would if it were overwritten in place.
  // Failing to copy them (a file system without modes) does not spoil the content.
  struct stat old_file;
  if (::stat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    (void)::fchmod(fd, old_file.st_mode & 07777);
  }

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw WriteError(target, error);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw WriteError(target, error);
  }
  if (::close(fd) != 0) throw WriteError(target, errno);
  return temp;
}

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path) {
  return SplitLines(ReadAllBytes(path));
}

ParsedInt ParseInt32(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
  if (i == text.size()) return {};

  constexpr std::int64_t kLimit = std::int64_t{1} << 31;  // magnitude of INT32_MIN
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return {};
    // Past the limit the exact value no longer matters; stopping keeps it from overflowing.
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (c - '0');
  }
  if (magnitude > (negative ? kLimit : kLimit - 1)) return {IntText::kTooLarge, 0};
  return {IntText::kValid, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
  WriteFilesAtomically({{path, content}});
}

// A symbolic link is followed, so that saving through it changes the file it names,
// as writing in place would.
std::string ResolvedTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

void WriteFilesAtomically(const std::vector<FileContent>& requested) {
  std::vector<FileContent> files;
  for (const FileContent& file : requested) files.push_back({ResolvedTarget(file.path), file.content});
  std::vector<TempFile> temps;
  temps.reserve(files.size());
  for (const FileContent& file : files) temps.push_back(WriteTempFile(file.path, file.content));

  // Every new file is complete on disk before the first old one is replaced. Each old
  // file is kept under a second name (a hard link) until all renames succeeded, so a
  // rename that fails late puts back the files already replaced.
  std::vector<TempFile> backups;
  std::vector<bool> existed;
  for (const FileContent& file : files) {
    std::string backup_path;
    bool has_backup = false;
    for (int attempt = 0; attempt < 100 && !has_backup; ++attempt) {
      backup_path = file.path + ".old-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      if (::link(file.path.c_str(), backup_path.c_str()) == 0) has_backup = true;
      else if (errno != EEXIST) break;
    }
    struct stat old_file;
    existed.push_back(has_backup || ::lstat(file.path.c_str(), &old_file) == 0);
    backups.emplace_back(has_backup ? backup_path : std::string());
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    if (std::rename(temps[i].path().c_str(), files[i].path.c_str()) != 0) {
      const int error = errno;
      for (std::size_t j = 0; j < i; ++j) {
        if (!backups[j].path().empty()) {
          if (std::rename(backups[j].path().c_str(), files[j].path.c_str()) == 0) backups[j].Keep();
        } else if (!existed[j]) {
          ::unlink(files[j].path.c_str());  // it was not there before
        }
      }
      throw WriteError(files[i].path, error);
    }
    temps[i].Keep();
  }
}

}  // namespace tobrin

#include "files/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "machine/number_text.h"

namespace tobrin {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z
constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::size_t kUtf16Sample = 128;  // bytes, 64 pairs
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string ErrnoText(int error) {
  return std::strerror(error);
}

FileError OpenError(const std::string& path, MessageArg why) {
  return FileError(MakeMessage<MessageId::kCannotOpen>(QuotedPath(path), std::move(why)));
}

FileError ReadError(const std::string& path, int error) {
  return FileError(MakeMessage<MessageId::kCannotRead>(QuotedPath(path), ErrnoText(error)));
}

FileError WriteError(const std::string& path, int error) {
  return FileError(MakeMessage<MessageId::kCannotWrite>(QuotedPath(path), ErrnoText(error)));
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n' || c == kEndOfFile;
}

}  // namespace

// ---- reading -------------------------------------------------------------------

TextLineReader::TextLineReader(const std::string& path) : path_(path) {
  // A pipe or a device would block the open or the read for ever: only files and
  // folders (which report themselves when read) are opened.
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    throw OpenError(path, MakeMessage<MessageId::kNotRegularFile>());
  }
  buffer_ = std::make_unique<char[]>(kBufferBytes);
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw OpenError(path, ErrnoText(errno));

  try {
    while (end_ < kUtf16Sample && Fill()) {
    }
  } catch (...) {
    ::close(fd_);
    throw;
  }
  const std::string_view start(buffer_.get(), end_);
  if (LooksLikeUtf16(start)) {
    ::close(fd_);
    throw FileError(MakeMessage<MessageId::kLooksLikeUtf16>(PrintableText(path)));
  }
  // Editors put the mark in front of UTF-8 text; it is no part of the first line.
  if (start.starts_with(kUtf8Mark)) begin_ = kUtf8Mark.size();
}

TextLineReader::~TextLineReader() {
  if (fd_ >= 0) ::close(fd_);
}

// Appends to the bytes in the buffer; called when it has room after end_.
bool TextLineReader::Fill() {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.get() + end_, kBufferBytes - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR) throw ReadError(path_, errno);
  }
}

bool TextLineReader::NextByte(char& c) {
  if (at_end_) return false;
  if (begin_ == end_) {
    begin_ = end_ = 0;
    if (!Fill()) {
      at_end_ = true;
      return false;
    }
  }
  c = buffer_[begin_];
  if (c == kEndOfFile) {
    at_end_ = true;
    return false;
  }
  return true;
}

void TextLineReader::PassLineEnd(char c) {
  ++begin_;
  cr_ended_line_ = c == '\r';
}

void TextLineReader::SkipRestOfLine() {
  char c;
  while (NextByte(c)) {
    const char* const from = buffer_.get() + begin_;
    const char* const to = buffer_.get() + end_;
    const char* const stop = std::find_if(from, to, IsLineEnd);
    begin_ += static_cast<std::size_t>(stop - from);
    if (stop == to) continue;
    if (*stop != kEndOfFile) PassLineEnd(*stop);
    return;
  }
}

bool TextLineReader::Next(TextLine& line) {
  line.text.clear();
  line.cut = false;
  if (skip_rest_) {
    skip_rest_ = false;
    SkipRestOfLine();
  }
  char c;
  if (cr_ended_line_) {
    cr_ended_line_ = false;
    if (NextByte(c) && c == '\n') ++begin_;
  }
  if (!NextByte(c)) return false;
  ++line_number_;
  while (NextByte(c)) {
    const char* const from = buffer_.get() + begin_;
    const char* const to = buffer_.get() + end_;
    const char* const stop = std::find_if(from, to, IsLineEnd);
    const std::size_t room = kKeptLineBytes - line.text.size();
    const std::size_t length = static_cast<std::size_t>(stop - from);
    if (length > room) {
      line.text.append(from, room);
      begin_ += room;
      line.cut = true;
      skip_rest_ = true;
      return true;
    }
    line.text.append(from, length);
    begin_ += length;
    if (stop == to) continue;
    if (*stop != kEndOfFile) PassLineEnd(*stop);
    return true;
  }
  return true;
}

bool LooksLikeUtf16(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
  const auto ascii = [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; };
  const std::size_t pairs = std::min(start.size(), kUtf16Sample) / 2;
  if (pairs < 2) return false;
  std::size_t low_first = 0;
  std::size_t high_first = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    const char a = start[2 * i];
    const char b = start[2 * i + 1];
    if (ascii(a) && b == 0) ++low_first;
    if (a == 0 && ascii(b)) ++high_first;
  }
  return 2 * std::max(low_first, high_first) >= pairs;
}

ParsedInt ParseInt32(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::optional<std::uint64_t> magnitude = DigitsValue(text);
  if (!magnitude) return {};
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;  // magnitude of INT32_MIN
  if (*magnitude > (negative ? kLimit : kLimit - 1)) return {IntText::kTooLarge, 0};
  const auto value = static_cast<std::int64_t>(*magnitude);
  return {IntText::kValid, static_cast<std::int32_t>(negative ? -value : value)};
}

bool HoldsNonDigit(std::string_view number) {
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.remove_prefix(1);
  return number.find_first_not_of("0123456789") != std::string_view::npos;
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

// ---- writing -------------------------------------------------------------------

namespace {

// A path split into its directory, with the separator ("" for the current one), and
// the file's own name.
struct PathParts {
  std::string dir;
  std::string name;
};

PathParts SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The files a save keeps beside its target while it runs are hidden and carry the
// program's name and the process number:
//   .NAME.tobrin-tmp-PID-XXXXXXXX  the new content, renamed over NAME at the end
//   .NAME.tobrin-old-PID-N         the old NAME while several files are replaced
constexpr std::string_view kTempTag = ".tobrin-tmp-";
constexpr std::string_view kBackupTag = ".tobrin-old-";
static_assert(kTempTag.size() == kBackupTag.size());
constexpr std::size_t kTempLetters = 8;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// Reads a process number at the start of `text` up to `-`: digits only, no more than
// a pid_t holds. 0 when there is none.
int LeadingPid(std::string_view& text) {
  const std::size_t dash = text.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9 || text[0] == '0') return 0;
  int pid = 0;
  for (const char c : text.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  text.remove_prefix(dash + 1);
  return pid;
}

// The process number in the name of a temporary or backup file of the target `name`,
// or 0 when `entry` is no such name, exactly.
int LeftoverPid(std::string_view entry, std::string_view name) {
  if (!entry.starts_with('.') || entry.substr(1, name.size()) != name) return 0;
  entry.remove_prefix(1 + name.size());
  const bool temp = entry.starts_with(kTempTag);
  if (!temp && !entry.starts_with(kBackupTag)) return 0;
  entry.remove_prefix(kTempTag.size());
  const int pid = LeadingPid(entry);
  if (pid <= 0) return 0;
  if (temp) {
    const bool letters = entry.size() == kTempLetters &&
                         entry.find_first_not_of(kLetters) == std::string_view::npos;
    return letters ? pid : 0;
  }
  const bool number = !entry.empty() && entry.size() <= 3 &&
                      entry.find_first_not_of("0123456789") == std::string_view::npos;
  return number ? pid : 0;
}

bool IsRunning(int pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A save that was cut off (a crash, kill -9, a power cut) leaves its temporary and
// backup files beside the target; the next save of that target removes them. Only a
// regular file whose name is exactly that of such a file of this target counts, and
// only when the process named in it no longer runs, so neither a file the program did
// not make nor one of a save still in flight is touched. (A process number means
// nothing on another machine: on a shared folder this can remove the file of a save
// running elsewhere at the same moment; that save then fails with a message and keeps
// its old file.) Failures are ignored; the save itself does not need the cleanup.
void RemoveLeftovers(const PathParts& target) {
  DIR* dir = ::opendir(target.dir.empty() ? "." : target.dir.c_str());
  if (dir == nullptr) return;
  const int own_pid = static_cast<int>(::getpid());
  while (const dirent* entry = ::readdir(dir)) {
    const int pid = LeftoverPid(entry->d_name, target.name);
    if (pid == 0 || pid == own_pid || IsRunning(pid)) continue;
    const std::string path = target.dir + entry->d_name;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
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
  const PathParts parts = SplitPath(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = parts.dir + "." + parts.name + std::string(kTempTag) +
                std::to_string(::getpid()) + "-";
    for (std::size_t i = 0; i < kTempLetters; ++i) {
      temp_path += kLetters[generator() % (sizeof kLetters - 1)];
    }
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes all of `size` bytes; 0, or the system's reason why not.
int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// Creates the temporary for `target` and opens it for writing into `fd`.
TempFile OpenTempFor(const std::string& target, int& fd) {
  std::string temp_path;
  fd = CreateTempBeside(target, temp_path);
  if (fd < 0) throw WriteError(target, errno);
  TempFile temp(temp_path);

  // A replaced file keeps its permissions, as it would if it were overwritten in place.
  // Failing to copy them (a file system without modes) does not spoil the content.
  struct stat old_file;
  if (::stat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    (void)::fchmod(fd, old_file.st_mode & 07777);
  }
  return temp;
}

TempFile WriteTempFile(const std::string& target, const std::string& content) {
  int fd = -1;
  TempFile temp = OpenTempFor(target, fd);
  int error = WriteAll(fd, content.data(), content.size());
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw WriteError(target, error);
  return temp;
}

// A symbolic link is followed, so that saving through it changes the file it names, as
// writing in place would, and creates that file when it does not exist yet. A relative
// link is relative to the link's directory; a chain of links is followed to its end.
std::string ResolvedTarget(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows in one path
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(current, error).string();
    if (error) throw WriteError(path, error.value());
    current = target.starts_with('/') ? target : SplitPath(current).dir + target;
  }
  throw WriteError(path, ELOOP);
}

// `path` as the user named it, `target` with its links followed. Both are looked at:
// a link the system makes up, such as /dev/fd/1 for a pipe, names no file that could be
// followed by its text, and only the system's own lookup finds the pipe behind it.
void RefuseSpecialTarget(const std::string& path, const std::string& target) {
  struct stat info;
  for (const std::string* name : {&path, &target}) {
    if (::stat(name->c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      throw FileError(MakeMessage<MessageId::kCannotWrite>(
          QuotedPath(path), MakeMessage<MessageId::kNotRegularFile>()));
    }
  }
}

}  // namespace

void CheckWritableTarget(const std::string& path) {
  RefuseSpecialTarget(path, ResolvedTarget(path));
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
  WriteFilesAtomically({{path, content}});
}

void WriteFilesAtomically(const std::vector<FileContent>& requested) {
  std::vector<FileContent> files;
  for (const FileContent& file : requested) {
    files.push_back({ResolvedTarget(file.path), file.content});
    RefuseSpecialTarget(file.path, files.back().path);
  }
  for (const FileContent& file : files) RemoveLeftovers(SplitPath(file.path));
  std::vector<TempFile> temps;
  temps.reserve(files.size());
  for (const FileContent& file : files) temps.push_back(WriteTempFile(file.path, file.content));

  // Every new file is complete on disk before the first old one is replaced. Each old
  // file is kept under a second name (a hard link) until all renames succeeded, so a
  // rename that fails late puts back the files already replaced. A single file needs
  // no second name: its one rename either happens or not.
  std::vector<TempFile> backups;
  std::vector<bool> existed;
  for (const FileContent& file : files) {
    std::string backup_path;
    bool has_backup = false;
    const PathParts parts = SplitPath(file.path);
    for (int attempt = 0; files.size() > 1 && attempt < 100 && !has_backup; ++attempt) {
      backup_path = parts.dir + "." + parts.name + std::string(kBackupTag) +
                    std::to_string(::getpid()) + "-" + std::to_string(attempt);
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

// ---- writing as a stream ------------------------------------------------------------

class AtomicFileStream::Buffer : public std::streambuf {
 public:
  explicit Buffer(const std::string& path) : path_(path), target_(ResolvedTarget(path)) {
    RefuseSpecialTarget(path_, target_);
    RemoveLeftovers(SplitPath(target_));
    bytes_ = std::make_unique<char[]>(kBufferBytes);
    temp_.emplace(OpenTempFor(target_, fd_));
    Restart();
  }
  ~Buffer() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void Commit() {
    if (fd_ < 0) return;  // committed already
    Drain();
    if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
    if (::close(std::exchange(fd_, -1)) != 0 && error_ == 0) error_ = errno;
    if (error_ != 0) throw WriteError(path_, error_);
    if (std::rename(temp_->path().c_str(), target_.c_str()) != 0) throw WriteError(path_, errno);
    temp_->Keep();
  }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  void Restart() { setp(bytes_.get(), bytes_.get() + kBufferBytes); }

  // Writes what the buffer holds. After the first failure nothing more is written: the
  // file is lost anyway, and its first reason is the one to tell.
  bool Drain() {
    if (error_ == 0 && fd_ >= 0) {
      error_ = WriteAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
    }
    Restart();
    return error_ == 0;
  }

  std::string path_;
  std::string target_;
  std::optional<TempFile> temp_;
  int fd_ = -1;
  int error_ = 0;
  std::unique_ptr<char[]> bytes_;
};

AtomicFileStream::AtomicFileStream(const std::string& path)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(path)) {
  rdbuf(buffer_.get());
}

AtomicFileStream::~AtomicFileStream() = default;

void AtomicFileStream::Commit() {
  buffer_->Commit();
}

}  // namespace tobrin

#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

namespace tobrin::test {

// What is at `path`, its links not followed: "file", "device", "pipe", "folder", "link",
// "other" or "nothing".
inline std::string FileKindAt(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISREG(info.st_mode)) return "file";
  if (S_ISCHR(info.st_mode)) return "device";
  if (S_ISFIFO(info.st_mode)) return "pipe";
  if (S_ISDIR(info.st_mode)) return "folder";
  if (S_ISLNK(info.st_mode)) return "link";
  return "other";
}

// A device of the test's own, the one /dev/null is. The tests run as root, where a
// broken check would replace the real /dev/null, so none aims at it. False where making
// a device is not allowed (not root).
inline bool MakeNullDevice(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

}  // namespace tobrin::test

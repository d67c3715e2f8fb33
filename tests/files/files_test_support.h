#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "files/file_error.h"
#include "files/text_file.h"
#include "machine/machine_state.h"

namespace tobrin {

// Failure messages show a cell as (hi, lo), the way the tests write it.
inline void PrintTo(const CellValue& cell, std::ostream* out) {
  *out << '(' << cell.hi << ", " << cell.lo << ')';
}

}  // namespace tobrin

namespace tobrin::testing {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tobrin-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the FileError that `action` throws; a test failure when it throws none.
template <typename Action>
std::string FileErrorOf(Action&& action) {
  try {
    action();
  } catch (const FileError& error) {
    return error.what();
  }
  ADD_FAILURE() << "expected a FileError";
  return {};
}

// The texts of the lines of a file, as TextLineReader gives them.
inline std::vector<std::string> LinesOf(const std::string& path) {
  TextLineReader reader(path);
  std::vector<std::string> lines;
  TextLine line;
  while (reader.Next(line)) lines.push_back(line.text);
  return lines;
}

// Every field of the state, so that a test can show that a load touched nothing else.
inline const MachineState& AllFields(const MachineState& s) { return s; }

// A state in which no field holds its initial value, so that any write shows.
inline MachineState BusyState() {
  MachineState s;
  s.ab = 1, s.db_hi = 2, s.db_lo = 3, s.ins_op = 4, s.ins_ad = 5, s.pc = 6, s.mpc_op = 7;
  s.mpc_mc = 8, s.acc_hi = 9, s.acc_lo = 10;
  s.ram_hi.fill(11), s.ram_lo.fill(12), s.mpm.fill(77);
  s.op_names.fill("old");
  s.instruction_mark = 13, s.data_mark = 14, s.recording = true;
  s.rec_addr = 15, s.last_macro = 70, s.minzel_mode = true;
  return s;
}

// The names of the entries of a directory, sorted.
inline std::vector<std::string> DirectoryEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tobrin::testing

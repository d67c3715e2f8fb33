#pragma once

// Each reader called the same way, for tests that run one case against all of them.

#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/loaded_content.h"

namespace tobrin::testing {

enum class Reader { kRam, kMinzelProgram, kMicroCode, kNames };

inline const char* FileNameFor(Reader reader) {
  switch (reader) {
    case Reader::kRam: return "prog.ram";
    case Reader::kMinzelProgram: return "prog.mma";
    case Reader::kMicroCode: return "set.mpc";
    case Reader::kNames: return "set.nam";
  }
  return "";
}

// Reads the file with its reader and returns the message of the FileError, or ""
// when the file was read. `first` is then the first item read: the first cell as
// "(hi, lo)", the first micro-operation code or the first name.
inline std::string MessageOf(Reader reader, const std::string& path, std::string* first = nullptr) {
  std::string item;
  try {
    switch (reader) {
      case Reader::kRam: {
        const CellValue cell = ReadRAMFile(path).Cell(0);
        item = "(" + std::to_string(cell.hi) + ", " + std::to_string(cell.lo) + ")";
        break;
      }
      case Reader::kMinzelProgram: {
        const CellValue cell = ReadMinzelProgram(RamImage{}, path).Cell(0);
        item = "(" + std::to_string(cell.hi) + ", " + std::to_string(cell.lo) + ")";
        break;
      }
      case Reader::kMicroCode: item = std::to_string(ReadMicroCode(path)[0]); break;
      case Reader::kNames: item = ReadOpNames(path)[0]; break;
    }
  } catch (const FileError& error) {
    return error.what();
  }
  if (first != nullptr) *first = item;
  return "";
}

// Text as a UTF-16 editor saves it, low byte first or high byte first.
inline std::string Utf16(std::string_view ascii, bool low_first) {
  std::string bytes;
  for (const char c : ascii) bytes += low_first ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

inline std::string Lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

}  // namespace tobrin::testing

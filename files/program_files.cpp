#include "files/program_files.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/text_file.h"

namespace tobrin {

namespace {

std::string Formatted(const char* format, int a) {
  char text[16];
  std::snprintf(text, sizeof text, format, a);
  return text;
}

std::string Formatted(const char* format, int a, int b) {
  char text[24];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

Message OutsideCellRange(std::string_view number) {
  return MakeMessage<kOutsideCellRange>(PrintableText(number, kQuotedChars),
                                                   std::to_string(kMaxValue));
}

// The value of one RAM file line, or the FileError that says what is wrong with it.
CellValue RAMLineValue(const std::string& path, const TextLine& line, int line_number) {
  if (line.text.empty()) {
    throw LineError(path, line_number, MakeMessage<kEmptyLineNotInteger>());
  }
  const std::string_view number = SkipLeadingBlanks(line.text);
  if (line.cut) {
    // Only the beginning is known: enough to refuse a line that holds something else,
    // and one as long as this is too long for a number in any case.
    throw LineError(path, line_number,
                    HoldsNonDigit(number)
                        ? NotAnIntegerMessage(line.text)
                        : MakeMessage<kTooLongForNumber>(QuotedText(line.text)));
  }
  const ParsedInt parsed = ParseInt32(number);
  if (parsed.status == IntText::kNotInteger) {
    throw LineError(path, line_number, NotAnIntegerMessage(line.text));
  }
  // Any other number would give an operation code or an address the machine does not
  // have, so the line is refused rather than bent into range.
  if (parsed.status == IntText::kTooLarge || parsed.value < 0 || parsed.value > kMaxValue) {
    throw LineError(path, line_number, OutsideCellRange(number));
  }
  return CellValue::FromValue(parsed.value);
}

// One cell of a Minzel machine program line; never fails, a field that is no number
// reads as 0.
CellValue MinzelLineValue(const std::string& line) {
  const char first = line.empty() ? ' ' : line[0];
  const int hi = first >= '0' && first <= '9' ? first - '0' : 0;

  const std::string_view field =
      line.size() > 1 ? std::string_view(line).substr(1, 4) : std::string_view{};
  const ParsedInt parsed = ParseInt32(SkipLeadingBlanks(field));
  // Four columns hold at most 9999, so only negative numbers fall outside 0..999 after
  // the reduction; they count as no number at all.
  const int lo = parsed.status == IntText::kValid && parsed.value >= 0 ? parsed.value % 1000 : 0;
  return {hi, lo};
}

}  // namespace

RamImage ReadRAMFile(const std::string& path) {
  return ReadingFile(path, [&] {
    TextLineReader reader(path);
    RamImage image;
    TextLine line;
    for (int a = 0; a < kRamSize; ++a) {
      const int line_number = a + 1;
      if (!reader.Next(line)) {
        throw LineError(path, line_number,
                        MakeMessage<kRamFileEndsEarly>(std::to_string(kRamSize)));
      }
      image.SetCell(a, RAMLineValue(path, line, line_number));
    }
    return image;
  });
}

std::string RAMFileText(const MachineState& state) {
  std::vector<std::string> lines;
  lines.reserve(kRamSize);
  for (int a = 0; a < kRamSize; ++a) lines.push_back(Formatted("%3.3d", state.Ram(a).Value()));
  return JoinCrLf(lines);
}

void WriteRAMFile(const MachineState& state, const std::string& path) {
  WriteFileAtomically(path, RAMFileText(state));
}

RamImage ReadMinzelProgram(const RamImage& before, const std::string& path) {
  return ReadingFile(path, [&] {
    TextLineReader reader(path);
    RamImage image = before;
    TextLine line;
    for (int a = 0; a < kRamSize && reader.Next(line); ++a) {
      const bool comment = !line.text.empty() && line.text[0] == ';';
      if (!comment) image.SetCell(a, MinzelLineValue(line.text));
    }
    return image;
  });
}

std::string MinzelProgramText(const MachineState& state) {
  std::vector<std::string> lines;
  const int length = ProgramLength(state);
  for (int a = 0; a < length; ++a) {
    const CellValue cell = state.Ram(a);
    lines.push_back(cell.hi > 0 ? Formatted("%1d%4.4d", cell.hi, cell.lo)
                                : Formatted("%5d", cell.lo));
  }
  return JoinCrLf(lines);
}

void WriteMinzelProgram(const MachineState& state, const std::string& path) {
  WriteFileAtomically(path, MinzelProgramText(state));
}

int ProgramLength(const MachineState& state) {
  int a = kRamSize - 1;
  while (a > 0 && state.ram_hi[a] == 0 && state.ram_lo[a] == 0) --a;
  return a + 1;
}

std::optional<Message> MinzelProgramRefusal(const MachineState& state) {
  const int length = ProgramLength(state);
  if (length > 64) return MakeMessage<kMinzelTooLong>();
  for (int a = 0; a < length; ++a) {
    const CellValue cell = state.Ram(a);
    if (cell.hi > 5 || cell.lo > 255 || (cell.hi > 0 && cell.lo > 63)) {
      return MakeMessage<kMinzelTooLarge>();
    }
  }
  return std::nullopt;
}

}  // namespace tobrin

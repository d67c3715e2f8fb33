// Fuzz target of ReadMinzelProgram (".mma" files).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/program_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

namespace {

constexpr int kMaxDigit = 9;  // column 1 is one digit

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;
  static const RamImage before = SentinelRam();

  // Read over the sentinel cells and over an empty RAM, to tell cells kept from cells
  // set.
  const std::string_view text = AsText(data, size);
  const std::string& path = file.Hold(data, size);
  RamImage image;
  RamImage over_empty;
  // Only I/O fails a Minzel program, and a memory file has none; UTF-16 text, whose
  // every line would be nonsense, is refused.
  const bool read = ReadOrRefused(path, [&] { image = ReadMinzelProgram(before, path); });
  FUZZ_CHECK(read == !LooksLikeUtf16(text));
  if (!read) return 0;
  FUZZ_CHECK(ReadOrRefused(path, [&] { over_empty = ReadMinzelProgram(RamImage{}, path); }));
  CheckRamInRange(image);
  CheckRamInRange(over_empty, kMaxDigit);
  // A line sets its cell, with hi from column 1, a comment line keeps it, and so do the
  // cells past the last line.
  const std::vector<std::string> lines = ExpectedLines(text);
  for (int a = 0; a < kRamSize; ++a) {
    const bool sets_cell = a < static_cast<int>(lines.size()) && lines[a].rfind(';', 0) != 0;
    if (sets_cell) {
      const char first = lines[a].empty() ? ' ' : lines[a][0];
      FUZZ_CHECK(image.hi[a] == (first >= '0' && first <= '9' ? first - '0' : 0));
      FUZZ_CHECK(image.Cell(a) == over_empty.Cell(a));
    } else {
      FUZZ_CHECK(image.Cell(a) == before.Cell(a) && over_empty.Cell(a) == CellValue{});
    }
  }

  // Exported and read again, the program gives back its cells.
  MachineState exported;
  TakeRam(exported, over_empty);
  const std::string& written = file.Hold(MinzelProgramText(exported));
  RamImage again;
  FUZZ_CHECK(ReadOrRefused(written, [&] { again = ReadMinzelProgram(RamImage{}, written); }));
  FUZZ_CHECK(again == over_empty);
  return 0;
}

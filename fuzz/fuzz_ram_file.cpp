// Fuzz target of ReadRAMFile (".ram" and ".mit" files).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/program_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

namespace {

// The cell a line stands for, found here on its own: blanks and tabs, an optional sign,
// digits and nothing else, a value in 0..19999, and no longer than a reader keeps a
// line. Nothing when the line must be refused.
std::optional<CellValue> ExpectedCell(const std::string& line) {
  if (line.size() > kKeptLineBytes) return std::nullopt;
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  const bool negative = line[i] == '-';
  if (line[i] == '+' || line[i] == '-') ++i;
  if (i == line.size()) return std::nullopt;
  long long value = 0;
  for (; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    value = std::min(value * 10 + (line[i] - '0'), 1000000LL);
  }
  if ((negative && value != 0) || value > kMaxValue) return std::nullopt;
  return CellValue::FromValue(static_cast<int>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;

  const std::string_view text = AsText(data, size);
  const std::string& path = file.Hold(data, size);
  RamImage image;
  const bool read = ReadOrRefused(path, [&] { image = ReadRAMFile(path); });

  // The file is read exactly when it is no UTF-16 text and its first 1000 lines are
  // cells, and then every cell is the value of its line.
  const std::vector<std::string> lines = ExpectedLines(text);
  bool readable = !LooksLikeUtf16(text) && lines.size() >= kRamSize;
  for (int a = 0; readable && a < kRamSize; ++a) {
    const std::optional<CellValue> cell = ExpectedCell(lines[a]);
    readable = cell.has_value();
    if (readable && read) FUZZ_CHECK(image.Cell(a) == *cell);
  }
  FUZZ_CHECK(read == readable);
  if (!read) return 0;
  CheckRamInRange(image);

  // A program that was read is saved as a file that reads to the same cells.
  MachineState state;
  TakeRam(state, image);
  const std::string& written = file.Hold(RAMFileText(state));
  RamImage again;
  FUZZ_CHECK(ReadOrRefused(written, [&] { again = ReadRAMFile(written); }));
  FUZZ_CHECK(again == image);
  return 0;
}

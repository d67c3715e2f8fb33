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
  static const MachineState before = SentinelState();

  // Read over the sentinel state and over an empty RAM, to tell cells kept from cells
  // set.
  MachineState state = before;
  MachineState over_empty;
  const std::string& path = file.Hold(data, size);
  // Only I/O fails a Minzel program, and a memory file has none.
  FUZZ_CHECK(ReadOrRefused(path, [&] { ReadMinzelProgram(state, path); }));
  FUZZ_CHECK(ReadOrRefused(path, [&] { ReadMinzelProgram(over_empty, path); }));
  CheckOnlyChanged(before, state, [](MachineState& expected, const MachineState& after) {
    expected.ram_hi = after.ram_hi;
    expected.ram_lo = after.ram_lo;
  });
  CheckRamInRange(state);
  CheckRamInRange(over_empty, kMaxDigit);
  // A line sets its cell, with hi from column 1, a comment line keeps it, and so do the
  // cells past the last line.
  const std::vector<std::string> lines = ExpectedLines(AsText(data, size));
  for (int a = 0; a < kRamSize; ++a) {
    const bool sets_cell = a < static_cast<int>(lines.size()) && lines[a].rfind(';', 0) != 0;
    if (sets_cell) {
      const char first = lines[a].empty() ? ' ' : lines[a][0];
      FUZZ_CHECK(state.ram_hi[a] == (first >= '0' && first <= '9' ? first - '0' : 0));
      FUZZ_CHECK(state.Ram(a) == over_empty.Ram(a));
    } else {
      FUZZ_CHECK(state.Ram(a) == before.Ram(a) && over_empty.Ram(a) == CellValue{});
    }
  }

  // Exported and read again, the program gives back its cells.
  MachineState again;
  const std::string& written = file.Hold(MinzelProgramText(over_empty));
  FUZZ_CHECK(ReadOrRefused(written, [&] { ReadMinzelProgram(again, written); }));
  FUZZ_CHECK(again.ram_hi == over_empty.ram_hi && again.ram_lo == over_empty.ram_lo);
  return 0;
}

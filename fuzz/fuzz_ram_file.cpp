// Fuzz target of ReadRAMFile (".ram" and ".mit" files).

#include <cstddef>
#include <cstdint>

#include "files/program_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;
  static const MachineState before = SentinelState();

  MachineState state = before;
  const std::string& path = file.Hold(data, size);
  const bool read = ReadOrRefused(path, [&] { ReadRAMFile(state, path); });
  CheckOnlyChanged(before, state, [](MachineState& expected, const MachineState& after) {
    expected.ram_hi = after.ram_hi;
    expected.ram_lo = after.ram_lo;
  });
  CheckRamInRange(state);
  // A file of fewer than 1000 lines is refused at its first missing line.
  if (read) FUZZ_CHECK(ExpectedLines(AsText(data, size)).size() >= kRamSize);

  // A program that was read is saved as a file that reads to the same cells.
  if (read) {
    MachineState again;
    const std::string& written = file.Hold(RAMFileText(state));
    FUZZ_CHECK(ReadOrRefused(written, [&] { ReadRAMFile(again, written); }));
    FUZZ_CHECK(again.ram_hi == state.ram_hi && again.ram_lo == state.ram_lo);
  }
  return 0;
}

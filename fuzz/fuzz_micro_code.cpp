// Fuzz target of ReadMicroCode.

#include <cstddef>
#include <cstdint>

#include "files/micro_code_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

namespace {

// last_macro after reading the cells 0..read-1: the highest operation slot among them
// that begins with a non-zero step, or the old value when there is none.
int ExpectedLastMacro(const MachineState& s, int read, int old) {
  for (int a = (read - 1) / kStepsPerOp * kStepsPerOp; a >= 0; a -= kStepsPerOp) {
    if (a < read && s.mpm[a] != 0) return a;
  }
  return old;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;
  static const MachineState before = SentinelState();

  MachineState state = before;
  const std::string& path = file.Hold(data, size);
  const bool read = ReadOrRefused(path, [&] { ReadMicroCode(state, path); });
  CheckOnlyChanged(before, state, [](MachineState& expected, const MachineState& after) {
    expected.mpm = after.mpm;
    expected.last_macro = after.last_macro;
  });

  // A refused token leaves 0 in its cell and the cells after it as they were, so it is
  // the last cell that changed; the cells before it were read.
  int cells_read = kMpmSize;
  if (!read) {
    cells_read = kMpmSize - 1;
    while (cells_read >= 0 && state.mpm[cells_read] == before.mpm[cells_read]) --cells_read;
    if (cells_read >= 0) FUZZ_CHECK(state.mpm[cells_read] == 0);
    if (cells_read < 0) cells_read = 0;
  }
  FUZZ_CHECK(state.last_macro == ExpectedLastMacro(state, cells_read, before.last_macro));

  // What was read is written back as a file that reads to the same cells.
  if (read) {
    MachineState again = before;
    const std::string& written = file.Hold(MicroCodeText(state));
    FUZZ_CHECK(ReadOrRefused(written, [&] { ReadMicroCode(again, written); }));
    FUZZ_CHECK(again.mpm == state.mpm);
  }
  return 0;
}

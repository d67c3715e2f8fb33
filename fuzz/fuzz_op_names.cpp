// Fuzz target of ReadOpNames.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/micro_code_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;
  static const MachineState before = SentinelState();

  MachineState state = before;
  const std::string& path = file.Hold(data, size);
  const bool read = ReadOrRefused(path, [&] { ReadOpNames(state, path); });
  CheckOnlyChanged(before, state, [](MachineState& expected, const MachineState& after) {
    expected.op_names = after.op_names;
  });
  FUZZ_CHECK(read);  // a memory file always opens, and a name file has no invalid content

  // Name k is line k+1 exactly as written; lines past the 20th go nowhere.
  const std::vector<std::string> lines = ExpectedLines(AsText(data, size));
  for (std::size_t k = 0; k < state.op_names.size(); ++k) {
    FUZZ_CHECK(state.op_names[k] == (k < lines.size() ? lines[k] : std::string()));
  }

  // Written back, the names read the same.
  MachineState again = before;
  const std::string& written = file.Hold(OpNamesText(state));
  FUZZ_CHECK(ReadOrRefused(written, [&] { ReadOpNames(again, written); }));
  FUZZ_CHECK(again.op_names == state.op_names);
  return 0;
}

// Fuzz target of ReadOpNames.

#include <array>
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
  using Names = std::array<std::string, kOpCount>;

  const std::string_view text = AsText(data, size);
  const std::string& path = file.Hold(data, size);
  Names names;
  const bool read = ReadOrRefused(path, [&] { names = ReadOpNames(path); });
  // A memory file always opens, and a name file has no invalid content: only UTF-16
  // text, whose names would be nonsense, is refused.
  FUZZ_CHECK(read == !LooksLikeUtf16(text));
  if (!read) return 0;

  // Name k is line k+1 exactly as written; a line longer than a reader keeps gives its
  // beginning, less at most the three bytes of a character the cut split. Lines past
  // the 20th go nowhere.
  const std::vector<std::string> lines = ExpectedLines(text);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string line = k < lines.size() ? lines[k] : std::string();
    if (line.size() <= kKeptLineBytes) {
      FUZZ_CHECK(names[k] == line);
    } else {
      FUZZ_CHECK(names[k].size() + 3 >= kKeptLineBytes && names[k].size() <= kKeptLineBytes);
      FUZZ_CHECK(line.starts_with(names[k]));
    }
  }

  // Written back, the names read the same, unless the file they make starts like a
  // byte-order mark or like UTF-16 text, which no name file of a pupil does.
  MachineState state;
  state.op_names = names;
  const std::string saved = OpNamesText(state);
  if (LooksLikeUtf16(saved) || saved.starts_with("\xEF\xBB\xBF")) return 0;
  const std::string& written = file.Hold(saved);
  Names again;
  FUZZ_CHECK(ReadOrRefused(written, [&] { again = ReadOpNames(written); }));
  FUZZ_CHECK(again == names);
  return 0;
}

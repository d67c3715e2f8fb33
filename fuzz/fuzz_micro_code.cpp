// Fuzz target of ReadMicroCode.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/micro_code_files.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

namespace {

using Codes = std::array<std::int32_t, kMpmSize>;

// A token as a 32-bit integer with an optional sign; nothing when it is none.
std::optional<std::int32_t> TokenValue(std::string_view token) {
  const bool negative = !token.empty() && token[0] == '-';
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
  if (token.empty()) return std::nullopt;
  long long magnitude = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (c - '0'), 1LL << 40);
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// What the file must read as, found here on its own: the first blank-separated token
// of each line that has one, up to 200, the rest 0. Nothing when the file must be
// refused: UTF-16 text, a token that is no 32-bit integer, or a token that does not
// end within the part of a long line a reader keeps.
std::optional<Codes> ExpectedCodes(std::string_view text) {
  if (LooksLikeUtf16(text)) return std::nullopt;
  Codes codes{};
  int a = 0;
  for (const std::string& line : ExpectedLines(text)) {
    if (a == kMpmSize) break;
    const std::size_t start = line.find_first_not_of(" \t");
    std::size_t end = start == std::string::npos ? line.size() : line.find_first_of(" \t", start);
    if (end == std::string::npos) end = line.size();
    if (line.size() > kKeptLineBytes && end >= kKeptLineBytes) return std::nullopt;
    if (start == std::string::npos) continue;
    const std::optional<std::int32_t> value = TokenValue(std::string_view(line).substr(start, end - start));
    if (!value) return std::nullopt;
    codes[a++] = *value;
  }
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;

  const std::string& path = file.Hold(data, size);
  Codes codes;
  const bool read = ReadOrRefused(path, [&] { codes = ReadMicroCode(path); });
  const std::optional<Codes> expected = ExpectedCodes(AsText(data, size));
  FUZZ_CHECK(read == expected.has_value());
  if (!read) return 0;
  FUZZ_CHECK(codes == *expected);

  // What was read is written back as a file that reads to the same cells.
  MachineState state;
  state.mpm = codes;
  const std::string& written = file.Hold(MicroCodeText(state));
  Codes again;
  FUZZ_CHECK(ReadOrRefused(written, [&] { again = ReadMicroCode(written); }));
  FUZZ_CHECK(again == codes);
  return 0;
}

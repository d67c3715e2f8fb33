#include "machine/number_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace tobrin {

int NumberFromText(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == n) return 0;
  // The magnitude may reach 2^31 for the negative end of the range.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return 0;
  }
  if (!negative && magnitude == kLimit) return 0;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string ZeroPadded(int value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*d", digits, value);
  return text;
}

std::string WordText(int hi, int lo) { return ZeroPadded(hi, 2) + ' ' + ZeroPadded(lo, 3); }

std::string WordEntryText(int hi, int lo) { return ZeroPadded(hi, 2) + ZeroPadded(lo, 3); }

}  // namespace tobrin

/*
 * Reads typed decimal numbers and writes numbers zero-padded. NumberFromText strips blanks and a
 * sign, then leaves the digits to DigitsValue.
 */
#include "machine/number_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace tobrin {

std::optional<std::uint64_t> DigitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Saturates: once value * 10 + digit would pass the 64-bit maximum, the value stays at that
    // maximum.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return value;
}

int NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The magnitude may reach 2^31 for the negative end of the range.
  constexpr std::uint64_t kLimit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  const std::optional<std::uint64_t> magnitude = DigitsValue(text.substr(i));
  // "-2147483648" is accepted, while "2147483648" exceeds kLimit - 1 and reads as 0. Trailing
  // blanks and a missing digit do the same.
  if (!magnitude || *magnitude > (negative ? kLimit : kLimit - 1)) return 0;
  const auto value = static_cast<std::int64_t>(*magnitude);
  // Negating in 64 bits lets a magnitude of 2^31 become the int minimum without overflowing int.
  return static_cast<int>(negative ? -value : value);
}

std::string ZeroPadded(int value, int digits) {
  char text[32];
  // The precision is the minimum digit count.
  std::snprintf(text, sizeof text, "%.*d", digits, value);
  return text;
}

std::string WordText(int hi, int lo) { return ZeroPadded(hi, 2) + ' ' + ZeroPadded(lo, 3); }

std::string WordEntryText(int hi, int lo) { return ZeroPadded(hi, 2) + ZeroPadded(lo, 3); }

}  // namespace tobrin

#pragma once

#include <QString>
#include <cstdint>
#include <limits>

namespace tobrin {

// A number typed into an edit: optional leading blanks or tabs, an optional sign,
// decimal digits and nothing after them, within the signed 32-bit range. Any other
// text counts as 0; a pupil's typo is never an error, the callers clamp the value.
inline int NumberFromText(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  if (i == n) return 0;
  // The magnitude may reach 2^31 for the negative end of the range.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return 0;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > kLimit) return 0;
  }
  if (!negative && magnitude == kLimit) return 0;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace tobrin

#pragma once

#include <QString>

namespace tobrin {

// An integer with at least `digits` digits, zero-padded, as "%N.Nd" writes it
// (-1 with two digits is "-01"; a longer number is written in full).
inline QString Digits(int value, int digits) {
  const qint64 magnitude = value < 0 ? -static_cast<qint64>(value) : value;
  QString text = QString::number(magnitude).rightJustified(digits, QLatin1Char('0'));
  return value < 0 ? QLatin1Char('-') + text : text;
}

// A word on a label: "%2.2d %3.3d".
inline QString WordText(int hi, int lo) { return Digits(hi, 2) + QLatin1Char(' ') + Digits(lo, 3); }

}  // namespace tobrin

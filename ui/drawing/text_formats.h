#pragma once

#include <QString>

#include "machine/number_text.h"

// The machine's number texts as the widgets take them.

namespace tobrin {

// "%N.Nd": -1 with two digits is "-01"; a longer number is written in full.
inline QString Digits(int value, int digits) {
  return QString::fromStdString(ZeroPadded(value, digits));
}

// A word on a label, "%2.2d %3.3d".
inline QString WordLabel(int hi, int lo) { return QString::fromStdString(WordText(hi, lo)); }

// A word in the data-bus field, "%2.2d%3.3d".
inline QString WordEntry(int hi, int lo) { return QString::fromStdString(WordEntryText(hi, lo)); }

}  // namespace tobrin

#pragma once

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace tobrin {

// The width a push button of the design's `design_width` needs for its caption in the
// language in use: the design's own where the caption fits, wider where a translation
// would touch the frame. No caption is shortened to fit.
inline int ButtonWidthForCaption(const QPushButton& button, int design_width) {
  const int text = QFontMetrics(button.font()).horizontalAdvance(QString(button.text()).remove('&'));
  const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  // The frame takes two pixels on each side, and the caption keeps four more clear of it.
  return std::max(design_width, text + icon + 2 * (2 + 4));
}

}  // namespace tobrin

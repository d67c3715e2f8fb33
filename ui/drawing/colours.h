#pragma once

#include <QColor>

namespace tobrin {

// Every colour of the window's design, in one place. Where the design names a colour
// ("red", "blue") the toolkit's standard colour of that name is meant.
inline constexpr QColor kBlack(0, 0, 0);
inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kBlue(0, 0, 255);
inline constexpr QColor kYellow(255, 255, 0);
inline constexpr QColor kGrey(128, 128, 128);
inline constexpr QColor kSilver(192, 192, 192);
// The transfers along the data bus.
inline constexpr QColor kBusGreen(0, 153, 0);
// The current row of the RAM grid where it crosses the name columns.
inline constexpr QColor kDarkYellow(208, 208, 0);
// The current row of the data-access grid.
inline constexpr QColor kLightBlue(166, 202, 240);

}  // namespace tobrin

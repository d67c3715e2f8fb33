#pragma once

#include <QFont>
#include <QString>

namespace tobrin {

// Maps the design fonts ("Lucida Console", "Arial", "Sans") to the closest fonts the
// system has, keeping fixed pitch where the design relies on it.
void InstallFontSubstitutes();

// A design font at a character height in pixels.
QFont DesignFont(const QString& family, int pixel_size, bool bold = false);

}  // namespace tobrin

/*
 * Maps the design's font families to installed ones and builds fonts at a pixel height. A Lucida
 * Console font is also hinted as a fixed-pitch typewriter font, so whichever family replaces it
 * stays monospaced.
 */
#include "ui/drawing/fonts.h"

#include <QStringList>

namespace tobrin {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("Lucida Console",
                             {"Liberation Mono", "DejaVu Sans Mono", "Noto Mono", "Monospace"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
  QFont::insertSubstitutions("Sans", {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
}

QFont DesignFont(const QString& family, int pixel_size, bool bold) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  if (family == "Lucida Console") {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  } else {
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

}  // namespace tobrin

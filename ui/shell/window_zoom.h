#pragma once

#include <QHash>
#include <QString>

class QMenuBar;
class QWidget;

namespace tobrin {

class ValueLabel;

// The parts of the main window that a zoom factor sizes: the drawn area with the layout's
// controls, and the unscaled lines above and below it.
struct ZoomedWindow {
  QWidget& window;
  QWidget& drawn_area;
  const QHash<QString, QWidget*>& controls;
  QMenuBar& menu_bar;
  ValueLabel& narration;
  ValueLabel& counts;  // the counts line, below the narration line
};

// The height of the narration line (or the counts line) as the window lays it out: none
// while it is hidden.
int NarrationHeight(const ValueLabel& narration);

// Places every control anew at the factor and sizes the window around the drawn area.
void ApplyZoom(const ZoomedWindow& parts, double zoom);

// The largest factor at which the window, with the frame the window system has told so
// far, fits its screen's free area, its lines as high as they are now.
double ScreenFittingZoom(const ZoomedWindow& parts);

// Moves the window, frame included, to the middle of its screen's free area (its top
// left corner stays on the screen).
void CentreOnScreen(QWidget& window);

}  // namespace tobrin

/*
 * Sizes the main window for a zoom factor. ApplyZoom sets the fonts and control places from the
 * design and then grows the window around the drawn area plus the unscaled menu bar and two lines.
 * ScreenFittingZoom feeds FittingZoom the screen's free area less the frame, and CentreOnScreen
 * moves the whole frame.
 */
#include "ui/shell/window_zoom.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/drawing/fonts.h"
#include "ui/drawing/layout_builder.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/value_label.h"
#include "ui/shell/zoom.h"

namespace tobrin {

int NarrationHeight(const ValueLabel& narration) {
  return narration.isHidden() ? 0 : narration.sizeHint().height();
}

void ApplyZoom(const ZoomedWindow& parts, double zoom) {
  // Controls without a font of their own take the window's, grown with the rest.
  parts.drawn_area.setFont(DesignFont(ToQString(kMainWindow.font.family),
                                      ZoomedLength(kMainWindow.font.px, zoom)));
  PlaceLayout(parts.controls, MainWindowDesign(), zoom);
  // The menus and the narration line are read as the drawn area is: in the desktop's
  // font grown by the factor.
  const QFont desktop = ZoomedFont(QApplication::font(), zoom);
  parts.menu_bar.setFont(desktop);
  for (QMenu* menu : parts.window.findChildren<QMenu*>()) menu->setFont(desktop);
  parts.narration.setFont(desktop);
  parts.counts.setFont(desktop);
  // Only the drawn area scales; the lines are added at their current height. For example, a design
  // height of 400 at 1.5 gives 600, plus a 24-pixel menu bar and the visible lines.
  parts.window.resize(ZoomedLength(kMainWindow.w, zoom),
                      ZoomedLength(kMainWindow.h, zoom) + parts.menu_bar.sizeHint().height() +
                          NarrationHeight(parts.narration) + NarrationHeight(parts.counts));
}

double ScreenFittingZoom(const ZoomedWindow& parts) {
  const QRect free = parts.window.screen()->availableGeometry();
  // The frame's thickness is the outer size less the client size; zero until the window system
  // reports a frame.
  const QSize frame = parts.window.frameGeometry().size() - parts.window.geometry().size();
  const int lines = parts.menu_bar.sizeHint().height() + NarrationHeight(parts.narration) +
                    NarrationHeight(parts.counts);
  return FittingZoom(QSize(kMainWindow.w, kMainWindow.h), lines, free.size() - frame);
}

void CentreOnScreen(QWidget& window) {
  const QRect free = window.screen()->availableGeometry();
  const QSize whole = window.frameGeometry().size();
  // When the window is larger than the free area, max(0, …) pins its top left corner to the area's
  // corner instead of moving it off screen.
  window.move(free.x() + std::max(0, (free.width() - whole.width()) / 2),
              free.y() + std::max(0, (free.height() - whole.height()) / 2));
}

}  // namespace tobrin

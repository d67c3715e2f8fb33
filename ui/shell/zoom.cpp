/*
 * Works out zoom factors: clamps them, steps through the fixed list, fits a drawn area to a
 * screen, and scales lengths and fonts.
 */
#include "ui/shell/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tobrin {
namespace {

constexpr std::array kZoomSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// Factors closer than this are the same step (a factor read back from a file may differ
// in its last bits).
constexpr double kSameStep = 1e-6;

}  // namespace

double ClampZoom(double zoom) {
  // NaN would pass through std::clamp unchanged, so it is caught here.
  if (!std::isfinite(zoom)) return kMinZoom;
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

double ZoomInStep(double zoom) {
  zoom = ClampZoom(zoom);
  // For example 1.3 steps in to 1.5, and 1.2500001 counts as 1.25, so it also goes to 1.5 rather
  // than staying.
  for (double step : kZoomSteps)
    if (step > zoom + kSameStep) return step;
  return kMaxZoom;
}

double ZoomOutStep(double zoom) {
  zoom = ClampZoom(zoom);
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
    if (*step < zoom - kSameStep) return *step;
  return kMinZoom;
}

double FittingZoom(QSize drawn, int extra_height, QSize available) {
  if (drawn.isEmpty()) return kMinZoom;
  const double across = double(available.width()) / drawn.width();
  // The unscaled lines' height is taken off before dividing, since only the drawn area grows.
  const double down = double(available.height() - extra_height) / drawn.height();
  return ClampZoom(std::min(across, down));
}

int ZoomedLength(int design_pixels, double zoom) {
  return static_cast<int>(std::lround(design_pixels * zoom));
}

QFont ZoomedFont(QFont font, double zoom) {
  // A pixel size is kept at least 1; a font with neither size set comes back unchanged.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, ZoomedLength(font.pixelSize(), zoom)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

}  // namespace tobrin

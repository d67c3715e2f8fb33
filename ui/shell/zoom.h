#pragma once

#include <QFont>
#include <QSize>

namespace tobrin {

// The drawn window can be shown larger, for projectors and big classrooms: every control,
// font and drawing of the layout times one factor. 1.0 is the design's own size.
inline constexpr double kMinZoom = 1.0;
inline constexpr double kMaxZoom = 3.0;

// A factor the window can show: within kMinZoom..kMaxZoom; anything that is not a finite
// number is the design's size.
double ClampZoom(double zoom);

// The steps of Zoom In and Zoom Out (100 %, 125 %, ... 300 %): the next step above or
// below the factor, which need not be a step itself; the ends stay where they are.
double ZoomInStep(double zoom);
double ZoomOutStep(double zoom);

// The largest factor at which a drawn area of `drawn` pixels, with `extra_height` pixels
// of unscaled lines above and below it, fits into `available`; clamped as ClampZoom.
double FittingZoom(QSize drawn, int extra_height, QSize available);

// A length of the design at a factor, as the layout rounds it.
int ZoomedLength(int design_pixels, double zoom);

// A font of the design at a factor: its pixel or point size times the factor.
QFont ZoomedFont(QFont font, double zoom);

}  // namespace tobrin

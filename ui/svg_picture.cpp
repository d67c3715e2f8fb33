/*
 * Draws the SVG resource stretched over the whole widget, rendering it into a device-pixel pixmap
 * only when the pixel size changes, so each paint just copies that pixmap.
 */
#include "ui/svg_picture.h"

#include <QPainter>

namespace tobrin {

SvgPicture::SvgPicture(QWidget* parent, const QString& resource)
    : QWidget(parent), renderer_(resource) {}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal scale = devicePixelRatioF();
  const QSize pixels = size() * scale;
  if (cache_.size() != pixels) {
    cache_ = QPixmap(pixels);
    cache_.fill(Qt::transparent);
    QPainter render(&cache_);
    renderer_.render(&render, QRectF(QPointF(0, 0), QSizeF(pixels)));
    cache_.setDevicePixelRatio(scale);
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, cache_);
}

}  // namespace tobrin

/*
 * Paints one filled rectangle or rounded rectangle that lets mouse events through to whatever lies
 * beneath. The colour and zoom setters repaint only when the value actually changes. In high
 * contrast every form is drawn square-cornered and always edged.
 */
#include "ui/drawing/shape_widget.h"

#include <QPainter>

#include "ui/drawing/theme.h"

namespace tobrin {

ShapeWidget::ShapeWidget(QWidget* parent, const QColor& fill, bool outline, Form form)
    : QWidget(parent), fill_(fill), outline_(outline), form_(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setBrushColor(const QColor& color) {
  if (color == fill_) return;
  fill_ = color;
  update();
}

void ShapeWidget::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal pen = scale_;
  if (InHighContrast(this)) {
    // Bright on the black ground, with a light edge, outlined or not.
    painter.setPen(QPen(kContrastText, 2 * pen));
    painter.setBrush(HighContrastFill(fill_));
    // The stroke is 2 × scale wide and centred on the box's edge, so insetting by one scale keeps
    // all of it inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(pen, pen, -pen, -pen));
    return;
  }
  painter.setPen(outline_ ? QPen(Qt::black, pen) : QPen(Qt::NoPen));
  painter.setBrush(fill_);
  // Half the pen width, so an outline's centred stroke falls just inside the widget; without an
  // outline the fill covers the whole rect.
  const qreal inset = pen / 2;
  const QRectF box =
      outline_ ? QRectF(rect()).adjusted(inset, inset, -inset, -inset) : QRectF(rect());
  if (form_ == Form::kRoundRect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(box, 6 * scale_, 6 * scale_);
  } else {
    painter.drawRect(box);
  }
}

}  // namespace tobrin

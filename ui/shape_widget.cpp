/*
 * Paints a plain or rounded rectangle, outlined or not, in a fill colour that can be changed, and
 * lets mouse events pass through to what lies beneath.
 */
#include "ui/shape_widget.h"

#include <QPainter>

#include "ui/theme.h"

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

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (InHighContrast(this)) {
    // Bright on the black ground, with a light edge, outlined or not.
    painter.setPen(QPen(kContrastText, 2));
    painter.setBrush(HighContrastFill(fill_));
    // The 1-pixel inset keeps the 2-pixel pen, centred on the edge, inside the widget; form and
    // outline are ignored in this branch.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    return;
  }
  painter.setPen(outline_ ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
  painter.setBrush(fill_);
  // The half-pixel inset puts the 1-pixel outline on whole pixels at the widget's edge.
  const QRectF box = outline_ ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
  if (form_ == Form::kRoundRect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(box, 6, 6);
  } else {
    painter.drawRect(box);
  }
}

}  // namespace tobrin

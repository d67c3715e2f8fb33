/*
 * Draws a frame over the control that last took the focus from the keyboard. It tracks focus,
 * movement and visibility through a filter on every child the area had at construction. Place fits
 * the frame to the marked control or hides it, and a focus change through a popup or another
 * window leaves the mark as it was.
 */
#include "ui/shell/focus_mark.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace tobrin {

FocusMark::FocusMark(QWidget* area) : QWidget(area), area_(area) {
  setObjectName("focus_mark");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  // Every control is watched: which of them Tab reaches changes with the cover.
  for (QWidget* control : area->findChildren<QWidget*>())
    if (control != this) control->installEventFilter(this);
}

void FocusMark::Mark(QWidget* control) {
  marked_ = control;
  Place();
}

void FocusMark::Place() {
  // marked_ is a QPointer, so a deleted control reads as null and the frame hides.
  if (!marked_ || !marked_->isVisible()) {
    hide();
    return;
  }
  // mapTo gives the control's top-left corner in the area's coordinates, since the frame is the
  // area's child; raise keeps the frame above the area's other children.
  setGeometry(QRect(marked_->mapTo(area_, QPoint(0, 0)), marked_->size()));
  raise();
  show();
  update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Back from a menu or another window: as it was before.
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        if (marked_ == control) Place();
        break;
      }
      // Example: a control with Qt::StrongFocus passes the test and one with Qt::ClickFocus does
      // not. A focus by mouse click clears the mark whatever the policy.
      const bool reachable = (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
      Mark(reachable && reason != Qt::MouseFocusReason ? control : nullptr);
      break;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (control == marked_ && reason != Qt::PopupFocusReason &&
          reason != Qt::ActiveWindowFocusReason)
        Mark(nullptr);
      break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (control == marked_) Place();
      break;
    default:
      break;
  }
  // The base filter passes every event on, so the controls still get them.
  return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The desktop's colour of selection, inside the control's own rectangle so that it
  // never covers a neighbour.
  const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
  const QRect inside = rect();
  painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), kWidth), colour);
  // bottom() is the height minus 1, so for a height of 20 this band covers rows 18 and 19; right()
  // works the same way for the right band.
  painter.fillRect(QRect(inside.left(), inside.bottom() - kWidth + 1, inside.width(), kWidth),
                   colour);
  painter.fillRect(QRect(inside.left(), inside.top(), kWidth, inside.height()), colour);
  painter.fillRect(QRect(inside.right() - kWidth + 1, inside.top(), kWidth, inside.height()),
                   colour);
}

}  // namespace tobrin

#pragma once

#include <QPointer>
#include <QWidget>

namespace tobrin {

// A frame, 2 px wide, drawn over the control that has the keyboard focus, so that the
// buttons drawn with art and the grids show the focus as clearly as the edits do. It
// marks a control of `area` that Tab reaches and that took the focus from the keyboard
// (Tab, Shift+Tab, a shortcut or the program); a click leaves the window as the mouse
// user knows it. It shows nothing at start, when the toolbar's panel holds the focus.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* area);

  // The control the mark lies on; null while nothing is marked.
  QWidget* marked() const { return marked_; }

  static constexpr int kWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Mark(QWidget* control);
  void Place();

  QWidget* area_;
  QPointer<QWidget> marked_;
};

}  // namespace tobrin

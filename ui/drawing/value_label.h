#pragma once

#include <QLabel>

namespace tobrin {

// A label whose text is a value (a register's, a bus's). A screen reader reads its
// accessible name as whose value it is and its text as the value, and is told when the
// value changes.
//
// QLabel::setText gives no hook and tells assistive technology nothing for a label with
// a name of its own, so the label notices a new text the first time it is measured or
// painted after the change: the window sizes every value label to its text when it sets
// it, and paints it when it shows.
class ValueLabel : public QLabel {
  Q_OBJECT  // a class name of its own, by which its accessible interface is found

 public:
  ValueLabel(const QString& text, QWidget* parent);

  QSize sizeHint() const override;
  // Sets the text and tells assistive technology at once (for a label that is not
  // resized to its text).
  void SetValue(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TellIfChanged() const;

  mutable QString told_;  // the text assistive technology last heard of
};

}  // namespace tobrin

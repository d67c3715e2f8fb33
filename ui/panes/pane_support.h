#pragma once

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

// What every pane of the window uses: its controls taken from the built layout by
// name, and small hooks on the events of one control.

namespace tobrin {

// The controls of the built layout, by object name.
using BuiltControls = QHash<QString, QWidget*>;

// The control of the built layout with this name, as the kind the pane uses it as.
template <typename Control>
Control* Bound(const BuiltControls& built, const QString& name) {
  auto* control = dynamic_cast<Control*>(built.value(name));
  Q_ASSERT(control);
  return control;
}
template <typename Control>
Control* Bound(const BuiltControls& built, const char* name) {
  return Bound<Control>(built, QString::fromLatin1(name));
}

inline bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Hands the key presses of one control to a handler; the handler says whether it used
// the key, so every other key is left to the control. It lives as long as the control.
class KeyPressHook : public QObject {
 public:
  KeyPressHook(QObject* watched, std::function<bool(int key)> on_key)
      : QObject(watched), on_key_(std::move(on_key)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return on_key_(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(int key)> on_key_;
};

// Takes the mouse presses on one control: the handler runs and the press goes no
// further. It lives as long as the control.
class MousePressHook : public QObject {
 public:
  MousePressHook(QObject* watched, std::function<void()> on_press)
      : QObject(watched), on_press_(std::move(on_press)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    if (on_press_) on_press_();
    return true;
  }

 private:
  std::function<void()> on_press_;
};

}  // namespace tobrin

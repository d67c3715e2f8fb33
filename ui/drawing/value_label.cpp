/*
 * Gives each value label an accessible interface and tells assistive technology when its text
 * changes. The first ValueLabel constructed installs a factory that gives ValueLabelAccessible to
 * an object that is a ValueLabel and is asked about under its own class name; that interface reads
 * the label's text each time it is asked. sizeHint, paintEvent and SetValue each call
 * TellIfChanged, which compares the text with told_ and, when they differ, sends a single
 * text-update event carrying the old and the new text.
 */
#include "ui/drawing/value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <utility>

namespace tobrin {
namespace {

// What assistive technology sees of a value label: a static text with the label's name,
// whose text (read-only, without selection or caret) is the label's current text.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueLabelAccessible(ValueLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  // The name and description are the widget's own accessible ones; every other kind is answered by
  // QAccessibleWidget.
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: return widget()->accessibleName();
      case QAccessible::Description: return widget()->accessibleDescription();
      default: return QAccessibleWidget::text(kind);
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTextInterface, read-only.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Example: with the text "123", text(1, 10) clamps the end to 3 and returns "23"; an end below 0
  // means up to the end, and a start past the end gives an empty text.
  QString text(int start, int end) const override {
    const QString current = Current();
    start = std::clamp(start, 0, static_cast<int>(current.size()));
    end = end < 0 ? static_cast<int>(current.size())
                  : std::clamp(end, start, static_cast<int>(current.size()));
    return current.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Current().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Current() const { return static_cast<const QLabel*>(widget())->text(); }
};

// Asked for every class of an object's ancestry, the most derived first; a value label
// answers to its own class, before the toolkit's label interface does.
QAccessibleInterface* ValueLabelInterface(const QString& class_name, QObject* object) {
  auto* label = qobject_cast<ValueLabel*>(object);
  if (label == nullptr || class_name != QLatin1String(ValueLabel::staticMetaObject.className()))
    return nullptr;
  return new ValueLabelAccessible(label);
}

}  // namespace

ValueLabel::ValueLabel(const QString& text, QWidget* parent) : QLabel(text, parent), told_(text) {
  // This is a function-local static, so the factory is installed by the first ValueLabel
  // constructed and never again.
  static const bool installed = [] {
    QAccessible::installFactory(ValueLabelInterface);
    return true;
  }();
  Q_UNUSED(installed);
}

QSize ValueLabel::sizeHint() const {
  TellIfChanged();
  return QLabel::sizeHint();
}

void ValueLabel::SetValue(const QString& text) {
  setText(text);
  TellIfChanged();
}

void ValueLabel::paintEvent(QPaintEvent* event) {
  TellIfChanged();
  QLabel::paintEvent(event);
}

void ValueLabel::TellIfChanged() const {
  if (text() == told_) return;
  // told_ holds the new text before the event goes out, so a TellIfChanged called while the event
  // is being delivered returns at once.
  const QString before = std::exchange(told_, text());
  // The event needs a non-const object, while TellIfChanged is const so that sizeHint can call it.
  auto* self = const_cast<ValueLabel*>(this);
  // Position 0 with the whole old and new texts: the update replaces the entire text.
  QAccessibleTextUpdateEvent update(self, 0, before, told_);
  QAccessible::updateAccessibility(&update);
}

}  // namespace tobrin

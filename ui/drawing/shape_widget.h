#pragma once

#include <QColor>
#include <QWidget>

namespace tobrin {

// A filled rectangle or rounded rectangle of the diagram. It never takes the mouse:
// clicks go to whatever lies beneath.
class ShapeWidget : public QWidget {
 public:
  enum class Form { kRectangle, kRoundRect };

  ShapeWidget(QWidget* parent, const QColor& fill, bool outline, Form form = Form::kRectangle);

  void setBrushColor(const QColor& color);
  QColor brushColor() const { return fill_; }
  Form form() const { return form_; }
  bool outline() const { return outline_; }
  // The window's zoom: the outline and the corners grow with it.
  void SetScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  bool outline_;
  Form form_;
  double scale_ = 1.0;
};

}  // namespace tobrin

#pragma once

#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace tobrin {

// A picture control that stretches its drawing to its own size. The drawing is
// rendered once per size and screen scale, so repaints only copy pixels.
class SvgPicture : public QWidget {
 public:
  SvgPicture(QWidget* parent, const QString& resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
  QPixmap cache_;
};

}  // namespace tobrin

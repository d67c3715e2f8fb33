#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace tobrin {

// A picture control that stretches its drawing to its own size. The drawing is
// rendered once per size and screen scale, so repaints only copy pixels; at the
// design size it comes baked from the build and is not read at all.
class SvgPicture : public QWidget {
 public:
  SvgPicture(QWidget* parent, const QString& resource);
  // The pixels of the rendering last drawn, in device pixels; empty before the first paint.
  QSize DrawnPixels() const { return drawn_pixels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A drawing with words is rendered again in the new language.
  void changeEvent(QEvent* event) override;

 private:
  // The drawing as written, its words in the language in use.
  QByteArray Drawing() const;

  QString resource_;
  std::unique_ptr<QSvgRenderer> renderer_;  // read when first needed
  QImage baked_;   // at the design size: drawn straight from the program's data
  QPixmap cache_;  // at any other size or scale
  QSize drawn_pixels_;
  std::unique_ptr<QSvgRenderer> contrast_renderer_;  // the high-contrast drawing
  QPixmap contrast_cache_;
};

// A button glyph drawn from an SVG resource, looking as the toolkit's SVG icons do.
// Each size, screen scale and look is rendered once, the drawing read at most once,
// and the size the layout gives the glyph comes baked from the build.
QIcon SvgGlyph(const QString& resource);

}  // namespace tobrin

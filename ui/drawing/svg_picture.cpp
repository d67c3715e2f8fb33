/*
 * Paints a widget's drawing and builds button icons from SVG resources, taking pixels first from
 * the baked images registered here and otherwise from a rendering kept for the size. SvgPicture
 * keeps three results apart: a high-contrast pixmap, a baked image and a rendered pixmap. A
 * language change drops all of them, so the next paint rebuilds them. SvgGlyphEngine keeps its
 * pixmaps and one renderer, made on first need, in a block shared by all its clones, keyed by
 * device-pixel size and icon mode.
 */
#include "ui/drawing/svg_picture.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>
#include <vector>

#include "translations/translator.h"
#include "ui/drawing/svg_art.h"
#include "ui/drawing/theme.h"

// The baked drawings are built into this static library, so they are registered by hand.
static void InitBakedResources() {
  Q_INIT_RESOURCE(baked);
}

namespace tobrin {
namespace {

QImage Baked(const QString& drawing, QSize box) {
  // The initializer of this static runs the registration once, on the first call, before any baked
  // image is looked up.
  static const bool registered = (InitBakedResources(), true);
  Q_UNUSED(registered);
  return BakedArt(drawing, box);
}

}  // namespace

SvgPicture::SvgPicture(QWidget* parent, const QString& resource)
    : QWidget(parent), resource_(resource) {}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal scale = devicePixelRatioF();
  // Sizes are taken in device pixels so that a kept image matches the screen scale: a 200x100
  // widget at scale 1.5 needs 300x150.
  const QSize pixels = size() * scale;
  QPainter painter(this);
  if (InHighContrast(this)) {
    // Recoloured from the drawing when first shown in the look, then kept.
    if (contrast_cache_.size() != pixels) {
      if (!contrast_renderer_)
        contrast_renderer_ = std::make_unique<QSvgRenderer>(HighContrastSvg(Drawing()));
      contrast_cache_ = QPixmap::fromImage(RenderSvg(*contrast_renderer_, pixels));
      contrast_cache_.setDevicePixelRatio(scale);
    }
    painter.drawPixmap(0, 0, contrast_cache_);
    drawn_pixels_ = contrast_cache_.size();
    return;
  }
  // Nothing is rebuilt when either kept image already has this size. Otherwise the baked image is
  // tried again; in any language but English it is null, and only then is the drawing rendered.
  if (baked_.size() != pixels && cache_.size() != pixels) {
    // The baked drawings are the English ones.
    baked_ = CurrentLanguage() == "en" ? Baked(resource_, pixels) : QImage();
    if (baked_.isNull()) {
      if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(Drawing());
      cache_ = QPixmap::fromImage(RenderSvg(*renderer_, pixels));
      cache_.setDevicePixelRatio(scale);
    }
  }
  if (baked_.size() == pixels) {
    painter.drawImage(0, 0, baked_);
    drawn_pixels_ = baked_.size();
  } else {
    painter.drawPixmap(0, 0, cache_);
    drawn_pixels_ = cache_.size();
  }
}

QByteArray SvgPicture::Drawing() const {
  QFile file(resource_);
  file.open(QIODevice::ReadOnly);
  return TranslatedArt(file.readAll());
}

void SvgPicture::changeEvent(QEvent* event) {
  // Every renderer and image holds words in the old language, so all are dropped and the next
  // paint reads and translates the drawing again.
  if (event->type() == QEvent::LanguageChange) {
    renderer_.reset();
    contrast_renderer_.reset();
    baked_ = QImage();
    cache_ = QPixmap();
    contrast_cache_ = QPixmap();
    update();
  }
  QWidget::changeEvent(event);
}

namespace {

class SvgGlyphEngine : public QIconEngine {
 public:
  explicit SvgGlyphEngine(QString resource)
      : shared_(std::make_shared<Shared>(std::move(resource))) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The key is the requested device size and the mode; the state is ignored, so on and off share
    // one pixmap. Lookup is a linear scan of the list.
    const auto key = std::make_pair(size, static_cast<int>(mode));
    for (const auto& [cached_key, pixmap] : shared_->rendered)
      if (cached_key == key) return pixmap;
    QImage image = Baked(shared_->resource, size);
    // Without a baked image, the drawing's own size is fitted into the request with its
    // proportions kept, so the pixmap may be smaller than asked.
    if (image.isNull()) {
      QSvgRenderer& renderer = shared_->Renderer();
      const QSize pixels = GlyphPixels(renderer.defaultSize(), size);
      // A drawing with no size gives a null pixmap, and nothing is cached, so the next request
      // tries again.
      if (pixels.isEmpty()) return {};
      image = RenderSvg(renderer, pixels);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Disabled, active and selected looks are made by the current style from the normal pixmap,
    // with the application's palette.
    if (mode != QIcon::Normal) {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
      if (!generated.isNull()) pixmap = generated;
    }
    shared_->rendered.emplace_back(key, pixmap);
    return pixmap;
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Asks for the pixmap itself, which renders and caches it if needed, to learn its size.
    return pixmap(size, mode, state).size();
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    QSize pixels = rect.size();
    // The rect is in logical units; scaling by the device's ratio asks for device pixels, and
    // drawPixmap then fits them into the rect.
    if (painter->device()) pixels *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
  }

  // The copy shares the same block through the shared pointer, so all clones read the drawing once
  // and share its pixmaps.
  QIconEngine* clone() const override { return new SvgGlyphEngine(*this); }

 private:
  struct Shared {
    explicit Shared(QString path) : resource(std::move(path)) {}
    QSvgRenderer& Renderer() {
      if (!renderer) renderer = std::make_unique<QSvgRenderer>(resource);
      return *renderer;
    }
    QString resource;
    std::unique_ptr<QSvgRenderer> renderer;
    std::vector<std::pair<std::pair<QSize, int>, QPixmap>> rendered;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace

QIcon SvgGlyph(const QString& resource) {
  return QIcon(new SvgGlyphEngine(resource));
}

}  // namespace tobrin

#include "ui/svg_art.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <cstring>

namespace tobrin {
namespace {

// A baked drawing: this header, then the pixels, premultiplied ARGB, row by row.
struct BakedHeader {
  std::array<char, 4> magic;
  qint32 box_width, box_height, width, height;
};
constexpr std::array<char, 4> kBakedMagic = {'T', 'B', 'A', '1'};

}  // namespace

QImage RenderSvg(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

QSize GlyphPixels(QSize drawing, QSize box) {
  if (!drawing.isNull()) drawing.scale(box, Qt::KeepAspectRatio);
  return drawing;
}

QString BakedArtResource(const QString& drawing) {
  return QStringLiteral(":/baked/") + QFileInfo(drawing).completeBaseName() +
         QStringLiteral(".argb");
}

QByteArray BakeArt(const QImage& rendered, QSize box) {
  const QImage image = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const BakedHeader header{kBakedMagic, box.width(), box.height(), image.width(), image.height()};
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = 0; y < image.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  return bytes;
}

QImage BakedArt(const QString& drawing, QSize box) {
  const QResource resource(BakedArtResource(drawing));
  if (!resource.isValid()) return {};
  // Stored as is, the pixels are used where they lie; a compressed copy is unpacked.
  QByteArray unpacked;
  const char* bytes = reinterpret_cast<const char*>(resource.data());
  qint64 size = resource.size();
  if (resource.compressionAlgorithm() != QResource::NoCompression) {
    unpacked = resource.uncompressedData();
    bytes = unpacked.constData();
    size = unpacked.size();
  }
  BakedHeader header;
  if (size < qint64(sizeof header)) return {};
  std::memcpy(&header, bytes, sizeof header);
  if (header.magic != kBakedMagic || QSize(header.box_width, header.box_height) != box ||
      header.width <= 0 || header.height <= 0 ||
      size != qint64(sizeof header) + qint64(header.width) * header.height * 4) {
    return {};
  }
  const auto* pixels = reinterpret_cast<const uchar*>(bytes + sizeof header);
  const QImage in_place(pixels, header.width, header.height, header.width * 4,
                        QImage::Format_ARGB32_Premultiplied);
  if (unpacked.isNull() && reinterpret_cast<quintptr>(pixels) % 4 == 0) return in_place;
  return in_place.copy();
}

namespace {

// The words written in the drawings (data path and splash); names, numbers and signs stay.
constexpr const char* kArtWords[] = {
    QT_TRANSLATE_NOOP("Art", "MEMORY"),
    QT_TRANSLATE_NOOP("Art", "CONTROL UNIT"),
    QT_TRANSLATE_NOOP("Art", "ARITHMETIC LOGIC UNIT"),
    QT_TRANSLATE_NOOP("Art", "Address Bus"),
    QT_TRANSLATE_NOOP("Art", "Data Bus"),
    QT_TRANSLATE_NOOP("Art", "Instruction"),
    QT_TRANSLATE_NOOP("Art", "Register"),
    QT_TRANSLATE_NOOP("Art", "Prg. Counter"),
    QT_TRANSLATE_NOOP("Art", "Micro"),
    QT_TRANSLATE_NOOP("Art", "Code"),
    QT_TRANSLATE_NOOP("Art", "Accumulator"),
    QT_TRANSLATE_NOOP("Art", "A microprogrammed computer to explore"),
};

}  // namespace

namespace {

// A number attribute of a <text> tag, e.g. y="142"; 0 when it has none.
double Attribute(const QByteArray& tag, const QByteArray& name) {
  const QByteArray key = ' ' + name + "=\"";
  const qsizetype from = tag.indexOf(key);
  if (from < 0) return 0;
  const qsizetype begin = from + key.size();
  return tag.mid(begin, tag.indexOf('"', begin) - begin).toDouble();
}

QByteArray WithAttribute(QByteArray tag, const QByteArray& name, double value) {
  const QByteArray key = ' ' + name + "=\"";
  const qsizetype begin = tag.indexOf(key) + key.size();
  return tag.replace(begin, tag.indexOf('"', begin) - begin, QByteArray::number(value));
}

// The <text> elements that write `lines` in place of one <text> opened by `tag`: a word
// that needs a second line keeps its place, its lines spaced as the drawings space the
// lines of a two-line caption and centred on the word's baseline.
QByteArray TextLines(const QByteArray& tag, const QStringList& lines) {
  if (lines.size() == 1) return tag + lines.front().toHtmlEscaped().toUtf8() + "</text>";
  const double y = Attribute(tag, "y");
  const double step = std::round(Attribute(tag, "font-size") * kArtLineSpacing);
  QByteArray written;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double line_y = y + (double(i) - double(lines.size() - 1) / 2) * step;
    written += WithAttribute(tag, "y", line_y) + lines.at(i).toHtmlEscaped().toUtf8() + "</text>";
  }
  return written;
}

}  // namespace

QByteArray TranslatedArt(const QByteArray& svg) {
  QByteArray translated = svg;
  for (const char* word : kArtWords) {
    const QString text = QCoreApplication::translate("Art", word);
    if (text == QLatin1String(word)) continue;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QByteArray end = QByteArray(">") + word + "</text>";
    for (qsizetype at = translated.indexOf(end); at >= 0; at = translated.indexOf(end, at)) {
      const qsizetype begin = translated.lastIndexOf("<text", at);
      const QByteArray tag = translated.mid(begin, at + 1 - begin);
      const QByteArray replacement = TextLines(tag, lines);
      translated.replace(begin, at + end.size() - begin, replacement);
      at = begin + replacement.size();
    }
  }
  return translated;
}

}  // namespace tobrin

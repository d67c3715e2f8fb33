#include "ui/drawing/svg_art.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>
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

// Where a centred word of the drawings may lie when its translation is wider than the
// word (in the drawing's pixels): the translation moves over as far as it must to stay
// between these.
struct ArtPlace {
  const char* word;
  double left, right;
};
constexpr ArtPlace kArtPlaces[] = {
    // Under the program counter: clear of the first line of the instruction register's
    // caption on its left, and under the control unit's cover (its edge is at 714).
    {"Prg. Counter", 560, 712},
};

// An attribute of a <text> tag, e.g. y="142"; empty when it has none.
QByteArray TextAttribute(const QByteArray& tag, const QByteArray& name) {
  const QByteArray key = ' ' + name + "=\"";
  const qsizetype from = tag.indexOf(key);
  if (from < 0) return {};
  const qsizetype begin = from + key.size();
  return tag.mid(begin, tag.indexOf('"', begin) - begin);
}

double Attribute(const QByteArray& tag, const QByteArray& name) {
  return TextAttribute(tag, name).toDouble();
}

QByteArray WithAttribute(QByteArray tag, const QByteArray& name, double value) {
  const QByteArray key = ' ' + name + "=\"";
  const qsizetype begin = tag.indexOf(key) + key.size();
  return tag.replace(begin, tag.indexOf('"', begin) - begin, QByteArray::number(value));
}

// How wide a line is written in the font the tag names.
double LineWidth(const QByteArray& tag, const QString& line) {
  QFont font(QString::fromUtf8(TextAttribute(tag, "font-family").split(',').front().trimmed()));
  font.setPixelSize(qRound(Attribute(tag, "font-size")));
  font.setBold(TextAttribute(tag, "font-weight") == "bold");
  return QFontMetricsF(font).horizontalAdvance(line);
}

// A centred line kept within its place.
QByteArray WithinPlace(const QByteArray& tag, const QString& line, const ArtPlace* place) {
  if (place == nullptr || TextAttribute(tag, "text-anchor") != "middle") return tag;
  const double half = LineWidth(tag, line) / 2;
  const double x = Attribute(tag, "x");
  const double moved = std::max(std::min(x, place->right - half), place->left + half);
  return moved == x ? tag : WithAttribute(tag, "x", moved);
}

// The <text> elements that write `lines` in place of one <text> opened by `tag`: a word
// that needs a second line keeps its place, its lines spaced as the drawings space the
// lines of a two-line caption and centred on the word's baseline.
QByteArray TextLines(const QByteArray& tag, const QStringList& lines, const ArtPlace* place) {
  if (lines.size() == 1)
    return WithinPlace(tag, lines.front(), place) + lines.front().toHtmlEscaped().toUtf8() + "</text>";
  const double y = Attribute(tag, "y");
  const double step = std::round(Attribute(tag, "font-size") * kArtLineSpacing);
  QByteArray written;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double line_y = y + (double(i) - double(lines.size() - 1) / 2) * step;
    written += WithAttribute(WithinPlace(tag, lines.at(i), place), "y", line_y) +
               lines.at(i).toHtmlEscaped().toUtf8() + "</text>";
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
    const ArtPlace* place = nullptr;
    for (const ArtPlace& known : kArtPlaces)
      if (std::strcmp(known.word, word) == 0) place = &known;
    const QByteArray end = QByteArray(">") + word + "</text>";
    for (qsizetype at = translated.indexOf(end); at >= 0; at = translated.indexOf(end, at)) {
      const qsizetype begin = translated.lastIndexOf("<text", at);
      const QByteArray tag = translated.mid(begin, at + 1 - begin);
      const QByteArray replacement = TextLines(tag, lines, place);
      translated.replace(begin, at + end.size() - begin, replacement);
      at = begin + replacement.size();
    }
  }
  return translated;
}

}  // namespace tobrin

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace tobrin {

// A drawing rendered to fill `pixels`, stretched, on a transparent ground.
QImage RenderSvg(QSvgRenderer& renderer, QSize pixels);

// The size a glyph is drawn at in a box: the drawing's own size scaled to fit, keeping
// its proportions, as the toolkit sizes SVG icons.
QSize GlyphPixels(QSize drawing, QSize box);

// Drawings baked at build time: the window's drawings rendered once, for the box in
// device pixels that the layout gives them, so that the start need not render them.
// Other boxes (another zoom or screen scale) are rendered when needed.
QString BakedArtResource(const QString& drawing);  // ":/art/x.svg" -> ":/baked/x.argb"
QByteArray BakeArt(const QImage& rendered, QSize box);
// The drawing as baked for this box, read where it lies in the program when it can be;
// a null image when it was not baked for it.
QImage BakedArt(const QString& drawing, QSize box);

// The drawing's words in the language in use: each <text> that holds one of the words the
// drawings are written with gets its translation. A translation of more lines ("Bus de\n
// direcciones") is written line under line, centred on the word's place; a centred word
// whose translation is wider than its place allows moves over to stay in it. In English
// the drawing is returned as it is.
QByteArray TranslatedArt(const QByteArray& svg);

// How far apart the lines of a caption lie, in font sizes: the drawings write the
// instruction register's two-line caption in 13 px with its lines 15 px apart.
inline constexpr double kArtLineSpacing = 1.15;

}  // namespace tobrin

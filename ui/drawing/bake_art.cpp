// Renders, at build time, the drawings that the main window shows, at the sizes its
// layout table gives them, so that the program's start need not render them.
//
//   tobrin_bake_art OUT_DIR DRAWING.svg...
//
// Writes OUT_DIR/<name>.argb for every drawing given. The file stays empty for a drawing
// the window does not show at a fixed size, and for one whose fonts this machine lacks:
// a copy made with stand-in fonts would look wrong, so the window renders that drawing
// itself when it starts.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>

#include "ui/drawing/fonts.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/svg_art.h"

namespace {

// Every text of the drawing names at least one font that is installed here.
bool FontsPresent(const QString& drawing) {
  QFile file(drawing);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QStringList installed = QFontDatabase::families();
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString families = xml.attributes().value("font-family").toString();
    if (families.isEmpty()) continue;
    bool found = false;
    for (QString family : families.split(',')) {
      family = family.trimmed().remove('\'').remove('"');
      found = found || installed.contains(family, Qt::CaseInsensitive);
    }
    if (!found) {
      std::fprintf(stderr, "%s: none of the fonts \"%s\" is installed; not baked\n",
                   qPrintable(drawing), qPrintable(families));
      return false;
    }
  }
  return !xml.hasError();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tobrin_bake_art OUT_DIR DRAWING.svg...\n");
    return 2;
  }
  // The window renders with these in place, so the baked copies must too.
  tobrin::InstallFontSubstitutes();

  // The box each drawing is shown in: a picture is stretched to its control, a glyph
  // fits its button's icon size.
  struct Use {
    QSize box;
    bool glyph;
  };
  QHash<QString, Use> uses;
  for (const tobrin::LayoutRow& row : tobrin::MainWindowDesign()) {
    if (row.glyph.empty()) continue;
    const QString name = QFileInfo(tobrin::ToQString(row.glyph)).fileName();
    if (row.kind == tobrin::LayoutRow::Kind::kPicture)
      uses.insert(name, {tobrin::Scaled(row, 1.0).size(), false});
    else
      uses.insert(name, {row.icon, true});
  }

  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(".")) return 1;
  for (int i = 2; i < argc; ++i) {
    const QString drawing = QString::fromLocal8Bit(argv[i]);
    const QString name = QFileInfo(drawing).fileName();
    QByteArray baked;
    if (uses.contains(name) && FontsPresent(drawing)) {
      QSvgRenderer renderer(drawing);
      const Use use = uses.value(name);
      const QSize pixels =
          use.glyph ? tobrin::GlyphPixels(renderer.defaultSize(), use.box) : use.box;
      if (renderer.isValid() && !pixels.isEmpty())
        baked = tobrin::BakeArt(tobrin::RenderSvg(renderer, pixels), use.box);
    }
    QFile file(out.filePath(QFileInfo(drawing).completeBaseName() + ".argb"));
    if (!file.open(QIODevice::WriteOnly) || file.write(baked) != baked.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}

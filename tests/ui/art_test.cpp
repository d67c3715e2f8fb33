// The window's drawings: button glyphs look as the toolkit's own SVG icons would, the
// copies baked at build time are the drawings as they would be rendered now, and the
// baking tool leaves out what it cannot bake faithfully.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "translations/translator.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/svg_art.h"
#include "ui/drawing/svg_picture.h"

// The artwork and its baked copies live in the static library.
static void InitResources() {
  Q_INIT_RESOURCE(art);
  Q_INIT_RESOURCE(baked);
}

using namespace tobrin;

namespace {

// Each drawing of the layout table with the box it is shown in.
struct Drawing {
  QString resource;
  QSize box;
  bool glyph;
};

QList<Drawing> DrawingsOfTheWindow() {
  QList<Drawing> drawings;
  for (const LayoutRow& row : MainWindowDesign()) {
    if (row.glyph.empty()) continue;
    const bool glyph = row.kind == LayoutRow::Kind::kBitButton;
    drawings.append({ToQString(row.glyph), glyph ? row.icon : Scaled(row, 1.0).size(), glyph});
  }
  return drawings;
}

}  // namespace

class ArtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitResources(); }

  void glyphsLookLikeTheToolkitsSvgIcons_data();
  void glyphsLookLikeTheToolkitsSvgIcons();
  void bakedArtIsTheDrawingRenderedNow_data();
  void bakedArtIsTheDrawingRenderedNow();
  void bakedArtServesOnlyItsOwnBox();
  void bakingLeavesOutWhatItCannotBakeFaithfully();
  void aWordOfTwoLinesKeepsItsPlace();
  void aWiderWordMovesOverWithinItsPlace();
};

void ArtTest::glyphsLookLikeTheToolkitsSvgIcons_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<qreal>("scale");
  QTest::addColumn<int>("mode");
  // The layout's own sizes (baked), other sizes and a doubled screen scale (rendered),
  // and every look a button gives its glyph.
  for (const Drawing& drawing : DrawingsOfTheWindow()) {
    if (!drawing.glyph) continue;
    QTest::addRow("%s", qPrintable(drawing.resource))
        << drawing.resource << drawing.box << 1.0 << int(QIcon::Normal);
  }
  const struct {
    const char* resource;
    QSize size;
    qreal scale;
  } others[] = {
      {":/art/control_unit.svg", {72, 44}, 2.0},
      {":/art/control_unit.svg", {40, 40}, 1.0},
      {":/art/options.svg", {16, 16}, 1.0},
      {":/art/record.svg", {32, 32}, 1.5},
      // The program's icon, at sizes a desktop asks for.
      {":/art/app_icon.svg", {16, 16}, 1.0},
      {":/art/app_icon.svg", {64, 64}, 1.0},
      {":/art/app_icon.svg", {128, 128}, 2.0},
  };
  for (const auto& other : others) {
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      QTest::addRow("%s %dx%d x%.1f mode %d", other.resource, other.size.width(),
                    other.size.height(), other.scale, int(mode))
          << QString(other.resource) << other.size << other.scale << int(mode);
    }
  }
}

void ArtTest::glyphsLookLikeTheToolkitsSvgIcons() {
  QFETCH(QString, resource);
  QFETCH(QSize, size);
  QFETCH(qreal, scale);
  QFETCH(int, mode);
  const QIcon toolkit(resource);
  const QPixmap expected = toolkit.pixmap(size, scale, QIcon::Mode(mode));
  if (expected.isNull()) QSKIP("the toolkit's SVG icons are not installed here");
  const QPixmap actual = SvgGlyph(resource).pixmap(size, scale, QIcon::Mode(mode));
  QCOMPARE(actual.size(), expected.size());
  QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
  QCOMPARE(actual.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
           expected.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ArtTest::bakedArtIsTheDrawingRenderedNow_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<bool>("glyph");
  for (const Drawing& drawing : DrawingsOfTheWindow())
    QTest::addRow("%s", qPrintable(drawing.resource))
        << drawing.resource << drawing.box << drawing.glyph;
}

// A stale or wrongly sized copy would show an old drawing, or a different one from the
// drawing the window renders at any other size.
void ArtTest::bakedArtIsTheDrawingRenderedNow() {
  QFETCH(QString, resource);
  QFETCH(QSize, box);
  QFETCH(bool, glyph);
  const QImage baked = BakedArt(resource, box);
  if (baked.isNull()) QSKIP("not baked by this build (its fonts were missing)");
  QSvgRenderer renderer(resource);
  const QSize pixels = glyph ? GlyphPixels(renderer.defaultSize(), box) : box;
  QCOMPARE(baked.size(), pixels);
  QCOMPARE(baked, RenderSvg(renderer, pixels));
}

void ArtTest::bakedArtServesOnlyItsOwnBox() {
  QVERIFY(!BakedArt(":/art/datapath.svg", {1024, 632}).isNull());
  QVERIFY(BakedArt(":/art/datapath.svg", {1024, 633}).isNull());
  QVERIFY(BakedArt(":/art/datapath.svg", {2048, 1264}).isNull());  // a doubled screen scale
  QVERIFY(BakedArt(":/art/write_ram.svg", {32, 32}).isNull());     // not in the window
  QVERIFY(BakedArt(":/art/no_such_drawing.svg", {32, 32}).isNull());
}

// The tool bakes a drawing of the window only when this machine has one of the fonts
// each of its texts asks for; anything else is left to the window to render.
void ArtTest::bakingLeavesOutWhatItCannotBakeFaithfully() {
  QTemporaryDir sources;
  QTemporaryDir baked;
  QVERIFY(sources.isValid() && baked.isValid());
  auto write = [&](const QString& name, const QByteArray& svg) {
    QFile file(sources.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svg);
  };
  const QByteArray square =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
      "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#2c323b\"/></svg>";
  const QByteArray lettered =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
      "<text x=\"2\" y=\"20\" font-family=\"No Such Typeface Anywhere\">RAM</text></svg>";
  write("open.svg", square);        // a glyph of the window, no text
  write("datapath.svg", lettered);  // the window's picture, but its font is missing
  write("elsewhere.svg", square);   // not shown by the window

  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList arguments = {baked.path()};
  for (const char* name : {"open.svg", "datapath.svg", "elsewhere.svg"})
    arguments << sources.filePath(name);
  tool.start(TOBRIN_BAKE_ART_TOOL, arguments);
  QVERIFY(tool.waitForFinished(60000));
  QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
  QCOMPARE(tool.exitCode(), 0);

  auto size_of = [&](const char* name) { return QFileInfo(baked.filePath(name)).size(); };
  QVERIFY(QFileInfo::exists(baked.filePath("open.argb")));
  QCOMPARE(size_of("open.argb"), qint64(20 + 32 * 32 * 4));
  QVERIFY(QFileInfo::exists(baked.filePath("datapath.argb")));
  QCOMPARE(size_of("datapath.argb"), qint64(0));
  QVERIFY(QFileInfo::exists(baked.filePath("elsewhere.argb")));
  QCOMPARE(size_of("elsewhere.argb"), qint64(0));
}

// A translation too long for one line is written on two, one under the other, centred
// on the word's own baseline and in its own font, so that it stays where the drawing
// placed the word; in English the drawing is as drawn.
void ArtTest::aWordOfTwoLinesKeepsItsPlace() {
  QFile file(":/art/datapath.svg");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray drawing = file.readAll();
  const QByteArray tag =
      R"(<text x="225" y="%1" font-family="DejaVu Sans, Liberation Sans, Arial, sans-serif" )"
      R"(font-size="18" font-weight="bold" fill="#ffffff">)";
  QVERIFY(drawing.contains(QByteArray(tag).replace("%1", "142") + "Address Bus</text>"));
  QCOMPARE(TranslatedArt(drawing), drawing);

  UseLanguage("es");
  const QByteArray spanish = TranslatedArt(drawing);
  UseLanguage("en");
  QCOMPARE(QCoreApplication::translate("Art", "Address Bus"), QString("Address Bus"));
  // 18 px lines lie 21 px apart, half of it above the word's baseline and half below.
  const QByteArray two_lines = QByteArray(tag).replace("%1", "131.5") + "Bus de</text>" +
                               QByteArray(tag).replace("%1", "152.5") + "direcciones</text>";
  QVERIFY2(spanish.contains(two_lines), spanish.mid(spanish.indexOf("Bus de") - 200, 400).constData());
  QVERIFY(!spanish.contains("Address Bus"));
  // Only that word took a second element, and the drawing is still one.
  QCOMPARE(spanish.count("<text"), drawing.count("<text") + 1);
  QVERIFY(QSvgRenderer(spanish).isValid());
}

// The program counter's caption lies centred under it, and the control unit's cover
// reaches only a little past it: a longer translation moves left just so far that the
// cover still hides all of it, and stays clear of the instruction register's caption.
void ArtTest::aWiderWordMovesOverWithinItsPlace() {
  QFile file(":/art/datapath.svg");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray drawing = file.readAll();
  const QRegularExpression caption(R"re(<text x="([0-9.]+)" y="335" [^>]*text-anchor="middle"[^>]*>([^<]*)</text>)re");
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  const QFontMetricsF metrics(font);
  const struct {
    const char* language;
    const char* words;
    double least_move;  // in the drawing's pixels
  } cases[] = {{"en", "Prg. Counter", 0}, {"fr", "Compteur ordinal", 0}, {"es", "Contador de programa", 15}};
  for (const auto& c : cases) {
    UseLanguage(c.language);
    const QRegularExpressionMatch match = caption.match(TranslatedArt(drawing));
    UseLanguage("en");
    QVERIFY2(match.hasMatch(), c.language);
    QCOMPARE(match.captured(2), QString::fromUtf8(c.words));
    const double x = match.captured(1).toDouble();
    const double half = metrics.horizontalAdvance(match.captured(2)) / 2;
    if (c.least_move == 0) QVERIFY(657 - x < 2);  // at most a touch
    else QVERIFY(657 - x >= c.least_move);
    QVERIFY2(x + half <= 714 && x - half >= 468 + 80, qPrintable(QString("%1: %2 .. %3").arg(c.language).arg(x - half).arg(x + half)));
  }
}

QTEST_MAIN(ArtTest)
#include "art_test.moc"

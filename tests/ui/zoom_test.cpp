// Zoom: every control of the layout table lands at its design place times the factor,
// fonts, grids and glyphs grow with it, the drawings are rendered anew at the new size
// and the screen's pixel ratio, the keys step and stop at the ends, the factor is
// remembered, Presentation fits the screen, and back at 100 % everything is as it was.
// The suite runs once on a plain screen and once with every pixel doubled.

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QMap>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "machine/machine_state.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/svg_picture.h"
#include "ui/settings/settings.h"
#include "ui/shell/zoom.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

QString Name(const LayoutRow& row) { return ToQString(row.name); }

const LayoutRow* RowNamed(std::string_view name) {
  for (const LayoutRow& row : MainWindowDesign())
    if (row.name == name) return &row;
  return nullptr;
}

// The character height a control shows at the design's size: its own font's, else the
// nearest parent's in the table, else the window's.
int DesignPixelSize(const LayoutRow& row) {
  for (const LayoutRow* at = &row; at; at = at->parent.empty() ? nullptr : RowNamed(at->parent))
    if (!at->font.family.empty()) return at->font.px;
  return kMainWindow.font.px;
}

bool Near(int got, int expected) { return std::abs(got - expected) <= 1; }

QString Describe(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How every control of the layout lies and looks, to compare two moments.
struct Placement {
  QRect geometry;
  int pixel_size;
  QSize icon;
  bool operator==(const Placement&) const = default;
};
QMap<QString, Placement> Placements(const Tfrm_gmain& window) {
  QMap<QString, Placement> all;
  for (const LayoutRow& row : MainWindowDesign()) {
    auto* widget = Child<QWidget>(window, std::string(row.name).c_str());
    auto* button = qobject_cast<QToolButton*>(widget);
    all.insert(Name(row), {widget->geometry(), widget->font().pixelSize(),
                           button ? button->iconSize() : QSize()});
  }
  return all;
}

// The drawn area's size at a factor, as the window sizes it.
QSize DrawnSize(double zoom) {
  return {ZoomedLength(kMainWindow.w, zoom), ZoomedLength(kMainWindow.h, zoom)};
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private:
  QAction* Action(Tfrm_gmain& window, const char* name) {
    return Child<QMenuBar>(window, "menu_bar")->findChild<QAction*>(name);
  }

 private slots:
  // The doubled run must really draw at twice the pixels, or it tests nothing new.
  void initTestCase() {
    const double expected_ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                      ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                      : 1.0;
    auto window = ReadyWindow();
    QVERIFY(window);
    QCOMPARE(window->devicePixelRatioF(), expected_ratio);
  }
  // Each test starts at 100 % with nothing stored (a failed run may have left a file).
  void init() { StartWithUsualSettings(); }
  void cleanupTestCase() { LeaveNoSettings(); }

  void controlsLieWhereTheTableSaysTimesTheFactor_data();
  void controlsLieWhereTheTableSaysTimesTheFactor();
  void drawingsAreRenderedAtTheNewSize_data();
  void drawingsAreRenderedAtTheNewSize();
  void keysStepAndStopAtTheEnds();
  void controlsKeepTheirStateFocusAndConnections();
  void actualSizeRestoresEverything();
  void zoomIsRememberedBetweenRuns();
  void storedZoomIsClampedWhenRead_data();
  void storedZoomIsClampedWhenRead();
  void presentationFitsTheScreen();
};

// Geometry of every row of the table, fonts, grids and glyphs at 150 % and 200 %. Rows
// are measured against the table itself; a control inside a group box lies below the
// box's caption, whose offset at 100 % grows by the factor as well.
void ZoomTest::controlsLieWhereTheTableSaysTimesTheFactor_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("150 %") << 1.5;
  QTest::newRow("200 %") << 2.0;
}

void ZoomTest::controlsLieWhereTheTableSaysTimesTheFactor() {
  QFETCH(double, zoom);
  auto window = ReadyWindow();
  QVERIFY(window);
  const QMap<QString, Placement> design = Placements(*window);
  // Parts the style draws at a fixed size grow as well: a grid's scroll bar, a check mark.
  auto* program = Child<StringGrid>(*window, "sg_RAM");
  const int scroll_bar_width = program->verticalScrollBar()->width();
  auto* mark = Child<QCheckBox>(*window, "CheckBox1");
  QStyleOptionButton mark_option;
  mark_option.initFrom(mark);
  const QSize mark_size =
      mark->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &mark_option, mark).size();
  window->SetZoom(zoom);
  QCOMPARE(window->Zoom(), zoom);
  QCoreApplication::processEvents();
  QVERIFY(Near(program->verticalScrollBar()->width(), ZoomedLength(scroll_bar_width, zoom)));
  mark_option.initFrom(mark);
  const QSize zoomed_mark =
      mark->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &mark_option, mark).size();
  QVERIFY(Near(zoomed_mark.width(), ZoomedLength(mark_size.width(), zoom)));

  auto* area = Child<QWidget>(*window, "drawn_area");
  QCOMPARE(area->size(), DrawnSize(zoom));
  const int menu_height = Child<QMenuBar>(*window, "menu_bar")->height();
  QCOMPARE(window->size(), DrawnSize(zoom) + QSize(0, menu_height));

  int checked = 0;
  for (const LayoutRow& row : MainWindowDesign()) {
    auto* widget = Child<QWidget>(*window, std::string(row.name).c_str());
    const QRect got = widget->geometry();
    const QRect table = Scaled(row, 1.0);
    // What the builder adds to the table's place at 100 % (a group box's caption).
    const QPoint offset = design[Name(row)].geometry.topLeft() - table.topLeft();
    const QPoint at = Scaled(row, zoom).topLeft() +
                      QPoint(ZoomedLength(offset.x(), zoom), ZoomedLength(offset.y(), zoom));
    const QString where = Name(row) + " at " + Describe(got);
    QVERIFY2(Near(got.x(), at.x()) && Near(got.y(), at.y()), qPrintable(where));
    if (!row.SizedToText()) {
      const QRect scaled = Scaled(row, zoom);
      QVERIFY2(Near(got.width(), scaled.width()) && Near(got.height(), scaled.height()),
               qPrintable(where + " wants " + Describe(scaled)));
    } else {
      // Sized to its text, which grows with the font.
      QVERIFY2(got.height() > design[Name(row)].geometry.height(), qPrintable(where));
    }
    // Fonts grow: the control's own, or the one it takes from its parent.
    const int px = DesignPixelSize(row);
    QVERIFY2(widget->font().pixelSize() == ZoomedLength(px, zoom),
             qPrintable(where + QStringLiteral(" font %1").arg(widget->font().pixelSize())));
    QVERIFY(widget->font().pixelSize() > px);
    if (row.kind == LayoutRow::Kind::kBitButton) {
      QCOMPARE(static_cast<QToolButton*>(widget)->iconSize(),
               QSize(ZoomedLength(row.icon.width(), zoom), ZoomedLength(row.icon.height(), zoom)));
    }
    if (row.kind == LayoutRow::Kind::kGrid) {
      auto* grid = static_cast<StringGrid*>(widget);
      QCOMPARE(grid->rowHeight(0), ZoomedLength(row.grid.row_height, zoom));
      for (int column = 0; column < grid->model()->columnCount(); ++column)
        QCOMPARE(grid->columnWidth(column), ZoomedLength(row.grid.column_width, zoom));
      if (row.grid.heading_px > 0)
        QCOMPARE(grid->horizontalHeader()->font().pixelSize(),
                 ZoomedLength(row.grid.heading_px, zoom));
    }
    ++checked;
  }
  QCOMPARE(checked, static_cast<int>(MainWindowDesign().size()));
}

// The data path, the splash and the glyphs are drawn from their drawings at the size
// they now have, in the screen's device pixels: a picture's pixels are its size times
// the pixel ratio, never the design's pixels stretched.
void ZoomTest::drawingsAreRenderedAtTheNewSize_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("100 %") << 1.0;
  QTest::newRow("175 %") << 1.75;
  QTest::newRow("200 %") << 2.0;
  QTest::newRow("300 %") << 3.0;
}

void ZoomTest::drawingsAreRenderedAtTheNewSize() {
  QFETCH(double, zoom);
  auto window = MakeWindow();  // the splash is still up
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  window->SetZoom(zoom);
  const qreal ratio = window->devicePixelRatioF();
  const QImage shown = window->grab().toImage();
  QVERIFY(!shown.isNull());
  for (const LayoutRow& row : MainWindowDesign()) {
    if (row.kind == LayoutRow::Kind::kPicture) {
      auto* picture = Child<SvgPicture>(*window, std::string(row.name).c_str());
      QVERIFY2(picture->isVisible(), row.name.data());
      QCOMPARE(picture->size(), Scaled(row, zoom).size());
      QCOMPARE(picture->DrawnPixels(), picture->size() * ratio);
    }
    if (row.kind == LayoutRow::Kind::kBitButton) {
      // The glyph fills the box it is given, rendered for the device pixels.
      auto* button = Child<QToolButton>(*window, std::string(row.name).c_str());
      const QPixmap glyph = button->icon().pixmap(button->iconSize(), ratio);
      const QSize box = button->iconSize() * ratio;
      QVERIFY2(glyph.width() == box.width() || glyph.height() == box.height(),
               row.name.data());
      QVERIFY(glyph.width() <= box.width() && glyph.height() <= box.height());
    }
  }
}

// Ctrl+Plus (or Ctrl+=) steps up through 100, 125, 150, 175, 200, 250 and 300 % and stays
// there; Ctrl+Minus steps down and stays at 100 %; Ctrl+0 goes back to 100 %.
void ZoomTest::keysStepAndStopAtTheEnds() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  auto press = [&window](Qt::Key key) { QTest::keyClick(window.get(), key, Qt::ControlModifier); };
  const QList<double> up = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.0};
  for (int i = 0; i < up.size(); ++i) {
    press(i % 2 ? Qt::Key_Equal : Qt::Key_Plus);
    QCOMPARE(window->Zoom(), up[i]);
    QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), DrawnSize(up[i]));
  }
  const QList<double> down = {2.5, 2.0, 1.75, 1.5, 1.25, 1.0, 1.0};
  for (double expected : down) {
    press(Qt::Key_Minus);
    QCOMPARE(window->Zoom(), expected);
  }
  press(Qt::Key_Plus);
  press(Qt::Key_Plus);
  press(Qt::Key_Plus);
  QCOMPARE(window->Zoom(), 1.75);
  press(Qt::Key_0);
  QCOMPARE(window->Zoom(), 1.0);
  QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), DrawnSize(1.0));
  // From a factor between two steps (as Presentation picks), the next step either way.
  window->SetZoom(1.6);
  press(Qt::Key_Plus);
  QCOMPARE(window->Zoom(), 1.75);
  window->SetZoom(1.6);
  press(Qt::Key_Minus);
  QCOMPARE(window->Zoom(), 1.5);
}

// The controls are placed anew, not made anew: typed text, the focus and what a click
// does survive a zoom.
void ZoomTest::controlsKeepTheirStateFocusAndConnections() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QPointer<QLineEdit> field = Child<QLineEdit>(*window, "ed_AB");
  field->setFocus();
  field->setText("42");
  QPointer<QAbstractButton> increment = Button(*window, "pb_ACC_INC");
  Action(*window, "act_zoom_in")->trigger();
  Action(*window, "act_zoom_in")->trigger();
  QCOMPARE(window->Zoom(), 1.5);
  QVERIFY(field && increment);
  QCOMPARE(Child<QLineEdit>(*window, "ed_AB"), field.data());
  QCOMPARE(field->text(), QString("42"));
  QCOMPARE(QApplication::focusWidget(), field.data());
  QTest::mouseClick(increment, Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  QCOMPARE(window->machine().acc_lo, 1);
  QTest::mouseClick(Button(*window, "pb_US_TAB"), Qt::LeftButton);
  QCOMPARE(window->machine().ab, 42);
}

// After 200 % and 150 % (and a Presentation), Actual Size gives every control exactly its
// first geometry, font and glyph size, the window its size, and the drawn area the same
// pixels.
void ZoomTest::actualSizeRestoresEverything() {
  auto window = ReadyWindow();
  QVERIFY(window);
  auto* area = Child<QWidget>(*window, "drawn_area");
  const QMap<QString, Placement> first = Placements(*window);
  const QSize window_size = window->size();
  const QImage first_picture = area->grab().toImage();

  window->SetZoom(2.0);
  area->grab();
  window->SetZoom(1.5);
  area->grab();
  window->Present();
  Action(*window, "act_actual_size")->trigger();
  QCOMPARE(window->Zoom(), 1.0);
  QCoreApplication::processEvents();

  const QMap<QString, Placement> again = Placements(*window);
  for (auto it = first.begin(); it != first.end(); ++it)
    QVERIFY2(again[it.key()] == it.value(),
             qPrintable(it.key() + " " + Describe(again[it.key()].geometry) + " was " +
                        Describe(it.value().geometry)));
  QCOMPARE(window->size(), window_size);
  QCOMPARE(area->size(), DrawnSize(1.0));
  QVERIFY(area->grab().toImage() == first_picture);
}

// The menu's choice is there at the next start; a window that only opens stores nothing.
void ZoomTest::zoomIsRememberedBetweenRuns() {
  QVERIFY(QStandardPaths::isTestModeEnabled());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(!QFile::exists(Settings::Path()));
    Action(*window, "act_zoom_in")->trigger();
    Action(*window, "act_zoom_in")->trigger();
    Action(*window, "act_zoom_in")->trigger();
  }
  QVERIFY(QFile::exists(Settings::Path()));
  QCOMPARE(Settings().Zoom(), 1.75);
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QCOMPARE(window->Zoom(), 1.75);
    QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), DrawnSize(1.75));
    const LayoutRow& step = *RowNamed("pb_ACC_INC");
    QCOMPARE(Child<QWidget>(*window, "pb_ACC_INC")->geometry(), Scaled(step, 1.75));
    // The narration line, stored beside it, is kept when the zoom is stored.
    Action(*window, "act_narration")->trigger();
    Action(*window, "act_zoom_out")->trigger();
  }
  const Settings stored;
  QCOMPARE(stored.Zoom(), 1.5);
  QVERIFY(stored.NarrationShown());
  auto window = ReadyWindow();
  QVERIFY(window);
  QCOMPARE(window->Zoom(), 1.5);
  // The drawn area keeps its zoomed size with the narration line under it.
  QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), DrawnSize(1.5));
  Action(*window, "act_actual_size")->trigger();
  QCOMPARE(Settings().Zoom(), 1.0);
}

// What a hand-edited or damaged file holds is read as a factor the window can show.
void ZoomTest::storedZoomIsClampedWhenRead_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<double>("read");
  QTest::newRow("a step") << "2" << 2.0;
  QTest::newRow("between steps") << "1.4" << 1.4;
  QTest::newRow("too large") << "7.5" << 3.0;
  QTest::newRow("too small") << "0.25" << 1.0;
  QTest::newRow("negative") << "-2" << 1.0;
  QTest::newRow("not a number") << "large" << 1.0;
  QTest::newRow("nan") << "nan" << 1.0;
  QTest::newRow("infinite") << "inf" << 1.0;
  QTest::newRow("empty") << "" << 1.0;
}

void ZoomTest::storedZoomIsClampedWhenRead() {
  QFETCH(QString, stored);
  QFETCH(double, read);
  {
    QSettings file(Settings::Path(), QSettings::IniFormat);
    file.setValue("view/zoom", stored);
  }
  QCOMPARE(Settings().Zoom(), read);
  auto window = MakeWindow();
  QCOMPARE(window->Zoom(), read);
}

// Presentation picks the largest factor at which the window, frame included, fits the
// screen's free area (within 100 % and 300 %), and puts it there.
void ZoomTest::presentationFitsTheScreen() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F11);
  const double zoom = window->Zoom();
  QVERIFY(zoom >= kMinZoom && zoom <= kMaxZoom);
  QCoreApplication::processEvents();

  const QRect free = window->screen()->availableGeometry();
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const int lines = window->height() - Child<QWidget>(*window, "drawn_area")->height();
  auto fits = [&](double factor) {
    const QSize whole = DrawnSize(factor) + QSize(0, lines) + frame;
    return whole.width() <= free.width() && whole.height() <= free.height();
  };
  QCOMPARE(window->size(), DrawnSize(zoom) + QSize(0, lines));
  if (zoom > kMinZoom) {
    QVERIFY2(fits(zoom), qPrintable(QString::number(zoom)));
    QVERIFY2(free.contains(window->frameGeometry()), qPrintable(Describe(window->frameGeometry())));
  }
  if (zoom < kMaxZoom) QVERIFY2(!fits(zoom + 0.01), qPrintable(QString::number(zoom)));
  QCOMPARE(Settings().Zoom(), zoom);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"

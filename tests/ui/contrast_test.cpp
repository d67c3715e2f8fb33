// The high-contrast look: every text reads against its ground at 4.5:1 or more, in the
// look's own colours and in what the window really draws; the current row and the
// selected row differ without colour; switching back restores the design's look pixel
// for pixel; the choice is there at the next start; every window and dialog of ours
// takes the look.

#include <QAction>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QStandardPaths>
#include <QTest>

#include "ui/drawing/shape_widget.h"
#include "ui/drawing/string_grid.h"
#include "ui/drawing/theme.h"
#include "ui/drawing/value_label.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"
#include "exercises/exercise_reader.h"
#include "exercises/grading.h"
#include "ui/commands/check_program.h"
#include "ui/dialogs/asker.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/timeline/timeline_window.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

constexpr double kLeast = 4.5;

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A picture of text on a ground: the ground is its most common colour; the text is the
// colour standing out most from it among those drawn often enough to be strokes, not
// the smoothing of an edge.
struct TextAndGround {
  QColor text;
  QColor ground;
};
TextAndGround ReadTextAndGround(const QImage& picture) {
  const QImage image = Rgb(picture);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb ground = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(ground)) ground = it.key();
  QRgb text = ground;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() >= 4 && ContrastRatio(QColor(it.key()), QColor(ground)) >
                               ContrastRatio(QColor(text), QColor(ground)))
      text = it.key();
  return {QColor(text), QColor(ground)};
}

// The picture of a grid row as its viewport shows it, from the given column on.
QImage RowPicture(StringGrid* grid, int row, int first_column) {
  const int data_row = row - grid->firstDataRow();
  const QRect first = grid->visualRect(grid->model()->index(data_row, first_column));
  const QRect last =
      grid->visualRect(grid->model()->index(data_row, grid->model()->columnCount() - 1));
  return Rgb(grid->viewport()->grab(first.united(last)).toImage());
}

QImage Grey(const QImage& picture) { return picture.convertToFormat(QImage::Format_Grayscale8); }

// How light a picture is on the whole, 0 (black) to 255 (white).
double MeanBrightness(const QImage& picture) {
  const QImage grey = Grey(picture);
  double sum = 0;
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) sum += qGray(grey.pixel(x, y));
  return sum / std::max<qsizetype>(1, qsizetype(grey.width()) * grey.height());
}

// A picture of a window or dialog of ours as the window shows it: modal ones are taken
// while they wait for the user, then closed.
QImage PictureOf(Tfrm_gmain& window, const QString& which) {
  QImage picture;
  const auto take = [&picture](QWidget* shown) {
    QTest::qWait(30);
    picture = Rgb(shown->grab().toImage());
  };
  if (which == "timeline") {
    take(window.ShowTimeline());
  } else if (which == "check result") {
    const std::string exercise = TOBRIN_SOURCE_DIR "/data/exercises/multiply.toml";
    const PreparedExercise prepared = PrepareExercise(ReadExercise(exercise), window.executable_dir());
    auto* dialog = new CheckResultDialog(
        &window, prepared, GradeContent(prepared, ContentOf(window.machine()), WhichCases::kVisible), false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    take(dialog);
    dialog->close();
  } else if (which == "options") {
    window.frm_options->show();
    take(window.frm_options);
    window.frm_options->hide();
  } else if (which == "line editor") {
    window.frm_ramline->show();
    take(window.frm_ramline);
    window.frm_ramline->hide();
  } else if (which == "keyboard reference") {
    Child<QAction>(window, "act_keyboard_reference")->trigger();
    take(window.findChild<QWidget*>("keyboard_reference"));
  } else {
    AnswerNextModal([&take](QWidget* box) {
      take(box);
      static_cast<QDialog*>(box)->reject();
    });
    if (which == "error box") {
      ReportError(&window, QStringLiteral("prog.ram, line 12: something was wrong"));
    } else {
      window.asker().Tell(Telling::kNotice, QStringLiteral("A notice"));
    }
  }
  return picture;
}

QAction* Toggle(Tfrm_gmain& window) {
  return Child<QMenuBar>(window, "menu_bar")->findChild<QAction*>("act_high_contrast");
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  // The tests' settings live in the toolkit's test folder; a failed run may have left
  // a setting behind.
  void init() { StartWithUsualSettings(); }
  void cleanup() { LeaveNoSettings(); }

  void ratioFollowsTheGuidelines_data();
  void ratioFollowsTheGuidelines();
  void everyPairOfTheLookReadsWell();
  void drawnTextReadsWell();
  void currentAndSelectedRowsDifferWithoutColour();
  void switchingBackRestoresTheDesignsLook();
  void everyWindowOfOursTakesTheLook_data();
  void everyWindowOfOursTakesTheLook();
  void unselectedModeShowsItsRadioButton();
  void currentRowTextsAreNotCut_data();
  void currentRowTextsAreNotCut();
  void isRememberedBetweenRuns();
};

// Known values: the extremes, and the grey the guidelines give as the lightest that
// reads on white.
void ContrastTest::ratioFollowsTheGuidelines_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("a colour on itself") << QColor(255, 255, 0) << QColor(255, 255, 0) << 1.0;
  QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
  QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
}

void ContrastTest::ratioFollowsTheGuidelines() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, ratio);
  QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
}

// Every text and ground colour pair the look uses, taken from the look itself.
void ContrastTest::everyPairOfTheLookReadsWell() {
  QVERIFY(HighContrastPairs().size() > 10);
  for (const ContrastPair& pair : HighContrastPairs()) {
    const double ratio = ContrastRatio(pair.text, pair.ground);
    QVERIFY2(ratio >= kLeast, qPrintable(QString("%1: %2 on %3 is %4:1")
                                             .arg(QString::fromUtf8(pair.use.data(), pair.use.size()),
                                                  pair.text.name(), pair.ground.name())
                                             .arg(ratio, 0, 'f', 2)));
  }
  // The palette's disabled texts are among the pairs.
  const QPalette palette = HighContrastPalette();
  QVERIFY(ContrastRatio(palette.color(QPalette::Disabled, QPalette::ButtonText),
                        palette.color(QPalette::Disabled, QPalette::Button)) >= kLeast);
}

// What the window draws in the look: a register value, a micro-operation button (also
// disabled), the menu bar, the narration line, and the grids' plain, current and
// selected rows.
void ContrastTest::drawnTextReadsWell() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowNarrationLine(true);
  window->Change([](MachineState& s) { s.acc_lo = 42; });
  window->ShowHighContrast(true);
  QVERIFY(window->HighContrastShown());
  QVERIFY(Toggle(*window)->isChecked());

  auto* ram = Child<StringGrid>(*window, "sg_RAM");
  auto* data = Child<StringGrid>(*window, "sg_DRAM");
  auto* micro = Child<StringGrid>(*window, "sg_MPM");
  auto* button = Child<QPushButton>(*window, "pb_ACC_INC");
  auto check = [](const char* what, const QImage& picture) {
    const TextAndGround seen = ReadTextAndGround(picture);
    const double ratio = ContrastRatio(seen.text, seen.ground);
    QVERIFY2(ratio >= kLeast, qPrintable(QString("%1: %2 on %3 is %4:1")
                                             .arg(what, seen.text.name(), seen.ground.name())
                                             .arg(ratio, 0, 'f', 2)));
  };
  check("accumulator", Child<ValueLabel>(*window, "lb_ACC_AC")->grab().toImage());
  check("instruction register, operation", Child<ValueLabel>(*window, "lb_INS_OP")->grab().toImage());
  check("instruction register, address", Child<ValueLabel>(*window, "lb_INS_AD")->grab().toImage());
  check("button", button->grab().toImage());
  check("menu bar", Child<QMenuBar>(*window, "menu_bar")->grab().toImage());
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  check("narration line", Child<ValueLabel>(*window, "lb_narration")->grab().toImage());
  check("program view, current row", RowPicture(ram, ram->currentRow(), 1));
  check("program view, plain row", RowPicture(ram, ram->currentRow() + 2, 1));
  check("program view, heading", ram->horizontalHeader()->grab().toImage());
  check("data view, selected row", RowPicture(data, data->currentRow(), 1));
  check("micro program, current row", RowPicture(micro, micro->currentRow(), 1));
  button->setEnabled(false);
  check("disabled button", button->grab().toImage());
  button->setEnabled(true);

  // The texts are the look's: light on black where nothing is marked.
  const TextAndGround value = ReadTextAndGround(Child<ValueLabel>(*window, "lb_ACC_AC")->grab().toImage());
  QCOMPARE(value.ground, kContrastGround);
  QCOMPARE(value.text, kContrastText);
}

// Told apart in grey alone: the current row has a marker and bold text in a solid
// frame, the selected row underlined text in a dashed frame.
void ContrastTest::currentAndSelectedRowsDifferWithoutColour() {
  const CellLook current = HighContrastCellLook(RowRole::kCurrent);
  const CellLook selected = HighContrastCellLook(RowRole::kSelected);
  QVERIFY(!current.marker.isEmpty() && selected.marker.isEmpty());
  QVERIFY(current.bold && !selected.bold);
  QVERIFY(selected.underline && !current.underline);
  QVERIFY(current.frame != Qt::NoPen && selected.frame != Qt::NoPen &&
          current.frame != selected.frame);

  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowHighContrast(true);
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->highlightRole(), RowRole::kCurrent);
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->highlightRole(), RowRole::kCurrent);
  QCOMPARE(Child<StringGrid>(*window, "sg_DRAM")->highlightRole(), RowRole::kSelected);

  // One row of the program view drawn as current, as selected and as plain: the grey
  // pictures differ, marker column included and without it.
  auto* ram = Child<StringGrid>(*window, "sg_RAM");
  const int row = ram->currentRow();
  for (const int first_column : {0, 1}) {
    const QImage as_current = Grey(RowPicture(ram, row, first_column));
    ram->SetHighlightRole(RowRole::kSelected);
    const QImage as_selected = Grey(RowPicture(ram, row, first_column));
    ram->SetHighlightRole(RowRole::kCurrent);
    ram->SelectRow(row + 1);
    const QImage as_plain = Grey(RowPicture(ram, row, first_column));
    ram->SelectRow(row);
    QVERIFY(as_current != as_selected);
    QVERIFY(as_current != as_plain);
    QVERIFY(as_selected != as_plain);
  }
  // The marker stands before the current row's address.
  const QImage marked = Grey(RowPicture(ram, row, 0));
  ram->SetHighlightRole(RowRole::kSelected);
  const QImage unmarked = Grey(RowPicture(ram, row, 0));
  ram->SetHighlightRole(RowRole::kCurrent);
  const QRect first_cell = ram->visualRect(ram->model()->index(row - 1, 0));
  QVERIFY(marked.copy(0, 0, first_cell.width(), marked.height()) !=
          unmarked.copy(0, 0, first_cell.width(), unmarked.height()));
}

// On and off again: the drawn area, the menu bar and a dialog open meanwhile look
// exactly as before, and the look showed in between.
void ContrastTest::switchingBackRestoresTheDesignsLook() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->Change([](MachineState& s) { s.acc_lo = 7; });
  Child<QAction>(*window, "act_keyboard_reference")->trigger();
  auto* reference = window->findChild<QWidget*>("keyboard_reference");
  QVERIFY(reference);
  QVERIFY(QTest::qWaitForWindowExposed(reference));
  QTest::qWait(50);  // its text laid out, the scroll bar shown or not
  auto* area = Child<QWidget>(*window, "drawn_area");
  auto* bar = Child<QMenuBar>(*window, "menu_bar");
  const QImage area_before = Rgb(area->grab().toImage());
  const QImage bar_before = Rgb(bar->grab().toImage());
  const QImage reference_before = Rgb(reference->grab().toImage());

  Toggle(*window)->trigger();
  QVERIFY(window->HighContrastShown());
  QVERIFY(Rgb(area->grab().toImage()) != area_before);
  QVERIFY(Rgb(bar->grab().toImage()) != bar_before);
  QCOMPARE(reference->palette().color(QPalette::Window), kContrastGround);
  // The data path's drawing is recoloured: its ground is black where no control lies.
  QCOMPARE(QColor(Rgb(area->grab().toImage()).pixel(30, 300)), kContrastGround);
  // A blinking shape shows in the look too: bright on the black ground.
  QTest::mouseClick(Child<QPushButton>(*window, "pb_ACC_INC"), Qt::LeftButton);
  QVERIFY(window->Blinking());
  auto* shape = Child<ShapeWidget>(*window, "sh_ACC_INC");
  QVERIFY(shape->isVisible());
  const QImage blink = Rgb(shape->grab().toImage());
  const QColor middle = blink.pixelColor(blink.rect().center());
  QCOMPARE(middle, HighContrastFill(shape->brushColor()));
  QVERIFY(middle != shape->brushColor());
  QVERIFY(ContrastRatio(middle, kContrastGround) >= kLeast);
  QVERIFY(FinishBlink(*window));
  window->Change([](MachineState& s) { s.acc_lo = 7; });

  Toggle(*window)->trigger();
  QVERIFY(!window->HighContrastShown());
  QCOMPARE(Rgb(area->grab().toImage()), area_before);
  QCOMPARE(Rgb(bar->grab().toImage()), bar_before);
  QCOMPARE(Rgb(reference->grab().toImage()), reference_before);
}

// The choice made in the menu is there at the next start, applied before the window
// shows; a window only shown stores nothing.
void ContrastTest::isRememberedBetweenRuns() {
  QVERIFY(QStandardPaths::isTestModeEnabled());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(!window->HighContrastShown());
    QVERIFY(!QFile::exists(Settings::Path()));
    Toggle(*window)->trigger();
  }
  QVERIFY(QFile::exists(Settings::Path()));
  QVERIFY(Settings().HighContrast());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(window->HighContrastShown());
    QVERIFY(Toggle(*window)->isChecked());
    QCOMPARE(Child<QWidget>(*window, "drawn_area")->palette().color(QPalette::Window),
             kContrastGround);
    QCOMPARE(ReadTextAndGround(Child<ValueLabel>(*window, "lb_ACC_AC")->grab().toImage()).text,
             kContrastText);
    Toggle(*window)->trigger();
  }
  QVERIFY(!Settings().HighContrast());
  auto window = ReadyWindow();
  QVERIFY(window);
  QVERIFY(!window->HighContrastShown());
}

// Each window and dialog of ours, whenever it is made, is dark in the look, and its
// texts read on their ground.
void ContrastTest::everyWindowOfOursTakesTheLook_data() {
  QTest::addColumn<QString>("which");
  for (const char* which : {"timeline", "check result", "error box", "notice", "options",
                            "line editor", "keyboard reference"})
    QTest::newRow(which) << QString::fromLatin1(which);
}

void ContrastTest::everyWindowOfOursTakesTheLook() {
  QFETCH(QString, which);
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowHighContrast(true);
  const QImage picture = PictureOf(*window, which);
  QVERIFY(!picture.isNull());
  const double brightness = MeanBrightness(picture);
  QVERIFY2(brightness < 64, qPrintable(QString("mean brightness %1").arg(brightness, 0, 'f', 1)));
  const TextAndGround seen = ReadTextAndGround(picture);
  QCOMPARE(seen.ground, kContrastGround);
  QVERIFY2(ContrastRatio(seen.text, seen.ground) >= kLeast,
           qPrintable(seen.text.name() + " on " + seen.ground.name()));
}

// In the options dialog the mode not chosen still shows its radio button: the circle
// stands out from the ground.
void ContrastTest::unselectedModeShowsItsRadioButton() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowHighContrast(true);
  Tfrm_options* options = window->frm_options;
  options->Open(false);
  QVERIFY(QTest::qWaitForWindowExposed(options));
  for (QRadioButton* item : options->findChildren<QRadioButton*>()) {
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect mark = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    const QImage picture = Rgb(item->grab().toImage()).copy(mark);
    int standing_out = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (ContrastRatio(picture.pixelColor(x, y), kContrastGround) >= 3.0) ++standing_out;
    // Enough for a circle's outline, whether the item is chosen or not.
    QVERIFY2(standing_out >= mark.width() * 2,
             qPrintable(item->objectName() + QString(": %1 pixels").arg(standing_out)));
  }
}

// The current row's first cell in the look: marker, bold text and all fit the cell, in
// the program view and the micro program, at the design's size and zoomed.
void ContrastTest::currentRowTextsAreNotCut_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<double>("zoom");
  for (const char* grid : {"sg_RAM", "sg_MPM"})
    for (const double zoom : {1.0, 1.5, 3.0})
      QTest::addRow("%s at %d %%", grid, int(zoom * 100)) << QString::fromLatin1(grid) << zoom;
}

void ContrastTest::currentRowTextsAreNotCut() {
  QFETCH(QString, grid);
  QFETCH(double, zoom);
  auto window = ReadyWindow();
  QVERIFY(window);
  window->SetZoom(zoom);
  window->ShowHighContrast(true);
  auto* shown = Child<StringGrid>(*window, grid.toLatin1().constData());
  const CellLook look = HighContrastCellLook(shown->highlightRole());
  // Every row the grid may mark as current: "000:fetch", "013:", "099•" ...
  for (int row = shown->firstDataRow(); row <= shown->lastRow(); ++row) {
    const QModelIndex index = shown->model()->index(row - shown->firstDataRow(), 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    QRect cell = shown->visualRect(index);
    cell.moveTo(0, 0);
    const QFont font = shown->horizontalHeader()->isVisibleTo(shown) ? shown->horizontalHeader()->font()
                                                                   : shown->font();
    const HighContrastCellText layout = LayOutHighContrastCell(cell, font, look, true, text);
    QVERIFY(layout.text_box.right() <= cell.right());
    const int width = QFontMetrics(layout.font).horizontalAdvance(text);
    QVERIFY2(width <= layout.text_box.width(),
             qPrintable(QString("\u25B6%1: %2 px in %3 px").arg(text).arg(width).arg(layout.text_box.width())));
    QVERIFY2(layout.font.bold(), qPrintable(text));
  }
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"

// The windows of ours beside the main window: where they open (one placement for all),
// how they follow a zoom or Presentation, the menus and the scroll bars' arrows at a
// zoom, and the commands that reach the machine from the timeline.

#include <QAction>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QTableView>
#include <QTest>

#include "exercises/exercise_reader.h"
#include "exercises/grading.h"
#include "ui/commands/check_program.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/shell/own_windows.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/timeline/timeline_window.h"
#include "ui/settings/settings.h"
#include "ui/shell/zoom.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

QString Text(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window as the window system frames it, or as it will.
QRect Frame(const QWidget* window) { return window->frameGeometry(); }

QRect Free(const QWidget& main) { return main.screen()->availableGeometry(); }

// The font a window's texts are written in, in pixels.
int FontPixels(const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); }

// Shown and active, as the pupil sees it (the focused field framed). The main window is
// made active first: the offscreen screen keeps a hidden window as the one focused and
// would not tell the toolkit when that window is shown and activated again.
[[nodiscard]] bool ShowActive(QWidget* main, QWidget* window) {
  main->activateWindow();
  if (!QTest::qWaitForWindowActive(main)) return false;
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window) &&
         QTest::qWaitFor([window] { return QApplication::focusWidget() && window->isActiveWindow(); });
}

// The check result of an exercise of the project for what the window holds, as the
// pupil sees it.
CheckResultDialog* ShowCheckResult(Tfrm_gmain& window) {
  const std::string exercise = TOBRIN_SOURCE_DIR "/data/exercises/multiply.toml";
  const PreparedExercise prepared = PrepareExercise(ReadExercise(exercise), window.executable_dir());
  const SubmissionResult result =
      GradeContent(prepared, ContentOf(window.machine()), WhichCases::kVisible);
  auto* dialog = new CheckResultDialog(&window, prepared, result, false);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

// The box a scroll bar's first arrow is drawn in: the extent of the pixels darker than
// its button's lightest.
QRect ArrowBox(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  option.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  const QRect button =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
  const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  int lightest = 0;
  for (int y = button.top(); y <= button.bottom(); ++y)
    for (int x = button.left(); x <= button.right(); ++x) lightest = std::max(lightest, qGray(image.pixel(x, y)));
  QRect box;
  // The arrow lies inside the button's frame.
  const QRect inside = button.adjusted(button.width() / 6, button.height() / 6, -button.width() / 6,
                                       -button.height() / 6);
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (qGray(image.pixel(x, y)) < lightest - 60) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartWithUsualSettings(); }
  void cleanup() { LeaveNoSettings(); }

  void placementKeepsTheWindowOnTheScreen_data();
  void placementKeepsTheWindowOnTheScreen();
  void timelineOpensOnTheScreenAndFollowsTheZoom_data();
  void timelineOpensOnTheScreenAndFollowsTheZoom();
  void dialogsAreZoomedAndComeBackExactly_data();
  void dialogsAreZoomedAndComeBackExactly();
  void lineEditorOpensBesideTheRows_data();
  void lineEditorOpensBesideTheRows();
  void menusAndScrollBarArrowsFollowTheZoom();
  void runAndHistoryKeysWorkFromTheTimeline_data();
  void runAndHistoryKeysWorkFromTheTimeline();
};

// The screens and windows of a classroom: a 1920 x 1080 screen with the main window as it
// opens at 100 %, after Presentation, at 300 % (larger than the screen), near the right
// edge; a second screen; a window larger than the screen; the line editor beside rows.
void WindowsTest::placementKeepsTheWindowOnTheScreen_data() {
  QTest::addColumn<QRect>("free");
  QTest::addColumn<QRect>("beside");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<QRect>("expected");
  const QRect screen(0, 0, 1920, 1080);
  const QRect opened(214, 130, 1024, 733);
  QTest::newRow("100 %, room on the right") << screen << opened << QSize(630, 480)
                                            << QSize()
                                            << QRect(1246, 130, 630, 480);
  QTest::newRow("100 %, no room beside: over as little as it can")
      << screen << opened << QSize(720, 520) << QSize() << QRect(1200, 130, 720, 520);
  QTest::newRow("Presentation fills the screen") << screen << QRect(0, 0, 1513, 1080)
                                                 << QSize(720, 480) << QSize() << QRect(1200, 0, 720, 480);
  QTest::newRow("300 % hangs off the screen") << screen << QRect(-588, 0, 3072, 2199)
                                              << QSize(2160, 1440) << QSize() << QRect(0, 0, 1920, 1080);
  QTest::newRow("near the right edge: on its left") << screen << QRect(1500, 100, 400, 300)
                                                    << QSize(300, 200) << QSize() << QRect(1192, 100, 300, 200);
  QTest::newRow("at the top: below it") << screen << QRect(0, 0, 1920, 500) << QSize(600, 400)
                                        << QSize()
                                        << QRect(0, 508, 600, 400);
  QTest::newRow("at the bottom: above it") << screen << QRect(0, 600, 1920, 480) << QSize(600, 400)
                                           << QSize()
                                           << QRect(0, 192, 600, 400);
  QTest::newRow("low on the screen: slides up beside it")
      << screen << QRect(100, 900, 300, 100) << QSize(412, 319) << QSize() << QRect(408, 761, 412, 319);
  QTest::newRow("100 %, a little narrower beside it")
      << screen << opened << QSize(720, 520) << QSize(540, 390) << QRect(1246, 130, 674, 520);
  QTest::newRow("Presentation: no narrower than it may be")
      << screen << QRect(0, 0, 1513, 1080) << QSize(720, 480) << QSize(540, 360)
      << QRect(1200, 0, 720, 480);
  QTest::newRow("on its left, narrower")
      << screen << QRect(300, 0, 1620, 1080) << QSize(400, 300) << QSize(200, 300)
      << QRect(0, 0, 292, 300);
  QTest::newRow("a second screen, below it") << QRect(1920, 0, 1280, 1024)
                                             << QRect(2000, 100, 800, 600) << QSize(400, 300)
                                             << QSize()
                                             << QRect(2000, 708, 400, 300);
  QTest::newRow("the line editor beside the program view")
      << screen << QRect(287, 346, 234, 203) << QSize(412, 319) << QSize() << QRect(529, 346, 412, 319);
}

void WindowsTest::placementKeepsTheWindowOnTheScreen() {
  QFETCH(QRect, free);
  QFETCH(QRect, beside);
  QFETCH(QSize, size);
  QFETCH(QSize, minimum);
  QFETCH(QRect, expected);
  const QRect placed = PlaceWindow(free, beside, size, minimum);
  QVERIFY2(free.contains(placed), qPrintable(Text(placed)));
  QCOMPARE(placed, expected);
}

// The timeline opens fully on the screen of the main window, beside it where there is
// room, and follows when the zoom changes while it is open: its texts grow, it stays
// whole on the screen, and at 100 % again it is as it was.
void WindowsTest::timelineOpensOnTheScreenAndFollowsTheZoom_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("100 %") << "1.0";
  QTest::newRow("300 %") << "3.0";
  QTest::newRow("Presentation") << "present";
  QTest::newRow("opened at 100 %, then 300 %") << "later";
}

void WindowsTest::timelineOpensOnTheScreenAndFollowsTheZoom() {
  QFETCH(QString, how);
  auto window = QuietWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  // More entries than the timeline shows at 300 %, the machine after the last.
  for (int step = 0; step < 8; ++step) Child<QAction>(*window, "act_macro_step")->trigger();
  window->visualize();
  if (how == "present") {
    window->Present();
  } else if (how != "later") {
    window->SetZoom(how.toDouble());
  }
  TimelineWindow* timeline = window->ShowTimeline();
  QVERIFY(QTest::qWaitForWindowExposed(timeline));
  const int design_pixels = FontPixels(timeline);
  if (how == "later") {
    const QSize design_size = timeline->size();
    window->SetZoom(3.0);
    QVERIFY2(FontPixels(timeline) >= 2 * design_pixels,
             qPrintable(QString("%1 px after %2 px").arg(FontPixels(timeline)).arg(design_pixels)));
    auto* view = Child<QTableView>(*timeline, "tv_timeline");
    QVERIFY(view->verticalHeader()->defaultSectionSize() >= 2 * QFontMetrics(QApplication::font()).height());
    window->SetZoom(1.0);
    QCOMPARE(FontPixels(timeline), QFontInfo(QApplication::font()).pixelSize());
    QCOMPARE(timeline->size(), design_size);
  } else if (window->Zoom() > 1.0) {
    QVERIFY(FontPixels(timeline) > QFontInfo(QApplication::font()).pixelSize());
  }
  const QRect free = Free(*window);
  QVERIFY2(free.contains(Frame(timeline)), qPrintable(Text(Frame(timeline)) + " on " + Text(free)));
  // Beside the main window exactly when there is room for it.
  const QRect beside = PlaceWindow(free, Frame(window.get()), Frame(timeline).size());
  if (!beside.intersects(Frame(window.get())))
    QVERIFY2(!Frame(timeline).intersects(Frame(window.get())),
             qPrintable(Text(Frame(timeline)) + " over " + Text(Frame(window.get()))));
  QVERIFY(timeline->isVisible());
}

// A dialog of ours at 250 %: its texts, controls and size grow by the factor (those that
// the design places itself exactly as the main window's are), it lies whole on the
// screen, and at 100 % it is again exactly as designed, pixel for pixel.
void WindowsTest::dialogsAreZoomedAndComeBackExactly_data() {
  QTest::addColumn<QString>("dialog");
  QTest::newRow("options") << "frm_options";
  QTest::newRow("line editor") << "frm_ramline";
  QTest::newRow("check result") << "check_result";
  QTest::newRow("keyboard reference") << "keyboard_reference";
}

void WindowsTest::dialogsAreZoomedAndComeBackExactly() {
  QFETCH(QString, dialog);
  auto window = QuietWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QWidget* shown = nullptr;
  if (dialog == "frm_options") {
    shown = window->frm_options;
  } else if (dialog == "frm_ramline") {
    shown = window->frm_ramline;
  } else if (dialog == "check_result") {
    shown = ShowCheckResult(*window);
  } else {
    Child<QAction>(*window, "act_keyboard_reference")->trigger();
    shown = window->findChild<QWidget*>("keyboard_reference");
  }
  QVERIFY(ShowActive(window.get(), shown));
  const QImage design = shown->grab().toImage();
  const QSize design_size = shown->size();
  const int design_pixels = FontPixels(shown);
  QWidget* button = shown->findChild<QPushButton*>();
  QVERIFY(button);
  const QRect button_design = button->geometry();
  shown->hide();

  constexpr double kZoom = 2.5;
  window->SetZoom(kZoom);
  shown->show();
  QVERIFY(QTest::qWaitForWindowExposed(shown));
  QVERIFY2(FontPixels(shown) >= ZoomedLength(design_pixels, kZoom) - 1,
           qPrintable(QString("%1 px at 250 % from %2 px").arg(FontPixels(shown)).arg(design_pixels)));
  // Twice as large at least, or as large as the screen allows.
  const QSize frame = Frame(shown).size() - shown->size();
  const QSize least = (design_size * 2).boundedTo(Free(*window).size() - frame);
  QVERIFY2(shown->width() >= least.width() && shown->height() >= least.height(),
           qPrintable(QString("%1x%2").arg(shown->width()).arg(shown->height())));
  QVERIFY2(button->height() * 2 >= 3 * button_design.height(),
           qPrintable(QString("%1 px from %2 px").arg(button->height()).arg(button_design.height())));
  if (dialog == "frm_options" || dialog == "frm_ramline") {
    // Placed by the design: every control where the design says, times the factor.
    QCOMPARE(button->pos(), QPoint(ZoomedLength(button_design.x(), kZoom),
                                   ZoomedLength(button_design.y(), kZoom)));
    QCOMPARE(shown->size(), QSize(ZoomedLength(design_size.width(), kZoom),
                                  ZoomedLength(design_size.height(), kZoom)));
  }
  QVERIFY2(Free(*window).contains(Frame(shown)), qPrintable(Text(Frame(shown))));
  shown->hide();

  window->SetZoom(1.0);
  QVERIFY(ShowActive(window.get(), shown));
  QCOMPARE(shown->size(), design_size);
  QCOMPARE(shown->grab().toImage(), design);
  shown->hide();
}

// In every zoom the line editor opens beside the program view's rows, never over them,
// and whole on the screen.
void WindowsTest::lineEditorOpensBesideTheRows_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("100 %") << "1.0";
  QTest::newRow("200 %") << "2.0";
  QTest::newRow("Presentation") << "present";
}

void WindowsTest::lineEditorOpensBesideTheRows() {
  QFETCH(QString, how);
  auto window = QuietWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  if (how == "present") {
    window->Present();
  } else {
    window->SetZoom(how.toDouble());
  }
  auto* rows = Child<StringGrid>(*window, "sg_RAM");
  const QRect rows_on_screen(rows->mapToGlobal(QPoint(0, 0)), rows->size());
  QRect seen;
  // Where the editor opens is known only once the real dialog is on the screen, so it is
  // shown and answered here rather than asked through a recording asker.
  const auto answered = AnswerNext<QDialog>(
      [&seen](QDialog* editor) {
        QCOMPARE(editor->objectName(), QString("frm_ramline"));
        seen = Frame(editor);
        editor->reject();
      },
      window.get());
  // Enter on the row of address 005, below the heading.
  rows->SelectRow(6);
  rows->setFocus();
  QTest::keyClick(rows, Qt::Key_Return);
  QVERIFY(*answered);
  QVERIFY2(!seen.intersects(rows_on_screen), qPrintable(Text(seen) + " over " + Text(rows_on_screen)));
  QVERIFY2(Free(*window).contains(seen), qPrintable(Text(seen)));
}

// At 300 % the menu bar, its menus and the program view's popup menu are written three
// times as large, and the scroll bars' arrows are drawn as large as their buttons grew.
void WindowsTest::menusAndScrollBarArrowsFollowTheZoom() {
  auto window = QuietWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  auto* bar = Child<QMenuBar>(*window, "menu_bar");
  auto* scroll = Child<StringGrid>(*window, "sg_RAM")->verticalScrollBar();
  const int desktop = QFontInfo(QApplication::font()).pixelSize();
  const int bar_height = bar->height();
  const QRect arrow = ArrowBox(scroll);
  QVERIFY2(!arrow.isEmpty(), "the arrow is seen");

  window->SetZoom(3.0);
  QVERIFY(FontPixels(bar) >= 3 * desktop - 1);
  QVERIFY(bar->height() >= 2 * bar_height);
  QCOMPARE(window->height(), Child<QWidget>(*window, "drawn_area")->height() + bar->height());
  for (QMenu* menu : window->findChildren<QMenu*>())
    QVERIFY2(FontPixels(menu) >= 3 * desktop - 1, qPrintable(menu->objectName()));
  const QRect grown = ArrowBox(scroll);
  QVERIFY2(grown.width() >= 2 * arrow.width() && grown.height() >= 2 * arrow.height(),
           qPrintable(Text(arrow) + " at 100 %, " + Text(grown) + " at 300 %"));

  window->SetZoom(1.0);
  QCOMPARE(FontPixels(bar), desktop);
  QCOMPARE(bar->height(), bar_height);
  QCOMPARE(ArrowBox(scroll), arrow);
}

// With the focus in the timeline, the run and history keys reach the machine as they do
// from the main window.
void WindowsTest::runAndHistoryKeysWorkFromTheTimeline_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<qint64>("position");  // of the history afterwards, from entry 3 of 6
  QTest::newRow("F8 steps an instruction") << QKeySequence(Qt::Key_F8) << qint64(-1);
  QTest::newRow("Ctrl+Z steps back") << QKeySequence(Qt::CTRL | Qt::Key_Z) << qint64(2);
  QTest::newRow("Ctrl+Y redoes") << QKeySequence(Qt::CTRL | Qt::Key_Y) << qint64(4);
  QTest::newRow("Shift+F8 goes back an instruction") << QKeySequence(Qt::SHIFT | Qt::Key_F8)
                                                     << qint64(-2);
}

void WindowsTest::runAndHistoryKeysWorkFromTheTimeline() {
  QFETCH(QKeySequence, keys);
  QFETCH(qint64, position);
  auto window = QuietWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  window->SetZoom(1.0);
  // Instructions stepped, then back to the third of their micro-operations.
  for (int step = 0; step < 8 && window->history().EndPosition() < 6; ++step)
    Child<QAction>(*window, "act_macro_step")->trigger();
  for (int back = 0; back < 20 && window->history().Position() > 3; ++back)
    Child<QAction>(*window, "act_step_back")->trigger();
  const std::int64_t end = window->history().EndPosition();
  QVERIFY(end >= 6);
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  TimelineWindow* timeline = window->ShowTimeline();
  QVERIFY(QTest::qWaitFor([timeline] { return QApplication::activeWindow() == timeline; }));
  auto* view = Child<QTableView>(*timeline, "tv_timeline");
  view->setFocus();
  QVERIFY2(view->hasFocus(), qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none"));
  QCOMPARE(window->history().Position(), 3);

  QTest::keySequence(view, keys);
  QTest::qWait(20);
  if (position == -1) {
    // A new instruction's entries follow: what came after entry 3 is replaced.
    QVERIFY2(window->history().Position() > 3, qPrintable(QString::number(window->history().Position())));
  } else if (position == -2) {
    QVERIFY2(window->history().Position() < 3, qPrintable(QString::number(window->history().Position())));
  } else {
    QCOMPARE(window->history().Position(), position);
  }
  QVERIFY(timeline->isActiveWindow());
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"

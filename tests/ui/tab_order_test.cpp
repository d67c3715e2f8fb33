// Working the window with Tab alone: the focus goes through the controls in the order a
// reader of the window expects, Shift+Tab goes back, every control a user works with is
// reached, the controls under the control-unit cover are passed over while it lies on
// them, and the focused control shows a mark that a click does not.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <string_view>

#include "ui/shell/focus_mark.h"
#include "ui/drawing/layout_table.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

QString FocusName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("(none)");
}

// The names the focus visits from the first, one Tab (or Shift+Tab) at a time, until
// it comes back; stops after `limit` presses if it never does.
QStringList Walk(bool forward, int limit = 100) {
  QStringList visited{FocusName()};
  for (int i = 0; i < limit; ++i) {
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    if (FocusName() == visited.first()) break;
    visited << FocusName();
  }
  return visited;
}

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> w_;

  void ShowControlUnit(bool shown) {
    if (w_->ControlUnitHidden() == shown) Child<QAbstractButton>(*w_, "BitBtn2")->click();
    QCOMPARE(w_->ControlUnitHidden(), !shown);
  }
  QImage Picture(QWidget* control) {
    auto* area = Child<QWidget>(*w_, "drawn_area");
    return area->grab(QRect(control->mapTo(area, QPoint(0, 0)), control->size())).toImage();
  }

 private slots:
  void init() {
    w_ = ReadyWindow();
    QVERIFY(w_);
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanup() { w_.reset(); }

  // The toolbar's panel holds the focus at start and shows no mark, as designed.
  void startsOnTheToolbarWithoutAMark() {
    QCOMPARE(FocusName(), QString("Panel1"));
    QVERIFY(Child<FocusMark>(*w_, "focus_mark")->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("pb_New"));
  }

  void tabVisitsTheControlsInOrder_data() {
    QTest::addColumn<bool>("control_unit_shown");
    QTest::addColumn<QStringList>("expected");
    // Tobrin mode: the Minzel export is hidden, the check box only shows a state.
    QTest::newRow("control unit covered")
        << false
        << QStringList{"pb_New", "bb_LoadRAM", "pb_saveram", "pb_macro_step", "pb_macro_run",
                       "sb_speed", "pb_macro_pause", "pb_macro_reset", "BitBtn2", "bb_Options",
                       "ed_AB", "pb_US_TAB", "pb_stopp", "pb_ACC_RST", "pb_ACC_INC",
                       "pb_ACC_DEC", "pb_ACC_PLS", "pb_ACC_MIN", "pb_ACC_FDB", "pb_ACC_TDB",
                       "pb_RAM_FDB", "pb_RAM_TDB", "ed_DB", "pb_US_TDB", "sg_RAM"};
    QTest::newRow("control unit shown")
        << true
        << QStringList{"pb_New", "bb_LoadRAM", "pb_saveram", "pb_macro_step", "pb_macro_run",
                       "sb_speed", "pb_macro_pause", "pb_macro_reset", "BitBtn2", "bb_LOAD_MPM",
                       "bb_SAVE_MPM", "pb_microstep", "bb_Makro", "se_address", "ed_Name",
                       "bb_Options", "ed_AB", "pb_US_TAB", "pb_INS_TAB", "pb_PC_TAB",
                       "pb_PC_FIN", "pb_MPC_FIN", "pb_PC_INZ", "pb_PC_INC", "pb_INS_FDB",
                       "pb_MPC_RST", "pb_stopp", "pb_ACC_RST", "pb_ACC_INC", "pb_ACC_DEC",
                       "pb_ACC_PLS", "pb_ACC_MIN", "pb_ACC_FDB", "pb_ACC_TDB", "pb_RAM_FDB",
                       "pb_RAM_TDB", "ed_DB", "pb_US_TDB", "sg_RAM", "sg_MPM"};
  }
  void tabVisitsTheControlsInOrder() {
    QFETCH(bool, control_unit_shown);
    QFETCH(QStringList, expected);
    ShowControlUnit(control_unit_shown);
    Child<QWidget>(*w_, "pb_New")->setFocus(Qt::TabFocusReason);
    // Round and round: the last control leads back to the first.
    QCOMPARE(Walk(true), expected);
    QCOMPARE(FocusName(), QString("pb_New"));

    QStringList backwards = expected;
    std::reverse(backwards.begin() + 1, backwards.end());
    QCOMPARE(Walk(false), backwards);
  }

  // Every control a user works with is in the order, and nothing else is.
  void theOrderHoldsEveryControlOfTheLayout() {
    using K = LayoutRow::Kind;
    const std::span<const std::string_view> order = MainWindowTabOrder();
    QStringList names;
    for (std::string_view name : order) names << ToQString(name);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QStringList expected;
    for (const LayoutRow& row : MainWindowDesign()) {
      const bool works = row.kind == K::kPushButton || row.kind == K::kOpButton ||
                         row.kind == K::kBitButton || row.kind == K::kCheckBox ||
                         row.kind == K::kEdit || row.kind == K::kSpinEdit ||
                         row.kind == K::kScrollBar || row.kind == K::kGrid;
      if (works && row.input == LayoutRow::Input::kNormal) expected << ToQString(row.name);
    }
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(names, expected);
  }

  // Under the cover nothing is reached; once it is gone, the same controls are.
  void theCoverKeepsTabFromWhatItHides() {
    for (const char* name : {"pb_INS_TAB", "pb_MPC_FIN", "sg_MPM"}) {
      QCOMPARE(Child<QWidget>(*w_, name)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Child<QWidget>(*w_, "pb_stopp")->focusPolicy(), Qt::TabFocus);  // lies above it
    ShowControlUnit(true);
    QCOMPARE(Child<QWidget>(*w_, "pb_INS_TAB")->focusPolicy(), Qt::TabFocus);
    QCOMPARE(Child<QWidget>(*w_, "sg_MPM")->focusPolicy(), Qt::StrongFocus);
    ShowControlUnit(false);
    QCOMPARE(Child<QWidget>(*w_, "sg_MPM")->focusPolicy(), Qt::NoFocus);
  }

  // The mark: a frame on the control Tab reached, on buttons with art, plain buttons
  // and grids alike; it follows the focus and goes when a click moves it.
  void theFocusedControlShowsAMark_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("a toolbar button with art") << "bb_LoadRAM";
    QTest::newRow("a micro-operation button") << "pb_ACC_INC";
    QTest::newRow("a bus setter") << "pb_US_TAB";
    QTest::newRow("the program grid") << "sg_RAM";
    QTest::newRow("the speed bar") << "sb_speed";
  }
  void theFocusedControlShowsAMark() {
    QFETCH(QString, control);
    auto* target = Child<QWidget>(*w_, qPrintable(control));
    auto* mark = Child<FocusMark>(*w_, "focus_mark");
    const QImage before = Picture(target);

    Child<QWidget>(*w_, "pb_New")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 50 && FocusName() != control; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), control);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->marked(), target);
    QCOMPARE(mark->geometry(),
             QRect(target->mapTo(Child<QWidget>(*w_, "drawn_area"), QPoint(0, 0)), target->size()));
    const QImage marked = Picture(target);
    QVERIFY(marked != before);
    // The frame lies on the control's edge, in the selection colour, 2 px wide.
    const QColor colour = mark->palette().color(QPalette::Active, QPalette::Highlight);
    for (const QPoint& at : {QPoint(0, 0), QPoint(1, 1), QPoint(marked.width() - 1, 3),
                             QPoint(3, marked.height() - 2)})
      QCOMPARE(marked.pixelColor(at), colour);

    // Tab on: the mark goes along, and the control looks as before.
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(mark->marked() != target);
    QCOMPARE(Picture(target), before);
  }

  void aClickMovesTheFocusWithoutAMark() {
    auto* mark = Child<FocusMark>(*w_, "focus_mark");
    auto* grid = Child<QWidget>(*w_, "sg_RAM");
    Child<QWidget>(*w_, "ed_AB")->setFocus(Qt::TabFocusReason);
    QVERIFY(mark->isVisible());
    QTest::mouseClick(Child<QWidget>(*w_, "ed_DB"), Qt::LeftButton);
    QCOMPARE(FocusName(), QString("ed_DB"));
    QVERIFY(mark->isHidden());
    grid->setFocus(Qt::MouseFocusReason);
    QVERIFY(mark->isHidden());
  }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"

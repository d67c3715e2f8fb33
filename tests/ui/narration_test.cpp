// The narration line: off at start; when shown it lies under the drawn area, which keeps
// its size, and tells in words what each command did.

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QFile>
#include <QTest>

#include "machine/loaded_content.h"
#include "translations/translator.h"
#include "ui/drawing/string_grid.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/value_label.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

class NarrationTest : public QObject {
  Q_OBJECT

 private slots:
  // A run that failed midway may have left the setting behind.
  void init() { StartWithUsualSettings(); }
  void isOffAtStartAndLiesUnderTheDrawnArea();
  void tellsWhatEachCommandDid();
  void isRememberedBetweenRuns();
  void tellsMicroCodeByItsOperations();
  void tellsABreakpointStop();
};

void NarrationTest::isOffAtStartAndLiesUnderTheDrawnArea() {
  auto window = ReadyWindow();
  QVERIFY(window);
  auto* line = Child<ValueLabel>(*window, "lb_narration");
  auto* area = Child<QWidget>(*window, "drawn_area");
  auto* toggle = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_narration");
  QVERIFY(toggle && toggle->isCheckable() && !toggle->isChecked());
  QVERIFY(line->isHidden());
  QCOMPARE(line->accessibleName(), QString("Narration"));
  const QSize closed = window->size();

  toggle->trigger();
  QVERIFY(!line->isHidden());
  QCOMPARE(area->size(), QSize(kMainWindow.w, kMainWindow.h));
  QCOMPARE(window->height(), closed.height() + line->height());
  QCOMPARE(line->geometry().top(), area->geometry().bottom() + 1);
  QCOMPARE(line->width(), window->width());

  toggle->trigger();
  QVERIFY(line->isHidden());
  QCOMPARE(window->size(), closed);
  QCOMPARE(area->size(), QSize(kMainWindow.w, kMainWindow.h));
}

void NarrationTest::tellsWhatEachCommandDid() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowNarrationLine(true);
  auto* line = Child<ValueLabel>(*window, "lb_narration");

  // A clicked micro-operation, named as its button is, with what it changed.
  QTest::mouseClick(Button(*window, "pb_ACC_INC"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  QCOMPARE(line->text(), QString::fromUtf8("Increment ALU: acc 00 000 → 00 001"));

  // An edit: the address bus typed and taken.
  auto* field = Child<QLineEdit>(*window, "ed_AB");
  field->setText("32");
  QTest::mouseClick(Button(*window, "pb_US_TAB"), Qt::LeftButton);
  QVERIFY2(line->text().startsWith("Edit: ") && line->text().contains("032"),
           qPrintable(line->text()));

  // A macro step changes several things; a long list is cut short.
  QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  QVERIFY2(line->text().startsWith("One macro step: "), qPrintable(line->text()));
  QTest::mouseClick(Button(*window, "pb_macro_reset"), Qt::LeftButton);
  QVERIFY2(line->text().startsWith("Reset: "), qPrintable(line->text()));
  window->Change([](MachineState& s) {
    RamImage image = RamOf(s);
    for (int a = 0; a < 10; ++a) image.lo[a] = a + 1;
    TakeRam(s, image);
  });
  QVERIFY2(line->text().endsWith("and 6 more"), qPrintable(line->text()));

  // Going back says where it went.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY2(line->text().startsWith("Back in time at entry "), qPrintable(line->text()));

  // A step after going back is told as any other.
  QTest::mouseClick(Button(*window, "pb_ACC_INC"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  QVERIFY2(line->text().startsWith("Increment ALU: acc "), qPrintable(line->text()));
}

// The choice made in the menu is there at the next start; a window that is only shown
// stores nothing. (The tests' settings live in the toolkit's test folder.)
void NarrationTest::isRememberedBetweenRuns() {
  QVERIFY(QStandardPaths::isTestModeEnabled());
  QFile::remove(Settings::Path());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(Child<ValueLabel>(*window, "lb_narration")->isHidden());
    QVERIFY(!QFile::exists(Settings::Path()));
    Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_narration")->trigger();
  }
  QVERIFY(QFile::exists(Settings::Path()));
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(!Child<ValueLabel>(*window, "lb_narration")->isHidden());
    QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), QSize(kMainWindow.w, kMainWindow.h));
    auto* toggle = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_narration");
    QVERIFY(toggle->isChecked());
    toggle->trigger();
  }
  auto window = ReadyWindow();
  QVERIFY(window);
  QVERIFY(Child<ValueLabel>(*window, "lb_narration")->isHidden());
  QFile::remove(Settings::Path());
}

// A recorded click changes a micro program cell: told by the operations, as the micro
// program's grid shows them, not by their codes.
void NarrationTest::tellsMicroCodeByItsOperations() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowNarrationLine(true);
  auto* line = Child<ValueLabel>(*window, "lb_narration");
  QTest::mouseClick(Button(*window, "BitBtn2"), Qt::LeftButton);
  const int slot = Child<QSpinBox>(*window, "se_address")->value();
  QTest::mouseClick(Button(*window, "bb_Makro"), Qt::LeftButton);
  QVERIFY(window->machine().recording);
  QCOMPARE(window->machine().mpm[slot], 0);

  QTest::mouseClick(Button(*window, "pb_ACC_INC"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  const QString told = QString::fromUtf8("mpm %1: --- → acc++").arg(slot, 3, 10, QChar('0'));
  QVERIFY2(line->text().contains(told), qPrintable(line->text()));

  UseLanguage("de");
  QTest::mouseClick(Button(*window, "pb_RAM_TDB"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  const QString next = QString::fromUtf8("mpm %1: --- → ram->db").arg(slot + 1, 3, 10, QChar('0'));
  QVERIFY2(line->text().contains(next), qPrintable(line->text()));
  UseLanguage("en");
}

// A run that stops before an instruction with a breakpoint says where it stopped, in
// the language in use.
void NarrationTest::tellsABreakpointStop() {
  auto window = ReadyWindow();
  QVERIFY(window);
  window->ShowNarrationLine(true);
  auto* line = Child<ValueLabel>(*window, "lb_narration");
  window->Change([](MachineState& s) {
    RamImage image = RamOf(s);
    image.hi[0] = 1, image.lo[0] = 20;  // LOAD 20
    image.hi[1] = 3, image.lo[1] = 21;  // ADD 21
    image.hi[2] = 10, image.lo[2] = 0;  // HALT
    TakeRam(s, image);
  });
  Child<StringGrid>(*window, "sg_RAM")->SelectRow(2);  // address 001
  Child<QAction>(*window, "act_toggle_breakpoint")->trigger();
  QVERIFY(window->breakpoints().IsMarked(1));
  Child<QTimer>(*window, "tm_run")->setInterval(5);

  for (const char* code : {"en", "de"}) {
    UseLanguage(code);
    QTest::mouseClick(Button(*window, "pb_macro_reset"), Qt::LeftButton);
    QTest::mouseClick(Button(*window, "pb_macro_run"), Qt::LeftButton);
    QTRY_VERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
    QCOMPARE(window->machine().pc, 1);
    const QString expected = Tfrm_gmain::tr("Stopped at breakpoint %1").arg("001");
    QCOMPARE(line->text(), expected);
    if (QString(code) == "en") QCOMPARE(line->text(), QString("Stopped at breakpoint 001"));
    else QVERIFY2(line->text() != QString("Stopped at breakpoint 001"), qPrintable(line->text()));
  }
  UseLanguage("en");
}

QTEST_MAIN(NarrationTest)
#include "narration_test.moc"

// Working the window from the keyboard: a focused micro-operation button runs with Space
// or Enter, and Enter on a row of the program view opens the line editor for that cell.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/string_grid.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

// Drives a ready main window with QTest key clicks, then checks the machine state and the
// displayed labels. The data function gives three keys to one micro-operation test, which runs
// once per key. The grid test installs a recording asker before pressing Return, so the line
// editor's question is captured and answered with prepared cell texts.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void aFocusedMicroOperationRunsWithSpaceOrEnter_data();
  void aFocusedMicroOperationRunsWithSpaceOrEnter();
  void enterOnAProgramRowEditsItsCell();
};

void KeyboardTest::aFocusedMicroOperationRunsWithSpaceOrEnter_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void KeyboardTest::aFocusedMicroOperationRunsWithSpaceOrEnter() {
  QFETCH(int, key);
  auto window = ReadyWindow();
  QVERIFY(window);
  QWidget* button = Button(*window, "pb_ACC_INC");
  button->setFocus();
  QVERIFY(button->hasFocus());
  QTest::keyClick(button, Qt::Key(key));
  // The machine is read only after FinishBlink reports success.
  QVERIFY(FinishBlink(*window));
  QCOMPARE(window->machine().acc_lo, 1);
  QCOMPARE(Child<QLabel>(*window, "lb_ACC_AC")->text(), QString("00 001"));
}

void KeyboardTest::enterOnAProgramRowEditsItsCell() {
  auto window = ReadyWindow();
  QVERIFY(window);
  auto* grid = Child<StringGrid>(*window, "sg_RAM");
  grid->setFocus();
  // Three Down presses move the selection to row 3, which the asker and SelectedCell checks
  // expect.
  for (int i = 0; i < 3; ++i) QTest::keyClick(grid, Qt::Key_Down);

  // The old contents are kept so they can be compared with the question the asker records.
  const CellValue was{window->machine().ram_hi[3], window->machine().ram_lo[3]};
  RecordingAsker asker;
  // The one prepared answer, "01" and "042", becomes hi 1 and lo 42 in RAM cell 3.
  asker.cells.push_back(Tfrm_ramline::CellTexts{"01", "042"});
  AskThrough(*window, asker);
  QTest::keyClick(grid, Qt::Key_Return);
  QCOMPARE(asker.cell_questions, (std::vector<RecordingAsker::CellQuestion>{{3, was}}));
  QCOMPARE(asker.unplanned, std::vector<std::string>{});
  QCOMPARE(window->machine().ram_hi[3], 1);
  QCOMPARE(window->machine().ram_lo[3], 42);
  QCOMPARE(window->machine().instruction_mark, 3);
  QCOMPARE(window->SelectedCell(), 3);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

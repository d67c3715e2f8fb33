// Going back in time through the window: Step Back and Redo after every kind of
// command, Macro Step Back, the timeline window, breakpoints on RAM rows and the
// history's memory bound, all driven through the window's controls and menu.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "ui/shell/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/shell/own_windows.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/string_grid.h"
#include "ui/timeline/timeline_window.h"
#include "ui_test_support.h"

namespace tobrin {
namespace {

using testing::AskThrough;
using testing::RecordingAsker;
using testing::Button;
using testing::Child;
using testing::ChooseFile;

const QString kExamples = QStringLiteral(TOBRIN_SOURCE_DIR "/data/examples/");

// What the window shows of the machine: the register and bus labels, the mode, the
// first RAM and micro program rows and the marked RAM row.
struct Shown {
  QStringList labels;
  QStringList ram;
  int ram_row = -1;
};

Shown ShownIn(Tfrm_gmain& w) {
  Shown shown;
  for (const char* name : {"lb_AB", "lb_DB", "lb_ACC_AC", "lb_RAM_AD", "lb_RAM_D", "lb_INS_OP",
                           "lb_INS_AD", "lb_PC_CT", "lb_MPC_OP", "lb_MPC_MC"})
    shown.labels << QString(name) + "=" + Child<QLabel>(w, name)->text();
  const auto* grid = Child<StringGrid>(w, "sg_RAM");
  for (int address = 0; address < 40; ++address)
    shown.ram << grid->CellText(address + 1, 0) + grid->CellText(address + 1, 1) +
                     grid->CellText(address + 1, 2);
  shown.ram_row = grid->currentRow();
  // The mode as the toolbar shows it, and the micro program's first rows.
  shown.labels << QString("Minzel mode shown=%1")
                      .arg(Child<QLabel>(w, "lb_Minzel_Mode")->isVisibleTo(&w));
  const auto* micro = Child<StringGrid>(w, "sg_MPM");
  for (int row = 1; row <= 30; ++row)
    shown.ram << "MPM " + micro->CellText(row, 0) + micro->CellText(row, 1);
  return shown;
}

// A short program whose instructions all take several micro-operations:
// 0 LOAD 20, 1 ADD 21, 2 ADD 21, 3 STO 22, 4 ADD 21, 5 HALT; 20 holds 20, 21 holds 11.
void TakeShortProgram(MachineState& s) {
  RamImage image;
  const std::vector<std::pair<int, int>> cells = {{0, 1020}, {1, 3021}, {2, 3021}, {3, 2022},
                                                  {4, 3021}, {5, 10000}, {20, 20}, {21, 11}};
  for (const auto& [address, value] : cells) image.SetCell(address, CellValue::FromValue(value));
  TakeRam(s, image);
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private:
  // Given to the window by the commands that ask; it outlives the window.
  RecordingAsker asker_;
  std::unique_ptr<Tfrm_gmain> w_;

  const MachineState& S() const { return w_->machine(); }
  const History& H() const { return w_->history(); }

  void Trigger(const char* action) { Child<QAction>(*w_, action)->trigger(); }
  void Click(const char* button) { QTest::mouseClick(Button(*w_, button), Qt::LeftButton); }
  // A click that blinks first: the operation applies when the blink ends.
  void ClickAndFinishBlink(const char* button) {
    Click(button);
    QVERIFY2(testing::FinishBlink(*w_), button);
  }
  StringGrid* RamGrid() { return Child<StringGrid>(*w_, "sg_RAM"); }
  QString AddressText(int address) { return RamGrid()->CellText(address + 1, 0); }

  // A row of the program view in viewport coordinates, scrolled into view first.
  QPoint RowPoint(int address) {
    const QModelIndex index = RamGrid()->model()->index(address, 1);
    RamGrid()->scrollTo(index);
    return RamGrid()->visualRect(index).center();
  }
  // A right press on the row and a click on the popup's breakpoint item.
  void ToggleByPopup(int address) {
    QTest::mouseClick(RamGrid()->viewport(), Qt::RightButton, {}, RowPoint(address));
    auto* menu = Child<QMenu>(*w_, "pmInsertDelete");
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    auto* item = menu->findChild<QAction*>("mi_breakpoint");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(!menu->isVisible());
  }
  void TypeAddressBus(const QString& text) {
    auto* field = Child<QLineEdit>(*w_, "ed_AB");
    field->clear();
    QTest::keyClicks(field, text);
    Click("pb_US_TAB");
  }
  void OpenProgramThroughDialog(const QString& path) {
    auto chosen = ChooseFile(path, w_.get());
    Click("bb_LoadRAM");
    QVERIFY2(*chosen, "no file dialog came");
  }

  // The short program loaded and its first instruction done, so that registers,
  // buses and RAM all hold something a command can change.
  void PrepareMachine() {
    w_->Change(TakeShortProgram);
    // The program stands for one opened: opening another asks nothing.
    w_->RestartHistory();
    Click("pb_macro_step");
    QCOMPARE(S().pc, 1);
    QCOMPARE(S().acc_lo, 20);
  }

  // Runs one command of the table, as the user gives it.
  void RunCommand(const QString& command) {
    if (command == "micro-operation click") {
      ClickAndFinishBlink("pb_ACC_INC");
    } else if (command == "micro step") {
      ClickAndFinishBlink("pb_microstep");
    } else if (command == "macro step") {
      Click("pb_macro_step");
    } else if (command == "address bus") {
      TypeAddressBus("123");
    } else if (command == "RAM cell") {
      asker_.cells.push_back(Tfrm_ramline::CellTexts{"4", "321"});
      AskThrough(*w_, asker_);
      QTest::mouseClick(RamGrid()->viewport(), Qt::LeftButton, {}, RowPoint(7));
      QCOMPARE(asker_.cell_questions.size(), std::size_t{1});
      QCOMPARE(asker_.cell_questions.front().address, 7);
      QCOMPARE(S().ram_hi[7], 4);
      QCOMPARE(S().ram_lo[7], 321);
    } else if (command == "load") {
      OpenProgramThroughDialog(kExamples + "multiply.ram");
      QCOMPARE(S().ram_lo[30], 6);
    } else if (command == "New RAM") {
      Click("pb_New");
    } else if (command == "reset") {
      Click("pb_macro_reset");
    } else if (command == "mode") {
      asker_.modes.push_back(true);  // Minzel chosen
      AskThrough(*w_, asker_);
      Click("bb_Options");
      QCOMPARE(asker_.mode_questions, std::vector<bool>{false});
      QVERIFY(S().minzel_mode);
    } else {
      QFAIL(qPrintable("no such command: " + command));
    }
  }

 private slots:
  void init() {
    asker_ = RecordingAsker();
    w_ = testing::ReadyWindow(5);
    QVERIFY(w_);
    Child<QTimer>(*w_, "tm_run")->setInterval(60'000);
    // The control unit shown: micro steps can be given.
    QTest::mouseClick(Child<QToolButton>(*w_, "BitBtn2"), Qt::LeftButton);
    QVERIFY(!w_->ControlUnitHidden());
  }
  void cleanup() { w_.reset(); }

  // Step Back undoes what one command did, entry by entry, to exactly the machine
  // before it, shown as it was; Redo brings back the machine after it.
  void stepBackAndRedoEveryCommand_data() {
    QTest::addColumn<QString>("command");
    // How many entries the command adds; 0: several (one per micro-operation).
    QTest::addColumn<int>("entries");
    QTest::newRow("micro-operation click") << "micro-operation click" << 1;
    QTest::newRow("micro step") << "micro step" << 1;
    QTest::newRow("macro step") << "macro step" << 0;
    QTest::newRow("address bus") << "address bus" << 1;
    // The press marks the row before the editor opens; the write is an entry of its own.
    QTest::newRow("RAM cell") << "RAM cell" << 2;
    QTest::newRow("load") << "load" << 1;
    QTest::newRow("New RAM") << "New RAM" << 1;
    QTest::newRow("reset") << "reset" << 1;
    QTest::newRow("mode") << "mode" << 1;
  }
  void stepBackAndRedoEveryCommand() {
    QFETCH(QString, command);
    QFETCH(int, entries);
    PrepareMachine();
    const MachineState before = S();
    const Shown shown_before = ShownIn(*w_);
    const std::int64_t end_before = H().EndPosition();

    RunCommand(command);
    if (QTest::currentTestFailed()) return;
    const MachineState after = S();
    const Shown shown_after = ShownIn(*w_);
    QVERIFY2(!(after == before), "the command changed nothing");
    const std::int64_t added = H().EndPosition() - end_before;
    if (entries > 0) {
      QCOMPARE(added, std::int64_t{entries});
    } else {
      QVERIFY(added > 1);
    }

    for (std::int64_t i = 0; i < added; ++i) Trigger("act_step_back");
    QVERIFY(S() == before);
    QCOMPARE(ShownIn(*w_).labels, shown_before.labels);
    QCOMPARE(ShownIn(*w_).ram, shown_before.ram);
    QCOMPARE(ShownIn(*w_).ram_row, shown_before.ram_row);
    QCOMPARE(H().Position(), end_before);

    for (std::int64_t i = 0; i < added; ++i) Trigger("act_redo");
    QVERIFY(S() == after);
    QCOMPARE(ShownIn(*w_).labels, shown_after.labels);
    QCOMPARE(ShownIn(*w_).ram, shown_after.ram);
    QCOMPARE(H().Position(), H().EndPosition());
    // Nothing beyond the end: Redo leaves the machine alone.
    Trigger("act_redo");
    QVERIFY(S() == after);
  }

  // Macro Step Back goes to where the instruction the machine is in began, then to
  // where each earlier one began.
  void macroStepBackGoesToInstructionStarts() {
    PrepareMachine();
    const MachineState second = S();
    const Shown shown_second = ShownIn(*w_);
    Click("pb_macro_step");
    const MachineState third = S();
    const Shown shown_third = ShownIn(*w_);
    Click("pb_macro_step");
    const MachineState fourth = S();
    ClickAndFinishBlink("pb_microstep");
    ClickAndFinishBlink("pb_microstep");
    QVERIFY(S().MpcAddress() != 0);
    QVERIFY(!(S() == fourth));

    Trigger("act_macro_step_back");
    QVERIFY(S() == fourth);
    QCOMPARE(S().pc, 3);
    Trigger("act_macro_step_back");
    QVERIFY(S() == third);
    QCOMPARE(ShownIn(*w_).labels, shown_third.labels);
    Trigger("act_macro_step_back");
    QVERIFY(S() == second);
    QCOMPARE(ShownIn(*w_).labels, shown_second.labels);
    QCOMPARE(S().pc, 1);
    // Redo goes forward one entry from there, into the second instruction.
    Trigger("act_redo");
    QVERIFY(!(S() == second));
    QCOMPARE(S().pc, 1);
  }

  // The timeline is a window of its own beside the main window; choosing an entry
  // puts the machine in the state after it, and a new command drops what came after.
  void timelineJumpsAndDropsTheFuture() {
    PrepareMachine();
    w_->RestartHistory();
    std::map<std::int64_t, MachineState> states;
    std::map<std::int64_t, Shown> shown;
    auto keep = [&] {
      states[H().Position()] = S();
      shown[H().Position()] = ShownIn(*w_);
    };
    keep();
    Click("pb_macro_step");
    keep();
    ClickAndFinishBlink("pb_microstep");
    keep();
    ClickAndFinishBlink("pb_microstep");
    keep();
    TypeAddressBus("77");
    keep();
    const std::int64_t end = H().EndPosition();
    QCOMPARE(static_cast<int>(states.size()), 5);

    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keyClick(w_.get(), Qt::Key_T, Qt::ControlModifier);
    QWidget* timeline = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "timeline_window") timeline = top;
    QVERIFY(timeline);
    QVERIFY(timeline->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(timeline));
    // Whole on the screen, and beside the main window where the screen has room for it.
    const QRect free = w_->screen()->availableGeometry();
    QVERIFY2(free.contains(timeline->frameGeometry()), "the timeline hangs off the screen");
    if (!PlaceWindow(free, w_->frameGeometry(), timeline->frameGeometry().size()).intersects(w_->frameGeometry()))
      QVERIFY2(!timeline->frameGeometry().intersects(w_->frameGeometry()),
               "the timeline covers the main window");

    auto* view = timeline->findChild<QTableView*>();
    QVERIFY(view);
    QTRY_COMPARE(view->model()->rowCount(), static_cast<int>(end));
    // Every kept state, chosen in turn, the last one too.
    for (const auto& [position, state] : states) {
      if (position == 0) continue;
      const int row = static_cast<const TimelineModel*>(view->model())->RowOfEntry(position);
      const QModelIndex index = view->model()->index(row, TimelineModel::kOperationColumn);
      view->scrollTo(index);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
      QTRY_COMPARE(H().Position(), position);
      QVERIFY(S() == state);
      QCOMPARE(ShownIn(*w_).labels, shown[position].labels);
    }

    // Back to after the macro step, then a new command: what came after it is gone.
    const std::int64_t after_macro = std::next(states.begin())->first;
    const int row = static_cast<const TimelineModel*>(view->model())->RowOfEntry(after_macro);
    const QModelIndex index = view->model()->index(row, TimelineModel::kOperationColumn);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_COMPARE(H().Position(), after_macro);
    ClickAndFinishBlink("pb_ACC_INC");
    QCOMPARE(H().EndPosition(), after_macro + 1);
    QCOMPARE(H().Position(), after_macro + 1);
    QCOMPARE(S().acc_lo, states[after_macro].acc_lo + 1);
    QTRY_COMPARE(view->model()->rowCount(), static_cast<int>(after_macro + 1));
  }

  // F9 marks the program view's current row, the popup's item the row it was opened
  // on; each toggles, and the row's address shows a dot in place of the colon.
  void breakpointsToggleFromKeyAndPopup() {
    QCOMPARE(AddressText(8), QString("008:"));
    auto* grid = RamGrid();
    grid->setFocus();
    const int start = grid->currentRow();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), start + 2);
    const int address = start + 2 - 1;

    QTest::keyClick(w_.get(), Qt::Key_F9);
    QVERIFY(w_->breakpoints().IsMarked(address));
    QCOMPARE(grid->currentRow(), start + 2);  // the cursor stays where the user put it
    QCOMPARE(AddressText(address), QString("%1\u2022").arg(address, 3, 10, QChar('0')));
    QTest::keyClick(w_.get(), Qt::Key_F9);
    QVERIFY(!w_->breakpoints().IsMarked(address));
    QCOMPARE(AddressText(address), QString("%1:").arg(address, 3, 10, QChar('0')));

    ToggleByPopup(12);
    QVERIFY(w_->breakpoints().IsMarked(12));
    QCOMPARE(AddressText(12), QString("012\u2022"));
    QCOMPARE(AddressText(11), QString("011:"));
    ToggleByPopup(12);
    QVERIFY(!w_->breakpoints().IsMarked(12));
    QCOMPARE(AddressText(12), QString("012:"));
    QVERIFY(w_->breakpoints().Empty());
  }

  // A run stops before the marked instruction begins; Run again executes it and goes
  // on, until the mark comes round again or the program halts.
  void runStopsBeforeTheMarkedInstruction_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("atFirstStop");
    QTest::addColumn<int>("atSecondStop");
    QTest::addColumn<int>("secondStopPc");
    // multiply: 8 DEC counts B down in 033; the loop comes back to it.
    QTest::newRow("multiply, loop") << "multiply.ram" << 8 << 33 << 7 << 6 << 8;
    // add: 2 STO 22; the second run goes on to the halt.
    QTest::newRow("add, straight") << "add.ram" << 2 << 22 << 0 << 42 << -1;
  }
  void runStopsBeforeTheMarkedInstruction() {
    QFETCH(QString, file);
    QFETCH(int, mark);
    QFETCH(int, cell);
    QFETCH(int, atFirstStop);
    QFETCH(int, atSecondStop);
    QFETCH(int, secondStopPc);
    OpenProgramThroughDialog(kExamples + file);
    Click("pb_macro_reset");
    ToggleByPopup(mark);
    Click("pb_macro_reset");  // the popup marked the row as the instruction
    // The halt's notice, and anything not planned, recorded from here on.
    RecordingAsker asker;
    AskThrough(*w_, asker);
    QVERIFY(w_->breakpoints().IsMarked(mark));
    auto* run = Child<QTimer>(*w_, "tm_run");
    run->setInterval(1);
    auto word = [this, cell] { return S().ram_hi[cell] * 1000 + S().ram_lo[cell]; };

    Click("pb_macro_run");
    QVERIFY(run->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!run->isActive(), 10000);
    QCOMPARE(S().pc, mark);
    QCOMPARE(S().MpcAddress(), 0);
    QCOMPARE(word(), atFirstStop);
    QVERIFY(H().EndPosition() > 0);
    const QString pc_shown = Child<QLabel>(*w_, "lb_PC_CT")->text();
    QVERIFY2(pc_shown.contains(QString("%1").arg(mark, 3, 10, QChar('0'))), qPrintable(pc_shown));
    QCOMPARE(RamGrid()->currentRow(), mark + 1);

    Click("pb_macro_run");
    QTRY_VERIFY_WITH_TIMEOUT(!run->isActive(), 10000);
    QCOMPARE(word(), atSecondStop);
    if (secondStopPc >= 0) {
      QCOMPARE(S().pc, secondStopPc);
      QCOMPARE(S().MpcAddress(), 0);
    } else {
      QVERIFY(S().pc != mark);
    }
    QCOMPARE(asker.unplanned, std::vector<std::string>{});
  }

  // Past the memory bound the oldest entries go, the user is told once, and what is
  // left still steps back exactly.
  void memoryBoundNoticeOnceAndStepBackOnWhatIsLeft() {
    RecordingAsker asker;
    AskThrough(*w_, asker);
    w_->RestartHistory(std::size_t{1} << 20);
    std::map<std::int64_t, MachineState> states;
    states[H().Position()] = S();
    bool dropped_at = false;
    int after_drop = 0;
    for (int i = 0; i < 400 && after_drop < 4; ++i) {
      // A whole RAM written, then New RAM: each a large entry.
      w_->Change([i](MachineState& s) {
        RamImage image;
        for (int a = 0; a < kRamSize; ++a) image.SetCell(a, CellValue{(a + i) % 9 + 1, (a * 7 + i) % 1000});
        TakeRam(s, image);
      });
      states[H().Position()] = S();
      Click("pb_New");
      states[H().Position()] = S();
      if (H().DroppedAny()) {
        dropped_at = true;
        ++after_drop;
      }
    }
    QVERIFY2(dropped_at, "the bound was never reached");
    TypeAddressBus("5");
    states[H().Position()] = S();
    TypeAddressBus("6");
    states[H().Position()] = S();
    QTRY_COMPARE(asker.told.size(), std::size_t{1});
    QCOMPARE(asker.told.front().kind, Telling::kNotice);
    QVERIFY2(asker.told.front().text.contains("1 MB"), qPrintable(asker.told.front().text));
    QVERIFY(H().FirstPosition() > 0);
    QVERIFY(H().MemoryBytes() <= H().BoundBytes());

    // Step back all the way: every state passed that was kept is met exactly.
    const MachineState last = S();
    int met = 0;
    while (H().Position() > H().FirstPosition()) {
      const std::int64_t from = H().Position();
      Trigger("act_step_back");
      QCOMPARE(H().Position(), from - 1);
      if (auto it = states.find(H().Position()); it != states.end()) {
        QVERIFY(S() == it->second);
        ++met;
      }
    }
    QVERIFY(met >= 4);
    const MachineState first = S();
    Trigger("act_step_back");
    QVERIFY(S() == first);
    while (H().Position() < H().EndPosition()) Trigger("act_redo");
    QVERIFY(S() == last);
    QTest::qWait(20);
    QCOMPARE(asker.told.size(), std::size_t{1});
  }

  // Going back while a shape blinks drops the blinked operation: it would otherwise
  // apply to the state gone back to and cut off what Redo could bring back.
  void stepBackDuringABlinkDropsTheBlinkedOperation() {
    ClickAndFinishBlink("pb_ACC_INC");
    ClickAndFinishBlink("pb_ACC_INC");
    const MachineState after_first = H().StateAt(H().Position() - 1);
    const std::int64_t end = H().EndPosition();
    Child<QTimer>(*w_, "tm_blink")->setInterval(200);
    Click("pb_ACC_INC");
    QVERIFY(w_->Blinking());
    QTest::keyClick(w_.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w_->Blinking());
    QTest::qWait(300);  // longer than the blink would have lasted
    QVERIFY(S() == after_first);
    QCOMPARE(H().EndPosition(), end);
    Trigger("act_redo");
    QCOMPARE(S().acc_lo, after_first.acc_lo + 1);
  }
};

}  // namespace tobrin

QTEST_MAIN(tobrin::HistoryWindowTest)
#include "history_window_test.moc"

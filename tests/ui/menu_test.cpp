// The menu bar and its shortcuts: every key does what its entry does, tooltips show
// the keys, the README's table of keys says what the menu bar does, and Check Program
// opens an exercise and shows the result.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "machine/editing.h"
#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"
#include "ui/shell/main_window.h"
#include "ui/commands/command_table.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/string_grid.h"
#include "ui/shell/zoom.h"
#include "ui/drawing/theme.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

namespace tobrin {
namespace {

using testing::Button;
using testing::Child;
using testing::ChooseFile;

// Converts the UTF-8 view and strips every '&' mnemonic marker and every U+2026 ellipsis, so an
// entry text such as "&Open…" compares equal to the plain "Open" written in the README table.
QString Plain(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .remove('&')
      .remove(QChar(0x2026));
}

// Returns the first top-level widget with that object name, or nullptr when none exists yet; the
// timeline window is looked up here rather than with findChild on the main window.
QWidget* TopLevel(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name) return top;
  return nullptr;
}

}  // namespace

// Each test slot gets a fresh, active main window from init(), and cleanup() destroys it and
// removes the settings it wrote, so no state carries from one row or test to the next.
class MenuTest : public QObject {
  Q_OBJECT

 private:
  // Owns the window under test; reset in cleanup() before the settings are removed.
  std::unique_ptr<Tfrm_gmain> w_;

  const MachineState& S() const { return w_->machine(); }

  // A key as the user presses it with the window active and the menus closed.
  void Press(const QString& keys) {
    // Only single combinations are accepted; a chord such as "Ctrl+K, Ctrl+C" fails here, and a
    // failed QVERIFY2 returns only from Press while still marking the test as failed.
    const QKeySequence sequence(keys);
    QVERIFY2(sequence.count() == 1, qPrintable(keys));
    const QKeyCombination key = sequence[0];
    // The key goes to the window itself, so it works only as a window shortcut and not through an
    // opened menu.
    QTest::keyClick(w_.get(), key.key(), key.keyboardModifiers());
  }
  void Click(const char* button) { QTest::mouseClick(Button(*w_, button), Qt::LeftButton); }
  void ShowControlUnit(bool shown) {
    // BitBtn2 toggles the control unit, so it is clicked only when the current state is the
    // opposite of the one wanted; calling this twice with the same value clicks at most once.
    if (w_->ControlUnitHidden() == shown) Child<QAbstractButton>(*w_, "BitBtn2")->click();
    QCOMPARE(w_->ControlUnitHidden(), !shown);
  }
  // Splits a decimal value into high and low parts: 1020 gives "1" and "20", and 10000 gives "10"
  // and "0". Writing through Change is what lets Ctrl+Z undo the write in the step-back case.
  void WriteCell(int address, int value) {
    w_->Change([address, value](MachineState& s) {
      WriteRamCell(s, address, std::to_string(value / 1000), std::to_string(value % 1000));
    });
  }
  // A small program, 0 LOAD 20, 1 ADD 21, 2 HALT, with 20 and 21 set.
  void TakeProgram() {
    // Cell 0 is nonzero after this, which the new-RAM case relies on to see the clear.
    WriteCell(0, 1020);
    WriteCell(1, 3021);
    WriteCell(2, 10000);
    // The first step loads this 30, which the macro-step case checks in acc_lo.
    WriteCell(20, 30);
    WriteCell(21, 12);
  }

 private slots:
  // A key that switches a remembered view setting writes it in the toolkit's test folder.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    // Zooming stores the factor: in the test folder, and never carried into the next test.
    testing::StartWithUsualSettings();
    // The argument 5 is passed to ReadyWindow as it stands; a null result stops the test before
    // any slot touches w_.
    w_ = testing::ReadyWindow(5);
    QVERIFY(w_);
    // A one-minute interval keeps a started run from ticking during a test; the run and pause
    // cases check only whether the timer is active.
    Child<QTimer>(*w_, "tm_run")->setInterval(60'000);
    // Shortcuts reach the window only while it is active, so every test waits for activation
    // before pressing keys.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanup() {
    w_.reset();
    testing::LeaveNoSettings();
  }

  // Each shortcut pressed on the window has its command's effect.
  void shortcutsDoTheirCommands_data() {
    // The effect text chooses a branch in the test below, and several rows share one, such as
    // Ctrl++ and Ctrl+= both expecting "zoom in", or the file shortcuts all expecting a dialog.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Ctrl+N clears the RAM") << "Ctrl+N" << "new RAM";
    QTest::newRow("F8 makes a macro step") << "F8" << "macro step";
    QTest::newRow("F5 starts running") << "F5" << "run";
    QTest::newRow("F6 stops running") << "F6" << "pause";
    QTest::newRow("Ctrl+R resets") << "Ctrl+R" << "reset";
    QTest::newRow("Ctrl+Z steps back") << "Ctrl+Z" << "step back";
    QTest::newRow("Ctrl+Y redoes") << "Ctrl+Y" << "redo";
    QTest::newRow("Shift+F8 steps back one instruction") << "Shift+F8" << "macro step back";
    QTest::newRow("F9 toggles a breakpoint") << "F9" << "breakpoint";
    QTest::newRow("Ctrl+T opens the timeline") << "Ctrl+T" << "timeline";
    QTest::newRow("F1 opens the keyboard reference") << "F1" << "keyboard reference";
    QTest::newRow("Ctrl+U shows the control unit") << "Ctrl+U" << "control unit";
    QTest::newRow("F7 with the control unit shown") << "F7" << "micro step shown";
    QTest::newRow("F7 with the control unit hidden") << "F7" << "micro step hidden";
    QTest::newRow("Ctrl+M with the control unit shown") << "Ctrl+M" << "record";
    QTest::newRow("Ctrl+O opens a program") << "Ctrl+O" << "dialog";
    QTest::newRow("Ctrl+S saves the program") << "Ctrl+S" << "dialog";
    QTest::newRow("Ctrl+Shift+O opens micro code") << "Ctrl+Shift+O" << "dialog shown";
    QTest::newRow("Ctrl+Shift+S saves micro code") << "Ctrl+Shift+S" << "dialog shown";
    QTest::newRow("Ctrl+K checks the program") << "Ctrl+K" << "dialog";
    QTest::newRow("Ctrl+E in Tobrin mode offers nothing") << "Ctrl+E" << "no dialog";
    QTest::newRow("Ctrl+Q closes the window") << "Ctrl+Q" << "quit";
    QTest::newRow("Ctrl++ zooms in") << "Ctrl++" << "zoom in";
    QTest::newRow("Ctrl+= zooms in as well") << "Ctrl+=" << "zoom in";
    QTest::newRow("Ctrl+- zooms out") << "Ctrl+-" << "zoom out";
    QTest::newRow("Ctrl+0 shows the actual size") << "Ctrl+0" << "actual size";
    QTest::newRow("F11 fits the window to the screen") << "F11" << "presentation";
    QTest::newRow("Ctrl+Shift+H switches high contrast") << "Ctrl+Shift+H" << "high contrast";
  }
  void shortcutsDoTheirCommands() {
    QFETCH(QString, keys);
    QFETCH(QString, effect);
    // Loads the small program first, so that stepping, resetting and clearing each change
    // something visible.
    TakeProgram();
    auto* run = Child<QTimer>(*w_, "tm_run");

    if (effect == "new RAM") {
      QVERIFY(S().ram_hi[0] != 0);
      Press(keys);
      for (int a = 0; a < kRamSize; ++a) QVERIFY(S().ram_hi[a] == 0 && S().ram_lo[a] == 0);
    } else if (effect == "macro step") {
      // The expected state comes from running MacroStep on a copy; checking that it differs from
      // the current state keeps the comparison after the key press from passing when nothing
      // happened.
      MachineState expected = S();
      MacroStep(expected);
      QVERIFY(!(expected == S()));
      Press(keys);
      QVERIFY(S() == expected);
      QCOMPARE(S().acc_lo, 30);
    } else if (effect == "run") {
      Press(keys);
      QVERIFY(run->isActive());
    } else if (effect == "pause") {
      Click("pb_macro_run");
      QVERIFY(run->isActive());
      Press(keys);
      QVERIFY(!run->isActive());
    } else if (effect == "reset") {
      // One step first moves pc to 1, so the reset back to 0 can be observed.
      Click("pb_macro_step");
      QCOMPARE(S().pc, 1);
      MachineState expected = S();
      ResetRegisters(expected);
      Press(keys);
      QVERIFY(S() == expected);
      QCOMPARE(S().pc, 0);
    } else if (effect == "step back" || effect == "redo") {
      const MachineState before = S();
      WriteCell(5, 4321);
      const MachineState after = S();
      // A redo needs something to redo, so the redo row undoes with Ctrl+Z before pressing its own
      // key.
      Press(effect == "redo" ? "Ctrl+Z" : keys);
      QVERIFY(S() == before);
      if (effect == "redo") {
        Press(keys);
        QVERIFY(S() == after);
      }
    } else if (effect == "macro step back") {
      // Two steps bring pc to 2; Shift+F8 must then restore exactly the state saved between the
      // steps.
      Click("pb_macro_step");
      const MachineState between = S();
      Click("pb_macro_step");
      QCOMPARE(S().pc, 2);
      Press(keys);
      QVERIFY(S() == between);
    } else if (effect == "breakpoint") {
      auto* grid = Child<StringGrid>(*w_, "sg_RAM");
      // Grid row 0 holds no address, so a grid row r shows address r - 1, and the address cell is
      // read back at row address + 1.
      const int address = grid->currentRow() - 1;
      QVERIFY(IsRamAddress(address));
      Press(keys);
      QVERIFY(w_->breakpoints().IsMarked(address));
      // A marked address ends in a bullet and an unmarked one in a colon; the second press must
      // clear the only breakpoint.
      QVERIFY(grid->CellText(address + 1, 0).endsWith(QChar(0x2022)));
      Press(keys);
      QVERIFY(w_->breakpoints().Empty());
      QVERIFY(grid->CellText(address + 1, 0).endsWith(':'));
    } else if (effect == "timeline") {
      // The timeline may not exist yet, or may exist hidden; both count as not shown.
      QVERIFY(!TopLevel("timeline_window") || !TopLevel("timeline_window")->isVisible());
      Press(keys);
      QVERIFY(TopLevel("timeline_window"));
      QVERIFY(TopLevel("timeline_window")->isVisible());
    } else if (effect == "keyboard reference") {
      Press(keys);
      auto* reference = w_->findChild<QWidget*>("keyboard_reference");
      QVERIFY(reference);
      QVERIFY(reference->isVisible());
      auto* table = reference->findChild<QTableWidget*>("keyboard_reference_table");
      QVERIFY(table);
      // The first table row is the File heading, and the second row is its first entry, with the
      // keys formatted by ShortcutText.
      QCOMPARE(table->item(0, 0)->text(), QString("File"));
      QCOMPARE(table->item(1, 0)->text(), ShortcutText("Ctrl+N"));
      QCOMPARE(table->item(1, 1)->text(), QString("New RAM"));
    } else if (effect == "control unit") {
      // The entry is ticked while the control unit shows, however it came to show.
      auto* entry = Child<QAction>(*w_, "act_show_control_unit");
      QVERIFY(entry->isCheckable());
      QVERIFY(w_->ControlUnitHidden());
      QVERIFY(!entry->isChecked());
      Press(keys);
      QVERIFY(!w_->ControlUnitHidden());
      QVERIFY(entry->isChecked());
      Press(keys);
      QVERIFY(w_->ControlUnitHidden());
      QVERIFY(!entry->isChecked());
      Click("BitBtn2");
      QVERIFY(!w_->ControlUnitHidden());
      QVERIFY(entry->isChecked());
      // Triggering the action directly covers the fourth way in, besides the key and the button.
      entry->trigger();
      QVERIFY(w_->ControlUnitHidden());
      QVERIFY(!entry->isChecked());
    } else if (effect == "micro step shown" || effect == "micro step hidden") {
      const bool shown = effect == "micro step shown";
      ShowControlUnit(shown);
      const MachineState before = S();
      const std::int64_t end = w_->history().EndPosition();
      Press(keys);
      // FinishBlink waits out the blink. With the control unit hidden, F7 must leave no blink, no
      // new history entry and an unchanged state.
      QVERIFY(testing::FinishBlink(*w_));
      if (shown) {
        // One micro step adds exactly one history entry and moves the micro program counter to 1.
        QCOMPARE(w_->history().EndPosition(), end + 1);
        QCOMPARE(S().MpcAddress(), 1);
      } else {
        QVERIFY(!w_->Blinking());
        QVERIFY(S() == before);
        QCOMPARE(w_->history().EndPosition(), end);
      }
    } else if (effect == "record") {
      ShowControlUnit(true);
      QVERIFY(!S().recording);
      Press(keys);
      QVERIFY(S().recording);
      Press(keys);
      QVERIFY(!S().recording);
    } else if (effect == "dialog" || effect == "dialog shown" || effect == "no dialog") {
      if (effect == "dialog shown") ShowControlUnit(true);
      const MachineState before = S();
      // Answers the next file dialog with an empty choice and reports whether one was asked; the
      // short wait lets a dialog opened from a queued call appear. Cancelling must leave the
      // machine unchanged in every dialog row.
      auto seen = ChooseFile(QString(), w_.get());
      Press(keys);
      QTest::qWait(30);
      QCOMPARE(*seen, effect != "no dialog");
      QVERIFY(S() == before);
    } else if (effect == "zoom in") {
      QCOMPARE(w_->Zoom(), 1.0);
      Press(keys);
      // Zooming changes the factor in steps of 0.25: 1.0 to 1.25 going in, and 2.0 to 1.75 going
      // out.
      QCOMPARE(w_->Zoom(), 1.25);
    } else if (effect == "zoom out") {
      w_->SetZoom(2.0);
      Press(keys);
      QCOMPARE(w_->Zoom(), 1.75);
    } else if (effect == "actual size") {
      w_->SetZoom(2.5);
      Press(keys);
      QCOMPARE(w_->Zoom(), 1.0);
      // Actual size brings the drawn area back to kMainWindow's size, whatever zoom it had before.
      QCOMPARE(Child<QWidget>(*w_, "drawn_area")->size(), QSize(kMainWindow.w, kMainWindow.h));
    } else if (effect == "presentation") {
      w_->SetZoom(3.0);
      Press(keys);
      const QRect free = w_->screen()->availableGeometry();
      // The window frame's extra size and the height outside the drawn area are measured from the
      // live window, so the expected zoom is FittingZoom of the base size within the free screen
      // area minus that frame.
      const QSize frame = w_->frameGeometry().size() - w_->geometry().size();
      const int lines = w_->height() - Child<QWidget>(*w_, "drawn_area")->height();
      QCOMPARE(w_->Zoom(), FittingZoom(QSize(kMainWindow.w, kMainWindow.h), lines,
                                       free.size() - frame));
      QVERIFY(free.contains(w_->frameGeometry().topLeft()));
    } else if (effect == "high contrast") {
      // The switch stores a setting, so the file is removed before the test and again after it, so
      // that no other test starts with high contrast.
      QFile::remove(Settings::Path());
      QVERIFY(!w_->HighContrastShown());
      Press(keys);
      QVERIFY(w_->HighContrastShown());
      QCOMPARE(Child<QWidget>(*w_, "drawn_area")->palette().color(QPalette::Window),
               kContrastGround);
      Press(keys);
      QVERIFY(!w_->HighContrastShown());
      QFile::remove(Settings::Path());
    } else if (effect == "quit") {
      // What the keys before changed stands for work that was saved: quitting asks
      // nothing (unsaved_changes_test asks).
      w_->RestartHistory();
      Press(keys);
      QVERIFY(!w_->isVisible());
    } else {
      // Catches a data row whose effect text matches no branch.
      QFAIL(qPrintable("no such effect: " + effect));
    }
  }

  // Every shortcut shows in its entry's tooltip and in the tooltip of the control
  // that does the same.
  void tooltipsShowTheShortcuts() {
    // Counts the commands that have keys, so that an empty or keyless command table cannot pass.
    int with_keys = 0;
    for (const CommandRow& command : CommandRows()) {
      auto* action = Child<QAction>(*w_, std::string(command.name).c_str());
      if (command.keys.empty()) {
        // A command with no keys in the table must have no shortcut on its action either.
        QVERIFY(action->shortcut().isEmpty());
        continue;
      }
      ++with_keys;
      const QString shown = ShortcutText(command.keys);
      QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(command.keys.data(),
                                                                    command.keys.size())));
      QVERIFY2(action->toolTip().endsWith("(" + shown + ")"), qPrintable(action->toolTip()));
      // Only commands tied to a button are checked on that button as well.
      if (!command.button.empty()) {
        const QString tip = Button(*w_, std::string(command.button).c_str())->toolTip();
        QVERIFY2(tip.endsWith("(" + shown + ")"), qPrintable(tip));
      }
    }
    QVERIFY(with_keys > 0);
  }

  // The README's table of keys names exactly the shortcuts of the menu bar, each with
  // its command and its menu.
  void readmeTableMatchesTheMenus() {
    QFile readme(QStringLiteral(TOBRIN_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split('\n');
    // The heading must match exactly; the row after it is the separator, so entries start at
    // heading + 2 and end at the first line not starting with '|'.
    const qsizetype heading = lines.indexOf("| Keys | Command | Menu |");
    QVERIFY2(heading >= 0, "the README has no table of keys");

    auto* bar = Child<QMenuBar>(*w_, "menu_bar");
    QStringList in_readme;
    for (qsizetype i = heading + 2; i < lines.size() && lines[i].startsWith('|'); ++i) {
      const QStringList cells = lines[i].split('|');
      // A row "| k | c | m |" splits into five parts, empty at both ends, so the cells are indexes
      // 1 to 3.
      QVERIFY2(cells.size() == 5, qPrintable(lines[i]));
      const QString keys = cells[1].trimmed();
      const QString text = cells[2].trimmed();
      const QString menu = cells[3].trimmed();
      in_readme << keys;
      const CommandRow* found = nullptr;
      // The loop does not break, so if two commands had the same keys, the last one would be the
      // one checked.
      for (const CommandRow& command : CommandRows())
        if (!command.keys.empty() &&
            QKeySequence(QString::fromLatin1(command.keys.data(), command.keys.size())) ==
                QKeySequence(keys))
          found = &command;
      QVERIFY2(found, qPrintable("no entry has the keys " + keys));
      // The README text only has to begin with the entry's plain text, so it may add words after
      // it.
      QVERIFY2(text.startsWith(Plain(found->text)), qPrintable(lines[i]));
      QCOMPARE(menu, Plain(found->menu));
      // The action really sits in that menu of the menu bar.
      auto* action = Child<QAction>(*w_, std::string(found->name).c_str());
      bool in_menu = false;
      for (QMenu* shown : bar->findChildren<QMenu*>())
        if (shown->title().remove('&') == menu && shown->actions().contains(action)) in_menu = true;
      QVERIFY2(in_menu, qPrintable(lines[i]));
      QCOMPARE(action->shortcut(), QKeySequence(keys));
    }
    QStringList in_menus;
    for (const CommandRow& command : CommandRows())
      if (!command.keys.empty()) in_menus << QString::fromLatin1(command.keys.data(), command.keys.size());
    // Sorting both lists makes the comparison ignore order but not count: a missing, extra or
    // duplicated row in the README fails it.
    in_readme.sort();
    in_menus.sort();
    QCOMPARE(in_readme, in_menus);
  }

  // The About box closes as any window does: with OK, with Escape, and with the title
  // bar's close (which Alt+F4 also sends).
  void aboutBoxClosesEveryWay_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close") << "close";
  }
  void aboutBoxClosesEveryWay() {
    QFETCH(QString, how);
    // Shared with the answering callback, so the result it records can still be read here after it
    // returns.
    auto closed = std::make_shared<bool>(false);
    // The keys and the close button belong to the box itself, so the real box is shown
    // and answered here, not a recording asker.
    auto seen = testing::AnswerNext<QMessageBox>([how, closed](QMessageBox* box) {
      // Each of the three ways runs against the real box; closed records whether that one way
      // alone hid it.
      QCOMPARE(box->objectName(), QString("about"));
      if (how == "ok") box->button(QMessageBox::Ok)->click();
      if (how == "escape") QTest::keyClick(box, Qt::Key_Escape);
      if (how == "close") box->close();
      *closed = !box->isVisible();
      // A box that stayed open would hold the test: it goes, and the test fails.
      if (box->isVisible()) box->done(0);
    }, w_.get());
    Child<QAction>(*w_, "act_about")->trigger();
    // seen shows that a message box came up at all; closed shows that the chosen way closed it.
    QVERIFY(*seen);
    QVERIFY2(*closed, qPrintable(how));
  }

  // Check Program reads the exercise chosen in the file dialog and shows the result
  // in a window of its own, leaving the machine as it was.
  void checkProgramShowsTheResult() {
    TakeProgram();
    const MachineState before = S();
    // Answers the file dialog with the multiply exercise from the source tree.
    auto chosen = ChooseFile(QStringLiteral(TOBRIN_SOURCE_DIR "/data/exercises/multiply.toml"),
                             w_.get());
    Child<QAction>(*w_, "act_check_program")->trigger();
    QVERIFY(*chosen);
    QWidget* result = nullptr;
    // QTRY_VERIFY polls until the result window exists and is visible, since it may appear after
    // the action returns.
    QTRY_VERIFY((result = w_->findChild<QWidget*>("check_result")) && result->isVisible());
    QVERIFY(S() == before);
  }
};

}  // namespace tobrin

// QTEST_MAIN creates the application and runs every private slot in turn; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tobrin::MenuTest)
#include "menu_test.moc"

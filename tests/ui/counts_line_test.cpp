// The counts line: off at start; when shown it lies under the drawn area (below the
// narration line), which keeps its size, and shows the machine's counts since Reset,
// going back with Step Back and forward with Redo, its numbers as the language writes
// them.

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include "translations/translator.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/value_label.h"
#include "ui/panes/counts_line.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

// Qt Test runs init before and cleanup after each private slot below, and runs a slot ending in
// _data first to feed rows to the slot of the same name without it.
class CountsLineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Each test starts from the usual settings and English, so a menu choice or language left by
    // an earlier slot cannot change what the next one sees.
    StartWithUsualSettings();
    UseLanguage("en");
  }
  // English is set back after every slot, because writesTheNumbersAsTheLanguageDoes switches the
  // language per data row.
  void cleanup() { UseLanguage("en"); }
  void isOffAtStartAndLiesUnderTheDrawnAreaBelowTheNarration();
  void followsTheMachineThroughStepsStepBackRedoAndReset();
  void writesTheNumbersAsTheLanguageDoes_data();
  void writesTheNumbersAsTheLanguageDoes();
  void isRememberedBetweenRuns();
};

// The menu action is the only way this test shows and hides the line, so both the toggle's checked
// state and the widget's hidden state are followed together.
void CountsLineTest::isOffAtStartAndLiesUnderTheDrawnAreaBelowTheNarration() {
  auto window = ReadyWindow();
  QVERIFY(window);
  auto* line = Child<ValueLabel>(*window, "lb_counts");
  auto* narration = Child<ValueLabel>(*window, "lb_narration");
  auto* area = Child<QWidget>(*window, "drawn_area");
  auto* toggle = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_counts");
  // The action must exist, be checkable and start unchecked, matching the hidden line checked
  // next.
  QVERIFY(toggle && toggle->isCheckable() && !toggle->isChecked());
  QVERIFY(line->isHidden());
  QCOMPARE(line->accessibleName(), QString("Counts"));
  // The closed size is kept so the window can be shown to grow by exactly the line's height and to
  // come back to it exactly.
  const QSize closed = window->size();

  toggle->trigger();
  QVERIFY(toggle->isChecked());
  QVERIFY(!line->isHidden());
  // The drawn area keeps its fixed size, so the room for the line comes from the window growing,
  // not from the area shrinking.
  QCOMPARE(area->size(), QSize(kMainWindow.w, kMainWindow.h));
  QCOMPARE(window->height(), closed.height() + line->height());
  // Qt's geometry().bottom() is top + height - 1, so bottom + 1 is the first row right under the
  // area; a line starting there leaves no gap.
  QCOMPARE(line->geometry().top(), area->geometry().bottom() + 1);
  // A bottom at height - 1 means the counts line is the last row of the window, with nothing below
  // it.
  QCOMPARE(line->geometry().bottom(), window->height() - 1);

  // With the narration line too: the narration right under the area, the counts below.
  window->ShowNarrationLine(true);
  QCOMPARE(area->size(), QSize(kMainWindow.w, kMainWindow.h));
  QCOMPARE(narration->geometry().top(), area->geometry().bottom() + 1);
  QCOMPARE(line->geometry().top(), narration->geometry().bottom() + 1);
  QCOMPARE(line->geometry().bottom(), window->height() - 1);
  // The narration is hidden again so that the window returns to the closed size measured without
  // it.
  window->ShowNarrationLine(false);

  toggle->trigger();
  QVERIFY(line->isHidden());
  QCOMPARE(window->size(), closed);
  QCOMPARE(area->size(), QSize(kMainWindow.w, kMainWindow.h));
}

// Each counts change is checked through the machine's own counters and through the shown text, so
// the line is shown to follow the state and not a copy of its own.
void CountsLineTest::followsTheMachineThroughStepsStepBackRedoAndReset() {
  auto window = ReadyWindow();
  QVERIFY(window);
  // The line is shown directly here, since the menu toggle has its own test.
  window->ShowCountsLine(true);
  auto* line = Child<ValueLabel>(*window, "lb_counts");
  // shows checks both counters in the machine and that the line's text equals CountsText of the
  // current state, so later checks need not spell out the text.
  const auto shows = [&](std::int64_t instructions, std::int64_t micro_steps) {
    return window->machine().instructions == instructions &&
           window->machine().micro_steps == micro_steps && line->text() == CountsText(window->machine());
  };
  // With zero instructions the text has only two parts; the per-instruction part appears only once
  // an instruction is counted.
  QCOMPARE(line->text(), QString("Instructions 0 · micro-operations 0"));

  QTest::mouseClick(Button(*window, "pb_ACC_INC"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  // One micro operation counts as a micro step but not as an instruction.
  QVERIFY(shows(0, 1));
  QCOMPARE(line->text(), QString("Instructions 0 · micro-operations 1"));

  QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  const std::int64_t after_step = window->machine().micro_steps;
  // A macro step runs at least one more micro step, so after_step is above 1; its exact value is
  // read back rather than fixed.
  QVERIFY(after_step > 1);
  QVERIFY(shows(1, after_step));
  // With one instruction the ratio is after_step itself, written with one decimal by
  // QString::number(…, 'f', 1); for 7 steps that is 7.0.
  QCOMPARE(line->text(), QString("Instructions 1 · micro-operations %1 · %2 per instruction")
                             .arg(after_step)
                             .arg(QString::number(static_cast<double>(after_step), 'f', 1)));

  // Macro Step Back, then Redo: the counts go with the state.
  Child<QAction>(*window, "act_macro_step_back")->trigger();
  // Stepping back returns the counts of the state before the macro step: 0 instructions and the
  // one micro step.
  QVERIFY(shows(0, 1));
  Child<QAction>(*window, "act_redo")->trigger();
  QVERIFY(window->machine().micro_steps > 1);
  QVERIFY(shows(window->machine().instructions, window->machine().micro_steps));

  // Reset zeros both counters, and the line follows.
  QTest::mouseClick(Button(*window, "pb_macro_reset"), Qt::LeftButton);
  QVERIFY(shows(0, 0));
  // Ctrl+Z undoes the Reset, and the counts come back with the undone state.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(window->machine().micro_steps > 0);
  QVERIFY(shows(window->machine().instructions, window->machine().micro_steps));
}

// Each row gives a language and the exact text it should write for 10 instructions and 81 micro
// steps; German, French and Spanish use a comma as the decimal mark.
void CountsLineTest::writesTheNumbersAsTheLanguageDoes_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("text");
  // 81 micro-operations in 10 instructions: 8.1 each.
  QTest::newRow("en") << "en" << QString("Instructions 10 · micro-operations 81 · 8.1 per instruction");
  QTest::newRow("de") << "de" << QString("Befehle 10 · Mikrooperationen 81 · 8,1 je Befehl");
  QTest::newRow("fr") << "fr"
                      << QString::fromUtf8("Instructions 10 · micro-opérations 81 · 8,1 par instruction");
  QTest::newRow("es") << "es"
                      << QString::fromUtf8("Instrucciones 10 · microoperaciones 81 · 8,1 por instrucción");
}

void CountsLineTest::writesTheNumbersAsTheLanguageDoes() {
  QFETCH(QString, language);
  QFETCH(QString, text);
  UseLanguage(language.toStdString());
  // A bare MachineState with only the two counters set is enough, since CountsText is called
  // without any window.
  MachineState state;
  state.instructions = 10;
  state.micro_steps = 81;
  QCOMPARE(CountsText(state), text);
  // Large counts without separators, as the rest of the window writes numbers.
  state.instructions = 1234567;
  state.micro_steps = 9876543;
  // QVERIFY2 prints the produced text when the check fails.
  QVERIFY2(CountsText(state).contains("1234567") && CountsText(state).contains("9876543"),
           qPrintable(CountsText(state)));
}

// The choice made in the menu is there at the next start.
void CountsLineTest::isRememberedBetweenRuns() {
  // Settings are removed only with QStandardPaths test mode on, where the standard locations point
  // at test directories.
  QVERIFY(QStandardPaths::isTestModeEnabled());
  // Without a saved settings file the first window starts with the default: the line off.
  QFile::remove(Settings::Path());
  {
    // Each window lives in its own block and is destroyed at its end, so the choice has to be
    // saved by then for the next window to read it.
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(Child<ValueLabel>(*window, "lb_counts")->isHidden());
    Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_counts")->trigger();
  }
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    QVERIFY(!Child<ValueLabel>(*window, "lb_counts")->isHidden());
    // Only the counts choice carries over; the narration line stays hidden.
    QVERIFY(Child<ValueLabel>(*window, "lb_narration")->isHidden());
    QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), QSize(kMainWindow.w, kMainWindow.h));
    auto* toggle = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_counts");
    QVERIFY(toggle->isChecked());
    // Switching it off again lets the third window show that off is remembered as well.
    toggle->trigger();
  }
  auto window = ReadyWindow();
  QVERIFY(window);
  QVERIFY(Child<ValueLabel>(*window, "lb_counts")->isHidden());
  // The settings file is removed again so that later runs start from the defaults.
  QFile::remove(Settings::Path());
}

// QTEST_MAIN supplies main and the application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CountsLineTest)
#include "counts_line_test.moc"

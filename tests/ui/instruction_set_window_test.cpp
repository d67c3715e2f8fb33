// Help → Instruction Set: a window of its own that lists the micro code's instructions and
// follows every change of the micro code; the program view's "Asm" cell tells the same.

#include "ui/shell/instruction_set_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "machine/micro_ops.h"
#include "translations/translator.h"
#include "ui/drawing/string_grid.h"
#include "ui/panes/instruction_text.h"
#include "ui/shell/main_window.h"
#include "ui_test_support.h"

using namespace tobrin;
using testing::Child;

namespace {

// Checks the window that Help → Instruction Set opens: it stands beside the main window, lists one
// group per instruction of the micro code, follows each change of that code, and gives the same
// text as the tooltip of a program row's "Asm" cell. The table mixes two kinds of row: a group's
// head has a cell in the name column, and the rows after it, which have none, are that group's
// micro-operations; Groups and StepsOf tell them apart this way. Each test builds its own main
// window with the usual settings and opens the list through Open.
QTableWidget* Table(InstructionSetWindow& window) {
  return Child<QTableWidget>(window, "tw_instructions");
}

// The groups as the window lists them: each group's name and what its first row says.
QStringList Groups(InstructionSetWindow& window) {
  QTableWidget* table = Table(window);
  QStringList groups;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QTableWidgetItem* name = table->item(row, InstructionSetWindow::kNameColumn);
    // Rows with no name cell are micro-operation rows, not group heads.
    if (name == nullptr) continue;
    groups << name->text() + QStringLiteral(": ") +
                  table->item(row, InstructionSetWindow::kAddressColumn)->text();
  }
  return groups;
}

// The rows of one group's micro-operations: address, mnemonic and hint.
QStringList StepsOf(InstructionSetWindow& window, const QString& name) {
  QTableWidget* table = Table(window);
  QStringList steps;
  // Looks for the head row whose name matches; if there is none, row ends at rowCount and the list
  // comes back empty, which the step-back test relies on.
  int row = 0;
  while (row < table->rowCount() &&
         (table->item(row, InstructionSetWindow::kNameColumn) == nullptr ||
          table->item(row, InstructionSetWindow::kNameColumn)->text() != name)) {
    ++row;
  }
  // Collects rows until the next head row or the end of the table. A step with no hint still ends
  // in a space, as in "100 stopp ".
  for (++row; row < table->rowCount() &&
              table->item(row, InstructionSetWindow::kNameColumn) == nullptr;
       ++row) {
    steps << table->item(row, InstructionSetWindow::kAddressColumn)->text() + " " +
                 table->item(row, InstructionSetWindow::kMnemonicColumn)->text() + " " +
                 table->item(row, InstructionSetWindow::kHintColumn)->text();
  }
  return steps;
}

// Reads the tooltip that the model of the program grid gives for the cell at model row address,
// column 3.
QString AsmTip(Tfrm_gmain& window, int address) {
  const QAbstractItemModel* model = Child<StringGrid>(window, "sg_RAM")->model();
  return model->data(model->index(address, 3), Qt::ToolTipRole).toString();
}

// The language switch posts LanguageChange events; sending and processing them here makes the
// widgets retranslate before the test reads any text.
void ChooseLanguage(Tfrm_gmain& window, const char* code) {
  Child<QAction>(window, (std::string("act_language_") + code).c_str())->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QCoreApplication::processEvents();
}

}  // namespace

class InstructionSetWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> window_;

  // Finds the window by its object name after the action; qFatal ends the whole test program,
  // because every later check needs the window.
  InstructionSetWindow& Open() {
    Child<QAction>(*window_, "act_instruction_set")->trigger();
    auto* shown = window_->findChild<InstructionSetWindow*>("instruction_set_window");
    if (shown == nullptr) qFatal("Help → Instruction Set showed no window");
    return *shown;
  }

 private slots:
  // Each test starts from the usual settings with a window that asks no questions.
  void init() {
    testing::StartWithUsualSettings();
    window_ = testing::QuietWindow();
  }
  // The window goes first, then English and the settings are restored, so a German test does not
  // leak into the next one.
  void cleanup() {
    window_.reset();
    UseLanguage("en");
    testing::LeaveNoSettings();
  }

  void opensAsAWindowOfItsOwnWithHeadings() {
    InstructionSetWindow& shown = Open();
    QVERIFY(shown.isVisible());
    QVERIFY(shown.isWindow());
    QCOMPARE(shown.windowModality(), Qt::NonModal);
    QCOMPARE(shown.windowTitle(), QStringLiteral("Instruction Set"));
    QTableWidget* table = Table(shown);
    QVERIFY(!table->horizontalHeader()->isHidden());
    QStringList headings;
    for (int column = 0; column < table->columnCount(); ++column)
      headings << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, (QStringList{"Code", "Name", "Address", "Micro-operation", "Hint"}));
    QVERIFY(!table->accessibleName().isEmpty());
    // The main window stays usable beside it: a macro step still goes through.
    Child<QAction>(*window_, "act_macro_step")->trigger();
    QCOMPARE(window_->machine().pc, 1);
    // Asked for again, the same window comes to the front.
    QCOMPARE(&Open(), &shown);
  }

  void listsTheStandardSetsOfBothModes() {
    InstructionSetWindow& shown = Open();
    QCOMPARE(Groups(shown),
             (QStringList{"Fetch: 5 micro-operations, up to \"ins->mc\"",
                          "LOAD: 9 micro-operations with the fetch",
                          "STO: 9 micro-operations with the fetch",
                          "ADD: 9 micro-operations with the fetch",
                          "SUB: 9 micro-operations with the fetch",
                          "JMP: 7 micro-operations with the fetch",
                          "SKZ: 7 micro-operations with the fetch",
                          "INC: 7 micro-operations with the fetch",
                          "DEC: 7 micro-operations with the fetch",
                          "CLR: 7 micro-operations with the fetch",
                          "HALT: 7 micro-operations with the fetch"}));
    // Four micro-operations after the five of the fetch give the 9 in the LOAD head.
    QCOMPARE(StepsOf(shown, "LOAD"),
             (QStringList{"010 ins->ab Command Register -> Address Bus",
                          "011 ram->db RAM -> Data Bus", "012 db->acc Data Bus -> ALU",
                          "013 mc:=0 Reset Micro Program Counter"}));
    QCOMPARE(StepsOf(shown, "HALT"),
             (QStringList{"100 stopp ", "101 mc:=0 Reset Micro Program Counter"}));

    // The mode switch brings the Minzel set, and the window follows it.
    window_->OpenFile(TOBRIN_SOURCE_DIR "/data/examples/minzel_countdown.mit");
    // Opening a file that holds the Minzel set switches the mode, and the open window rebuilds its
    // groups from that set.
    QVERIFY(window_->machine().minzel_mode);
    QCOMPARE(Groups(shown),
             (QStringList{"Fetch: 5 micro-operations, up to \"ins->mc\"",
                          "INC: 12 micro-operations with the fetch",
                          "DEC: 12 micro-operations with the fetch",
                          "JMP: 7 micro-operations with the fetch",
                          "TST: 10 micro-operations with the fetch",
                          "HLT: 7 micro-operations with the fetch"}));
  }

  // Recording and going back in time change the micro code; the window shows what the
  // machine holds after each.
  void followsEveryChangeOfTheMicroCode() {
    InstructionSetWindow& shown = Open();
    // Block 11 starts at 110; ins->mc at 112 enters the instruction again, so the count stops at 5
    // fetch + 3 = 8 and the head says the instruction never ends.
    window_->Change([](MachineState& s) {
      s.op_names[11] = "TWICE";
      s.mpm[110] = ACC_INC;
      s.mpm[111] = ACC_INC;
      s.mpm[112] = MPC_FIN;
    });
    QCOMPARE(Groups(shown).last(),
             QStringLiteral("TWICE: never ends: \"ins->mc\" starts this instruction again after "
                            "8 micro-operations with the fetch"));
    QCOMPARE(StepsOf(shown, "TWICE"),
             (QStringList{"110 acc++ Increment ALU", "111 acc++ Increment ALU",
                          "112 ins->mc Command Operation Code sets Micro Program Counter"}));
    // Stepping back undoes the Change, so the last group is HALT again and no head named TWICE is
    // left.
    Child<QAction>(*window_, "act_step_back")->trigger();
    QCOMPARE(Groups(shown).last(), QStringLiteral("HALT: 7 micro-operations with the fetch"));
    QVERIFY(StepsOf(shown, "TWICE").isEmpty());
  }

  // The tooltip of a program row's "Asm" cell is that instruction's group of the window.
  void asmCellTellsTheSameAsTheWindow() {
    window_->Change([](MachineState& s) {
      s.SetRam(5, {1, 20});    // LOAD 020
      s.SetRam(6, {15, 0});    // no name
    });
    // The tip starts with the two-digit code and the group's head text, then one line per
    // micro-operation: address, mnemonic and hint, with two spaces between them.
    const QString tip = AsmTip(*window_, 5);
    QCOMPARE(tip, QStringLiteral("01 LOAD: 9 micro-operations with the fetch\n"
                                 "010  ins->ab  Command Register -> Address Bus\n"
                                 "011  ram->db  RAM -> Data Bus\n"
                                 "012  db->acc  Data Bus -> ALU\n"
                                 "013  mc:=0  Reset Micro Program Counter"));
    // Code 15 has no name, so its cell gives no tooltip at all.
    QVERIFY(AsmTip(*window_, 6).isEmpty());
    // Only the "Asm" column carries the tooltip; column 1 of the same row gives a null value.
    QVERIFY(Child<StringGrid>(*window_, "sg_RAM")
                ->model()
                ->data(Child<StringGrid>(*window_, "sg_RAM")->model()->index(5, 1), Qt::ToolTipRole)
                .isNull());

    InstructionSetWindow& shown = Open();
    QTableWidget* table = Table(shown);
    // Exactly one cell reads LOAD, so the item compared is that group's head.
    const QList<QTableWidgetItem*> load = table->findItems("LOAD", Qt::MatchExactly);
    QCOMPARE(load.size(), 1);
    QCOMPARE(load.first()->toolTip(), tip);
    // A name given later is told at once.
    window_->Change([](MachineState& s) { s.op_names[15] = "NOTHING"; });
    // Naming code 15 afterwards makes its row's tooltip appear at once, without a new program.
    QVERIFY(AsmTip(*window_, 6).startsWith(QStringLiteral("15 NOTHING: ")));
  }

  void speaksTheLanguageChosen() {
    InstructionSetWindow& shown = Open();
    const QStringList english = Groups(shown);
    window_->Change([](MachineState& s) { s.SetRam(5, {1, 20}); });
    const QString english_tip = AsmTip(*window_, 5);
    ChooseLanguage(*window_, "de");
    QCOMPARE(shown.windowTitle(),
             QCoreApplication::translate("InstructionSetWindow", "Instruction Set"));
    QVERIFY(shown.windowTitle() != QStringLiteral("Instruction Set"));
    const QStringList german = Groups(shown);
    QCOMPARE(german.size(), english.size());
    // Every head line, Fetch included, must change in German; the message names the line that did
    // not.
    for (int i = 0; i < german.size(); ++i) QVERIFY2(german[i] != english[i], qPrintable(german[i]));
    // The hints are the buttons' own, as the window's tooltips show them.
    QCOMPARE(StepsOf(shown, "LOAD").first(),
             "010 ins->ab " + Child<QWidget>(*window_, "pb_INS_TAB")->toolTip().section(" (", 0, 0));
    // german[1] is the LOAD row, because Fetch comes first; the tip's first line is the code and
    // the name followed by that row's text after ": ".
    QVERIFY(AsmTip(*window_, 5) != english_tip);
    QCOMPARE(AsmTip(*window_, 5).section('\n', 0, 0), "01 LOAD: " + german[1].section(": ", 1));
  }
};

// QTEST_MAIN builds the application object and runs every private slot of the class as a test.
QTEST_MAIN(InstructionSetWindowTest)
#include "instruction_set_window_test.moc"

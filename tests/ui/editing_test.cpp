// Changing the buses and the RAM by hand: the bus fields, presses in the RAM grid
// with the RAM line editor, insert and delete from the grid's menu, and New RAM.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "ui/shell/main_window.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/text_formats.h"
#include "ui_test_support.h"

namespace tobrin {
namespace {

using testing::AnswerNextModal;
using testing::Button;
using testing::Child;
using testing::CloseNextMessageBox;
using testing::Label;

// This is the message every insert or delete from the grid's menu is expected to show.
constexpr const char* kCheckMessage =
    "Please check manually whether all address references are still correct";

// Both halves of RAM are copied, so a later state can be compared with the earlier one as a whole
// through the defaulted ==, which compares the arrays element by element.
struct RamSnapshot {
  std::array<std::int32_t, kRamSize> hi, lo;
  explicit RamSnapshot(const MachineState& s) : hi(s.ram_hi), lo(s.ram_lo) {}
  bool operator==(const RamSnapshot&) const = default;
};

int Word(const MachineState& s, int address) {
  // The two halves are joined as hi * 1000 + lo; hi 4 and lo 321 give 4321.
  return s.ram_hi[address] * 1000 + s.ram_lo[address];
}

// Writes a cell as the RAM line editor does.
void SetWord(MachineState& s, int address, int value) {
  // The value is split into hi = value / 1000 and lo = value % 1000 and passed as text, so 4321
  // becomes "4" and "321".
  WriteRamCell(s, address, std::to_string(value / 1000), std::to_string(value % 1000));
}

// Sets the name of one instruction, keeping the others.
void SetOpName(MachineState& s, int code, const std::string& name) {
  // The whole table of names is copied, one entry changed, and all of them handed back together.
  std::array<std::string, kOpCount> names = s.op_names;
  names[code] = name;
  TakeOpNames(s, names);
}

// What the editor showed when it opened, read before it is answered.
struct EditorView {
  QString address, hi, lo, list;
  // The start values differ from anything the tests expect, so an editor that never opened fails
  // the comparison instead of passing by chance.
  int mark = -2;
  int marked_row = -1;
};

}  // namespace

// Drives the RAM grid, the line editor and the bus fields through mouse and key events, then
// checks the machine state and the grid's rows.
class EditingTest : public QObject {
  Q_OBJECT

 private:
  // A fresh window is made in init and destroyed in cleanup, so no state is carried from one test
  // to the next.
  std::unique_ptr<Tfrm_gmain> w_;

  const MachineState& S() const { return w_->machine(); }
  // Sets up a case through the machine's own functions, as one change of the window.
  void Set(const std::function<void(MachineState&)>& change) { w_->Change(change); }

  // A row of the RAM grid in viewport coordinates, scrolled into view first.
  QPoint RowPoint(int address, int column = 1) {
    // Column 1 is the default, the column holding the high part.
    const QModelIndex index = Child<StringGrid>(*w_, "sg_RAM")->model()->index(address, column);
    // The row is scrolled into view first, because visualRect of a row outside the view lies
    // outside the viewport and a click there would miss it.
    Child<StringGrid>(*w_, "sg_RAM")->scrollTo(index);
    return Child<StringGrid>(*w_, "sg_RAM")->visualRect(index).center();
  }
  void PressRow(int address, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = {}) {
    // Item views take their mouse events on the viewport, so the click goes there at the row's
    // centre.
    QTest::mouseClick(Child<StringGrid>(*w_, "sg_RAM")->viewport(), button, modifiers, RowPoint(address));
  }
  void PressHeading(Qt::MouseButton button) {
    // Where the window system delivers a press on the heading: its viewport.
    QHeaderView* heading = Child<StringGrid>(*w_, "sg_RAM")->horizontalHeader();
    // Five pixels into the third heading section, at half the heading's height, is a point inside
    // the heading and away from a section border.
    QTest::mouseClick(heading->viewport(), button, {},
                      QPoint(heading->sectionViewportPosition(2) + 5, heading->height() / 2));
  }

  // Presses the row of an address and answers the editor with `answer`, after
  // noting what it showed.
  std::shared_ptr<EditorView> EditRow(int address, std::function<void(Tfrm_ramline*)> answer,
                                      Qt::KeyboardModifiers modifiers = {}) {
    // The answer is planned before the press because the editor is modal: the press does not
    // return until the editor closes. The view is shared so that it outlives this call and can be
    // read after it.
    auto seen = std::make_shared<EditorView>();
    Tfrm_gmain* w = w_.get();
    AnswerNextModal([seen, answer, w](QWidget* modal) {
      auto* dialog = dynamic_cast<Tfrm_ramline*>(modal);
      // Any other modal widget is closed unread, so seen keeps its start values and the test's
      // comparisons fail.
      if (!dialog) {
        modal->close();
        return;
      }
      seen->address = Child<QLabel>(*dialog, "lb_Address")->text();
      seen->hi = Child<QLineEdit>(*dialog, "ed_hi")->text();
      seen->lo = Child<QLineEdit>(*dialog, "ed_lo")->text();
      seen->list = Child<QComboBox>(*dialog, "cb_makro")->currentText();
      // The mark and the current row are read while the editor is still open, to show what the
      // press itself did before any answer.
      seen->mark = w->machine().instruction_mark;
      seen->marked_row = Child<StringGrid>(*w, "sg_RAM")->currentRow();
      answer(dialog);
    });
    PressRow(address, Qt::LeftButton, modifiers);
    return seen;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    // The field is cleared first, so the typed text replaces its contents instead of adding to
    // them.
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  // Right press on a row, then a click on the menu item; returns the message shown.
  QString MenuCommand(int address, const char* item) {
    // A right press on the row opens the grid's menu; the wait allows up to 1000 ms for it to
    // appear, and the returned text then fails the comparison with kCheckMessage.
    PressRow(address, Qt::RightButton);
    QMenu* menu = Child<QMenu>(*w_, "pmInsertDelete");
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) return "menu did not open";
    auto* action = menu->findChild<QAction*>(item);
    // The message box is planned before the click on the menu item, since the command shows it
    // modally.
    auto message = CloseNextMessageBox();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return *message;
  }

 private slots:
  // Each test gets a new window.
  void init() {
    w_ = testing::ReadyWindow();
    QVERIFY(w_);
  }
  void cleanup() { w_.reset(); }

  // Rows cover the clamping: the address bus takes 0 to 999, written with three digits; the data
  // bus takes 0 to 19999, written with five digits in the field and as "hi lo" in the label (1042
  // gives 01042 and 01 042). Blanks before the digits are accepted, a blank after them, letters,
  // an empty text or eleven digits give 0, and too large a value gives the highest one.
  void busFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("by_enter");  // else the narrow button beside the field
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // ab, or the data bus as hi * 1000 + lo
    QTest::addColumn<QString>("label");
    QTest::newRow("ab 7") << "ed_AB"
                          << "7" << true << "007" << 7 << "007";
    QTest::newRow("ab 1234") << "ed_AB"
                             << "1234" << false << "999" << 999 << "999";
    QTest::newRow("ab -5") << "ed_AB"
                           << "-5" << true << "000" << 0 << "000";
    QTest::newRow("ab letters") << "ed_AB"
                                << "abc" << false << "000" << 0 << "000";
    QTest::newRow("ab empty") << "ed_AB"
                              << "" << true << "000" << 0 << "000";
    QTest::newRow("ab blanks first") << "ed_AB"
                                     << "  42" << true << "042" << 42 << "042";
    QTest::newRow("ab blank after") << "ed_AB"
                                    << "42 " << true << "000" << 0 << "000";
    QTest::newRow("ab 999") << "ed_AB"
                            << "999" << false << "999" << 999 << "999";
    QTest::newRow("db 1042") << "ed_DB"
                             << "1042" << true << "01042" << 1042 << "01 042";
    QTest::newRow("db 20000") << "ed_DB"
                              << "20000" << false << "19999" << 19999 << "19 999";
    QTest::newRow("db empty") << "ed_DB"
                              << "" << true << "00000" << 0 << "00 000";
    QTest::newRow("db eleven digits") << "ed_DB"
                                      << "12345678901" << true << "00000" << 0 << "00 000";
    QTest::newRow("db -3") << "ed_DB"
                           << "-3" << false << "00000" << 0 << "00 000";
    QTest::newRow("db 999") << "ed_DB"
                            << "999" << true << "00999" << 999 << "00 999";
    QTest::newRow("db 19999") << "ed_DB"
                              << "19999" << true << "19999" << 19999 << "19 999";
  }
  void busFields() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, by_enter);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, label);
    // Whether the field is the address bus decides which button is pressed and which bus is
    // checked.
    const bool address = field == "ed_AB";
    // Both buses get values that no row produces, so a field that changed the other bus would show
    // it.
    Set([](MachineState& s) {
      SetAddressBus(s, "500");
      SetDataBus(s, "12345");
    });
    auto* edit = w_->findChild<QLineEdit*>(field);
    Type(edit, typed);
    // Typing alone sets nothing: only Enter or the button does.
    QCOMPARE(S().ab, 500);
    QCOMPARE(S().db_hi * 1000 + S().db_lo, 12345);

    if (by_enter)
      QTest::keyClick(edit, Qt::Key_Return);
    else
      QTest::mouseClick(Button(*w_, address ? "pb_US_TAB" : "pb_US_TDB"), Qt::LeftButton);

    // After Enter or the button, the field is rewritten with the stored value in its fixed width.
    QCOMPARE(edit->text(), text);
    if (address) {
      QCOMPARE(S().ab, value);
      QCOMPARE(S().db_hi * 1000 + S().db_lo, 12345);
      QCOMPARE(Label(*w_, "lb_AB")->text(), label);
    } else {
      QCOMPARE(S().db_hi * 1000 + S().db_lo, value);
      QCOMPARE(S().ab, 500);
      QCOMPARE(Label(*w_, "lb_DB")->text(), label);
    }
  }

  // Backspace edits the text and Tab moves the focus, but neither sets the bus; the keypad Enter,
  // sent with KeypadModifier, does, as Return does.
  void otherKeysAreLeftToTheField() {
    QLineEdit* edit = Child<QLineEdit>(*w_, "ed_AB");
    Type(edit, "123");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), QString("12"));
    QCOMPARE(S().ab, 0);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(S().ab, 12);
    QCOMPARE(edit->text(), QString("012"));
  }

  // The data view marks the address put on the bus by hand; the data bus leaves it.
  void dataRowFollowsTheAddressBusOnly() {
    // The data mark follows the address bus even when the bus is set through the machine's own
    // function.
    Set([](MachineState& s) { SetAddressBus(s, "5"); });
    QCOMPARE(S().data_mark, 5);
    Type(Child<QLineEdit>(*w_, "ed_DB"), "7007");
    QTest::keyClick(Child<QLineEdit>(*w_, "ed_DB"), Qt::Key_Return);
    QCOMPARE(S().data_mark, 5);
    Type(Child<QLineEdit>(*w_, "ed_AB"), "123");
    QTest::keyClick(Child<QLineEdit>(*w_, "ed_AB"), Qt::Key_Return);
    QCOMPARE(S().data_mark, 123);
    // The data grid's current row equals the address, with no offset.
    QCOMPARE(Child<StringGrid>(*w_, "sg_DRAM")->currentRow(), 123);
    Type(Child<QLineEdit>(*w_, "ed_DB"), "1");
    QTest::keyClick(Child<QLineEdit>(*w_, "ed_DB"), Qt::Key_Return);
    QCOMPARE(S().data_mark, 123);
    QCOMPARE(Child<StringGrid>(*w_, "sg_DRAM")->currentRow(), 123);
    Type(Child<QLineEdit>(*w_, "ed_AB"), "5000");
    QTest::keyClick(Child<QLineEdit>(*w_, "ed_AB"), Qt::Key_Return);
    // 5000 is clamped to 999, and the mark and the data grid's row follow the clamped value.
    QCOMPARE(S().data_mark, 999);
    QCOMPARE(Child<StringGrid>(*w_, "sg_DRAM")->currentRow(), 999);
  }

  // hi is capped at 19 and lo at 999, and a hi over 19 makes the cell 19 999; a negative part
  // makes the whole cell 0, but the cap on hi is applied first, so "20" and "-1" still give 19
  // 999. A letter or an empty text counts as 0. The last two rows show that a press with Shift or
  // Ctrl and Alt still opens the editor.
  void editorReadBack_data() {
    QTest::addColumn<QString>("hi_text");
    QTest::addColumn<QString>("lo_text");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("lo");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    QTest::newRow("12 345 as typed") << "12"
                                     << "345" << 12 << 345 << none;
    QTest::newRow("hi 25 gives 19 999") << "25"
                                        << "5" << 19 << 999 << none;
    QTest::newRow("lo 1500 gives 999") << "5"
                                       << "1500" << 5 << 999 << none;
    QTest::newRow("negative hi gives zero") << "-1"
                                            << "5" << 0 << 0 << none;
    QTest::newRow("negative lo gives zero") << "3"
                                            << "-2" << 0 << 0 << none;
    QTest::newRow("letter counts as 0") << "x"
                                        << "12" << 0 << 12 << none;
    QTest::newRow("empty lo counts as 0") << "07"
                                          << "" << 7 << 0 << none;
    QTest::newRow("hi above 19 first, then the sign") << "20"
                                                      << "-1" << 19 << 999 << none;
    QTest::newRow("19 1000") << "19"
                             << "1000" << 19 << 999 << none;
    QTest::newRow("with Shift") << "1"
                                << "2" << 1 << 2 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("with Ctrl and Alt")
        << "1"
        << "2" << 1 << 2 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
  }
  void editorReadBack() {
    QFETCH(QString, hi_text);
    QFETCH(QString, lo_text);
    QFETCH(int, hi);
    QFETCH(int, lo);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Operation 4 is named so that the list shows 04:SUB for the cell's high part 04; cell 4 is a
    // neighbour that must keep its value.
    Set([](MachineState& s) {
      SetOpName(s, 4, "SUB");
      SetWord(s, 3, 4321);
      SetWord(s, 4, 1001);
    });

    auto seen = EditRow(
        3,
        [hi_text, lo_text](Tfrm_ramline* dialog) {
          Type(Child<QLineEdit>(*dialog, "ed_hi"), hi_text);
          Type(Child<QLineEdit>(*dialog, "ed_lo"), lo_text);
          QTest::keyClick(Child<QLineEdit>(*dialog, "ed_lo"), Qt::Key_Return);
        },
        modifiers);

    // The editor shows the address with three digits and a colon, the high part with two digits,
    // the low part with three, and the list entry of the high part.
    QCOMPARE(seen->address, QString("003:"));
    QCOMPARE(seen->hi, QString("04"));
    QCOMPARE(seen->lo, QString("321"));
    QCOMPARE(seen->list, QString("04:SUB"));
    QCOMPARE(seen->mark, 3);
    // The grid's current row is the address plus one, because row 0 is the heading.
    QCOMPARE(seen->marked_row, 4);
    QCOMPARE(S().ram_hi[3], hi);
    QCOMPARE(S().ram_lo[3], lo);
    QCOMPARE(Word(S(), 4), 1001);
    QCOMPARE(w_->SelectedCell(), 3);
    QCOMPARE(S().instruction_mark, 3);
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), 4);
    // Row 4 of the grid holds cell 3; columns 1 and 2 show the high and low parts with two and
    // three digits.
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->CellText(4, 1), Digits(hi, 2));
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->CellText(4, 2), Digits(lo, 3));
  }

  // The bb_Delete button writes 0 to the cell rather than removing it.
  void zeroButtonStoresZero() {
    Set([](MachineState& s) { SetWord(s, 10, 7123); });
    auto seen = EditRow(
        10, [](Tfrm_ramline* dialog) { QTest::mouseClick(Child<QPushButton>(*dialog, "bb_Delete"), Qt::LeftButton); });
    QCOMPARE(seen->address, QString("010:"));
    QCOMPARE(Word(S(), 10), 0);
  }

  // A typed list text selects no entry, so the high part becomes -01 and the cell 00 000.
  void typedListTextStoresZero() {
    Set([](MachineState& s) { SetWord(s, 6, 7123); });
    EditRow(6, [](Tfrm_ramline* dialog) {
      QTest::keyClicks(Child<QComboBox>(*dialog, "cb_makro")->lineEdit(), "z");
      QTest::mouseClick(Child<QPushButton>(*dialog, "bb_Write"), Qt::LeftButton);
    });
    QCOMPARE(Word(S(), 6), 0);
  }

  // Each row names one way to leave the editor without writing.
  void cancelStoresNothingButKeepsTheMark_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "BitBtn1";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("window system") << "close";
  }
  // The cell keeps its value after a cancel, yet the mark and the grid's row still move to the
  // pressed cell.
  void cancelStoresNothingButKeepsTheMark() {
    QFETCH(QString, how);
    Set([](MachineState& s) { SetWord(s, 3, 4321); });
    // An earlier write must not make the cancel below a write.
    EditRow(2, [](Tfrm_ramline* dialog) {
      Type(Child<QLineEdit>(*dialog, "ed_lo"), "77");
      QTest::keyClick(Child<QLineEdit>(*dialog, "ed_lo"), Qt::Key_Return);
    });
    QCOMPARE(Word(S(), 2), 77);

    // New values are typed before the cancel, so a cancel that wrote them would change the cell.
    EditRow(3, [how](Tfrm_ramline* dialog) {
      Type(Child<QLineEdit>(*dialog, "ed_hi"), "11");
      Type(Child<QLineEdit>(*dialog, "ed_lo"), "111");
      if (how == "Escape")
        QTest::keyClick(Child<QLineEdit>(*dialog, "ed_hi"), Qt::Key_Escape);
      else if (how == "close")
        dialog->close();
      else
        QTest::mouseClick(Child<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
    });
    QCOMPARE(Word(S(), 3), 4321);
    QCOMPARE(S().instruction_mark, 3);
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), 4);
  }

  // A right press on the heading opens no menu and moves nothing; a left press asks nothing,
  // reports nothing and changes no cell, but clears the selection and the mark and puts the
  // current row on row 1.
  void headingRowOpensNothing() {
    Set([](MachineState& s) {
      SetWord(s, 0, 1234);
      MarkInstruction(s, 5);
    });
    const RamSnapshot before(S());
    testing::RecordingAsker asker;
    // The window's questions go to the recording asker, so any question or report the press caused
    // is recorded instead of shown.
    testing::AskThrough(*w_, asker);

    PressHeading(Qt::RightButton);
    // The short wait lets queued events run, so a menu or question that would appear a little
    // later is still caught.
    QTest::qWait(30);
    QCOMPARE(S().instruction_mark, 5);
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), 6);
    QVERIFY(!Child<QMenu>(*w_, "pmInsertDelete")->isVisible());

    PressHeading(Qt::LeftButton);
    QTest::qWait(30);
    QCOMPARE(asker.cell_questions, std::vector<testing::RecordingAsker::CellQuestion>{});
    QCOMPARE(asker.told, std::vector<Told>{});
    QCOMPARE(asker.unplanned, std::vector<std::string>{});
    QCOMPARE(w_->SelectedCell(), -1);
    QCOMPARE(S().instruction_mark, kNoMark);  // as after Reset: the heading row
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), 1);
    QVERIFY(RamSnapshot(S()) == before);
  }

  // Insert at p moves the cells from p up to the first all-zero cell one place higher and writes 0
  // at p: abcde0f at 2 gives ab0cdef. Delete at p moves the cells after p down to that zero and
  // writes 0 at the cell before it: ab de00f. An insert at a zero cell changes nothing, and at 999
  // both commands only clear the cell. Without any zero, insert drops the value of cell 999 and
  // delete writes 0 there.
  void insertAndDelete_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("full");          // every cell not all-zero beforehand
    QTest::addColumn<int>("first");          // address of before[0] and after[0]
    QTest::addColumn<QList<int>>("before");  // the rest of RAM is all-zero (or full)
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<int>>("after");  // cells outside must not change
    // A..F stand for the words 1001..1006.
    const QList<int> abcde0f = {1001, 1002, 1003, 1004, 1005, 0, 1006};
    QTest::newRow("insert at 2") << "mi_insert" << false << 0 << abcde0f << 2
                                 << QList<int>{1001, 1002, 0, 1003, 1004, 1005, 1006};
    QTest::newRow("delete at 2") << "mi_delete" << false << 0 << abcde0f << 2
                                 << QList<int>{1001, 1002, 1004, 1005, 0, 0, 1006};
    QTest::newRow("insert at an all-zero cell")
        << "mi_insert" << false << 0 << abcde0f << 5 << abcde0f;
    QTest::newRow("delete before an all-zero cell")
        << "mi_delete" << false << 0 << abcde0f << 4
        << QList<int>{1001, 1002, 1003, 1004, 0, 0, 1006};
    QTest::newRow("delete at 999")
        << "mi_delete" << false << 996 << QList<int>{1, 2, 3, 4} << 999 << QList<int>{1, 2, 3, 0};
    QTest::newRow("insert at 999")
        << "mi_insert" << false << 996 << QList<int>{1, 2, 3, 4} << 999 << QList<int>{1, 2, 3, 0};
    // Full RAM holds 1000 + address in every cell.
    QTest::newRow("insert without an all-zero cell")
        << "mi_insert" << true << 994 << QList<int>{1994, 1995, 1996, 1997, 1998, 1999} << 995
        << QList<int>{1994, 0, 1995, 1996, 1997, 1998};
    QTest::newRow("delete without an all-zero cell")
        << "mi_delete" << true << 994 << QList<int>{1994, 1995, 1996, 1997, 1998, 1999} << 996
        << QList<int>{1994, 1995, 1997, 1998, 1999, 0};
  }
  void insertAndDelete() {
    QFETCH(QString, item);
    QFETCH(bool, full);
    QFETCH(int, first);
    QFETCH(QList<int>, before);
    QFETCH(int, pressed);
    QFETCH(QList<int>, after);
    RamImage ram;
    // Every cell is set first, to 0 or to 1000 + address for a full RAM, and the rows' cells are
    // then laid over it from first onwards.
    for (int a = 0; a < kRamSize; ++a) ram.SetCell(a, CellValue::FromValue(full ? 1000 + a : 0));
    for (int i = 0; i < before.size(); ++i) ram.SetCell(first + i, CellValue::FromValue(before[i]));
    Set([&](MachineState& s) {
      TakeRam(s, ram);
      // No hand command sets the accumulator or the counter; they are set here only to
      // see that the command leaves them alone.
      s.acc_hi = 3;
      s.pc = 17;
    });
    // The snapshot is taken after the setup, so that every cell outside the compared range can be
    // checked unchanged.
    const RamSnapshot outside(S());

    const QString message = MenuCommand(pressed, qPrintable(item));

    QCOMPARE(message, QString(kCheckMessage));
    QCOMPARE(w_->SelectedCell(), pressed);
    QCOMPARE(S().instruction_mark, pressed);
    // The grid's current row is pressed + 1 because of the heading row.
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), pressed + 1);
    QList<int> got;
    for (int i = 0; i < after.size(); ++i) got << Word(S(), first + i);
    QCOMPARE(got, after);
    for (int a = 0; a < kRamSize; ++a) {
      if (a >= first && a < first + after.size()) continue;
      QCOMPARE(S().ram_hi[a], outside.hi[a]);
      QCOMPARE(S().ram_lo[a], outside.lo[a]);
    }
    QCOMPARE(S().acc_hi, 3);
    QCOMPARE(S().pc, 17);
    // The grid shows the moved cells.
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->CellText(first + 1, 2), Digits(after[0] % 1000, 3));
  }

  // New is shown to clear every RAM cell and to leave the accumulator, the counter, both buses,
  // the marks, the micro code, the names and the selection as they were.
  void newClearsOnlyTheRam() {
    RamImage ram;
    for (int a = 0; a < kRamSize; ++a) ram.SetCell(a, CellValue::FromValue(1000 + a));
    Set([&](MachineState& s) {
      TakeRam(s, ram);
      SetAddressBus(s, "44");  // the data mark follows: 44
      SetDataBus(s, "3045");
      MarkInstruction(s, 8);
      // The micro program is copied, one entry changed and handed back whole.
      std::array<std::int32_t, kMpmSize> mpm = s.mpm;
      mpm[70] = 16;
      TakeMicroCode(s, mpm);
      SetOpName(s, 7, "ADD2");
      // No hand command sets the accumulator or the counter; they are set here only to
      // see that New leaves them alone.
      s.acc_hi = 2;
      // The accumulator is set to 2 500 so that New can be seen to leave it alone.
      s.acc_lo = 500;
      s.pc = 17;
    });
    // Cell 8 selected as a user selects it: a right press on its row, the menu closed.
    PressRow(8, Qt::RightButton);
    // The menu is waited for and closed without choosing anything, which leaves cell 8 selected.
    QMenu* menu = Child<QMenu>(*w_, "pmInsertDelete");
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    menu->close();
    QCOMPARE(w_->SelectedCell(), 8);

    QTest::mouseClick(Button(*w_, "pb_New"), Qt::LeftButton);

    for (int a = 0; a < kRamSize; ++a) QCOMPARE(Word(S(), a), 0);
    QCOMPARE(S().Acc(), (CellValue{2, 500}));
    QCOMPARE(S().pc, 17);
    QCOMPARE(S().ab, 44);
    QCOMPARE(S().DataBus(), (CellValue{3, 45}));
    QCOMPARE(S().instruction_mark, 8);
    QCOMPARE(S().data_mark, 44);
    QCOMPARE(S().mpm[70], 16);
    QCOMPARE(S().op_names[7], std::string("ADD2"));
    QCOMPARE(w_->SelectedCell(), 8);
    // After New the label shows the cleared value in the same "hi lo" form as the bus labels.
    QCOMPARE(Label(*w_, "lb_RAM_D")->text(), QString("00 000"));
  }
};

}  // namespace tobrin

// The test class lives in a namespace, so QTEST_MAIN needs its full name.
QTEST_MAIN(tobrin::EditingTest)
#include "editing_test.moc"

// The RAM line editor on its own: its layout, the keypad, the list of names and the
// ways it closes. Each case asks for a cell as the window does and acts as the user
// while the dialog is open, through its controls' names, keys and clicks; what it
// answered is the result.

#include "ui/dialogs/ram_line_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "machine/machine_state.h"
#include "ui/drawing/fonts.h"
#include "ui_test_support.h"

namespace tobrin {
namespace {

using CellTexts = Tfrm_ramline::CellTexts;

MachineState StateWithNames() {
  MachineState s;
  const char* names[kOpCount] = {"",    "LDA", "STA", "SUB", "ADD", "JMP", "JZ", "ADD2", "", "",
                                 "INC", "",    "OUT", "",    "",    "",    "",   "",     "", "HLT"};
  for (int i = 0; i < kOpCount; ++i) s.op_names[i] = names[i];
  return s;
}

// What one Ask gave back.
struct Asked {
  bool active = false;           // the dialog came up and took the focus
  bool closed_by_user = false;   // else the test cancelled it after the user's actions
  std::optional<CellTexts> answer;
};

}  // namespace

class RamLineDialogTest : public QObject {
  Q_OBJECT

 private:
  MachineState state_ = StateWithNames();
  std::unique_ptr<Tfrm_ramline> dialog_;

  template <typename T = QWidget>
  T* Child(const QString& name) {
    return testing::Child<T>(*dialog_, qPrintable(name));
  }
  QLineEdit* Hi() { return Child<QLineEdit>("ed_hi"); }
  QLineEdit* Lo() { return Child<QLineEdit>("ed_lo"); }
  QComboBox* List() { return Child<QComboBox>("cb_makro"); }
  void Click(const QString& name) { QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton); }
  static void Key(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  }

  // Asks for `cell` at address 42 and, while the dialog is open, acts as the user with
  // `use`. A dialog the user left open is cancelled afterwards with its Cancel button.
  // The dialog is opened without a modal loop of its own, so the test acts right here.
  Asked AskAnd(CellValue cell, const std::function<void()>& use) {
    Asked asked;
    dialog_->Open(42, cell);
    asked.active = QTest::qWaitForWindowActive(dialog_.get());
    if (asked.active) use();
    asked.closed_by_user = dialog_->isHidden();
    if (dialog_->isVisible()) Click("BitBtn1");
    asked.answer = dialog_->Answer();
    return asked;
  }
  // How an Ask ended, in words that show in a failure: "not shown", "left open" (and
  // cancelled by the test), "cancelled", or "wrote 'HI' 'LO'".
  static QString Ending(const Asked& asked) {
    if (!asked.active) return "not shown";
    if (!asked.closed_by_user) return asked.answer ? "left open, yet answered" : "left open";
    if (!asked.answer) return "cancelled";
    return QString("wrote '%1' '%2'")
        .arg(QString::fromStdString(asked.answer->hi), QString::fromStdString(asked.answer->lo));
  }
  static QString Wrote(const QString& hi, const QString& lo) {
    return QString("wrote '%1' '%2'").arg(hi, lo);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }
  void init() {
    state_ = StateWithNames();
    dialog_ = std::make_unique<Tfrm_ramline>(state_, nullptr);
  }
  void cleanup() { dialog_.reset(); }
  void windowAsDesigned() {
    const Asked asked = AskAnd({7, 123}, [this] {
      QCOMPARE(dialog_->windowTitle(), QString("Edit RAM Line"));
      QCOMPARE(dialog_->size(), QSize(412, 319));
      QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
      QCOMPARE(dialog_->pos(), QPoint(369, 319));
      const Qt::WindowFlags flags = dialog_->windowFlags();
      QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
      QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
      QCOMPARE(Child<QLabel>("lb_Address")->text(), QString("042:"));
      QCOMPARE(Hi()->text(), QString("07"));
      QCOMPARE(Lo()->text(), QString("123"));
    });
    // The test's own Cancel afterwards gives no texts.
    QCOMPARE(Ending(asked), QString("left open"));
  }

  // The controls keep the arrangement of the design: the keypad is a calculator block,
  // every group lies in its frame, and no control covers another.
  void layoutHoldsTogether() {
    QRect address_frame, data_frame, keypad_frame, band;
    QMap<QString, QRect> at;
    AskAnd({7, 123}, [&] {
      for (QWidget* w : dialog_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(dialog_->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        at[w->objectName()] = w->geometry();
      }
    });
    for (const char* name : {"Bevel1", "Bevel2", "Bevel3", "Shape1", "lb_Address", "ed_hi",
                             "ed_lo", "cb_makro", "bb_Delete", "bb_Write", "BitBtn1", "Label1",
                             "Label2", "Label3", "Label4", "sb_Backsp"})
      QVERIFY2(at.contains(name), name);
    address_frame = at["Bevel2"];
    data_frame = at["Bevel1"];
    keypad_frame = at["Bevel3"];
    band = at["Shape1"];

    // 7 8 9 / 4 5 6 / 1 2 3 / 0 <<, keys of 40 x 40 side by side, << two keys wide.
    const QRect seven = at.value("sb_no_7");
    const int rows[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, -1, -1}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) {
        if (rows[r][c] < 0) continue;
        const QString name = QString("sb_no_%1").arg(rows[r][c]);
        QCOMPARE(at.value(name), QRect(seven.x() + 40 * c, seven.y() + 40 * r, 40, 40));
      }
    }
    QCOMPARE(at["sb_Backsp"], QRect(seven.x() + 40, seven.y() + 120, 80, 40));
    // The three buttons: one column beside the keypad, top to bottom, apart.
    const QRect del = at["bb_Delete"], write = at["bb_Write"], cancel = at["BitBtn1"];
    QVERIFY(del.x() == write.x() && write.x() == cancel.x() && del.x() >= seven.x() + 120);
    QVERIFY(del.size() == write.size() && write.size() == cancel.size());
    QVERIFY(del.bottom() < write.top() && write.bottom() < cancel.top());
    for (const QString& name : at.keys()) {
      if (name.startsWith("sb_") || name.startsWith("bb_") || name == "BitBtn1")
        QVERIFY2(keypad_frame.contains(at[name]), qPrintable(name));
    }
    // The cell: the address in its frame, the two parts and the list in theirs, on the band.
    QVERIFY(address_frame.contains(at["lb_Address"].topLeft()));
    for (const char* name : {"ed_hi", "ed_lo", "cb_makro"})
      QVERIFY2(data_frame.contains(at[name]), name);
    for (const char* name : {"ed_hi", "ed_lo"}) QVERIFY2(band.contains(at[name]), name);
    QCOMPARE(at["lb_Address"].y(), band.y());
    QVERIFY(at["ed_hi"].right() < at["ed_lo"].left());
    QCOMPARE(at["cb_makro"].x(), at["ed_hi"].x());
    QCOMPARE(at["cb_makro"].y(), at["ed_hi"].bottom() + 1);
    // Captions: Hi and Lo above their parts, Address and Data above their frames.
    for (auto [caption, of] : {std::pair{"Label2", "ed_hi"}, std::pair{"Label3", "ed_lo"},
                               std::pair{"Label1", "Bevel2"}, std::pair{"Label4", "Bevel1"}}) {
      QVERIFY2(at[caption].x() >= at[of].x() - 1 && at[caption].x() <= at[of].x() + 1 &&
                   at[caption].y() < at[of].y(),
               caption);
    }
    // No control covers another; the frames and the band lie beneath them.
    const QStringList controls = at.keys();
    for (const QString& a : controls) {
      for (const QString& b : controls) {
        if (a >= b || a.startsWith("Bevel") || b.startsWith("Bevel") || a == "Shape1" ||
            b == "Shape1")
          continue;
        QVERIFY2(!at[a].intersects(at[b]), qPrintable(a + " covers " + b));
      }
    }
  }

  void controlLooks() {
    AskAnd({7, 123}, [this] {
      for (QLineEdit* edit : {Hi(), Lo()}) {
        QCOMPARE(edit->font().family(), QString("Arial"));
        QCOMPARE(edit->font().pixelSize(), 27);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
      }
      QCOMPARE(Child<QLabel>("lb_Address")->font().pixelSize(), 27);
      QCOMPARE(List()->font().family(), QString("Lucida Console"));
      QCOMPARE(List()->font().pixelSize(), 16);
      QVERIFY(List()->isEditable());
      auto* del = Child<QPushButton>("bb_Delete");
      auto* write = Child<QPushButton>("bb_Write");
      auto* cancel = Child<QPushButton>("BitBtn1");
      QCOMPARE(del->text(), QString("00 000"));
      QCOMPARE(del->font().pixelSize(), 16);
      QCOMPARE(del->toolTip(), QString("Set Memory Cell to Zero"));
      QCOMPARE(write->text(), QString());
      QCOMPARE(write->toolTip(), QString("Write To RAM"));
      QVERIFY(!write->icon().isNull());
      QCOMPARE(write->iconSize(), QSize(28, 28));
      QCOMPARE(cancel->text(), QString("Cancel"));
      QVERIFY(!cancel->icon().isNull());
      for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
        QCOMPARE(Child<QLabel>(label)->font().pixelSize(), 13);
      QCOMPARE(Child<QLabel>("Label1")->text(), QString("Address"));
      QCOMPARE(Child<QLabel>("Label2")->text(), QString("Hi"));
      QCOMPARE(Child<QLabel>("Label3")->text(), QString("Lo"));
      QCOMPARE(Child<QLabel>("Label4")->text(), QString("Data"));
      for (int digit = 0; digit <= 9; ++digit) {
        auto* key = Child<QToolButton>(QString("sb_no_%1").arg(digit));
        QCOMPARE(key->text(), QString::number(digit));
        QCOMPARE(key->property("Tag").toInt(), digit);
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
      }
      QCOMPARE(Child<QToolButton>("sb_Backsp")->text(), QString("<<"));
      QCOMPARE(Child<QToolButton>("sb_Backsp")->focusPolicy(), Qt::NoFocus);
    });
  }

  // The yellow band and the frames must not cover the edits and the address.
  void bandAndFramesLieBeneath() {
    const QObjectList& order = dialog_->children();  // lowest first
    for (const char* below : {"Shape1", "Bevel1", "Bevel2", "Bevel3"}) {
      for (const char* above :
           {"lb_Address", "ed_hi", "ed_lo", "cb_makro", "sb_no_5", "bb_Write"}) {
        QVERIFY2(order.indexOf(Child(below)) < order.indexOf(Child(above)),
                 qPrintable(QString("%1 under %2").arg(below, above)));
      }
    }
    QVERIFY(order.indexOf(Child("Bevel3")) < order.indexOf(Child("Shape1")));
  }

  void tabOrderStartsInHiAndSelectsNothing() {
    const Asked asked = AskAnd({7, 123}, [this] {
      QCOMPARE(QApplication::focusWidget(), Hi());
      QVERIFY(!Hi()->hasSelectedText());
      const QList<QWidget*> order = {Lo(), List(), Child("bb_Delete"), Child("bb_Write"),
                                     Child("BitBtn1"), Hi()};
      for (QWidget* expected : order) {
        Key(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == expected || focused->parentWidget() == expected,
                 qPrintable(focused->objectName() + " instead of " + expected->objectName()));
        if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && expected != List())
          QVERIFY2(!edit->hasSelectedText(), qPrintable(expected->objectName()));
      }
    });
    QCOMPARE(Ending(asked), QString("left open"));
  }

  void showingAgainFocusesHi() {
    const Asked first = AskAnd({7, 123}, [this] {
      Child("BitBtn1")->setFocus(Qt::TabFocusReason);
      Click("BitBtn1");
    });
    QCOMPARE(Ending(first), QString("cancelled"));
    QWidget* focused = nullptr;
    AskAnd({7, 123}, [&] { focused = QApplication::focusWidget(); });
    QCOMPARE(focused, Hi());
  }

  // Filling the list and showing the cell's entry are not the user's choice: the high
  // part Ask set stays, even where the list has no entry for it.
  void listIsFilledAtEveryShowingWithoutTouchingHi() {
    const Asked first = AskAnd({7, 123}, [this] {
      QCOMPARE(List()->count(), 20);
      QCOMPARE(List()->itemText(0), QString("00:"));
      QCOMPARE(List()->itemText(3), QString("03:SUB"));
      QCOMPARE(List()->itemText(19), QString("19:HLT"));
      QCOMPARE(List()->currentText(), QString("07:ADD2"));
      QCOMPARE(Hi()->text(), QString("07"));
      QTest::keyClick(Lo(), Qt::Key_Return);
    });
    QCOMPARE(Ending(first), Wrote("07", "123"));

    state_.op_names[8] = "NEWOP";
    state_.op_names[3] = "";
    const Asked second = AskAnd({8, 0}, [this] {
      QCOMPARE(List()->count(), 20);
      QCOMPARE(List()->itemText(8), QString("08:NEWOP"));
      QCOMPARE(List()->itemText(3), QString("03:"));
      QCOMPARE(List()->currentText(), QString("08:NEWOP"));
      QCOMPARE(Hi()->text(), QString("08"));
    });
    QCOMPARE(Ending(second), QString("left open"));

    const Asked third = AskAnd({25, 0}, [this] {
      QCOMPARE(List()->currentIndex(), -1);
      QCOMPARE(Hi()->text(), QString("25"));
      Click("bb_Write");
    });
    QCOMPARE(Ending(third), Wrote("25", "000"));
  }

  void keypadTypesIntoTheFocusedEdit_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("lo_before");  // typed after a double click cleared "123"
    QTest::addColumn<QString>("hi_after");
    QTest::addColumn<QString>("lo_after");
    // ed_hi starts at "07" in every row.
    QTest::newRow("5 into lo") << "ed_lo" << "sb_no_5" << "123" << "07" << "1235";
    QTest::newRow("3 into hi") << "ed_hi" << "sb_no_3" << "123" << "073" << "123";
    QTest::newRow("0 into lo") << "ed_lo" << "sb_no_0" << "12" << "07" << "120";
    QTest::newRow("9 with the list focused") << "cb_makro" << "sb_no_9" << "123" << "07" << "123";
    QTest::newRow("1 with a button focused") << "bb_Delete" << "sb_no_1" << "123" << "07" << "123";
    QTest::newRow("<< on hi") << "ed_hi" << "sb_Backsp" << "123" << "0" << "123";
    QTest::newRow("<< on lo") << "ed_lo" << "sb_Backsp" << "123" << "07" << "12";
    QTest::newRow("<< on an empty lo") << "ed_lo" << "sb_Backsp" << "" << "07" << "";
    QTest::newRow("<< with the list focused") << "cb_makro" << "sb_Backsp" << "123" << "07" << "123";
  }
  void keypadTypesIntoTheFocusedEdit() {
    QFETCH(QString, focus);
    QFETCH(QString, key);
    QFETCH(QString, lo_before);
    QFETCH(QString, hi_after);
    QFETCH(QString, lo_after);
    const Asked asked = AskAnd({7, 123}, [&] {
      if (lo_before != "123") {
        QTest::mouseDClick(Lo(), Qt::LeftButton);
        QTest::keyClicks(Lo(), lo_before);
        QCOMPARE(Lo()->text(), lo_before);
      }
      Child(focus)->setFocus(Qt::MouseFocusReason);
      QWidget* focused = QApplication::focusWidget();

      QTest::mouseClick(Child<QToolButton>(key), Qt::LeftButton);

      QCOMPARE(Hi()->text(), hi_after);
      QCOMPARE(Lo()->text(), lo_after);
      QCOMPARE(QApplication::focusWidget(), focused);
      QVERIFY(dialog_->isVisible());
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote(hi_after, lo_after));
  }

  // After a choice in the list the focus is on the list: the keypad waits for an edit.
  void keypadFollowsTheFocusNotTheLastChange() {
    const Asked asked = AskAnd({7, 123}, [this] {
      QTest::mouseClick(Lo(), Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), Lo());
      List()->setFocus(Qt::MouseFocusReason);
      Key(Qt::Key_Down);
      QCOMPARE(Hi()->text(), QString("08"));
      Click("sb_no_4");
      QCOMPARE(Hi()->text(), QString("08"));
      QCOMPARE(Lo()->text(), QString("123"));
      QTest::mouseClick(Hi(), Qt::LeftButton);
      Click("sb_no_4");
      QCOMPARE(Hi()->text(), QString("084"));
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("084", "123"));
  }

  void choosingEntry12FromThePopup() {
    const Asked asked = AskAnd({3, 123}, [this] {
      List()->showPopup();
      QAbstractItemView* view = List()->view();
      QTRY_VERIFY(view->isVisible());
      const QModelIndex entry = view->model()->index(12, 0);
      view->scrollTo(entry);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
      QTRY_VERIFY(!view->isVisible());
      QCOMPARE(List()->currentText(), QString("12:OUT"));
      QCOMPARE(Hi()->text(), QString("12"));
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("12", "123"));
  }

  void choosingWithTheArrowKeys() {
    const Asked asked = AskAnd({7, 123}, [this] {
      List()->setFocus(Qt::TabFocusReason);
      for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
      QCOMPARE(Hi()->text(), QString("12"));
      Key(Qt::Key_Up);
      QCOMPARE(Hi()->text(), QString("11"));
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("11", "123"));
  }

  void typingIntoTheListSelectsNoEntry() {
    const Asked asked = AskAnd({7, 123}, [this] {
      List()->setFocus(Qt::TabFocusReason);
      List()->lineEdit()->selectAll();
      QTest::keyClicks(List()->lineEdit(), "x");
      QCOMPARE(Hi()->text(), QString("-01"));
      QCOMPARE(List()->count(), 20);
      // Enter in the list writes nothing and adds no entry.
      Key(Qt::Key_Return);
      QVERIFY(dialog_->isVisible());
      QCOMPARE(List()->count(), 20);
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("-01", "123"));
  }

  void zeroButtonClosesWithZeroTexts() {
    const Asked asked = AskAnd({7, 123}, [this] { Click("bb_Delete"); });
    QCOMPARE(Ending(asked), Wrote("00", "000"));
  }

  // How the showing before ended has no say in how this one ends.
  void closing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("action");  // a key, a button to click, or "close"
    QTest::addColumn<bool>("wrote_before");
    QTest::addColumn<QString>("ending");
    const QString wrote = Wrote("07", "123");
    QTest::newRow("Enter in hi writes") << "ed_hi" << "Return" << false << wrote;
    QTest::newRow("keypad Enter in lo writes") << "ed_lo" << "Enter" << false << wrote;
    QTest::newRow("Write button") << "ed_lo" << "bb_Write" << false << wrote;
    QTest::newRow("Escape cancels") << "ed_lo" << "Escape" << true << "cancelled";
    QTest::newRow("Cancel button") << "ed_hi" << "BitBtn1" << true << "cancelled";
    QTest::newRow("window system close cancels") << "ed_hi" << "close" << true << "cancelled";
    QTest::newRow("Enter in the list does nothing") << "cb_makro" << "Return" << true << "left open";
    QTest::newRow("Enter on the focused Write") << "bb_Write" << "Return" << false << wrote;
    QTest::newRow("Enter on the focused Cancel") << "BitBtn1" << "Return" << true << "cancelled";
  }
  void closing() {
    QFETCH(QString, focus);
    QFETCH(QString, action);
    QFETCH(bool, wrote_before);
    QFETCH(QString, ending);
    const Asked before = AskAnd({1, 1}, [&] { Click(wrote_before ? "bb_Write" : "BitBtn1"); });
    QCOMPARE(Ending(before), wrote_before ? Wrote("01", "001") : QString("cancelled"));

    const Asked asked = AskAnd({7, 123}, [&] {
      Child(focus)->setFocus(Qt::TabFocusReason);
      if (action == "Return")
        Key(Qt::Key_Return);
      else if (action == "Enter")
        Key(Qt::Key_Enter);
      else if (action == "Escape")
        Key(Qt::Key_Escape);
      else if (action == "close")
        dialog_->close();
      else
        Click(action);
      QCOMPARE(Hi()->text(), QString("07"));
      QCOMPARE(Lo()->text(), QString("123"));
    });
    QCOMPARE(Ending(asked), ending);
  }

  void doubleClickClearsOnlyLo() {
    const Asked asked = AskAnd({7, 123}, [this] {
      QTest::mouseDClick(Lo(), Qt::LeftButton);
      QCOMPARE(Lo()->text(), QString());
      QTest::mouseDClick(Hi(), Qt::LeftButton);
      QCOMPARE(Hi()->text(), QString("07"));
      QVERIFY(dialog_->isVisible());
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("07", ""));
  }

  // The caret goes back to the end and nothing stays selected, so typed digits append.
  void caretReturnsToTheEnd() {
    const Asked asked = AskAnd({7, 123}, [this] {
      Lo()->setFocus(Qt::MouseFocusReason);
      Lo()->setSelection(0, 2);
      QVERIFY(Lo()->hasSelectedText());
      QTRY_VERIFY_WITH_TIMEOUT(!Lo()->hasSelectedText(), 1000);
      QCOMPARE(Lo()->cursorPosition(), 3);
      QTest::keyClick(Lo(), Qt::Key_9);
      QCOMPARE(Lo()->text(), QString("1239"));

      // A click at the start of a part leaves the caret at its end.
      QTest::mouseClick(Hi(), Qt::LeftButton, {}, QPoint(3, Hi()->height() / 2));
      QTRY_COMPARE_WITH_TIMEOUT(Hi()->cursorPosition(), 2, 1000);
      QTest::keyClick(Hi(), Qt::Key_4);
      QCOMPARE(Hi()->text(), QString("074"));
      Click("bb_Write");
    });
    QCOMPARE(Ending(asked), Wrote("074", "1239"));
  }
};

}  // namespace tobrin

QTEST_MAIN(tobrin::RamLineDialogTest)
#include "ram_line_dialog_test.moc"

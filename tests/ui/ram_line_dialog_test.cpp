// The RAM line editor on its own: its layout, the keypad, the list of names and the
// ways it closes, driven through its widgets.

#include "ui/ram_line_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "machine/machine_state.h"
#include "ui/fonts.h"

namespace tobrin {
namespace {

MachineState StateWithNames() {
  MachineState s;
  const char* names[kOpCount] = {"",    "LDA", "STA", "SUB", "ADD", "JMP", "JZ", "ADD2", "", "",
                                 "INC", "",    "OUT", "",    "",    "",    "",   "",     "", "HLT"};
  for (int i = 0; i < kOpCount; ++i) s.op_names[i] = names[i];
  return s;
}

}  // namespace

class RamLineDialogTest : public QObject {
  Q_OBJECT

 private:
  MachineState state_ = StateWithNames();
  std::unique_ptr<Tfrm_ramline> dialog_;

  // Fills the dialog as the main window does for address 42 holding 07 123.
  void Fill(const QString& hi = "07", const QString& lo = "123", int cell_hi = 7) {
    dialog_->lb_Address->setText("042:");
    dialog_->ed_hi->setText(hi);
    dialog_->ed_lo->setText(lo);
    dialog_->cell_hi = cell_hi;
  }
  bool Show() {
    dialog_->show();
    return QTest::qWaitForWindowActive(dialog_.get());
  }
  template <typename T = QWidget>
  T* Child(const QString& name) {
    return dialog_->findChild<T*>(name);
  }
  static void Key(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  }

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }
  void init() {
    state_ = StateWithNames();
    dialog_ = std::make_unique<Tfrm_ramline>(state_, nullptr);
  }
  void cleanup() { dialog_.reset(); }

  void windowAsDesigned() {
    Fill();
    QVERIFY(Show());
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
    QCOMPARE(dialog_->decision, 2);
  }

  void controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // width -1: a label that sizes itself
    auto row = [](const char* name, int x, int y, int w, int h) {
      QTest::newRow(name) << QString(name) << QRect(x, y, w, h);
    };
    row("Bevel3", 121, 128, 263, 176);
    row("Shape1", 17, 48, 367, 40);
    row("lb_Address", 24, 48, -1, 0);
    row("ed_hi", 136, 48, 64, 40);
    row("ed_lo", 248, 48, 80, 40);
    row("cb_makro", 136, 88, 104, 24);
    row("bb_Delete", 280, 136, 75, 40);
    row("bb_Write", 280, 192, 75, 40);
    row("BitBtn1", 280, 256, 75, 40);
    row("Label1", 17, 8, -1, 0);
    row("Label2", 136, 32, -1, 0);
    row("Label3", 248, 32, -1, 0);
    row("Label4", 121, 8, -1, 0);
    row("Bevel1", 121, 32, 263, 88);
    row("Bevel2", 16, 32, 96, 90);
    row("sb_no_7", 136, 136, 40, 40);
    row("sb_no_8", 176, 136, 40, 40);
    row("sb_no_9", 216, 136, 40, 40);
    row("sb_no_4", 136, 176, 40, 40);
    row("sb_no_5", 176, 176, 40, 40);
    row("sb_no_6", 216, 176, 40, 40);
    row("sb_no_1", 136, 216, 40, 40);
    row("sb_no_2", 176, 216, 40, 40);
    row("sb_no_3", 216, 216, 40, 40);
    row("sb_no_0", 136, 256, 40, 40);
    row("sb_Backsp", 176, 256, 80, 40);
  }
  void controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Fill();
    QVERIFY(Show());
    QWidget* control = Child(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY(control->isVisible());
    if (geometry.width() < 0) {
      QCOMPARE(control->pos(), geometry.topLeft());
    } else {
      QCOMPARE(control->geometry(), geometry);
    }
  }

  void controlLooks() {
    Fill();
    QVERIFY(Show());
    for (QLineEdit* edit : {dialog_->ed_hi, dialog_->ed_lo}) {
      QCOMPARE(edit->font().family(), QString("Arial"));
      QCOMPARE(edit->font().pixelSize(), 27);
      QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
    }
    QCOMPARE(dialog_->lb_Address->font().pixelSize(), 27);
    QCOMPARE(dialog_->cb_makro->font().family(), QString("Lucida Console"));
    QCOMPARE(dialog_->cb_makro->font().pixelSize(), 16);
    QVERIFY(dialog_->cb_makro->isEditable());
    QCOMPARE(dialog_->bb_Delete->text(), QString("00 000"));
    QCOMPARE(dialog_->bb_Delete->font().pixelSize(), 16);
    QCOMPARE(dialog_->bb_Delete->toolTip(), QString("Set Memory Cell to Zero"));
    QCOMPARE(dialog_->bb_Write->text(), QString());
    QCOMPARE(dialog_->bb_Write->toolTip(), QString("Write To RAM"));
    QVERIFY(!dialog_->bb_Write->icon().isNull());
    QCOMPARE(dialog_->bb_Write->iconSize(), QSize(28, 28));
    QCOMPARE(dialog_->BitBtn1->text(), QString("Cancel"));
    QVERIFY(!dialog_->BitBtn1->icon().isNull());
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
      QCOMPARE(Child<QLabel>(label)->font().pixelSize(), 13);
    QCOMPARE(Child<QLabel>("Label1")->text(), QString("Address"));
    QCOMPARE(Child<QLabel>("Label4")->text(), QString("Data"));
    for (int digit = 0; digit <= 9; ++digit) {
      auto* key = Child<QToolButton>(QString("sb_no_%1").arg(digit));
      QCOMPARE(key->text(), QString::number(digit));
      QCOMPARE(key->property("Tag").toInt(), digit);
      QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Child<QToolButton>("sb_Backsp")->text(), QString("<<"));
    QCOMPARE(Child<QToolButton>("sb_Backsp")->focusPolicy(), Qt::NoFocus);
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
    Fill();
    QVERIFY(Show());
    QCOMPARE(QApplication::focusWidget(), dialog_->ed_hi);
    QVERIFY(!dialog_->ed_hi->hasSelectedText());
    const QList<QWidget*> order = {dialog_->ed_lo,    dialog_->cb_makro, dialog_->bb_Delete,
                                   dialog_->bb_Write, dialog_->BitBtn1,  dialog_->ed_hi};
    for (QWidget* expected : order) {
      Key(Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY2(focused == expected || focused->parentWidget() == expected,
               qPrintable(focused->objectName() + " instead of " + expected->objectName()));
      if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && expected != dialog_->cb_makro)
        QVERIFY2(!edit->hasSelectedText(), qPrintable(expected->objectName()));
    }
  }

  void showingAgainFocusesHi() {
    Fill();
    QVERIFY(Show());
    dialog_->BitBtn1->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(dialog_->BitBtn1, Qt::LeftButton);
    QVERIFY(dialog_->isHidden());
    QVERIFY(Show());
    QCOMPARE(QApplication::focusWidget(), dialog_->ed_hi);
  }

  // Filling the list and showing entry cell_hi are not the user's choice: the high
  // part the caller set stays, even when it differs from cell_hi.
  void listIsFilledAtEveryShowingWithoutTouchingHi() {
    Fill("15", "123", 7);
    QVERIFY(Show());
    QCOMPARE(dialog_->cb_makro->count(), 20);
    QCOMPARE(dialog_->cb_makro->itemText(0), QString("00:"));
    QCOMPARE(dialog_->cb_makro->itemText(3), QString("03:SUB"));
    QCOMPARE(dialog_->cb_makro->itemText(19), QString("19:HLT"));
    QCOMPARE(dialog_->cb_makro->currentText(), QString("07:ADD2"));
    QCOMPARE(dialog_->ed_hi->text(), QString("15"));

    QTest::keyClick(dialog_->ed_lo, Qt::Key_Return);
    QVERIFY(dialog_->isHidden());
    state_.op_names[8] = "NEWOP";
    state_.op_names[3] = "";
    Fill("04", "000", 8);
    QVERIFY(Show());
    QCOMPARE(dialog_->cb_makro->count(), 20);
    QCOMPARE(dialog_->cb_makro->itemText(8), QString("08:NEWOP"));
    QCOMPARE(dialog_->cb_makro->itemText(3), QString("03:"));
    QCOMPARE(dialog_->cb_makro->currentText(), QString("08:NEWOP"));
    QCOMPARE(dialog_->ed_hi->text(), QString("04"));
  }

  void keypadTypesIntoTheFocusedEdit_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("lo_before");
    QTest::addColumn<QString>("hi_after");
    QTest::addColumn<QString>("lo_after");
    // ed_hi starts at "07" in every row.
    QTest::newRow("5 into lo") << "ed_lo"
                               << "sb_no_5"
                               << "123"
                               << "07"
                               << "1235";
    QTest::newRow("3 into hi") << "ed_hi"
                               << "sb_no_3"
                               << "123"
                               << "073"
                               << "123";
    QTest::newRow("0 into lo") << "ed_lo"
                               << "sb_no_0"
                               << "12"
                               << "07"
                               << "120";
    QTest::newRow("9 with the list focused") << "cb_makro"
                                             << "sb_no_9"
                                             << "123"
                                             << "07"
                                             << "123";
    QTest::newRow("1 with a button focused") << "bb_Delete"
                                             << "sb_no_1"
                                             << "123"
                                             << "07"
                                             << "123";
    QTest::newRow("<< on hi") << "ed_hi"
                              << "sb_Backsp"
                              << "123"
                              << "0"
                              << "123";
    QTest::newRow("<< on lo") << "ed_lo"
                              << "sb_Backsp"
                              << "123"
                              << "07"
                              << "12";
    QTest::newRow("<< on an empty lo") << "ed_lo"
                                       << "sb_Backsp"
                                       << ""
                                       << "07"
                                       << "";
    QTest::newRow("<< with the list focused") << "cb_makro"
                                              << "sb_Backsp"
                                              << "123"
                                              << "07"
                                              << "123";
  }
  void keypadTypesIntoTheFocusedEdit() {
    QFETCH(QString, focus);
    QFETCH(QString, key);
    QFETCH(QString, lo_before);
    QFETCH(QString, hi_after);
    QFETCH(QString, lo_after);
    Fill("07", lo_before);
    QVERIFY(Show());
    Child(focus)->setFocus(Qt::MouseFocusReason);
    QWidget* focused = QApplication::focusWidget();

    QTest::mouseClick(Child<QToolButton>(key), Qt::LeftButton);

    QCOMPARE(dialog_->ed_hi->text(), hi_after);
    QCOMPARE(dialog_->ed_lo->text(), lo_after);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(dialog_->isVisible());
  }

  // After a choice in the list the focus is on the list: the keypad waits for an edit.
  void keypadFollowsTheFocusNotTheLastChange() {
    Fill("07", "123");
    QVERIFY(Show());
    QTest::mouseClick(dialog_->ed_lo, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), dialog_->ed_lo);
    dialog_->cb_makro->setFocus(Qt::MouseFocusReason);
    Key(Qt::Key_Down);
    QCOMPARE(dialog_->ed_hi->text(), QString("08"));
    QTest::mouseClick(Child<QToolButton>("sb_no_4"), Qt::LeftButton);
    QCOMPARE(dialog_->ed_hi->text(), QString("08"));
    QCOMPARE(dialog_->ed_lo->text(), QString("123"));
    QTest::mouseClick(dialog_->ed_hi, Qt::LeftButton);
    QTest::mouseClick(Child<QToolButton>("sb_no_4"), Qt::LeftButton);
    QCOMPARE(dialog_->ed_hi->text(), QString("084"));
  }

  void choosingEntry12FromThePopup() {
    Fill("03", "123", 3);
    QVERIFY(Show());
    QComboBox* list = dialog_->cb_makro;
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex entry = view->model()->index(12, 0);
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), QString("12:OUT"));
    QCOMPARE(dialog_->ed_hi->text(), QString("12"));
  }

  void choosingWithTheArrowKeys() {
    Fill("19", "123", 7);
    QVERIFY(Show());
    dialog_->cb_makro->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
    QCOMPARE(dialog_->ed_hi->text(), QString("12"));
    Key(Qt::Key_Up);
    QCOMPARE(dialog_->ed_hi->text(), QString("11"));
  }

  void typingIntoTheListSelectsNoEntry() {
    Fill("07", "123", 7);
    QVERIFY(Show());
    dialog_->cb_makro->setFocus(Qt::TabFocusReason);
    dialog_->cb_makro->lineEdit()->selectAll();
    QTest::keyClicks(dialog_->cb_makro->lineEdit(), "x");
    QCOMPARE(dialog_->ed_hi->text(), QString("-01"));
    QCOMPARE(dialog_->cb_makro->count(), 20);
    // Enter in the list writes nothing and adds no entry.
    Key(Qt::Key_Return);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->cb_makro->count(), 20);
  }

  void zeroButtonClosesWithZeroTexts() {
    Fill("07", "123");
    QVERIFY(Show());
    QTest::mouseClick(dialog_->bb_Delete, Qt::LeftButton);
    QVERIFY(dialog_->isHidden());
    QCOMPARE(dialog_->decision, 1);
    QCOMPARE(dialog_->ed_hi->text(), QString("00"));
    QCOMPARE(dialog_->ed_lo->text(), QString("000"));
  }

  void closing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("action");  // a key, a button to click, or "close"
    QTest::addColumn<int>("decision_before");
    QTest::addColumn<int>("decision_after");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter in hi writes") << "ed_hi"
                                        << "Return" << 2 << 1 << true;
    QTest::newRow("keypad Enter in lo writes") << "ed_lo"
                                               << "Enter" << 2 << 1 << true;
    QTest::newRow("Write button") << "ed_lo"
                                  << "bb_Write" << 2 << 1 << true;
    QTest::newRow("Escape cancels") << "ed_lo"
                                    << "Escape" << 1 << 2 << true;
    QTest::newRow("Cancel button") << "ed_hi"
                                   << "BitBtn1" << 1 << 2 << true;
    QTest::newRow("window system close cancels") << "ed_hi"
                                                 << "close" << 1 << 2 << true;
    QTest::newRow("Enter in the list does nothing") << "cb_makro"
                                                    << "Return" << 1 << 1 << false;
    QTest::newRow("Enter on the focused Write") << "bb_Write"
                                                << "Return" << 2 << 1 << true;
    QTest::newRow("Enter on the focused Cancel") << "BitBtn1"
                                                 << "Return" << 1 << 2 << true;
  }
  void closing() {
    QFETCH(QString, focus);
    QFETCH(QString, action);
    QFETCH(int, decision_before);
    QFETCH(int, decision_after);
    QFETCH(bool, closes);
    Fill("07", "123");
    dialog_->decision = decision_before;
    QVERIFY(Show());
    Child(focus)->setFocus(Qt::TabFocusReason);
    // The decision carries over from the previous closing until this one.
    QCOMPARE(dialog_->decision, decision_before);

    if (action == "Return")
      Key(Qt::Key_Return);
    else if (action == "Enter")
      Key(Qt::Key_Enter);
    else if (action == "Escape")
      Key(Qt::Key_Escape);
    else if (action == "close")
      dialog_->close();
    else
      QTest::mouseClick(Child<QPushButton>(action), Qt::LeftButton);

    QCOMPARE(dialog_->decision, decision_after);
    QCOMPARE(dialog_->isHidden(), closes);
    QCOMPARE(dialog_->ed_hi->text(), QString("07"));
    QCOMPARE(dialog_->ed_lo->text(), QString("123"));
  }

  void doubleClickClearsOnlyLo() {
    Fill("07", "123");
    QVERIFY(Show());
    QTest::mouseDClick(dialog_->ed_lo, Qt::LeftButton);
    QCOMPARE(dialog_->ed_lo->text(), QString());
    QTest::mouseDClick(dialog_->ed_hi, Qt::LeftButton);
    QCOMPARE(dialog_->ed_hi->text(), QString("07"));
    QVERIFY(dialog_->isVisible());
  }

  // The caret goes back to the end and nothing stays selected, shown or not.
  void caretReturnsToTheEnd() {
    Fill("07", "123");
    QVERIFY(Show());
    dialog_->ed_lo->setFocus(Qt::MouseFocusReason);
    dialog_->ed_lo->setSelection(0, 2);
    QVERIFY(dialog_->ed_lo->hasSelectedText());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_->ed_lo->hasSelectedText(), 1000);
    QCOMPARE(dialog_->ed_lo->cursorPosition(), 3);

    dialog_->hide();
    dialog_->ed_hi->setText("1234");
    dialog_->ed_hi->setCursorPosition(1);
    QTRY_COMPARE_WITH_TIMEOUT(dialog_->ed_hi->cursorPosition(), 4, 1000);
  }
};

}  // namespace tobrin

QTEST_MAIN(tobrin::RamLineDialogTest)
#include "ram_line_dialog_test.moc"

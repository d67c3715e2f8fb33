// The options dialog and the mode switch, through the options button of the window.

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>
#include <memory>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "ui/dialogs/options_dialog.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

MachineState StandardSet(bool minzel) {
  MachineState set;
  const std::string data = TOBRIN_SOURCE_DIR "/data/";
  const StandardSetNames names = StandardSetFor(minzel);
  TakeMicroCodeSet(set, ReadMicroCodeSet(data + names.mpc, data + names.nam));
  return set;
}

bool HasSet(const MachineState& state, const MachineState& set) {
  return state.mpm == set.mpm && state.op_names == set.op_names;
}

// What the dialog showed when it came up.
struct Shown {
  bool seen = false;
  int item = -1;
  bool focus_in_group = false;
};

}  // namespace

class OptionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> window_;

  // Answers the options dialog the next time it comes up: `choose` may select an
  // item, `end` closes the dialog.
  std::shared_ptr<Shown> AnswerOptions(std::function<void(Tfrm_options*)> choose,
                                       std::function<void(Tfrm_options*)> end) {
    auto shown = std::make_shared<Shown>();
    AnswerNextModal([shown, choose, end](QWidget* modal) {
      auto* dialog = dynamic_cast<Tfrm_options*>(modal);
      if (!dialog) {
        modal->close();
        return;
      }
      // The focus arrives with the window's activation.
      (void)QTest::qWaitFor([dialog] { return dialog->focusWidget() && dialog->isActiveWindow(); });
      shown->seen = true;
      shown->item = ItemChecked(*dialog);
      shown->focus_in_group =
          Child<QGroupBox>(*dialog, "rg_inst_set")->isAncestorOf(QApplication::focusWidget());
      if (choose) choose(dialog);
      end(dialog);
    });
    return shown;
  }

  void ClickOptions() { Button(*window_, "bb_Options")->click(); }

  // The item whose radio button is on, -1 for none.
  static int ItemChecked(const Tfrm_options& dialog) {
    for (int item : {0, 1})
      if (Child<QRadioButton>(dialog, qPrintable(QString("rg_inst_set_%1").arg(item)))->isChecked())
        return item;
    return -1;
  }

  static void Select(Tfrm_options* dialog, int item) {
    auto* radio = Child<QRadioButton>(*dialog, qPrintable(QString("rg_inst_set_%1").arg(item)));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
  }

  static std::function<void(Tfrm_options*)> Ending(const QString& how) {
    return [how](Tfrm_options* dialog) {
      if (how == "OK") QTest::mouseClick(Child<QPushButton>(*dialog, "BitBtn2"), Qt::LeftButton);
      if (how == "Cancel") QTest::mouseClick(Child<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
      if (how == "Enter") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (how == "Escape") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      if (dialog->isVisible()) dialog->reject();  // a key that did nothing must not hang
    };
  }

 private slots:
  void init() {
    window_ = QuietWindow();
  }
  void cleanup() { window_.reset(); }

  void dialogEnds_data() {
    QTest::addColumn<bool>("startMinzel");
    QTest::addColumn<int>("choose");  // -1: leave the selection as it comes
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("switched");

    QTest::newRow("Minzel with OK") << false << 1 << "OK" << true;
    QTest::newRow("Minzel with Enter") << false << 1 << "Enter" << true;
    QTest::newRow("Tobrin with OK") << true << 0 << "OK" << true;
    QTest::newRow("Minzel, then Cancel") << false << 1 << "Cancel" << false;
    QTest::newRow("Minzel, then Escape") << false << 1 << "Escape" << false;
    QTest::newRow("Tobrin, then Escape") << true << 0 << "Escape" << false;
    QTest::newRow("OK without a change (Tobrin)") << false << -1 << "OK" << false;
    QTest::newRow("OK without a change (Minzel)") << true << -1 << "Enter" << false;
  }

  void dialogEnds() {
    QFETCH(bool, startMinzel);
    QFETCH(int, choose);
    QFETCH(QString, end);
    QFETCH(bool, switched);

    if (startMinzel) {
      window_->Change([this](MachineState& s) {
        SetMinzelMode(s, true);
        LoadStandardSet(s, window_->executable_dir());
      });
    }
    window_->Change([](MachineState& s) {
      WriteRamCell(s, 0, "1", "5");
      WriteRamCell(s, 999, "19", "999");
      std::array<std::string, kOpCount> names = s.op_names;
      names[19] = "MARK";  // tells a kept set from a reloaded one
      TakeOpNames(s, names);
    });
    // The machine set up here stands for one opened: switching the mode asks nothing
    // (unsaved_changes_test asks).
    window_->RestartHistory();
    window_->Change([](MachineState& s) {
      s.acc_hi = 3;
      s.acc_lo = 21;
      s.pc = 17;
    });
    // The label is made stale behind the window's back, so that it tells afterwards
    // whether the mode switch refreshed.
    Label(*window_, "lb_ACC_AC")->setText("00 000");
    const MachineState& state = window_->machine();
    Button(*window_, "pb_macro_run")->click();

    auto shown = AnswerOptions(
        [choose](Tfrm_options* dialog) {
          if (choose >= 0) Select(dialog, choose);
        },
        Ending(end));
    ClickOptions();

    QVERIFY(shown->seen);
    QCOMPARE(shown->item, startMinzel ? 1 : 0);
    QVERIFY(shown->focus_in_group);

    const bool minzel = switched ? !startMinzel : startMinzel;
    QCOMPARE(state.minzel_mode, minzel);
    QCOMPARE(state.Ram(0).Value(), switched ? 0 : 1005);
    QCOMPARE(state.Ram(999).Value(), switched ? 0 : 19999);
    if (switched) {
      QVERIFY(HasSet(state, StandardSet(minzel)));
    } else {
      QCOMPARE(state.op_names[19], std::string("MARK"));
    }
    // Nothing else is reset, the running state included.
    QCOMPARE(state.Acc().Value(), 3021);
    QCOMPARE(state.pc, 17);
    QVERIFY(Child<QTimer>(*window_, "tm_run")->isActive());
    QCOMPARE(Label(*window_, "lb_ACC_AC")->text(),
             switched ? QString("03 021") : QString("00 000"));
    QCOMPARE(Child<QLabel>(*window_, "lb_Minzel_Mode")->isVisibleTo(window_.get()), minzel);
    QCOMPARE(Child<QWidget>(*window_, "pb_saveram_mzl")->isVisibleTo(window_.get()), minzel);
    for (QWidget* button : {Child<QWidget>(*window_, "pb_ACC_RST"), Child<QWidget>(*window_, "pb_ACC_PLS"), Child<QWidget>(*window_, "pb_ACC_MIN")})
      QCOMPARE(button->isVisibleTo(window_.get()), !minzel);

    // The next showing starts from the mode, not from the last choice.
    auto again = AnswerOptions(nullptr, Ending("Escape"));
    ClickOptions();
    QVERIFY(again->seen);
    QCOMPARE(again->item, minzel ? 1 : 0);
  }

  // The dialog on its own, driven as a user drives it once it is open: the item of the
  // mode in use comes selected with the focus in the group (the arrow keys move it); the
  // answer is the item chosen with OK or Enter, none with Cancel or Escape, and nothing
  // of one showing is kept for the next.
  void answerIsTheChoiceOrNothing_data() {
    QTest::addColumn<bool>("startMinzel");
    QTest::addColumn<QStringList>("keys");  // typed into the focus first; "Minzel" clicks it
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("answer");  // -1 none, 0 Tobrin mode, 1 Minzel mode

    QTest::newRow("Minzel clicked, OK") << false << QStringList{"Minzel"} << "OK" << 1;
    QTest::newRow("arrow down, Enter") << false << QStringList{"Down"} << "Enter" << 1;
    QTest::newRow("arrow up, OK") << true << QStringList{"Up"} << "OK" << 0;
    QTest::newRow("as it came, OK") << false << QStringList{} << "OK" << 0;
    QTest::newRow("as it came in Minzel mode, Enter") << true << QStringList{} << "Enter" << 1;
    QTest::newRow("Minzel clicked, Cancel") << false << QStringList{"Minzel"} << "Cancel" << -1;
    QTest::newRow("arrow up, Escape") << true << QStringList{"Up"} << "Escape" << -1;
  }

  void answerIsTheChoiceOrNothing() {
    QFETCH(bool, startMinzel);
    QFETCH(QStringList, keys);
    QFETCH(QString, end);
    QFETCH(int, answer);
    auto code = [](std::optional<bool> minzel) { return minzel ? int(*minzel) : -1; };
    Tfrm_options* dialog = window_->frm_options;
    auto* group = Child<QGroupBox>(*dialog, "rg_inst_set");

    dialog->Open(startMinzel);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(ItemChecked(*dialog), startMinzel ? 1 : 0);
    QTRY_VERIFY(group->isAncestorOf(QApplication::focusWidget()));
    for (const QString& key : keys) {
      if (key == "Minzel") Select(dialog, 1);
      if (key == "Down") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      if (key == "Up") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }
    if (end == "OK") QTest::mouseClick(Child<QPushButton>(*dialog, "BitBtn2"), Qt::LeftButton);
    if (end == "Cancel") QTest::mouseClick(Child<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
    if (end == "Enter") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (end == "Escape") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(code(dialog->Answer()), answer);

    // The next showing starts from the mode given, and an answer is not carried over.
    dialog->Open(!startMinzel);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(ItemChecked(*dialog), startMinzel ? 0 : 1);
    QCOMPARE(code(dialog->Answer()), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(code(dialog->Answer()), -1);
  }

  // The new mode's set is read before anything changes: when it cannot be read, the
  // error is reported and the mode, the RAM and the micro code stay as they were.
  void missingStandardSetIsReported() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    if (FindDataFile("standard_minzel.mpc", empty.path().toStdString()) != "standard_minzel.mpc")
      QSKIP("a Minzel standard set is installed where every window finds it");

    InstallFontSubstitutes();
    Settings settings;
    Tfrm_gmain window(empty.path().toStdString(), settings, false);
    window.show();
    window.Change([](MachineState& s) { WriteRamCell(s, 3, "2", "7"); });
    const MachineState& state = window.machine();
    const MachineState before = state;

    RecordingAsker asker;
    asker.modes.push_back(true);  // Minzel chosen
    AskThrough(window, asker);
    window.findChild<QAbstractButton*>("bb_Options")->click();

    QCOMPARE(asker.mode_questions, std::vector<bool>{false});
    QCOMPARE(asker.told.size(), std::size_t{1});
    QCOMPARE(asker.told.front().kind, Telling::kError);
    QVERIFY2(asker.told.front().text.contains("standard_minzel.mpc"), qPrintable(asker.told.front().text));
    QVERIFY(state == before);
  }

  void dialogLayout() {
    Tfrm_options* dialog = window_->frm_options;
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("frm_options"));
    QCOMPARE(dialog->windowTitle(), QString("Tobrin Options"));
    QCOMPARE(dialog->size(), QSize(610, 237));
    QCOMPARE(dialog->pos(), QPoint(333, 279));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));

    QCOMPARE(Child<QGroupBox>(*dialog, "rg_inst_set")->title(), QString("Instruction Sets Used"));
    dialog->show();  // the items are placed when the dialog is shown
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const auto items = Child<QGroupBox>(*dialog, "rg_inst_set")->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("Tobrin Mode"));
    QCOMPARE(items[1]->text(),
             QString("Minzel Mode (Minimal Instruction Set + Other Restrictions)"));
    QVERIFY(items[0]->x() == items[1]->x() && items[0]->y() < items[1]->y());  // one column
    for (QRadioButton* item : items) {
      QVERIFY2(Child<QGroupBox>(*dialog, "rg_inst_set")->contentsRect().contains(item->geometry()),
               qPrintable(item->text()));
    }
    QCOMPARE(Child<QLabel>(*dialog, "lb_attention1")->text(), QString("Attention: Changeing the option"));
    QCOMPARE(Child<QLabel>(*dialog, "lb_attention2")->text(), QString("removes RAM content."));
    QCOMPARE(Child<QPushButton>(*dialog, "BitBtn2")->text(), QString("&Ok"));
    QVERIFY(Child<QPushButton>(*dialog, "BitBtn2")->isDefault());
    QVERIFY(!Child<QPushButton>(*dialog, "BitBtn2")->icon().isNull());
    QCOMPARE(Child<QPushButton>(*dialog, "BitBtn1")->text(), QString("Cancel"));
    QVERIFY(!Child<QPushButton>(*dialog, "BitBtn1")->icon().isNull());

    // Top to bottom: the group, the two lines of the warning, the buttons side by side,
    // OK first; the warning and OK share their left edge; all inside the dialog, none
    // over another.
    const QRect group = Child<QGroupBox>(*dialog, "rg_inst_set")->geometry();
    const QRect note1 = Child<QLabel>(*dialog, "lb_attention1")->geometry();
    const QRect note2 = Child<QLabel>(*dialog, "lb_attention2")->geometry();
    const QRect ok = Child<QPushButton>(*dialog, "BitBtn2")->geometry();
    const QRect cancel = Child<QPushButton>(*dialog, "BitBtn1")->geometry();
    for (const QRect& r : {group, note1, note2, ok, cancel}) QVERIFY(dialog->rect().contains(r));
    QVERIFY(group.bottom() < note1.top());
    QVERIFY(note1.bottom() < note2.top());
    QVERIFY(note2.bottom() < ok.top());
    QCOMPARE(note1.x(), note2.x());
    QCOMPARE(ok.x(), note1.x());
    QVERIFY(group.x() < note1.x() && note1.right() < group.right());
    QCOMPARE(ok.y(), cancel.y());
    QCOMPARE(ok.size(), cancel.size());
    QVERIFY(ok.right() < cancel.left());
    QVERIFY(ok.height() >= Child<QPushButton>(*dialog, "BitBtn2")->fontMetrics().height());
    dialog->hide();
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"

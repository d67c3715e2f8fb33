// Macro recording through the window: the record button, the slot, the name, the
// clicked micro-operations and the blinking indicator.

#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "machine/micro_ops.h"
#include "machine/recording.h"
#include "machine/running_texts.h"
#include "machine/sequencer.h"
#include "ui/shell/main_window.h"
#include "ui_test_support.h"

namespace tobrin {
using testing::Child;

// Drives macro recording the way a user does and checks the machine state and widgets after each
// click. Each test gets a fresh window from ReadyWindow with the control unit shown. It seeds
// micro code or op names directly through Change, then types a slot and a name, clicks the record
// button and micro-operation buttons, and reads the results back through S(). As the checks show,
// recording at slot address A names op A/10 (70 names op 7, 190 names op 19) and clears ten cells
// from A. Every helper works on w_, so it may only be called between init and cleanup.
class RecordingTest : public QObject {
  Q_OBJECT

 private:
  // Built anew in init and reset in cleanup, so no recording, micro code or name carries over from
  // one test to the next.
  std::unique_ptr<Tfrm_gmain> w_;

  const MachineState& S() const { return w_->machine(); }

  // Loads micro code in which the cells from `from` up to `to` hold code(address),
  // the others as they are.
  void LoadMicroCode(int from, int to, const std::function<int(int)>& code) {
    // The whole array is copied, changed over the half-open range [from, to) and handed back to
    // TakeMicroCode, so the other cells keep their values; from 69 to 81 sets cells 69 through 80.
    w_->Change([&](MachineState& s) {
      std::array<std::int32_t, kMpmSize> mpm = s.mpm;
      for (int a = from; a < to; ++a) mpm[a] = code(a);
      TakeMicroCode(s, mpm);
    });
  }
  void LoadOpName(int op, const std::string& name) {
    // Only entry op changes; the rest of the copied names go back unchanged, so names that other
    // tests set stay in place.
    w_->Change([&](MachineState& s) {
      std::array<std::string, kOpCount> names = s.op_names;
      names[op] = name;
      TakeOpNames(s, names);
    });
  }

  void TypeSlotAndName(int address, const QString& name) {
    // The text is selected first so the typed digits replace the spin box value instead of being
    // added to it.
    Child<QSpinBox>(*w_, "se_address")->selectAll();
    QTest::keyClicks(Child<QSpinBox>(*w_, "se_address"), QString::number(address));
    Child<QLineEdit>(*w_, "ed_Name")->clear();
    for (QChar c : name) {
      // keyClicks takes Latin-1 only; other letters arrive as the text of a key.
      if (c.unicode() < 128)
        QTest::keyClick(Child<QLineEdit>(*w_, "ed_Name"), c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, Child<QLineEdit>(*w_, "ed_Name"), Qt::Key_unknown, QString(c), {});
    }
  }
  void ClickRecord() { QTest::mouseClick(testing::Button(*w_, "bb_Makro"), Qt::LeftButton); }
  // QVERIFY inside this helper returns only from the helper on failure, and the test function
  // keeps going; the wait makes sure the blink started by the click has ended before the state is
  // checked.
  void ClickOp(const char* button) {
    QTest::mouseClick(testing::Button(*w_, button), Qt::LeftButton);
    QVERIFY(testing::FinishBlink(*w_));
  }
  // Joins the two halves as hi*1000+lo, so acc_hi 2 and acc_lo 5 read as 2005; the tests only
  // compare differences of this number.
  int Acc() const { return S().acc_hi * 1000 + S().acc_lo; }

 private slots:
  void init() {
    w_ = testing::ReadyWindow(5);
    QVERIFY(w_);
    // Show the control unit, so the recording controls can be reached.
    QTest::mouseClick(Child<QToolButton>(*w_, "BitBtn2"), Qt::LeftButton);
    QVERIFY(Child<QGroupBox>(*w_, "gb_microcode")->isVisible());
  }
  void cleanup() { w_.reset(); }

  void startAt70RecordsAccInc() {
    // Cells 69 and 80 hold 13 and 70 to 79 hold 9, so the checks below can show that starting at
    // 70 zeroes exactly 70..79 and leaves the cells on either side alone.
    LoadMicroCode(69, 81, [](int a) { return a == 69 || a == 80 ? 13 : 9; });
    QVERIFY(!Child<ShapeWidget>(*w_, "sh_makro")->isVisible());

    TypeSlotAndName(70, "add2");
    ClickRecord();

    QVERIFY(S().recording);
    QVERIFY(Child<ShapeWidget>(*w_, "sh_makro")->isVisible());
    QCOMPARE(Child<QLineEdit>(*w_, "ed_Name")->text(), QString("ADD2"));
    QCOMPARE(S().op_names[7], std::string("ADD2"));
    for (int a = 70; a < 80; ++a) QCOMPARE(S().mpm[a], 0);
    QCOMPARE(S().mpm[69], 13);
    QCOMPARE(S().mpm[80], 13);
    QCOMPARE(S().rec_addr, 70);
    // The grid row is the address plus one: address 70 is row 71, and after one click rec_addr 71
    // is row 72.
    QCOMPARE(Child<StringGrid>(*w_, "sg_MPM")->currentRow(), 71);
    QCOMPARE(Child<StringGrid>(*w_, "sg_MPM")->CellText(71, 0), QString("070:ADD2"));

    const int acc = Acc();
    ClickOp("pb_ACC_INC");
    QCOMPARE(Acc(), acc + 1);
    QCOMPARE(S().mpm[70], static_cast<int>(ACC_INC));
    QCOMPARE(S().rec_addr, 71);
    QCOMPARE(Child<StringGrid>(*w_, "sg_MPM")->currentRow(), 72);
    QCOMPARE(Child<StringGrid>(*w_, "sg_MPM")->CellText(71, 1), QString("acc++"));
  }

  // A recording does not stop at its block: the eleventh click writes the first cell
  // of the next instruction, whose name stays.
  void eleventhClickWritesTheNextBlock() {
    // Op 8 names the block 80..89; cell 81 holds 13 to show that the click into 80 goes no
    // further.
    LoadOpName(8, "KEEP");
    LoadMicroCode(81, 82, [](int) { return 13; });
    TypeSlotAndName(70, "twelve");
    ClickRecord();
    // The clicks alternate, starting with INC at 70, so cell 79 (i = 9) gets ACC_DEC and rec_addr
    // ends at 80.
    for (int i = 0; i < 10; ++i) ClickOp(i % 2 == 0 ? "pb_ACC_INC" : "pb_ACC_DEC");
    QCOMPARE(S().rec_addr, 80);
    ClickOp("pb_ACC_TDB");
    QCOMPARE(S().mpm[79], static_cast<int>(ACC_DEC));
    QCOMPARE(S().mpm[80], static_cast<int>(ACC_TDB));
    QCOMPARE(S().mpm[81], 13);
    QCOMPARE(S().rec_addr, 81);
    QCOMPARE(S().op_names[8], std::string("KEEP"));
    QCOMPARE(S().op_names[7], std::string("TWELVE"));
  }

  // Only a to z are raised: digits, the dash, the underscore and ü stay as typed, and an empty
  // name gives an empty name.
  void nameIsUpperCasedInAToZOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("letters") << "abcxyz"
                             << "ABCXYZ";
    QTest::newRow("digits and a dash") << "3b-x"
                                       << "3B-X";
    QTest::newRow("already upper") << "LDA"
                                   << "LDA";
    QTest::newRow("other letters stay")
        << QString::fromUtf8("m\u00fcx_9") << QString::fromUtf8("M\u00fcX_9");
    QTest::newRow("empty") << ""
                           << "";
  }
  void nameIsUpperCasedInAToZOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    // OLD is set first so that the empty row shows the stored name being replaced by an empty one.
    LoadOpName(12, "OLD");
    TypeSlotAndName(120, typed);
    ClickRecord();
    QCOMPARE(Child<QLineEdit>(*w_, "ed_Name")->text(), name);
    QCOMPARE(QString::fromStdString(S().op_names[12]), name);
  }

  // The name is taken at the start; editing the field while recording changes nothing.
  void nameIsTakenOnceAtTheStart() {
    TypeSlotAndName(90, "inc3");
    ClickRecord();
    // The field is edited after recording has started; only the name taken at the start may reach
    // op 9.
    Child<QLineEdit>(*w_, "ed_Name")->clear();
    QTest::keyClicks(Child<QLineEdit>(*w_, "ed_Name"), "other");
    ClickOp("pb_ACC_INC");
    QCOMPARE(S().op_names[9], std::string("INC3"));
  }

  void stopAndRestartClearsTheSlot() {
    TypeSlotAndName(70, "add2");
    ClickRecord();
    ClickOp("pb_ACC_INC");
    ClickOp("pb_ACC_INC");
    ClickOp("pb_ACC_DEC");

    // The second click stops recording; cells after the last recorded one (73) keep the zero set
    // at the start.
    ClickRecord();
    QVERIFY(!S().recording);
    QVERIFY(!Child<ShapeWidget>(*w_, "sh_makro")->isVisible());
    QCOMPARE(S().mpm[70], static_cast<int>(ACC_INC));
    QCOMPARE(S().mpm[72], static_cast<int>(ACC_DEC));
    QCOMPARE(S().mpm[73], 0);
    QCOMPARE(S().rec_addr, 73);

    // Not recording: clicks execute but record nothing.
    const auto mpm = S().mpm;
    const int acc = Acc();
    ClickOp("pb_ACC_INC");
    QCOMPARE(Acc(), acc + 1);
    QVERIFY(S().mpm == mpm);

    // Restarting on the same slot zeroes 70..79 again, wiping the three cells just recorded.
    ClickRecord();
    QVERIFY(S().recording);
    for (int a = 70; a < 80; ++a) QCOMPARE(S().mpm[a], 0);
    QCOMPARE(S().rec_addr, 70);
    ClickOp("pb_ACC_DEC");
    QCOMPARE(S().mpm[70], static_cast<int>(ACC_DEC));
  }

  // A typed slot that is no multiple of 10 is used as it is.
  void slotOffTheTensIsUsedUnchanged() {
    // Filling 70..89 with 9 shows that slot 75 clears 75..84 across two blocks, names op 7 from
    // 75/10, and leaves op 8 named.
    LoadMicroCode(70, 90, [](int) { return 9; });
    LoadOpName(8, "KEEP");
    TypeSlotAndName(75, "odd");
    QCOMPARE(Child<QSpinBox>(*w_, "se_address")->value(), 75);
    ClickRecord();
    for (int a = 70; a < 75; ++a) QCOMPARE(S().mpm[a], 9);
    for (int a = 75; a < 85; ++a) QCOMPARE(S().mpm[a], 0);
    for (int a = 85; a < 90; ++a) QCOMPARE(S().mpm[a], 9);
    QCOMPARE(S().op_names[7], std::string("ODD"));
    QCOMPARE(S().op_names[8], std::string("KEEP"));
    ClickOp("pb_ACC_INC");
    QCOMPARE(S().mpm[75], static_cast<int>(ACC_INC));
  }

  // The last slot: ten clicks fill 190 to 199; the eleventh is executed, not recorded,
  // and recording ends with a notice.
  void lastSlotNeverWritesPastTheEnd() {
    // Cells 0..189 get a % kOpCount, so a write anywhere below 190 would change a value that the
    // final loop compares.
    LoadMicroCode(0, 190, [](int a) { return a % kOpCount; });
    const auto mpm = S().mpm;
    TypeSlotAndName(190, "last");
    ClickRecord();
    QCOMPARE(S().op_names[19], std::string("LAST"));
    const int acc = Acc();
    for (int i = 0; i < 10; ++i) ClickOp("pb_ACC_INC");
    QCOMPARE(S().rec_addr, 200);
    QVERIFY(S().recording);
    for (int a = 190; a < 200; ++a) QCOMPARE(S().mpm[a], static_cast<int>(ACC_INC));

    // The catcher is armed before the click because the notice appears during it.
    auto notice = testing::CloseNextMessageBox();
    ClickOp("pb_ACC_DEC");
    QCOMPARE(*notice, tobrin::testing::ShownText(kRecordingFull));
    // Ten increments and one executed decrement leave the accumulator 9 above its start.
    QCOMPARE(Acc(), acc + 9);
    QVERIFY(!S().recording);
    QVERIFY(!Child<ShapeWidget>(*w_, "sh_makro")->isVisible());
    for (int a = 0; a < 190; ++a) QCOMPARE(S().mpm[a], mpm[a]);
    for (int a = 190; a < 200; ++a) QCOMPARE(S().mpm[a], static_cast<int>(ACC_INC));
  }

  // Both starting and stopping a recording stop the run timer, whichever state the timer was in.
  void startAndStopEndRunning() {
    QTest::mouseClick(testing::Button(*w_, "pb_macro_run"), Qt::LeftButton);
    QVERIFY(Child<QTimer>(*w_, "tm_run")->isActive());
    ClickRecord();
    QVERIFY(S().recording);
    QVERIFY(!Child<QTimer>(*w_, "tm_run")->isActive());
    QTest::mouseClick(testing::Button(*w_, "pb_macro_run"), Qt::LeftButton);
    QVERIFY(Child<QTimer>(*w_, "tm_run")->isActive());
    ClickRecord();
    QVERIFY(!S().recording);
    QVERIFY(!Child<QTimer>(*w_, "tm_run")->isActive());
  }

  // Grey until the first tick, then yellow and red in turn; visible only while recording.
  void indicatorBlinksYellowThenRed() {
    // No tick has happened yet, so the indicator still has its first colour.
    QCOMPARE(Child<ShapeWidget>(*w_, "sh_makro")->brushColor(), QColor(128, 128, 128));
    QList<QColor> colours;
    QObject::connect(Child<QTimer>(*w_, "tm_makro"), &QTimer::timeout, w_.get(),
                     [this, &colours] { colours << Child<ShapeWidget>(*w_, "sh_makro")->brushColor(); });
    // A 10 ms interval lets three ticks arrive within the QTRY wait; the colours keep changing
    // while the indicator is hidden.
    Child<QTimer>(*w_, "tm_makro")->setInterval(10);
    QTRY_VERIFY(colours.size() >= 3);
    QCOMPARE(colours[0], QColor(255, 255, 0));
    QCOMPARE(colours[1], QColor(255, 0, 0));
    QCOMPARE(colours[2], QColor(255, 255, 0));
    QVERIFY(!Child<ShapeWidget>(*w_, "sh_makro")->isVisible());

    ClickRecord();
    QVERIFY(Child<ShapeWidget>(*w_, "sh_makro")->isVisible());
    const qsizetype ticks = colours.size();
    // Two more ticks after the start are awaited so that the alternation can be compared while the
    // indicator is visible.
    QTRY_VERIFY(colours.size() >= ticks + 2);
    QVERIFY(colours[ticks] != colours[ticks + 1]);
    ClickRecord();
    QVERIFY(!Child<ShapeWidget>(*w_, "sh_makro")->isVisible());
  }
};

}  // namespace tobrin

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tobrin::RecordingTest)
#include "recording_test.moc"

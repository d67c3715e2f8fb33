// Time in the window: the blink and what it keeps out, running under the run timer
// (speed, pause, reset, the halt), the control-unit cover and the splash.
//
// A click on a micro-operation returns while its shape blinks, so what the window
// shows during a blink is checked right after the click; FinishBlink waits for the
// operation to apply.

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "machine/micro_ops.h"
#include "machine/running_texts.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

const QString kHalt = tobrin::testing::ShownText(kHalted);

QString LabelText(Tfrm_gmain& window, const char* name) { return Label(window, name)->text(); }

void Click(Tfrm_gmain& window, const char* name) {
  QAbstractButton* button = Button(window, name);
  QVERIFY2(button, name);
  QTest::mouseClick(button, Qt::LeftButton);
}

// The blinking shapes that are shown at the moment (the zero indicator always is).
QStringList ShownShapes(Tfrm_gmain& window) {
  QStringList shown;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    auto* shape = dynamic_cast<ShapeWidget*>(widget);
    if (!shape) continue;
    const QString name = shape->objectName();
    if (name != "sh_iszero" && name != "Shape1" && name != "sh_makro" && !shape->isHidden())
      shown << name;
  }
  return shown;
}

// A window ready for clicking: splash gone, control unit shown, short blinks.
std::unique_ptr<Tfrm_gmain> UncoveredWindow(int blink_ms = 20) {
  auto window = ReadyWindow(blink_ms);
  if (window) QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  return window;
}

}  // namespace

class AnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonBlinksItsShape_data();
  void buttonBlinksItsShape();
  void stepsAndClicksDuringABlinkAreIgnored();
  void microStepDuringABlinkOnlyStopsRunning();
  void runTicksDuringABlinkDoNothing();
  void operationIsAppliedAfterItsBlink_data();
  void operationIsAppliedAfterItsBlink();
  void resetDuringABlinkStillResetsAndStops();
  void operationAppliesToTheMachineAsOtherCommandsLeftIt_data();
  void operationAppliesToTheMachineAsOtherCommandsLeftIt();
  void closingOrDestroyingDuringABlinkAppliesNothing_data();
  void closingOrDestroyingDuringABlinkAppliesNothing();

  void runAndPause();
  void speedSetsTheRunInterval_data();
  void speedSetsTheRunInterval();
  void resetZeroesTheRegistersAndStops();
  void runningProgramStopsAtItsHalt();
  void stoppBlinksAndShowsTheHaltMessage_data();
  void stoppBlinksAndShowsTheHaltMessage();

  void coverTogglesAndTwoClicksRestoreTheStart();
  void splashHides_data();
  void splashHides();
};

void AnimationTest::buttonBlinksItsShape_data() {
  QTest::addColumn<QString>("shape");
  const std::pair<const char*, const char*> rows[] = {
      {"pb_RAM_FDB", "sh_RAM_FDB"}, {"pb_RAM_TDB", "sh_RAM_TDB"}, {"pb_INS_FDB", "sh_INS_FDB"},
      {"pb_INS_TAB", "sh_INS_TAB"}, {"pb_MPC_FIN", "sh_MPC_FCO"}, {"pb_MPC_RST", "sh_MPC_RST"},
      {"pb_PC_TAB", "sh_PC_TAB"},   {"pb_PC_INC", "sh_PC_INC"},   {"pb_PC_INZ", "sh_PC_INZ"},
      {"pb_PC_FIN", "sh_PC_FCO"},   {"pb_ACC_RST", "sh_ACC_RST"}, {"pb_ACC_PLS", "sh_ACC_PM"},
      {"pb_ACC_MIN", "sh_ACC_PM"},  {"pb_ACC_TDB", "sh_ACC_TDB"}, {"pb_ACC_INC", "sh_ACC_INC"},
      {"pb_ACC_DEC", "sh_ACC_DEC"}, {"pb_ACC_FDB", "sh_ACC_PM"}};
  for (const auto& [button, shape] : rows) QTest::newRow(button) << QString(shape);
}

// The click returns with the shape shown and tm_blink running; when it fires, the
// shape goes and the blink is over.
void AnimationTest::buttonBlinksItsShape() {
  QFETCH(QString, shape);
  auto window = UncoveredWindow();
  QVERIFY(window);
  QVERIFY(!window->Blinking());
  Click(*window, QTest::currentDataTag());
  QCOMPARE(ShownShapes(*window), QStringList{shape});
  QVERIFY(window->findChild<QWidget*>(shape)->isVisible());
  QVERIFY(window->Blinking());
  QVERIFY(Child<QTimer>(*window, "tm_blink")->isActive());

  QVERIFY(FinishBlink(*window));
  QCOMPARE(ShownShapes(*window), QStringList{});
  QVERIFY(!window->Blinking());
  QVERIFY(!Child<QTimer>(*window, "tm_blink")->isActive());
}

// A second click, a macro step and a micro step inside a blink change nothing, and
// nothing of them is queued for later.
void AnimationTest::stepsAndClicksDuringABlinkAreIgnored() {
  auto window = UncoveredWindow(150);
  QVERIFY(window);
  QElapsedTimer blink;
  blink.start();
  Click(*window, "pb_ACC_INC");
  const MachineState before = window->machine();
  Click(*window, "pb_ACC_INC");
  Click(*window, "pb_ACC_DEC");
  Click(*window, "pb_macro_step");
  Click(*window, "pb_microstep");
  const MachineState& inside = window->machine();
  QCOMPARE(inside.acc_lo, before.acc_lo);
  QCOMPARE(inside.pc, before.pc);
  QCOMPARE(inside.MpcAddress(), before.MpcAddress());
  QCOMPARE(inside.ab, before.ab);
  QCOMPARE(ShownShapes(*window), QStringList{"sh_ACC_INC"});
  QCOMPARE(LabelText(*window, "lb_ACC_AC"), QString("00 000"));

  QVERIFY(FinishBlink(*window));
  QVERIFY(blink.elapsed() >= 140);  // the shape stays for one interval of tm_blink
  QCOMPARE(LabelText(*window, "lb_ACC_AC"), QString("00 001"));
  QTest::qWait(50);
  QVERIFY(!window->Blinking());
  QCOMPARE(window->machine().acc_lo, 1);
  QCOMPARE(window->machine().pc, 0);
  QCOMPARE(window->machine().MpcAddress(), 0);
  QCOMPARE(ShownShapes(*window), QStringList{});
}

void AnimationTest::microStepDuringABlinkOnlyStopsRunning() {
  auto window = UncoveredWindow(100);
  QVERIFY(window);
  Click(*window, "pb_ACC_TDB");
  Click(*window, "pb_macro_run");
  QVERIFY(Child<QTimer>(*window, "tm_run")->isActive());
  Click(*window, "pb_microstep");
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(window->machine().MpcAddress(), 0);
  QCOMPARE(ShownShapes(*window), QStringList{"sh_ACC_TDB"});

  QVERIFY(FinishBlink(*window));
  QCOMPARE(window->machine().MpcAddress(), 0);
  QCOMPARE(LabelText(*window, "lb_MPC_MC"), QString("0"));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 1);
}

// Ticks come during the blink and are let go; running goes on after it.
void AnimationTest::runTicksDuringABlinkDoNothing() {
  auto window = UncoveredWindow(600);
  QVERIFY(window);
  window->Change([](MachineState& s) { s.SetRam(0, {7, 0}); });  // INC
  window->Change([](MachineState& s) { s.SetRam(1, {5, 0}); });  // JMP 000
  Child<QTimer>(*window, "tm_run")->setInterval(1);
  int ticks = 0;
  connect(Child<QTimer>(*window, "tm_run"), &QTimer::timeout, window.get(), [&ticks] { ++ticks; });

  Click(*window, "pb_macro_run");
  Click(*window, "pb_ACC_TDB");
  const MachineState at_start = window->machine();
  QTRY_VERIFY2(ticks > 5, "the run timer did not tick during the blink");
  QVERIFY2(window->Blinking(), "the blink ended before the ticks could be seen");
  QVERIFY(Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(window->machine().acc_lo, at_start.acc_lo);
  QCOMPARE(window->machine().pc, at_start.pc);
  QCOMPARE(window->machine().MpcAddress(), at_start.MpcAddress());

  QVERIFY(FinishBlink(*window));
  const int acc_after_blink = window->machine().acc_lo;
  QTRY_VERIFY(window->machine().acc_lo > acc_after_blink + 2);
  Click(*window, "pb_macro_pause");
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
}

// The shape is shown over the machine as it was; the change comes when it goes away.
void AnimationTest::operationIsAppliedAfterItsBlink_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("shape");
  QTest::newRow("click") << "pb_PC_INC"
                         << "sh_PC_INC";
  QTest::newRow("micro step") << "pb_microstep"
                              << "sh_PC_TAB";  // the first cell of the standard fetch
}

void AnimationTest::operationIsAppliedAfterItsBlink() {
  QFETCH(QString, button);
  QFETCH(QString, shape);
  auto window = UncoveredWindow(60);
  QVERIFY(window);
  window->Change([](MachineState& s) { s.pc = 41; });
  window->visualize();
  Click(*window, qPrintable(button));

  QCOMPARE(ShownShapes(*window), QStringList{shape});
  QCOMPARE(window->machine().pc, 41);
  QCOMPARE(window->machine().ab, 0);
  QCOMPARE(window->machine().MpcAddress(), 0);
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("041"));

  QVERIFY(FinishBlink(*window));
  if (button == "pb_PC_INC") {
    QCOMPARE(window->machine().pc, 42);
    QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("042"));
  } else {
    QCOMPARE(window->machine().ab, 41);
    QCOMPARE(window->machine().MpcAddress(), 1);
    QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), 42);  // "pc->ab" marks the instruction fetched
  }
}

// Reset is not one of the commands that wait for a blink.
void AnimationTest::resetDuringABlinkStillResetsAndStops() {
  auto window = UncoveredWindow(100);
  QVERIFY(window);
  window->Change([](MachineState& s) { s.pc = 41; });
  window->Change([](MachineState& s) { s.acc_lo = 5; });
  window->visualize();
  Click(*window, "pb_ACC_TDB");
  Click(*window, "pb_macro_run");
  Click(*window, "pb_macro_reset");
  QVERIFY(window->Blinking());
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(window->machine().pc, 0);
  QCOMPARE(window->machine().Acc().Value(), 0);
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("000"));  // shown at once, not after the blink
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), 1);
  QVERIFY(FinishBlink(*window));
  QCOMPARE(window->machine().db_lo, 0);  // acc->db took the accumulator as reset left it
}

// Commands other than steps and clicks run during a blink; the blinking operation then
// applies to the machine as they left it.
void AnimationTest::operationAppliesToTheMachineAsOtherCommandsLeftIt_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("meanwhile");
  QTest::newRow("reset, then acc++") << "pb_ACC_INC"
                                     << "reset";
  QTest::newRow("data bus set, then db->acc") << "pb_ACC_FDB"
                                              << "data bus";
  QTest::newRow("recording started, then acc++") << "pb_ACC_INC"
                                                 << "record";
  QTest::newRow("reset, then the micro step pc->ab") << "pb_microstep"
                                                     << "reset";
}

void AnimationTest::operationAppliesToTheMachineAsOtherCommandsLeftIt() {
  QFETCH(QString, button);
  QFETCH(QString, meanwhile);
  auto window = UncoveredWindow(100);
  QVERIFY(window);
  window->Change([&](MachineState& s) {
    s.pc = 41;
    s.acc_lo = 5;
  });
  window->visualize();
  Click(*window, qPrintable(button));
  QVERIFY(window->Blinking());

  const int slot = Child<QSpinBox>(*window, "se_address")->value();
  if (meanwhile == "reset") {
    Click(*window, "pb_macro_reset");
    QCOMPARE(window->machine().pc, 0);
  } else if (meanwhile == "data bus") {
    Child<QLineEdit>(*window, "ed_DB")->setText("00042");
    Click(*window, "pb_US_TDB");
    QCOMPARE(LabelText(*window, "lb_DB"), QString("00 042"));
  } else {
    Click(*window, "bb_Makro");
    QVERIFY(window->machine().recording);
  }
  QVERIFY(window->Blinking());
  QVERIFY(FinishBlink(*window));

  const MachineState& after = window->machine();
  if (button == "pb_microstep") {
    QCOMPARE(after.ab, 0);  // the counter as reset left it, not 41
    QCOMPARE(after.MpcAddress(), 1);
  } else if (meanwhile == "reset") {
    QCOMPARE(after.Acc().Value(), 1);
  } else if (meanwhile == "data bus") {
    QCOMPARE(after.Acc().Value(), 42);
    QCOMPARE(LabelText(*window, "lb_ACC_AC"), QString("00 042"));
  } else {
    QCOMPARE(after.Acc().Value(), 6);
    QCOMPARE(after.mpm[slot], static_cast<int>(ACC_INC));  // recorded as it applied
    QCOMPARE(after.rec_addr, slot + 1);
  }
}

// A blink ends with its window: closed, the operation is dropped and no message of it
// comes; destroyed, nothing is left to fire.
void AnimationTest::closingOrDestroyingDuringABlinkAppliesNothing_data() {
  QTest::addColumn<bool>("destroy");
  QTest::newRow("closed") << false;
  QTest::newRow("destroyed") << true;
}

void AnimationTest::closingOrDestroyingDuringABlinkAppliesNothing() {
  QFETCH(bool, destroy);
  auto window = UncoveredWindow(50);
  QVERIFY(window);
  QPointer<QTimer> blink_timer = Child<QTimer>(*window, "tm_blink");
  // Kept by the test, so that a message told after the window is gone would still show.
  testing::RecordingAsker asker;
  testing::AskThrough(*window, asker);
  Click(*window, "pb_stopp");  // would end with the halt message
  QVERIFY(window->Blinking());

  if (destroy) {
    window.reset();
    QVERIFY(blink_timer.isNull());
  } else {
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!window->Blinking());
    QVERIFY(!blink_timer->isActive());
    QCOMPARE(ShownShapes(*window), QStringList{});
  }
  QTest::qWait(200);  // well past the blink's interval
  QCOMPARE(asker.told, std::vector<Told>{});
  if (!destroy) {
    QVERIFY(!window->Blinking());
    QCOMPARE(window->machine().MpcAddress(), 0);
    // The closed window still works when shown again.
    window->show();
    Click(*window, "pb_ACC_INC");
    QVERIFY(FinishBlink(*window));
    QCOMPARE(window->machine().acc_lo, 1);
  }
}

void AnimationTest::runAndPause() {
  auto window = MakeWindow();
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  Click(*window, "pb_macro_run");
  QVERIFY(Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(Child<QTimer>(*window, "tm_run")->interval(), 1000);
  Click(*window, "pb_macro_run");  // running already: nothing changes
  QVERIFY(Child<QTimer>(*window, "tm_run")->isActive());
  Click(*window, "pb_macro_pause");
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  Click(*window, "pb_macro_pause");
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(window->machine().pc, 0);  // the first step comes one interval after the start
}

void AnimationTest::speedSetsTheRunInterval_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("interval");
  QTest::addColumn<bool>("running");
  QTest::newRow("1") << 1 << 1000 << false;
  QTest::newRow("2") << 2 << 500 << true;
  QTest::newRow("3") << 3 << 333 << false;
  QTest::newRow("4") << 4 << 250 << true;
  QTest::newRow("5") << 5 << 200 << true;
}

void AnimationTest::speedSetsTheRunInterval() {
  QFETCH(int, position);
  QFETCH(int, interval);
  QFETCH(bool, running);
  auto window = MakeWindow();
  if (running) Click(*window, "pb_macro_run");
  // Away and back, so that every position is reached by a change of the bar.
  Child<QScrollBar>(*window, "sb_speed")->setValue(position == 5 ? 4 : 5);
  Child<QScrollBar>(*window, "sb_speed")->setValue(position);
  QCOMPARE(Child<QTimer>(*window, "tm_run")->interval(), interval);
  QCOMPARE(Child<QTimer>(*window, "tm_run")->isActive(), running);
}

void AnimationTest::resetZeroesTheRegistersAndStops() {
  auto window = MakeWindow();
  window->Change([&](MachineState& s) {
    s.SetRam(3, {1, 20});
    s.ab = 3;
    s.db_hi = 2;
    s.db_lo = 5;
    s.ins_op = 4;
    s.ins_ad = 321;
    s.pc = 41;
    s.instruction_mark = 41;
    s.mpc_op = 3;
    s.mpc_mc = 2;
    s.acc_hi = 1;
    s.acc_lo = 7;
  });
  window->visualize();
  Click(*window, "pb_macro_run");

  Click(*window, "pb_macro_reset");
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  const std::pair<const char*, const char*> zero[] = {
      {"lb_AB", "000"},   {"lb_DB", "00 000"},  {"lb_ACC_AC", "00 000"}, {"lb_INS_OP", "00"},
      {"lb_INS_AD", "000"}, {"lb_PC_CT", "000"}, {"lb_MPC_OP", "00"},      {"lb_MPC_MC", "0"}};
  for (const auto& [name, text] : zero) QCOMPARE(LabelText(*window, name), QString(text));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), 1);
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 1);
  QCOMPARE(Child<ShapeWidget>(*window, "sh_iszero")->brushColor(), QColor(255, 255, 0));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(4, 3), QString("LOAD"));  // RAM stays
}

void AnimationTest::runningProgramStopsAtItsHalt() {
  auto window = MakeWindow();
  Child<QWidget>(*window, "pn_splash")->hide();
  window->Change([](MachineState& s) { s.SetRam(0, {1, 20}); });   // LOAD 020
  window->Change([](MachineState& s) { s.SetRam(1, {3, 21}); });   // ADD 021
  window->Change([](MachineState& s) { s.SetRam(2, {2, 22}); });   // STO 022
  window->Change([](MachineState& s) { s.SetRam(3, {10, 0}); });   // HALT
  window->Change([](MachineState& s) { s.SetRam(20, {0, 17}); });
  window->Change([](MachineState& s) { s.SetRam(21, {0, 25}); });
  window->visualize();
  Child<QTimer>(*window, "tm_run")->setInterval(5);

  auto message = CloseNextMessageBox();
  Click(*window, "pb_macro_run");
  QTRY_COMPARE(*message, kHalt);
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(23, 2), QString("042"));
  QCOMPARE(LabelText(*window, "lb_ACC_AC"), QString("00 042"));
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("004"));
  // The step finished its instruction after the message, and no tick follows.
  QCOMPARE(window->machine().MpcAddress(), 0);
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), 5);
  QTest::qWait(50);
  QCOMPARE(window->machine().pc, 4);
}

void AnimationTest::stoppBlinksAndShowsTheHaltMessage_data() {
  QTest::addColumn<bool>("covered");
  QTest::addColumn<QString>("shape");
  QTest::newRow("control unit covered") << true << "sh_stopp_panel";
  QTest::newRow("control unit shown") << false << "sh_stopp";
}

void AnimationTest::stoppBlinksAndShowsTheHaltMessage() {
  QFETCH(bool, covered);
  QFETCH(QString, shape);
  auto window = MakeWindow();
  Child<QWidget>(*window, "pn_splash")->hide();
  if (!covered) QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  QCOMPARE(window->ControlUnitHidden(), covered);
  ShortenTimers(*window);
  Click(*window, "pb_macro_run");

  auto message = CloseNextMessageBox();
  Click(*window, "pb_stopp");
  QCOMPARE(ShownShapes(*window), QStringList{shape});
  QVERIFY(window->findChild<QWidget*>(shape)->isVisible());
  QCOMPARE(*message, QString());  // the message comes when the operation applies

  QVERIFY(FinishBlink(*window));
  QCOMPARE(*message, kHalt);
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(ShownShapes(*window), QStringList{});
  QCOMPARE(window->machine().MpcAddress(), 0);  // a click does not move the counter
}

void AnimationTest::coverTogglesAndTwoClicksRestoreTheStart() {
  auto window = MakeWindow();
  auto covered = [&] {
    return !Child<QCheckBox>(*window, "CheckBox1")->isChecked() && !Child<QLabel>(*window, "pn_hide_ctrl")->isHidden() &&
           Child<QGroupBox>(*window, "gb_microcode")->isHidden() && window->ControlUnitHidden();
  };
  auto uncovered = [&] {
    return Child<QCheckBox>(*window, "CheckBox1")->isChecked() && Child<QLabel>(*window, "pn_hide_ctrl")->isHidden() &&
           !Child<QGroupBox>(*window, "gb_microcode")->isHidden() && !window->ControlUnitHidden();
  };
  QVERIFY(covered());
  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  QVERIFY(uncovered());
  QCOMPARE(Child<QToolButton>(*window, "BitBtn2")->toolTip(), QString("Show Control Unit (Ctrl+U)"));
  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  QVERIFY(covered());
  QVERIFY(!Child<QCheckBox>(*window, "CheckBox1")->isEnabled());

  // The check box's own handler keeps the cover in step with the mark.
  Child<QCheckBox>(*window, "CheckBox1")->setChecked(true);
  QVERIFY(Child<QLabel>(*window, "pn_hide_ctrl")->isHidden());
  Child<QCheckBox>(*window, "CheckBox1")->setChecked(false);
  QVERIFY(!Child<QLabel>(*window, "pn_hide_ctrl")->isHidden());
}

void AnimationTest::splashHides_data() {
  QTest::addColumn<QString>("by");
  QTest::newRow("click on the picture") << "Image2";
  QTest::newRow("click on the border") << "pn_splash";
  QTest::newRow("splash timer") << "tm_splash";
}

void AnimationTest::splashHides() {
  QFETCH(QString, by);
  auto window = MakeWindow();
  QVERIFY(!Child<QWidget>(*window, "pn_splash")->isHidden());
  QVERIFY(Child<QTimer>(*window, "tm_splash")->isActive());
  if (by == "tm_splash") {
    Child<QTimer>(*window, "tm_splash")->setInterval(30);  // restarts it, on this window only
    QTRY_VERIFY(Child<QWidget>(*window, "pn_splash")->isHidden());
    QVERIFY(!Child<QTimer>(*window, "tm_splash")->isActive());
  } else if (by == "Image2") {
    QTest::mouseClick(Child<QWidget>(*window, "Image2"), Qt::LeftButton);
    QVERIFY(Child<QWidget>(*window, "pn_splash")->isHidden());
  } else {
    QTest::mouseClick(Child<QWidget>(*window, "pn_splash"), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(Child<QWidget>(*window, "pn_splash")->isHidden());
  }
  // Whatever comes later hides nothing more and shows nothing again.
  Child<QTimer>(*window, "tm_splash")->setInterval(1);
  QTest::qWait(20);
  QVERIFY(Child<QWidget>(*window, "pn_splash")->isHidden());
}

int main(int argc, char** argv) {
  // A blink that never ends hangs the window, and with it this test: let the test
  // fail in good time rather than at the end of the default five minutes.
  if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
  QApplication app(argc, argv);
  AnimationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "animation_test.moc"

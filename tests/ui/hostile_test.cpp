// Micro code and programs that break the usual rules, run in the window by every way
// the user has: the macro step button, the micro step button and the run timer. The
// window must not hang, must say what went wrong once, must stop running, and must
// still show the machine as it is afterwards.

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "machine/machine_state.h"
#include "machine/micro_ops.h"
#include "machine/running_texts.h"
#include "machine/sequencer.h"
#include "ui/shell/main_window.h"
#include "ui_test_support.h"

namespace tobrin {
using testing::Child;
namespace {

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Empty when every display the refresh writes matches the state, else what differs.
// The expected texts are built here with printf formats, not with the window's helpers.
QString WindowMismatch(Tfrm_gmain& w) {
  const MachineState& s = w.machine();
  QStringList out;
  const int mpc = s.MpcAddress();
  if (!IsMpmAddress(mpc)) return QString("micro program counter at %1").arg(mpc);
  if (!IsRamAddress(s.pc)) out << QString("pc %1").arg(s.pc);
  if (!IsRamAddress(s.ab)) out << QString("ab %1").arg(s.ab);
  const QString mnemonic = Text(OpMnemonic(s.mpm[mpc]));
  auto label = [&](const char* name, const QString& expected) {
    const QString shown = testing::Label(w, name)->text();
    if (shown != expected) out << QString("%1 shows '%2', state says '%3'").arg(name, shown, expected);
  };
  label("lb_MPC_OP", QString::asprintf("%2.2d", s.mpc_op));
  label("lb_MPC_MC", QString::asprintf("%1.1d", s.mpc_mc));
  label("lb_MPC_Name", mnemonic);
  label("lb_PC_CT", QString::asprintf("%3.3d", s.pc));
  label("lb_AB", QString::asprintf("%3.3d", s.ab));
  label("lb_ACC_AC", QString::asprintf("%2.2d %3.3d", s.acc_hi, s.acc_lo));
  label("lb_INS_OP", QString::asprintf("%2.2d", s.ins_op));
  label("lb_INS_AD", QString::asprintf("%3.3d", s.ins_ad));
  auto row = [&](const char* name, int shown, int expected) {
    if (shown != expected) out << QString("%1 current row %2, expected %3").arg(name).arg(shown).arg(expected);
  };
  row("sg_MPM", Child<StringGrid>(w, "sg_MPM")->currentRow(), mpc + 1);
  // The program view has a heading row: address a is row a + 1.
  row("sg_RAM", Child<StringGrid>(w, "sg_RAM")->currentRow(), std::clamp(s.instruction_mark + 1, 1, kRamSize));
  row("sg_DRAM", Child<StringGrid>(w, "sg_DRAM")->currentRow(), std::clamp(s.data_mark, 0, kRamSize - 1));
  if (Child<StringGrid>(w, "sg_MPM")->CellText(mpc + 1, 1) != mnemonic)
    out << QString("sg_MPM row %1 reads '%2'").arg(mpc + 1).arg(Child<StringGrid>(w, "sg_MPM")->CellText(mpc + 1, 1));
  return out.join("; ");
}

const QString kHalt = tobrin::testing::ShownText(kHalted);
const QString kPastEnd = tobrin::testing::ShownText(kRanPastEnd);
const QString kNoReturn = tobrin::testing::ShownText(kNeverReturned);

struct HostileCase {
  const char* name;
  // On top of the standard set and an empty RAM. The micro code placed here breaks the
  // rules on purpose (codes out of range, instructions that never return to the fetch),
  // so the cells are written one by one, directly; the window takes the whole placement
  // as one change.
  std::function<void(MachineState&)> place;
  QStringList macro_messages;                 // after two clicks on "One Macro Step"
  int macro_acc;                              // accumulator after them, -1: not checked
  int micro_clicks;
  QStringList micro_messages;
  int micro_end_address;                      // micro program counter after the clicks
  QStringList run_messages;                   // empty: runs until paused
  std::function<int(int ticks)> acc_after_ticks;  // for programs that never halt
};

void Place(MachineState& s, int address, std::initializer_list<int> codes) {
  for (int code : codes) s.mpm[address++] = code;
}

// The standard fetch is pc->ab, ram->db, db->ins, pc++, ins->mc: five micro steps.
const std::vector<HostileCase>& Cases() {
  static const std::vector<HostileCase> cases = {
      // Block 19 of the standard set is empty, so its micro code runs past 199.
      {"instruction 19 without mc:=0",
       [](MachineState& s) {
         s.SetRam(0, {19, 0});
         s.SetRam(1, {7, 0});  // INC: the machine goes on after the message
       },
       {kPastEnd}, 1, 5 + 10, {kPastEnd}, 0, {kPastEnd}, nullptr},
      {"inc_mc in cell 199",
       [](MachineState& s) {
         s.SetRam(0, {19, 0});
         s.SetRam(1, {7, 0});
         s.mpm[199] = MPC_INC;
       },
       {kPastEnd}, 1, 5 + 10, {kPastEnd}, 0, {kPastEnd}, nullptr},
      {"instruction 18 runs on through block 19",
       [](MachineState& s) {
         s.SetRam(0, {18, 0});
         s.SetRam(1, {7, 0});
       },
       {kPastEnd}, 1, 5 + 20, {kPastEnd}, 0, {kPastEnd}, nullptr},
      // ins->mc inside an instruction starts it again, for ever. The step gives up, the
      // counter goes back to the fetch, and the second click fetches cell 001 (empty).
      {"instruction restarts itself with ins->mc",
       [](MachineState& s) {
         Place(s, 110, {ACC_INC, MPC_FIN});
         s.SetRam(0, {11, 0});
       },
       {kNoReturn}, -1, 5 + 6, {}, 110, {kNoReturn}, nullptr},
      // Each macro step halts once at most; micro steps halt at every "stopp".
      {"halting instruction restarts itself",
       [](MachineState& s) {
         Place(s, 110, {STOPP, MPC_FIN});
         s.SetRam(0, {11, 0});
       },
       {kHalt, kNoReturn}, -1, 5 + 4, {kHalt, kHalt}, 110, {kHalt, kNoReturn}, nullptr},
      // A halt that comes round through a second "stopp": block 1 halts and fetches the
      // word at 005 into the instruction register, block 2 halts and enters itself again.
      {"halt comes round through a second stopp",
       [](MachineState& s) {
         Place(s, 10, {STOPP, INS_TAB, RAM_TDB, INS_FDB, MPC_FIN});
         Place(s, 20, {STOPP, MPC_FIN});
         s.SetRam(0, {1, 5});
         s.SetRam(5, {2, 0});
       },
       {kHalt, kNoReturn}, 0, 5 + 5 + 3, {kHalt, kHalt, kHalt}, 21, {kHalt, kNoReturn}, nullptr},
      // Codes outside 0..19 do nothing but still move the counter on; the program is
      // INC2 (two acc++ among strange codes) at 000 and JMP 000 at 001.
      {"codes outside 0..19 in the micro code",
       [](MachineState& s) {
         Place(s, 0, {PC_TAB, -5, RAM_TDB, 25, INS_FDB, INT_MAX, PC_INC, INT_MIN, MPC_FIN});
         Place(s, 110, {ACC_INC, -5, ACC_INC, INT_MIN, 25, MPC_RST});
         s.SetRam(0, {11, 0});
         s.SetRam(1, {5, 0});
       },
       {}, 2, 9 + 6, {}, 0, {}, [](int ticks) { return 2 * ((ticks + 1) / 2); }},
      // JMP 999, then INC at 999, whose fetch carries pc past 999 to 000.
      {"program counter wraps at 999",
       [](MachineState& s) {
         s.SetRam(0, {5, 999});
         s.SetRam(999, {7, 0});
       },
       {}, 1, 7 + 7, {}, 0, {}, [](int ticks) { return ticks / 2; }},
  };
  return cases;
}

int Acc(const MachineState& s) { return s.acc_hi * 1000 + s.acc_lo; }

}  // namespace

class HostileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> w_;
  testing::RecordingAsker asker_;

  // The texts told so far, in order; a question nobody planned shows as "unexpected ...".
  QStringList TextsTold() const {
    QStringList texts;
    for (const tobrin::Told& told : asker_.told) texts << told.text;
    for (const std::string& what : asker_.unplanned) texts << "unexpected " + QString::fromStdString(what);
    return texts;
  }

  const HostileCase& Case() {
    QFETCH(int, index);
    return Cases()[index];
  }
  void Click(const char* name) { QTest::mouseClick(testing::Button(*w_, name), Qt::LeftButton); }
  void AddCases() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i)
      QTest::newRow(Cases()[i].name) << static_cast<int>(i);
  }

  // After whatever went before, a reset gives the start display back.
  void CheckResetStillRefreshes() {
    const QStringList messages = TextsTold();
    Click("pb_macro_reset");
    QCOMPARE(w_->machine().MpcAddress(), 0);
    QCOMPARE(w_->machine().pc, 0);
    QVERIFY2(WindowMismatch(*w_).isEmpty(), qPrintable(WindowMismatch(*w_)));
    QCOMPARE(testing::Label(*w_, "lb_PC_CT")->text(), QString("000"));
    QCOMPARE(Child<StringGrid>(*w_, "sg_RAM")->currentRow(), 1);
    QCOMPARE(Child<StringGrid>(*w_, "sg_MPM")->currentRow(), 1);
    QCOMPARE(TextsTold(), messages);
  }

 private slots:
  void init() {
    w_ = testing::ReadyWindow(5);
    QVERIFY(w_);
    asker_ = testing::RecordingAsker();
    testing::AskThrough(*w_, asker_);
  }
  void cleanup() {
    w_.reset();
  }

  void macroSteps_data() { AddCases(); }
  void macroSteps() {
    const HostileCase& c = Case();
    w_->Change(c.place);

    for (int click = 1; click <= 2; ++click) {
      Click("pb_macro_step");
      QVERIFY2(WindowMismatch(*w_).isEmpty(), qPrintable(WindowMismatch(*w_)));
      QVERIFY(!Child<QTimer>(*w_, "tm_run")->isActive());
    }

    QCOMPARE(TextsTold(), c.macro_messages);
    if (c.macro_acc >= 0) QCOMPARE(Acc(w_->machine()), c.macro_acc);
    CheckResetStillRefreshes();
  }

  void microSteps_data() { AddCases(); }
  void microSteps() {
    const HostileCase& c = Case();
    w_->Change(c.place);
    QTest::mouseClick(Child<QToolButton>(*w_, "BitBtn2"), Qt::LeftButton);  // shows the micro step button

    for (int click = 1; click <= c.micro_clicks; ++click) {
      Click("pb_microstep");
      QVERIFY(testing::FinishBlink(*w_));
      QVERIFY2(WindowMismatch(*w_).isEmpty(),
               qPrintable(QString("after micro step %1: %2").arg(click).arg(WindowMismatch(*w_))));
      QVERIFY(!w_->Blinking());
      // Running past the end is told with the step that leaves the memory, not before.
      if (c.micro_messages == QStringList{kPastEnd} && click < c.micro_clicks)
        QVERIFY2(TextsTold().isEmpty(), qPrintable(QString("at micro step %1").arg(click)));
    }

    QCOMPARE(TextsTold(), c.micro_messages);
    QCOMPARE(w_->machine().MpcAddress(), c.micro_end_address);
    CheckResetStillRefreshes();
  }

  void running_data() { AddCases(); }
  void running() {
    const HostileCase& c = Case();
    w_->Change(c.place);
    Child<QTimer>(*w_, "tm_run")->setInterval(1);
    int ticks = 0;
    QString first_mismatch;
    QObject tick_watch;  // ends the connection with this function
    // Connected after the window's own handler, so it sees each tick's refresh.
    QObject::connect(Child<QTimer>(*w_, "tm_run"), &QTimer::timeout, &tick_watch, [&] {
      ++ticks;
      if (first_mismatch.isEmpty() && !WindowMismatch(*w_).isEmpty())
        first_mismatch = QString("tick %1: %2").arg(ticks).arg(WindowMismatch(*w_));
    });

    Click("pb_macro_run");
    QVERIFY(Child<QTimer>(*w_, "tm_run")->isActive());
    if (!c.run_messages.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(TextsTold(), c.run_messages, 30000);
      QVERIFY(!Child<QTimer>(*w_, "tm_run")->isActive());
      const int ticks_at_stop = ticks;
      QTest::qWait(50);
      QCOMPARE(ticks, ticks_at_stop);
    } else {
      QTRY_VERIFY_WITH_TIMEOUT(ticks >= 300, 30000);
      Click("pb_macro_pause");
      QVERIFY(!Child<QTimer>(*w_, "tm_run")->isActive());
      QCOMPARE(Acc(w_->machine()), c.acc_after_ticks(ticks));
      QVERIFY(TextsTold().isEmpty());
    }

    QVERIFY2(first_mismatch.isEmpty(), qPrintable(first_mismatch));
    QVERIFY2(WindowMismatch(*w_).isEmpty(), qPrintable(WindowMismatch(*w_)));
    CheckResetStillRefreshes();
  }
};

}  // namespace tobrin

int main(int argc, char** argv) {
  // A hang is the fault looked for here: let it fail the one test function after a
  // minute, with its name, rather than the whole program at ctest's limit.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
  QApplication app(argc, argv);
  tobrin::HostileTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "hostile_test.moc"

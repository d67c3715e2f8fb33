// Thousands of run-timer ticks in the window at the shortest interval, each one a macro
// step with its full refresh: the window must keep showing the machine as it is, every
// tick must be exactly one macro step, and resident memory must not grow.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "machine/loaded_content.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "soak_support.h"
#include "ui/shell/main_window.h"

namespace {
template <typename T>
T* Child(const QObject& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}
}  // namespace
#include "ui/ui_test_support.h"

namespace tobrin {
namespace {

constexpr int kTicks = 10000;
constexpr int kWarmUpTicks = 1000;
// Qt settles its caches (glyphs, pixmaps, the backing store) during the warm-up; a
// leak of some sixty bytes a refresh would pass this over the ticks that follow.
constexpr long kRssTolerance = 512 * 1024;

const QColor kYellow(255, 255, 0);
const QColor kGrey(128, 128, 128);

QString Word(int hi, int lo) { return QString::asprintf("%2.2d %3.3d", hi, lo); }

// Empty when every label, the zero indicator and the current row of every grid show
// the state; else what differs. Expected texts come from printf formats.
QString WindowMismatch(Tfrm_gmain& w) {
  const MachineState& s = w.machine();
  QStringList out;
  if (!IsMpmAddress(s.MpcAddress()) || !IsRamAddress(s.ab) || !IsRamAddress(s.pc))
    return QString("out of range: mpc %1, ab %2, pc %3").arg(s.MpcAddress()).arg(s.ab).arg(s.pc);
  const std::string_view name = OpMnemonic(s.mpm[s.MpcAddress()]);
  const QString mnemonic = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
  auto label = [&](const char* control, const QString& expected) {
    const QString shown = testing::Label(w, control)->text();
    if (shown != expected) out << QString("%1 shows '%2', state says '%3'").arg(control, shown, expected);
  };
  label("lb_AB", QString::asprintf("%3.3d", s.ab));
  label("lb_RAM_AD", QString::asprintf("%3.3d", s.ab));
  label("lb_DB", Word(s.db_hi, s.db_lo));
  label("lb_ACC_AC", Word(s.acc_hi, s.acc_lo));
  label("lb_RAM_D", Word(s.ram_hi[s.ab], s.ram_lo[s.ab]));
  label("lb_INS_OP", QString::asprintf("%2.2d", s.ins_op));
  label("lb_INS_AD", QString::asprintf("%3.3d", s.ins_ad));
  label("lb_PC_CT", QString::asprintf("%3.3d", s.pc));
  label("lb_MPC_OP", QString::asprintf("%2.2d", s.mpc_op));
  label("lb_MPC_MC", QString::asprintf("%1.1d", s.mpc_mc));
  label("lb_MPC_Name", mnemonic);
  const QColor zero = s.acc_hi == 0 && s.acc_lo == 0 ? kYellow : kGrey;
  if (Child<ShapeWidget>(w, "sh_iszero")->brushColor() != zero) out << "sh_iszero colour";

  auto row = [&](const char* grid, int shown, int expected) {
    if (shown != expected) out << QString("%1 current row %2, expected %3").arg(grid).arg(shown).arg(expected);
  };
  // The program view has a heading row: address a is row a + 1.
  const int pc_row = std::clamp(s.instruction_mark + 1, 1, kRamSize);
  row("sg_RAM", Child<StringGrid>(w, "sg_RAM")->currentRow(), pc_row);
  row("sg_DRAM", Child<StringGrid>(w, "sg_DRAM")->currentRow(), std::clamp(s.data_mark, 0, kRamSize - 1));
  row("sg_MPM", Child<StringGrid>(w, "sg_MPM")->currentRow(), s.MpcAddress() + 1);
  const int pc_cell = pc_row - 1;
  if (Child<StringGrid>(w, "sg_RAM")->CellText(pc_row, 1) != QString::asprintf("%2.2d", s.ram_hi[pc_cell]) ||
      Child<StringGrid>(w, "sg_RAM")->CellText(pc_row, 2) != QString::asprintf("%3.3d", s.ram_lo[pc_cell]))
    out << QString("sg_RAM row %1 texts").arg(pc_row);
  return out.join("; ");
}

// The machine fields a tick may change, as one comparable text.
QString MachineText(const MachineState& s) {
  QString text = QString::asprintf("ab %d db %d %d ins %d %d pc %d mpc %d %d acc %d %d marks %d %d",
                                   s.ab, s.db_hi, s.db_lo, s.ins_op, s.ins_ad, s.pc, s.mpc_op,
                                   s.mpc_mc, s.acc_hi, s.acc_lo, s.instruction_mark, s.data_mark);
  for (int a = 0; a < kRamSize; ++a) text += QString::asprintf(" %d", s.Ram(a).Value());
  return text;
}

}  // namespace

class WindowSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void thousandsOfRunTicksKeepTheWindowTrueAndMemoryFlat() {
    auto w = testing::ReadyWindow(5);
    QVERIFY(w);
    QTest::mouseClick(Child<QToolButton>(*w, "BitBtn2"), Qt::LeftButton);  // the micro program grid in view too

    // A program through all of RAM, wrapping at 999: no jumps, no stores, no halt; its
    // operands scatter the data accesses over the whole memory, and a SKZ now and then
    // skips a cell.
    const MachineState& s = w->machine();
    const int inc = soak::OpCode(s, "INC"), dec = soak::OpCode(s, "DEC");
    const int add = soak::OpCode(s, "ADD"), load = soak::OpCode(s, "LOAD");
    const int skz = soak::OpCode(s, "SKZ");
    RamImage program;
    for (int a = 0; a < kRamSize; ++a) {
      if (a % 50 == 49) {
        program.SetCell(a, {skz, 0});
      } else {
        const int kind = a % 4;
        const int op = kind == 0 ? inc : kind == 1 ? add : kind == 2 ? dec : load;
        program.SetCell(a, {op, kind % 2 == 1 ? (a * 37 + 11) % kRamSize : 0});
      }
    }
    w->Change([&](MachineState& m) { TakeRam(m, program); });
    const MachineState start = s;

    // The program must never halt; a message would stop the soak.
    testing::AnswerEveryModal answers(50);

    int ticks = 0;
    long rss_after_warm_up = 0;
    long rss_peak = 0;
    QString first_mismatch;
    QObject tick_watch;
    // Connected after the window's own handler: it sees each tick's refresh.
    QObject::connect(Child<QTimer>(*w, "tm_run"), &QTimer::timeout, &tick_watch, [&] {
      ++ticks;
      if (ticks % 7 == 0 && first_mismatch.isEmpty()) {
        const QString mismatch = WindowMismatch(*w);
        if (!mismatch.isEmpty()) first_mismatch = QString("tick %1: %2").arg(ticks).arg(mismatch);
      }
      if (ticks == kWarmUpTicks) rss_after_warm_up = soak::ResidentBytes();
      if (ticks > kWarmUpTicks && ticks % 250 == 0)
        rss_peak = std::max(rss_peak, soak::ResidentBytes());
    });

    Child<QTimer>(*w, "tm_run")->setInterval(1);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(testing::Button(*w, "pb_macro_run"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= kTicks, 20 * 60 * 1000);
    QTest::mouseClick(testing::Button(*w, "pb_macro_pause"), Qt::LeftButton);
    const double seconds = clock.elapsed() / 1000.0;
    QVERIFY(!Child<QTimer>(*w, "tm_run")->isActive());
    QCoreApplication::processEvents();  // the pending paints of the last refresh
    const long rss_end = soak::ResidentBytes();
    rss_peak = std::max(rss_peak, rss_end);

    std::printf("run ticks %d in %.1f s (%.0f per second) at interval %d ms; resident memory "
                "%.0f KiB after %d ticks, %.0f KiB at the end, %.0f KiB at most\n",
                ticks, seconds, ticks / seconds, Child<QTimer>(*w, "tm_run")->interval(),
                soak::KiB(rss_after_warm_up), kWarmUpTicks, soak::KiB(rss_end),
                soak::KiB(rss_peak));
    std::fflush(stdout);

    QCOMPARE(answers.texts, QStringList{});
    QVERIFY2(first_mismatch.isEmpty(), qPrintable(first_mismatch));
    QVERIFY2(WindowMismatch(*w).isEmpty(), qPrintable(WindowMismatch(*w)));
    QVERIFY2(rss_peak - rss_after_warm_up <= kRssTolerance,
             qPrintable(QString("resident memory grew by %1 KiB")
                            .arg(soak::KiB(rss_peak - rss_after_warm_up))));

    // Every tick was exactly one macro step: the same number of steps without a window
    // reaches the same machine.
    MachineState replay = start;
    int stopping_steps = 0;
    for (int step = 0; step < ticks; ++step) stopping_steps += MacroStep(replay).StopsRunning();
    QCOMPARE(stopping_steps, 0);
    QCOMPARE(MachineText(s), MachineText(replay));
  }
};

}  // namespace tobrin

QTEST_MAIN(tobrin::WindowSoakTest)
#include "window_soak_test.moc"

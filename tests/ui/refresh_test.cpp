// The refresh of the displays: labels and grids after steps and state changes, the
// zero indicator, the cell painting of the three grids, the mouse wheel over the RAM
// grid, and micro code that never returns to 000.

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "files/program_files.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/recording.h"
#include "machine/micro_ops.h"
#include "machine/running_texts.h"
#include "machine/sequencer.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kDarkYellow(208, 208, 0);
const QColor kSilver(192, 192, 192);
const QColor kSkyBlue(166, 202, 240);
const QColor kGrey(128, 128, 128);

QString LabelText(Tfrm_gmain& window, const char* name) { return Label(window, name)->text(); }

// The colour a grid painted near the left edge of a cell, where no text is drawn.
QColor PaintedColour(StringGrid* grid, int row, int column) {
  const QModelIndex index = grid->model()->index(row - grid->firstDataRow(), column);
  const QRect cell = grid->visualRect(index);
  const QImage image = grid->viewport()->grab().toImage();
  return image.pixelColor(cell.left() + 1, cell.center().y());
}

void Wheel(StringGrid* grid, int angle) {
  const QPointF at = grid->viewport()->rect().center();
  QWheelEvent event(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &event);
}

}  // namespace

class RefreshTest : public QObject {
  Q_OBJECT

 private slots:
  void microAndMacroStepsReachLabelsAndGrids();
  void labelsShowTheStateInTheirFormats();
  void ramAndMicroCodeGridTexts();
  void microCodeGridFollowsRecording();
  void zeroIndicator_data();
  void zeroIndicator();
  void cellPainting_data();
  void cellPainting();
  void wheelMovesTheHighlightButNotPcRow_data();
  void wheelMovesTheHighlightButNotPcRow();
  void microCodeThatNeverReturnsIsStoppedWithAMessage_data();
  void microCodeThatNeverReturnsIsStoppedWithAMessage();
};

void RefreshTest::microAndMacroStepsReachLabelsAndGrids() {
  auto window = MakeWindow();
  ShortenTimers(*window);
  const RamImage add = ReadRAMFile(TOBRIN_SOURCE_DIR "/data/examples/add.ram");
  window->Change([&](MachineState& s) { TakeRam(s, add); });
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(1, 3), QString("LOAD"));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(1, 4), QString("020"));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(4, 3), QString("HALT"));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(21, 2), QString("017"));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(21, 3), QString());  // 00 017 is no instruction

  // The micro step lives in the group box that the cover's button shows.
  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  QTest::mouseClick(Button(*window, "pb_microstep"), Qt::LeftButton);
  QVERIFY(FinishBlink(*window));
  QCOMPARE(LabelText(*window, "lb_MPC_OP"), QString("00"));
  QCOMPARE(LabelText(*window, "lb_MPC_MC"), QString("1"));
  QCOMPARE(LabelText(*window, "lb_MPC_Name"), QString("ram->db"));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 2);
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("000"));
  QCOMPARE(LabelText(*window, "lb_DB"), QString("00 000"));  // ram->db has not run yet

  // The macro step finishes the instruction begun by the micro step: LOAD 020.
  QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  const std::pair<const char*, const char*> after_load[] = {
      {"lb_PC_CT", "001"},   {"lb_ACC_AC", "00 017"}, {"lb_INS_OP", "01"},
      {"lb_INS_AD", "020"},  {"lb_AB", "020"},        {"lb_RAM_AD", "020"},
      {"lb_RAM_D", "00 017"}, {"lb_DB", "00 017"},    {"lb_MPC_OP", "00"},
      {"lb_MPC_MC", "0"},    {"lb_MPC_Name", "pc->ab"}};
  for (const auto& [name, text] : after_load) QCOMPARE(LabelText(*window, name), QString(text));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), 2);
  QCOMPARE(Child<StringGrid>(*window, "sg_DRAM")->currentRow(), 20);
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 1);
  QCOMPARE(Child<ShapeWidget>(*window, "sh_iszero")->brushColor(), kGrey);

  // ADD 021, then STO 022: the sum reaches the accumulator, then both RAM views.
  QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  QCOMPARE(LabelText(*window, "lb_ACC_AC"), QString("00 042"));
  QCOMPARE(Child<StringGrid>(*window, "sg_DRAM")->currentRow(), 21);
  QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->CellText(23, 2), QString("042"));
  QCOMPARE(Child<StringGrid>(*window, "sg_DRAM")->CellText(22, 2), QString("042"));
  QCOMPARE(Child<StringGrid>(*window, "sg_DRAM")->currentRow(), 22);
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("003"));
  QCOMPARE(Child<StringGrid>(*window, "sg_RAM")->currentRow(), window->machine().pc + 1);
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
}

void RefreshTest::labelsShowTheStateInTheirFormats() {
  auto window = MakeWindow();
  window->Change([](MachineState& s) {
    SetAddressBus(s, "7");
    WriteRamCell(s, 7, "12", "5");
    SetDataBus(s, "3042");
    std::array<std::int32_t, kMpmSize> mpm = s.mpm;
    mpm[199] = STOPP;
    TakeMicroCode(s, mpm);
    // No hand command sets these registers; each is put at the edge of its format.
    s.acc_hi = 19;
    s.acc_lo = 999;
    s.ins_op = 5;
    s.ins_ad = 9;
    s.pc = 999;
    s.mpc_op = 19;
    s.mpc_mc = 9;
  });
  const std::pair<const char*, const char*> expected[] = {
      {"lb_AB", "007"},      {"lb_RAM_AD", "007"},  {"lb_DB", "03 042"},   {"lb_ACC_AC", "19 999"},
      {"lb_RAM_D", "12 005"}, {"lb_INS_OP", "05"},  {"lb_INS_AD", "009"},  {"lb_PC_CT", "999"},
      {"lb_MPC_OP", "19"},   {"lb_MPC_MC", "9"},    {"lb_MPC_Name", "stopp"}};
  for (const auto& [name, text] : expected) {
    QLabel* label = Label(*window, name);
    QCOMPARE(label->text(), QString(text));
    QCOMPARE(label->size(), label->sizeHint());
  }
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 200);
}

void RefreshTest::ramAndMicroCodeGridTexts() {
  auto window = MakeWindow();
  window->Change([](MachineState& s) {
    std::array<std::string, kOpCount> names = s.op_names;
    names[0] = "NOP";  // now a plain 00 000 reads as an instruction
    names[1] = "";     // and LOAD no longer does
    TakeOpNames(s, names);
    WriteRamCell(s, 5, "1", "20");
    WriteRamCell(s, 6, "10", "7");
    WriteRamCell(s, 7, "19", "321");  // operation 19 has no name
  });

  for (StringGrid* grid : {Child<StringGrid>(*window, "sg_RAM"), Child<StringGrid>(*window, "sg_DRAM")}) {
    const int base = grid->firstDataRow();
    QCOMPARE(grid->CellText(base + 0, 3), QString("NOP"));
    QCOMPARE(grid->CellText(base + 0, 4), QString("000"));
    QCOMPARE(grid->CellText(base + 5, 1), QString("01"));
    QCOMPARE(grid->CellText(base + 5, 2), QString("020"));
    QCOMPARE(grid->CellText(base + 5, 3), QString());
    QCOMPARE(grid->CellText(base + 5, 4), QString());
    QCOMPARE(grid->CellText(base + 6, 3), QString("HALT"));
    QCOMPARE(grid->CellText(base + 6, 4), QString("007"));
    QCOMPARE(grid->CellText(base + 7, 0), QString("007:"));
    QCOMPARE(grid->CellText(base + 7, 1), QString("19"));
    QCOMPARE(grid->CellText(base + 7, 3), QString());
  }
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->CellText(1, 0), QString("000:fetch"));  // whatever op 0 is called
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->CellText(11, 0), QString("010:"));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->CellText(21, 0), QString("020:STO"));

  // No micro-operation has code 42, so it has no mnemonic. No loader or recording makes
  // such a cell, so it is written directly.
  window->Change([](MachineState& s) { s.mpm[37] = 42; });
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->CellText(38, 1), QString());
}

void RefreshTest::microCodeGridFollowsRecording() {
  auto window = MakeWindow();
  window->Change([](MachineState& s) {
    // The micro program counter elsewhere, so that the grid has to follow the recording;
    // no hand command moves the counter.
    s.mpc_op = 1;
    s.mpc_mc = 2;
  });
  for (int rec_addr : {70, 10, 199}) {
    window->Change([rec_addr](MachineState& s) { StartRecording(s, rec_addr, "REC"); });
    QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), rec_addr + 1);
    QVERIFY(Child<StringGrid>(*window, "sg_MPM")->IsRowVisible(rec_addr + 1));
  }
  window->Change([](MachineState& s) { StartRecording(s, 70, "REC"); });
  // The row after the cell to be written is brought into view as well.
  QVERIFY(Child<StringGrid>(*window, "sg_MPM")->IsRowVisible(72));

  window->Change(StopRecording);
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 13);
}

void RefreshTest::zeroIndicator_data() {
  QTest::addColumn<int>("hi");
  QTest::addColumn<int>("lo");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("00 000") << 0 << 0 << QColor(255, 255, 0);
  QTest::newRow("00 001") << 0 << 1 << QColor(128, 128, 128);
  QTest::newRow("01 000") << 1 << 0 << QColor(128, 128, 128);
}

void RefreshTest::zeroIndicator() {
  QFETCH(int, hi);
  QFETCH(int, lo);
  QFETCH(QColor, colour);
  auto window = QuietWindow();
  // From the other colour first, so that the refresh has to change it. No hand command
  // sets the accumulator, so it is set directly.
  window->Change([&](MachineState& s) {
    s.acc_hi = hi == 0 && lo == 0 ? 5 : 0;
    s.acc_lo = 0;
  });
  window->Change([&](MachineState& s) {
    s.acc_hi = hi;
    s.acc_lo = lo;
  });
  QCOMPARE(Child<ShapeWidget>(*window, "sh_iszero")->brushColor(), colour);
  QVERIFY(!Child<ShapeWidget>(*window, "sh_iszero")->isHidden());
  // And that is what the indicator shows, inside its outline.
  const QImage image = Child<ShapeWidget>(*window, "sh_iszero")->grab().toImage();
  QCOMPARE(image.pixelColor(image.rect().center()), colour);
}

void RefreshTest::cellPainting_data() {
  QTest::addColumn<QString>("grid_name");
  QTest::addColumn<bool>("current");  // the grid's current row, or another data row
  QTest::addColumn<int>("column");
  QTest::addColumn<QColor>("fill");   // invalid: the grid's ordinary painting

  const QColor ordinary;
  auto row = [](const char* tag, const char* grid, bool current, int column, QColor fill) {
    QTest::newRow(tag) << QString(grid) << current << column << fill;
  };
  row("RAM current Adr", "sg_RAM", true, 0, kYellow);
  row("RAM current Hi", "sg_RAM", true, 1, kYellow);
  row("RAM current Lo", "sg_RAM", true, 2, kYellow);
  row("RAM current Asm", "sg_RAM", true, 3, kDarkYellow);
  row("RAM current Op", "sg_RAM", true, 4, kDarkYellow);
  row("RAM other Adr", "sg_RAM", false, 0, ordinary);
  row("RAM other Lo", "sg_RAM", false, 2, ordinary);
  row("RAM other Asm", "sg_RAM", false, 3, kSilver);
  row("RAM other Op", "sg_RAM", false, 4, kSilver);
  row("DRAM current Adr", "sg_DRAM", true, 0, kSkyBlue);
  row("DRAM current Hi", "sg_DRAM", true, 1, kSkyBlue);
  row("DRAM current Lo", "sg_DRAM", true, 2, kSkyBlue);
  row("DRAM current Asm", "sg_DRAM", true, 3, kSilver);
  row("DRAM current Op", "sg_DRAM", true, 4, kSilver);
  row("DRAM other Hi", "sg_DRAM", false, 1, ordinary);
  row("DRAM other Asm", "sg_DRAM", false, 3, kSilver);
  row("DRAM other Op", "sg_DRAM", false, 4, kSilver);
  row("MPM current address", "sg_MPM", true, 0, kYellow);
  row("MPM current op", "sg_MPM", true, 1, kYellow);
  row("MPM other address", "sg_MPM", false, 0, ordinary);
  row("MPM other op", "sg_MPM", false, 1, ordinary);
}

void RefreshTest::cellPainting() {
  QFETCH(QString, grid_name);
  QFETCH(bool, current);
  QFETCH(int, column);
  QFETCH(QColor, fill);

  auto window = QuietWindow();
  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);  // uncovers the micro code grid
  window->Change([](MachineState& s) {
    MarkInstruction(s, 5);
    SetAddressBus(s, "4");  // the data mark follows the address bus
    s.mpc_mc = 3;           // no hand command moves the micro program counter
  });
  StringGrid* grid = window->findChild<StringGrid*>(grid_name);
  const int current_row = grid->currentRow();
  // Instruction 005 in row 6 under the heading, data access 004 in row 4, mpc 003.
  QCOMPARE(current_row, grid == Child<StringGrid>(*window, "sg_RAM") ? 6 : 4);
  const int row = current ? current_row : current_row - 2;

  const std::optional<QColor> rule = grid->rule()(row, column, current_row);
  QCOMPARE(rule.has_value(), fill.isValid());
  if (fill.isValid()) {
    QCOMPARE(*rule, fill);
    QCOMPARE(PaintedColour(grid, row, column), fill);
  } else {
    for (const QColor& highlight : {kYellow, kDarkYellow, kSilver, kSkyBlue})
      QVERIFY(PaintedColour(grid, row, column) != highlight);
  }
}

void RefreshTest::wheelMovesTheHighlightButNotPcRow_data() {
  QTest::addColumn<int>("pc_row");         // the row of the instruction mark, 0 for none
  QTest::addColumn<int>("angle");          // negative: the wheel turned down
  QTest::addColumn<int>("highlighted");
  QTest::addColumn<int>("top_row");        // -1: the highlighted row is the bottom one

  QTest::newRow("first row, down") << 0 << -120 << 2 << 1;
  QTest::newRow("first row, up") << 0 << 120 << 1 << 1;
  QTest::newRow("middle, down") << 500 << -120 << 501 << 500;
  QTest::newRow("middle, up") << 500 << 120 << 499 << 499;
  QTest::newRow("near the end, down") << 995 << -120 << 996 << -1;
  QTest::newRow("last row, down") << 1000 << -120 << 1000 << -1;
}

void RefreshTest::wheelMovesTheHighlightButNotPcRow() {
  QFETCH(int, pc_row);
  QFETCH(int, angle);
  QFETCH(int, highlighted);
  QFETCH(int, top_row);

  auto window = QuietWindow();
  window->Change([pc_row](MachineState& s) { MarkInstruction(s, pc_row - 1); });
  StringGrid* grid = Child<StringGrid>(*window, "sg_RAM");

  Wheel(grid, angle);
  QCOMPARE(grid->currentRow(), highlighted);
  QVERIFY(grid->IsRowVisible(highlighted));
  if (top_row == -1) {
    QVERIFY(highlighted == grid->lastRow() || !grid->IsRowVisible(highlighted + 1));
  } else {
    QCOMPARE(grid->TopVisibleRow(), top_row);
  }
  QCOMPARE(window->machine().instruction_mark, pc_row - 1);

  window->visualize();
  QCOMPARE(grid->currentRow(), std::max(pc_row, 1));
}

void RefreshTest::microCodeThatNeverReturnsIsStoppedWithAMessage_data() {
  QTest::addColumn<int>("operation");  // the instruction at address 000
  QTest::addColumn<int>("cell");       // a micro program cell to change, or -1
  QTest::addColumn<int>("code");
  QTest::addColumn<bool>("running");   // by the run timer, or by the macro step button
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("mpc_op");
  QTest::addColumn<QString>("mpc_name");

  const QString past_end = tobrin::testing::ShownText(kRanPastEnd);
  const QString no_return = tobrin::testing::ShownText(kNeverReturned);
  // Block 19 of the standard set is empty: its micro code runs off the end at 199.
  QTest::newRow("no mc:=0 in block 19, step") << 19 << -1 << 0 << false << past_end << "00" << "pc->ab";
  QTest::newRow("no mc:=0 in block 19, run") << 19 << -1 << 0 << true << past_end << "00" << "pc->ab";
  // ins->mc inside an instruction starts it again and again; the counter goes back to
  // the fetch, so the next step cannot fail at once again.
  QTest::newRow("ins->mc loop, step") << 11 << 110 << int(MPC_FIN) << false << no_return << "00" << "pc->ab";
  QTest::newRow("ins->mc loop, run") << 11 << 110 << int(MPC_FIN) << true << no_return << "00" << "pc->ab";
}

void RefreshTest::microCodeThatNeverReturnsIsStoppedWithAMessage() {
  QFETCH(int, operation);
  QFETCH(int, cell);
  QFETCH(int, code);
  QFETCH(bool, running);
  QFETCH(QString, message);
  QFETCH(QString, mpc_op);
  QFETCH(QString, mpc_name);

  auto window = QuietWindow();
  window->Change([&](MachineState& s) {
    WriteRamCell(s, 0, std::to_string(operation), "0");
    std::array<std::int32_t, kMpmSize> mpm = s.mpm;
    if (cell >= 0) mpm[cell] = code;
    TakeMicroCode(s, mpm);
  });

  auto shown = CloseNextMessageBox();
  if (running) {
    Child<QTimer>(*window, "tm_run")->setInterval(1);
    QTest::mouseClick(Button(*window, "pb_macro_run"), Qt::LeftButton);
    QVERIFY(Child<QTimer>(*window, "tm_run")->isActive());
    QTRY_VERIFY(!shown->isEmpty());
  } else {
    QTest::mouseClick(Button(*window, "pb_macro_step"), Qt::LeftButton);
  }
  QCOMPARE(*shown, message);
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());

  // The window shows where the machine stopped, and it still works.
  QCOMPARE(LabelText(*window, "lb_MPC_OP"), mpc_op);
  QCOMPARE(LabelText(*window, "lb_MPC_MC"), QString("0"));
  QCOMPARE(LabelText(*window, "lb_MPC_Name"), mpc_name);
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("001"));
  QCOMPARE(LabelText(*window, "lb_INS_OP"), QString::number(operation));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), window->machine().MpcAddress() + 1);
  QVERIFY(!window->Blinking());

  QTest::mouseClick(Button(*window, "pb_macro_reset"), Qt::LeftButton);
  QCOMPARE(LabelText(*window, "lb_MPC_OP"), QString("00"));
  QCOMPARE(LabelText(*window, "lb_PC_CT"), QString("000"));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->currentRow(), 1);
}

QTEST_MAIN(RefreshTest)
#include "refresh_test.moc"

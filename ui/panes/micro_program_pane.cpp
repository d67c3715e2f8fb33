/*
 * Shows the micro program memory grid and drives the macro-recording controls. MakeGrid builds the
 * grid on a model that reads its cells from a MachineState held by reference. Refresh reloads the
 * grid and selects either the recording slot or the micro program counter's row. A 500 ms timer
 * alternates the recording mark between red and yellow, whether or not the mark is visible.
 */
#include "ui/panes/micro_program_pane.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include "machine/grid_texts.h"
#include "machine/micro_ops.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/text_formats.h"

namespace tobrin {
namespace {

// Only the current row is painted, in yellow; the column is ignored.
std::optional<QColor> MpmPaintRule(int row, int, int current) {
  if (row == current) return kYellow;
  return std::nullopt;
}

// The grid has a heading row 0, so address a is row a + 1.
int MpmRow(int address) { return address + 1; }

}  // namespace

bool MicroProgramPane::MakesGrid(const LayoutRow& design) { return design.name == "sg_MPM"; }

StringGrid* MicroProgramPane::MakeGrid(const LayoutRow& design, QWidget* parent,
                                       const MachineState& shown) {
  Q_ASSERT(MakesGrid(design));
  return new StringGrid(
      parent,
      new TextGridModel(
          kMpmSize, {"", ""},
          [&shown](int row, int column) {
            // The lambda holds `shown` by reference, so each repaint reads the state as it is at
            // that moment.
            return QString::fromStdString(MpmCellText(shown, row, column));
          },
          parent),
      true, MpmPaintRule);
}

MicroProgramPane::MicroProgramPane(const BuiltControls& built, QObject* timer_owner)
    : sg_MPM(Bound<StringGrid>(built, "sg_MPM")),
      se_address(Bound<QSpinBox>(built, "se_address")),
      ed_Name(Bound<QLineEdit>(built, "ed_Name")),
      sh_makro(Bound<ShapeWidget>(built, "sh_makro")),
      tm_makro(new QTimer(timer_owner)) {
  tm_makro->setObjectName("tm_makro");
  // Each colour lasts 500 ms, so a full red-and-yellow cycle takes one second.
  tm_makro->setInterval(500);
  // The flashing only shows while the mark does; the timer runs all the time.
  QObject::connect(tm_makro, &QTimer::timeout, timer_owner, [this] { FlashRecordingMark(); });
  tm_makro->start();
}

void MicroProgramPane::Refresh(const MachineState& state) {
  sg_MPM->RefreshAll();
  if (state.recording) {
    // Example: recording at slot 10 selects row 12 first, then settles on row 11.
    sg_MPM->SelectRow(MpmRow(state.rec_addr) + 1);
    sg_MPM->SelectRow(MpmRow(state.rec_addr));
  } else {
    // While not recording, the highlight follows the micro program counter; for example, address 0
    // is row 1.
    sg_MPM->SelectRow(MpmRow(state.MpcAddress()));
    // Recording may also end inside the machine (the memory is full).
    sh_makro->setVisible(false);
  }
}

void MicroProgramPane::ProposeRecordAddress(int address) { se_address->setValue(address); }
int MicroProgramPane::RecordAddress() const { return se_address->value(); }
std::string MicroProgramPane::TypedName() const { return ed_Name->text().toStdString(); }

void MicroProgramPane::ShowRecordingStarted(const std::string& name) {
  sh_makro->show();
  ed_Name->setText(QString::fromStdString(name));
}

void MicroProgramPane::ShowRecordingStopped() { sh_makro->hide(); }

void MicroProgramPane::FlashRecordingMark() {
  sh_makro->setBrushColor(makro_blink ? kRed : kYellow);
  // makro_blink flips on each tick, so the next tick shows the other colour.
  makro_blink = !makro_blink;
}

}  // namespace tobrin

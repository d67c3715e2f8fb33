#include <QMessageBox>
#include <string>

#include "machine/editing.h"
#include "machine/machine_state.h"
#include "machine/recording.h"
#include "ui/panes/data_path_pane.h"
#include "ui/dialogs/error_report.h"
#include "ui/shell/main_window.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/shell/own_windows.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/panes/ram_view_pane.h"

// The commands by which the user changes memory and buses by hand, and the start and
// stop of macro recording. The rules of each change live in machine/; these commands
// read what the panes were given, call it, and leave the showing to the command path.

namespace tobrin {
namespace {

constexpr const char* kCheckReferencesMessage = QT_TRANSLATE_NOOP(
    "Tfrm_gmain", "Please check manually whether all address references are still correct");

}  // namespace

// ---- the buses ----------------------------------------------------------------

void Tfrm_gmain::SetAddressBusFromField() {
  SetAddressBus(state, data_path_->TypedAddressBus());
  data_path_->ShowAddressBusTaken(state);
}

void Tfrm_gmain::SetDataBusFromField() {
  SetDataBus(state, data_path_->TypedDataBus());
  data_path_->ShowDataBusTaken(state);
}

// ---- the RAM grid ---------------------------------------------------------------

void Tfrm_gmain::PressOnProgramGrid(Qt::MouseButton button, const QPoint& point) {
  selected_cell = ram_view_->AddressAt(point);

  if (button != Qt::LeftButton) {
    if (selected_cell < 0) return;
    MarkInstruction(state, selected_cell);
    ram_view_->PopUpMenu();
    return;
  }

  if (selected_cell >= 0) {
    EditCell(selected_cell);
    return;
  }
  // A press on the heading removes the mark as Reset does.
  MarkInstruction(state, selected_cell);
}

void Tfrm_gmain::EditCell(int address) {
  selected_cell = address;
  MarkInstruction(state, address);
  visualize();  // the marked row stays in view while the editor is open

  const CellValue cell{state.ram_hi[address], state.ram_lo[address]};
  // Beside the rows it edits, never over them.
  KeepBeside(frm_ramline, ram_view_->ProgramViewOnScreen());
  if (const auto typed = frm_ramline->Ask(address, cell))
    WriteRamCell(state, address, typed->hi, typed->lo);
  // Also after a cancel.
  MarkInstruction(state, address);
}

void Tfrm_gmain::InsertCellAtSelection() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  InsertCell(state, selected_cell);
  visualize();  // the moved cells are in view while the reminder is open
  QMessageBox::information(this, kProgramTitle, tr(kCheckReferencesMessage),
                           QMessageBox::Ok);
}

void Tfrm_gmain::DeleteCellAtSelection() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  DeleteCell(state, selected_cell);
  visualize();  // the moved cells are in view while the reminder is open
  QMessageBox::information(this, kProgramTitle, tr(kCheckReferencesMessage),
                           QMessageBox::Ok);
}

void Tfrm_gmain::ClearProgram() {
  ClearRam(state);
}

// ---- macro recording ------------------------------------------------------------

void Tfrm_gmain::ToggleRecording() {
  StopRunTimer();
  if (state.recording) {
    // The cells not recorded keep their 0; the grids catch up at the next refresh.
    StopRecording(state);
    micro_program_->ShowRecordingStopped();
    return;
  }

  // The name is taken once, here; later edits of ed_Name wait for the next start.
  const std::string name =
      StartRecording(state, micro_program_->RecordAddress(), micro_program_->TypedName());
  micro_program_->ShowRecordingStarted(name);
}

}  // namespace tobrin

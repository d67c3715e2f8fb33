#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <functional>
#include <string>

#include "machine/editing.h"
#include "machine/machine_state.h"
#include "machine/recording.h"
#include "ui/error_report.h"
#include "ui/main_window.h"
#include "ui/ram_line_dialog.h"
#include "ui/text_formats.h"

// The commands by which the user changes memory and buses by hand, and the start and
// stop of macro recording. The rules of each change live in machine/; these handlers
// read the controls, call it, and show the result.

namespace tobrin {
namespace {

constexpr const char* kCheckReferencesMessage =
    "Please check manually whether all address references are still correct";

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Hands the key presses of one edit to a handler; the handler says whether it used
// the key, so every other key is left to the edit.
class KeyPressHook : public QObject {
 public:
  KeyPressHook(QObject* watched, std::function<bool(int key)> on_key)
      : QObject(watched), on_key_(std::move(on_key)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return on_key_(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(int key)> on_key_;
};

}  // namespace

void Tfrm_gmain::WireEditing() {
  OnCommand(findChild<QAbstractButton*>("pb_US_TAB"), &QAbstractButton::clicked,
            [this] { SetAddressBusFromField(); });
  OnCommand(findChild<QAbstractButton*>("pb_US_TDB"), &QAbstractButton::clicked,
            [this] { SetDataBusFromField(); });
  // Only Enter sets a bus; other keys go on to the field untouched and unrefreshed.
  new KeyPressHook(ed_AB, [this](int key) {
    if (!IsEnterKey(key)) return false;
    Command([this] { SetAddressBusFromField(); });
    return true;
  });
  new KeyPressHook(ed_DB, [this](int key) {
    if (!IsEnterKey(key)) return false;
    Command([this] { SetDataBusFromField(); });
    return true;
  });

  sg_RAM->on_press = [this](QMouseEvent* event) {
    // The press may come from the grid's viewport or from its heading; the grid's
    // own coordinates are the same for both.
    const QPoint point = sg_RAM->mapFromGlobal(event->globalPosition().toPoint());
    const Qt::MouseButton button = event->button();
    Command([this, button, point] { PressOnProgramGrid(button, point); });
  };
  OnCommand(pmInsertDelete->findChild<QAction*>("mi_insert"), &QAction::triggered,
            [this] { InsertCellAtSelection(); });
  OnCommand(pmInsertDelete->findChild<QAction*>("mi_delete"), &QAction::triggered,
            [this] { DeleteCellAtSelection(); });

  OnCommand(findChild<QAbstractButton*>("pb_New"), &QAbstractButton::clicked,
            [this] { ClearProgram(); });
  OnCommand(findChild<QAbstractButton*>("bb_Makro"), &QAbstractButton::clicked,
          [this] { ToggleRecording(); });
}

// ---- the buses ----------------------------------------------------------------

void Tfrm_gmain::SetAddressBusFromField() {
  SetAddressBus(state, ed_AB->text().toStdString());
  ed_AB->setText(Digits(state.ab, 3));
}

void Tfrm_gmain::SetDataBusFromField() {
  SetDataBus(state, ed_DB->text().toStdString());
  ed_DB->setText(WordEntry(state.db_hi, state.db_lo));
}

// ---- the RAM grid ---------------------------------------------------------------

void Tfrm_gmain::PressOnProgramGrid(Qt::MouseButton button, const QPoint& point) {
  const int row = sg_RAM->RowAtPoint(point);
  selected_cell = row - 1;

  if (button != Qt::LeftButton) {
    if (selected_cell < 0) return;
    MarkInstruction(state, selected_cell);
    pmInsertDelete->popup(QCursor::pos());
    return;
  }

  if (selected_cell >= 0) {
    MarkInstruction(state, selected_cell);
    visualize();  // the marked row stays in view while the editor is open

    const int address = selected_cell;
    const CellValue cell{state.ram_hi[address], state.ram_lo[address]};
    if (const auto typed = frm_ramline->Ask(address, cell))
      WriteRamCell(state, address, typed->hi, typed->lo);
  }

  // Also after a cancel, or a press on the heading, which removes the mark as Reset does.
  MarkInstruction(state, selected_cell);
}

void Tfrm_gmain::InsertCellAtSelection() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  InsertCell(state, selected_cell);
  visualize();  // the moved cells are in view while the reminder is open
  QMessageBox::information(this, kProgramTitle, kCheckReferencesMessage,
                           QMessageBox::Ok);
}

void Tfrm_gmain::DeleteCellAtSelection() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  DeleteCell(state, selected_cell);
  visualize();  // the moved cells are in view while the reminder is open
  QMessageBox::information(this, kProgramTitle, kCheckReferencesMessage,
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
    sh_makro->hide();
    return;
  }

  // The name is taken once, here; later edits of ed_Name wait for the next start.
  const std::string name =
      StartRecording(state, se_address->value(), ed_Name->text().toStdString());
  sh_makro->show();
  ed_Name->setText(QString::fromStdString(name));
}

}  // namespace tobrin

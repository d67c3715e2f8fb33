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
  On(findChild<QAbstractButton*>("pb_US_TAB"), &QAbstractButton::clicked,
          [this] { pb_US_TABClick(); });
  On(findChild<QAbstractButton*>("pb_US_TDB"), &QAbstractButton::clicked,
          [this] { pb_US_TDBClick(); });
  new KeyPressHook(ed_AB, [this](int key) {
    bool used = false;
    Guarded(this, [&] { used = ed_ABKeyPress(key); });
    return used;
  });
  new KeyPressHook(ed_DB, [this](int key) {
    bool used = false;
    Guarded(this, [&] { used = ed_DBKeyPress(key); });
    return used;
  });

  sg_RAM->on_press = [this](QMouseEvent* event) {
    // The press may come from the grid's viewport or from its heading; the grid's
    // own coordinates are the same for both.
    const QPoint point = sg_RAM->mapFromGlobal(event->globalPosition().toPoint());
    const Qt::MouseButton button = event->button();
    Guarded(this, [this, button, point] { sg_RAMMouseDown(button, point); });
  };
  On(pmInsertDelete->findChild<QAction*>("mi_insert"), &QAction::triggered,
          [this] { mi_insertClick(); });
  On(pmInsertDelete->findChild<QAction*>("mi_delete"), &QAction::triggered,
          [this] { mi_deleteClick(); });

  On(findChild<QAbstractButton*>("pb_New"), &QAbstractButton::clicked,
          [this] { pb_NewClick(); });
  On(findChild<QAbstractButton*>("bb_Makro"), &QAbstractButton::clicked,
          [this] { bb_MakroClick(); });
}

// ---- the buses ----------------------------------------------------------------

bool Tfrm_gmain::ed_ABKeyPress(int key) {
  if (!IsEnterKey(key)) return false;
  pb_US_TABClick();
  return true;
}

bool Tfrm_gmain::ed_DBKeyPress(int key) {
  if (!IsEnterKey(key)) return false;
  pb_US_TDBClick();
  return true;
}

void Tfrm_gmain::pb_US_TABClick() {
  SetAddressBus(state, ed_AB->text().toStdString());
  ed_AB->setText(Digits(state.ab, 3));
  visualize();
}

void Tfrm_gmain::pb_US_TDBClick() {
  SetDataBus(state, ed_DB->text().toStdString());
  ed_DB->setText(WordEntry(state.db_hi, state.db_lo));
  visualize();
}

// ---- the RAM grid ---------------------------------------------------------------

void Tfrm_gmain::sg_RAMMouseDown(Qt::MouseButton button, const QPoint& point) {
  const int row = sg_RAM->RowAtPoint(point);
  selected_cell = row - 1;

  if (button != Qt::LeftButton) {
    if (selected_cell < 0) return;
    MarkInstruction(state, selected_cell);
    visualize();
    pmInsertDelete->popup(QCursor::pos());
    return;
  }

  if (selected_cell >= 0) {
    MarkInstruction(state, selected_cell);
    visualize();

    const int address = selected_cell;
    frm_ramline->lb_Address->setText(Digits(address, 3) + QLatin1Char(':'));
    frm_ramline->ed_hi->setText(Digits(state.ram_hi[address], 2));
    frm_ramline->ed_lo->setText(Digits(state.ram_lo[address], 3));
    frm_ramline->cell_hi = state.ram_hi[address];
    frm_ramline->exec();

    if (frm_ramline->decision != 2) {
      WriteRamCell(state, address, frm_ramline->ed_hi->text().toStdString(),
                   frm_ramline->ed_lo->text().toStdString());
    }
  }

  // Also after a cancel, or a press on the heading, which removes the mark as Reset does.
  MarkInstruction(state, selected_cell);
  visualize();
}

void Tfrm_gmain::mi_insertClick() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  InsertCell(state, selected_cell);
  visualize();
  QMessageBox::information(this, kProgramTitle, kCheckReferencesMessage,
                           QMessageBox::Ok);
}

void Tfrm_gmain::mi_deleteClick() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  DeleteCell(state, selected_cell);
  visualize();
  QMessageBox::information(this, kProgramTitle, kCheckReferencesMessage,
                           QMessageBox::Ok);
}

void Tfrm_gmain::pb_NewClick() {
  ClearRam(state);
  visualize();
}

// ---- macro recording ------------------------------------------------------------

void Tfrm_gmain::bb_MakroClick() {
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
  visualize();
}

}  // namespace tobrin

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <functional>

#include "machine/machine_state.h"
#include "ui/error_report.h"
#include "ui/main_window.h"
#include "ui/number_text.h"
#include "ui/ram_line_dialog.h"
#include "ui/text_formats.h"

// The commands by which the user changes memory and buses by hand, and the start and
// stop of macro recording.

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

bool IsAllZero(const MachineState& s, int address) {
  return s.ram_hi[address] == 0 && s.ram_lo[address] == 0;
}

QString UpperCaseLatinLetters(QString text) {
  for (QChar& c : text) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - u'a' + u'A');
  }
  return text;
}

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
  int ab = NumberFromText(ed_AB->text());
  if (ab > kMaxLo) ab = kMaxLo;
  if (ab < 0) ab = 0;
  state.ab = ab;
  state.data_row = ab;
  ed_AB->setText(Digits(ab, 3));
  visualize();
}

void Tfrm_gmain::pb_US_TDBClick() {
  int value = NumberFromText(ed_DB->text());
  if (value > kMaxValue) value = kMaxValue;
  if (value < 0) value = 0;
  state.db_hi = value / 1000;
  state.db_lo = value % 1000;
  ed_DB->setText(Digits(state.db_hi, 2) + Digits(state.db_lo, 3));
  visualize();
}

// ---- the RAM grid ---------------------------------------------------------------

void Tfrm_gmain::sg_RAMMouseDown(Qt::MouseButton button, const QPoint& point) {
  const int row = sg_RAM->RowAtPoint(point);
  selected_cell = row - 1;

  if (button != Qt::LeftButton) {
    if (selected_cell < 0) return;
    state.pc_row = row;
    visualize();
    pmInsertDelete->popup(QCursor::pos());
    return;
  }

  if (selected_cell >= 0) {
    state.pc_row = row;
    visualize();

    const int address = selected_cell;
    frm_ramline->lb_Address->setText(Digits(address, 3) + QLatin1Char(':'));
    frm_ramline->ed_hi->setText(Digits(state.ram_hi[address], 2));
    frm_ramline->ed_lo->setText(Digits(state.ram_lo[address], 3));
    frm_ramline->cell_hi = state.ram_hi[address];
    frm_ramline->exec();

    if (frm_ramline->decision != 2) {
      int hi = NumberFromText(frm_ramline->ed_hi->text());
      int lo = NumberFromText(frm_ramline->ed_lo->text());
      // The order matters: a high part above 19 makes the largest word, a negative
      // part makes zero, and only then is the low part limited on its own.
      if (hi > kMaxHi) {
        hi = kMaxHi;
        lo = kMaxLo;
      }
      if (hi < 0 || lo < 0) {
        hi = 0;
        lo = 0;
      }
      if (lo > kMaxLo) lo = kMaxLo;
      state.ram_hi[address] = hi;
      state.ram_lo[address] = lo;
    }
  }

  // Also after a cancel or a press on the heading, whose row 0 is Reset's mark.
  state.pc_row = selected_cell + 1;
  visualize();
}

void Tfrm_gmain::mi_insertClick() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  int end = kRamSize - 1;
  for (int a = selected_cell; a < kRamSize; ++a) {
    if (IsAllZero(state, a)) {
      end = a;
      break;
    }
  }
  for (int a = end; a > selected_cell; --a) {
    state.ram_hi[a] = state.ram_hi[a - 1];
    state.ram_lo[a] = state.ram_lo[a - 1];
  }
  state.ram_hi[selected_cell] = 0;
  state.ram_lo[selected_cell] = 0;
  visualize();
  QMessageBox::information(this, kProgramTitle, kCheckReferencesMessage,
                           QMessageBox::Ok);
}

void Tfrm_gmain::mi_deleteClick() {
  if (!IsRamAddress(selected_cell)) return;  // the menu only opens on an address row
  int a = selected_cell;
  while (a < kRamSize - 1 && !IsAllZero(state, a + 1)) {
    state.ram_hi[a] = state.ram_hi[a + 1];
    state.ram_lo[a] = state.ram_lo[a + 1];
    ++a;
  }
  state.ram_hi[a] = 0;
  state.ram_lo[a] = 0;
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
    state.recording = false;
    sh_makro->hide();
    return;
  }

  state.recording = true;
  sh_makro->show();
  state.rec_addr = se_address->value();
  for (int a = state.rec_addr; a < state.rec_addr + kStepsPerOp && IsMpmAddress(a); ++a)
    state.mpm[a] = 0;
  const QString name = UpperCaseLatinLetters(ed_Name->text());
  ed_Name->setText(name);
  // The name is taken once, here; later edits of ed_Name wait for the next start.
  const int op = state.rec_addr / kStepsPerOp;
  if (op >= 0 && op < kOpCount) state.op_names[op] = name.toStdString();
  visualize();
}

}  // namespace tobrin

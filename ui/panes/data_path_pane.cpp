/*
 * Binds the data-path diagram's controls from the built layout by name and keeps them in step with
 * a MachineState. The constructor gathers every ShapeWidget by name for blinking. It also records
 * which focusable top-level controls lie inside the pn_hide_ctrl cover, so that their Tab focus
 * can be turned off while the cover shows. Connect wires the micro-operation buttons, the two bus
 * setter buttons and Enter in the bus fields to the caller's handlers. Refresh copies registers,
 * buses, mnemonic and zero state into the labels. built_ is kept so that Connect can look up
 * buttons after construction.
 */
#include "ui/panes/data_path_pane.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <span>

#include "machine/micro_ops.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/text_formats.h"

namespace tobrin {
namespace {

// Only Enter sets a bus; other keys go on to the field untouched and unrefreshed.
void OnEnter(QLineEdit* field, const std::function<void()>& handler) {
  // The hook is parented to the field and is deleted with it. Returning true consumes Enter, so
  // the line edit does not also act on the key.
  new KeyPressHook(field, [handler](int key) {
    if (!IsEnterKey(key)) return false;
    handler();
    return true;
  });
}

}  // namespace

DataPathPane::DataPathPane(const BuiltControls& built)
    : built_(built),
      lb_AB(Bound<QLabel>(built, "lb_AB")),
      lb_RAM_AD(Bound<QLabel>(built, "lb_RAM_AD")),
      lb_DB(Bound<QLabel>(built, "lb_DB")),
      lb_ACC_AC(Bound<QLabel>(built, "lb_ACC_AC")),
      lb_RAM_D(Bound<QLabel>(built, "lb_RAM_D")),
      lb_INS_OP(Bound<QLabel>(built, "lb_INS_OP")),
      lb_INS_AD(Bound<QLabel>(built, "lb_INS_AD")),
      lb_PC_CT(Bound<QLabel>(built, "lb_PC_CT")),
      lb_MPC_OP(Bound<QLabel>(built, "lb_MPC_OP")),
      lb_MPC_MC(Bound<QLabel>(built, "lb_MPC_MC")),
      lb_MPC_Name(Bound<QLabel>(built, "lb_MPC_Name")),
      sh_iszero(Bound<ShapeWidget>(built, "sh_iszero")),
      ed_AB(Bound<QLineEdit>(built, "ed_AB")),
      ed_DB(Bound<QLineEdit>(built, "ed_DB")),
      pn_hide_ctrl(Bound<QLabel>(built, "pn_hide_ctrl")),
      pb_ACC_RST(Bound<QWidget>(built, "pb_ACC_RST")),
      pb_ACC_PLS(Bound<QWidget>(built, "pb_ACC_PLS")),
      pb_ACC_MIN(Bound<QWidget>(built, "pb_ACC_MIN")) {
  // Every built shape goes into the lookup, so ShowBlinkShape can find any of them by object name.
  for (QWidget* widget : built) {
    if (auto* shape = dynamic_cast<ShapeWidget*>(widget))
      shapes_.insert(shape->objectName(), shape);
  }
  // The cover lies over the controls of the window listed before it that lie inside it.
  const std::span<const LayoutRow> design = MainWindowDesign();
  const auto cover = std::find_if(design.begin(), design.end(),
                                  [](const LayoutRow& row) { return row.name == "pn_hide_ctrl"; });
  Q_ASSERT(cover != design.end());
  // Both rectangles are scaled by 1.0, so the containment test compares the design's own
  // coordinates.
  const QRect covered_area = Scaled(*cover, 1.0);
  for (auto row = design.begin(); row != cover; ++row) {
    QWidget* widget = built.value(ToQString(row->name));
    // Only top-level rows that take focus are kept. Each is stored with its own policy so that
    // policy can be restored when the cover goes.
    if (row->parent.empty() && widget->focusPolicy() != Qt::NoFocus &&
        covered_area.contains(Scaled(*row, 1.0)))
      under_cover_.emplace_back(widget, widget->focusPolicy());
  }
  // Applied at once, so the cover's state as built already decides the Tab order.
  KeepTabOutFromUnderCover();
}

void DataPathPane::KeepTabOutFromUnderCover() {
  // When uncovered, each widget gets back the policy recorded for it, not a default.
  for (const auto& [widget, policy] : under_cover_)
    widget->setFocusPolicy(Covered() ? Qt::NoFocus : policy);
}

void DataPathPane::Connect(QObject* context, const Handlers& handlers) {
  for (const LayoutRow& design : MainWindowDesign()) {
    // Each kOpButton row gets a click handler that passes the row's tag, which the handler takes
    // as the operation's code.
    if (design.kind != LayoutRow::Kind::kOpButton) continue;
    auto* button = Bound<QAbstractButton>(built_, ToQString(design.name));
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [handler = handlers.click_micro_op, tag = design.tag] { handler(tag); });
    // Space clicks a focused button already; Enter does the same here.
    new KeyPressHook(button, [button](int key) {
      if (!IsEnterKey(key)) return false;
      // click() emits clicked, so Enter goes through the same connection as a mouse click.
      button->click();
      return true;
    });
  }
  QObject::connect(Bound<QAbstractButton>(built_, "pb_US_TAB"), &QAbstractButton::clicked,
                   context, [handler = handlers.set_address_bus] { handler(); });
  QObject::connect(Bound<QAbstractButton>(built_, "pb_US_TDB"), &QAbstractButton::clicked,
                   context, [handler = handlers.set_data_bus] { handler(); });
  OnEnter(ed_AB, handlers.set_address_bus);
  OnEnter(ed_DB, handlers.set_data_bus);
}

void DataPathPane::SetLabel(QLabel* label, const QString& text) {
  // Unchanged text is skipped, which avoids an adjustSize on every refresh.
  if (label->text() == text) return;
  label->setText(text);
  // The label is resized to fit its new text, so a longer value is not clipped.
  label->adjustSize();
}

void DataPathPane::Refresh(const MachineState& state) {
  SetLabel(lb_AB, Digits(state.ab, 3));
  // The RAM address label mirrors the address bus and reuses the text just set.
  SetLabel(lb_RAM_AD, lb_AB->text());
  SetLabel(lb_DB, WordLabel(state.db_hi, state.db_lo));
  SetLabel(lb_ACC_AC, WordLabel(state.acc_hi, state.acc_lo));
  // When the address bus is outside RAM, the cell label is emptied instead of reading the arrays.
  SetLabel(lb_RAM_D, IsRamAddress(state.ab)
                         ? WordLabel(state.ram_hi[state.ab], state.ram_lo[state.ab])
                         : QString());
  SetLabel(lb_INS_OP, Digits(state.ins_op, 2));
  SetLabel(lb_INS_AD, Digits(state.ins_ad, 3));
  SetLabel(lb_PC_CT, Digits(state.pc, 3));
  SetLabel(lb_MPC_OP, Digits(state.mpc_op, 2));
  SetLabel(lb_MPC_MC, Digits(state.mpc_mc, 1));
  const int mpc = state.MpcAddress();
  // Outside the micro program memory the mnemonic is empty, which clears the name label.
  const std::string_view mnemonic = IsMpmAddress(mpc) ? OpMnemonic(state.mpm[mpc]) : "";
  SetLabel(lb_MPC_Name, QString::fromLatin1(mnemonic.data(), static_cast<int>(mnemonic.size())));
  const bool zero = state.acc_hi == 0 && state.acc_lo == 0;
  // Yellow lights the indicator only when both halves of the accumulator are zero.
  sh_iszero->setBrushColor(zero ? kYellow : kGrey);
  // The accumulator's own buttons belong to the Tobrin mode only.
  for (QWidget* button : {pb_ACC_RST, pb_ACC_PLS, pb_ACC_MIN}) button->setVisible(!state.minzel_mode);
}

std::string DataPathPane::TypedAddressBus() const { return ed_AB->text().toStdString(); }
std::string DataPathPane::TypedDataBus() const { return ed_DB->text().toStdString(); }

void DataPathPane::ShowAddressBusTaken(const MachineState& state) {
  ed_AB->setText(Digits(state.ab, 3));
}

void DataPathPane::ShowDataBusTaken(const MachineState& state) {
  ed_DB->setText(WordEntry(state.db_hi, state.db_lo));
}

void DataPathPane::ClearBusFields() {
  ed_AB->setText("0");
  ed_DB->setText("0");
}

// The cover counts as present unless it has been hidden explicitly, whether or not its window is
// showing.
bool DataPathPane::Covered() const { return !pn_hide_ctrl->isHidden(); }
void DataPathPane::SetCovered(bool covered) {
  // The Tab order is updated straight after, so the covered controls leave or rejoin the focus
  // chain with the cover.
  pn_hide_ctrl->setVisible(covered);
  KeepTabOutFromUnderCover();
}

void DataPathPane::ShowBlinkShape(std::string_view shape) {
  // An unknown name gives a null pointer from the hash, so nothing is shown.
  shown_shape_ = shapes_.value(QString::fromLatin1(shape.data(), static_cast<int>(shape.size())));
  // shown_shape_ is a QPointer, so it becomes null if the shape is deleted.
  if (shown_shape_) shown_shape_->show();
}

void DataPathPane::HideBlinkShape() {
  // Calling this with no shape shown does nothing.
  if (shown_shape_) shown_shape_->hide();
  shown_shape_ = nullptr;
}

}  // namespace tobrin

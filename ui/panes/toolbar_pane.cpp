/*
 * Takes the toolbar's controls from `built` by their names and passes changes of the speed bar and
 * the check box to the handlers. Refresh shows the Minzel mode label and export button only while
 * the machine is in that mode, and the other methods read or set the controls directly.
 */
#include "ui/panes/toolbar_pane.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace tobrin {

ToolbarPane::ToolbarPane(const BuiltControls& built)
    : built_(built),
      Panel1(Bound<QWidget>(built, "Panel1")),
      gb_microcode(Bound<QGroupBox>(built, "gb_microcode")),
      BitBtn2(Bound<QToolButton>(built, "BitBtn2")),
      CheckBox1(Bound<QCheckBox>(built, "CheckBox1")),
      sb_speed(Bound<QScrollBar>(built, "sb_speed")),
      lb_Minzel_Mode(Bound<QLabel>(built, "lb_Minzel_Mode")),
      pb_saveram_mzl(Bound<QWidget>(built, "pb_saveram_mzl")) {
  new MousePressHook(lb_Minzel_Mode, nullptr);  // the mode label takes no clicks
}

QAbstractButton* ToolbarPane::Button(const char* name) const {
  return Bound<QAbstractButton>(built_, name);
}

void ToolbarPane::Connect(QObject* context, const Handlers& handlers) {
  // Each lambda holds its own copy of the handler, so `handlers` need not outlive Connect. The
  // signal's value is dropped, and a handler reads it back through Speed or ControlUnitMarked.
  QObject::connect(sb_speed, &QScrollBar::valueChanged, context,
                   [handler = handlers.speed_changed] { handler(); });
  QObject::connect(CheckBox1, &QCheckBox::toggled, context,
                   [handler = handlers.control_unit_mark_changed] { handler(); });
}

void ToolbarPane::Refresh(const MachineState& state) {
  lb_Minzel_Mode->setVisible(state.minzel_mode);
  pb_saveram_mzl->setVisible(state.minzel_mode);
}

int ToolbarPane::Speed() const { return sb_speed->value(); }

bool ToolbarPane::ControlUnitMarked() const { return CheckBox1->isChecked(); }

void ToolbarPane::ToggleControlUnitMark() {
  // The check box always changes here, so its toggled signal runs control_unit_mark_changed before
  // the next line sets the micro code group's visibility.
  CheckBox1->setChecked(!CheckBox1->isChecked());
  gb_microcode->setVisible(CheckBox1->isChecked());
}

void ToolbarPane::StretchTo(int width) { Panel1->setGeometry(0, 0, width, Panel1->height()); }

void ToolbarPane::TakeFocus() { Panel1->setFocus(); }

}  // namespace tobrin

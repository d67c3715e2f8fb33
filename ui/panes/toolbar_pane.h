#pragma once

#include <functional>

#include "machine/machine_state.h"
#include "ui/panes/pane_support.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QObject;
class QScrollBar;
class QToolButton;
class QWidget;

namespace tobrin {

// The toolbar across the top (Panel1): the macro and micro code groups with their
// buttons, the speed bar, the control-unit button with its check mark, the options
// button, and the mode label beneath it.
class ToolbarPane {
 public:
  // What the toolbar's controls that are no commands ask for; its buttons run the
  // commands of the command table (ui/commands/command_table.h).
  struct Handlers {
    std::function<void()> speed_changed, control_unit_mark_changed;
  };

  explicit ToolbarPane(const BuiltControls& built);
  ToolbarPane(const ToolbarPane&) = delete;
  ToolbarPane& operator=(const ToolbarPane&) = delete;

  // Connects the controls to the handlers, for as long as `context` lives.
  void Connect(QObject* context, const Handlers& handlers);
  // Shows what depends on the machine: the mode label and the Minzel export button.
  void Refresh(const MachineState& state);

  // The speed bar's position, 1..5.
  int Speed() const;
  // Whether the control unit is marked as shown.
  bool ControlUnitMarked() const;
  // Flips the mark; the micro code group is shown exactly while it is set.
  void ToggleControlUnitMark();
  // The toolbar spans the whole width.
  void StretchTo(int width);
  void TakeFocus();

 private:
  QAbstractButton* Button(const char* name) const;

  BuiltControls built_;
  QWidget* Panel1 = nullptr;
  QGroupBox* gb_microcode = nullptr;
  QToolButton* BitBtn2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QScrollBar* sb_speed = nullptr;
  QLabel* lb_Minzel_Mode = nullptr;
  QWidget* pb_saveram_mzl = nullptr;
};

}  // namespace tobrin

#pragma once

#include <string>

#include "machine/machine_state.h"
#include "ui/drawing/layout_table.h"
#include "ui/panes/pane_support.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/string_grid.h"

class QLineEdit;
class QObject;
class QSpinBox;
class QTimer;
class QWidget;

namespace tobrin {

// The micro program memory (sg_MPM) and what recording a macro uses in the toolbar's
// micro code group: the slot (se_address), the name (ed_Name) and the mark that
// flashes while recording (sh_makro, flashed by tm_makro).
class MicroProgramPane {
 public:
  // Whether the layout row is this pane's grid, and the grid it makes; the grid shows
  // `shown`, which must outlive it.
  static bool MakesGrid(const LayoutRow& design);
  static StringGrid* MakeGrid(const LayoutRow& design, QWidget* parent, const MachineState& shown);

  // The flashing timer belongs to `timer_owner`.
  MicroProgramPane(const BuiltControls& built, QObject* timer_owner);
  MicroProgramPane(const MicroProgramPane&) = delete;
  MicroProgramPane& operator=(const MicroProgramPane&) = delete;

  // Shows the memory with the recording slot marked, or else the micro program
  // counter's cell; the mark goes when recording has ended.
  void Refresh(const MachineState& state);

  // The slot proposed for the next recording in the micro code as it is.
  void ProposeRecordAddress(const MachineState& state);
  int RecordAddress() const;
  std::string TypedName() const;
  // The mark shows while recording; the name field shows the name as taken.
  void ShowRecordingStarted(const std::string& name);
  void ShowRecordingStopped();

 private:
  void FlashRecordingMark();

  StringGrid* sg_MPM = nullptr;
  QSpinBox* se_address = nullptr;
  QLineEdit* ed_Name = nullptr;
  ShapeWidget* sh_makro = nullptr;
  QTimer* tm_makro = nullptr;
  bool makro_blink = false;
};

}  // namespace tobrin

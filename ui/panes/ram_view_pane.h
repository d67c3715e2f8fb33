#pragma once

#include <Qt>
#include <functional>

#include "machine/breakpoints.h"
#include "machine/machine_state.h"
#include "ui/drawing/layout_table.h"
#include "ui/panes/pane_support.h"
#include "ui/drawing/string_grid.h"

class QMenu;
class QObject;
class QPoint;
class QRect;
class QWheelEvent;
class QWidget;

namespace tobrin {

// The RAM as two grids: the program view (sg_RAM, with its heading row and the popup
// menu pmInsertDelete) and the data view below it (sg_DRAM). The program view marks the
// instruction, the data view the data cell; an address maps to a row here and nowhere else.
class RamViewPane {
 public:
  struct Handlers {
    // A press on the program view, at a point in the grid's own coordinates.
    std::function<void(Qt::MouseButton button, const QPoint& point)> press;
    std::function<void()> insert_cell, delete_cell;  // the popup menu's items
    std::function<void()> toggle_breakpoint;
    // Enter on the program view: edit the cell of its current row.
    std::function<void(int address)> edit_cell;
  };

  // Whether the layout row is one of this pane's grids, and the grid it makes; the
  // grid shows `shown` and, in the program view, the breakpoints `marked` (an address
  // with a breakpoint reads "032•" instead of "032:"); both must outlive it.
  static bool MakesGrid(const LayoutRow& design);
  static StringGrid* MakeGrid(const LayoutRow& design, QWidget* parent, const MachineState& shown,
                              const Breakpoints& marked);

  // The popup menu belongs to `menu_owner`.
  RamViewPane(const BuiltControls& built, QWidget* menu_owner);
  RamViewPane(const RamViewPane&) = delete;
  RamViewPane& operator=(const RamViewPane&) = delete;

  void Connect(QObject* context, const Handlers& handlers);
  // Shows the texts and marks the instruction and the data cell.
  void Refresh(const MachineState& state);
  // Shows the breakpoint marks again, leaving the current row where the user moved it.
  void ShowBreakpoints();

  // The address of the program view's row at a point; -1 for the heading.
  int AddressAt(const QPoint& point) const;
  // The address of the program view's current row (moved by the keyboard, or the
  // marked instruction); -1 for none.
  int CurrentAddress() const;
  // Where the program view's rows lie on the screen.
  QRect ProgramViewOnScreen() const;
  // Opens the popup menu at the mouse.
  void PopUpMenu();
  // Puts the popup menu's items into the language in use.
  void RetranslateMenu();

 private:
  // The wheel repaints the program view with row 990 marked first; then the grid's
  // own wheel action follows.
  bool RepaintBeforeWheel(QWheelEvent* event);

  StringGrid* sg_RAM = nullptr;
  StringGrid* sg_DRAM = nullptr;
  QMenu* pmInsertDelete = nullptr;
};

}  // namespace tobrin

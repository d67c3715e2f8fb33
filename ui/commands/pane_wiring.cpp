/*
 * Connects the toolbar, data-path and RAM-view panes' events to the window's commands, for those
 * controls whose commands carry what the user pointed at. Each handler copies the pointers and the
 * targets lookup below, and calls targets() only when its action runs, so the window's current
 * targets are used. Commands that change the machine go through runner->Perform with the kind of
 * record they make. selected_cell is shared state: a press on the RAM view sets it, and the popup
 * menu's insert, delete and breakpoint handlers act on whatever it holds.
 */
#include "ui/commands/pane_wiring.h"

#include <QTimer>

#include "machine/sequencer.h"
#include "ui/commands/command_runner.h"
#include "ui/commands/command_table.h"
#include "ui/panes/data_path_pane.h"
#include "ui/panes/ram_view_pane.h"
#include "ui/panes/toolbar_pane.h"
#include "ui/shell/blink.h"
#include "ui/shell/main_window.h"

namespace tobrin {

void ConnectPaneEvents(Tfrm_gmain& window, const WiredPanes& panes) {
  // The handlers capture these pointers by value with [=], so the panes, timer, runner and cell
  // they point to must outlive the connections.
  Tfrm_gmain* shell = &window;
  ToolbarPane* toolbar = &panes.toolbar;
  DataPathPane* data_path = &panes.data_path;
  RamViewPane* ram_view = &panes.ram_view;
  QTimer* run_timer = &panes.run_timer;
  CommandRunner* runner = &panes.runner;
  int* selected_cell = &panes.selected_cell;
  const std::function<CommandTargets&()> targets = panes.targets;
  // The line editor opens on the row's cell, which the popup menu then acts on too.
  auto edit_cell = [=](int address) {
    *selected_cell = address;
    // The comma expression runs EditCell and then yields true as the action's result for Perform,
    // as the other edit actions do.
    runner->Perform([=] { return targets().edit.EditCell(address), true; }, Records::kEdit);
  };
  toolbar->Connect(shell, {
      .speed_changed = [=] { run_timer->setInterval(RunInterval(toolbar->Speed())); },
      .control_unit_mark_changed = [=] {
        // The data path is covered exactly when the control unit is not marked.
        data_path->SetCovered(!toolbar->ControlUnitMarked());
        shell->ShowChecks();
      },
  });
  data_path->Connect(shell, {
      .click_micro_op = [=](int tag) {
        // Click's own result is the action's result, unlike the edit actions, which always yield
        // true.
        runner->Perform([=] { return targets().steps.Click(tag); }, Records::kSteps);
      },
      .set_address_bus = [=] {
        runner->Perform([=] {
          targets().edit.SetAddressBus(data_path->TypedAddressBus());
          // Shown after the edit, so it reflects the machine as the typed value left it.
          data_path->ShowAddressBusTaken(shell->machine());
          return true;
        }, Records::kEdit);
      },
      .set_data_bus = [=] {
        runner->Perform([=] {
          targets().edit.SetDataBus(data_path->TypedDataBus());
          data_path->ShowDataBusTaken(shell->machine());
          return true;
        }, Records::kEdit);
      },
  });
  ram_view->Connect(shell, {
      .press = [=](Qt::MouseButton button, const QPoint& point) {
        *selected_cell = ram_view->AddressAt(point);
        // For example, a left press on row 5 edits cell 5, while a left press on the heading
        // (negative address) falls through and marks with the negative address.
        if (button == Qt::LeftButton && *selected_cell >= 0) return edit_cell(*selected_cell);
        // A press on the heading removes the mark as Reset does; another button marks the
        // row and opens the popup menu on it.
        if (button != Qt::LeftButton && *selected_cell < 0) return;
        // The action reads *selected_cell when it runs, not when the lambda is made.
        runner->Perform([=] { return targets().edit.MarkInstruction(*selected_cell), true; },
                        Records::kEdit);
        // The popup menu opens only after the marking is performed.
        if (button != Qt::LeftButton) ram_view->PopUpMenu();
      },
      .insert_cell = [=] {
        runner->Perform([=] { return targets().edit.InsertCell(*selected_cell), true; },
                        Records::kEdit);
      },
      .delete_cell = [=] {
        runner->Perform([=] { return targets().edit.DeleteCell(*selected_cell), true; },
                        Records::kEdit);
      },
      .toggle_breakpoint = [=] { targets().edit.ToggleBreakpoint(*selected_cell, *ram_view); },
      .edit_cell = edit_cell,
  });
}

}  // namespace tobrin

// Going back in time, breakpoints and the timeline: the commands that move the machine
// along its history rather than forward.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "machine/history.h"
#include "ui/shell/main_window.h"
#include "ui/panes/ram_view_pane.h"
#include "ui/timeline/timeline_window.h"

namespace tobrin {

bool Tfrm_gmain::StepBack() { return history_->Undo(state); }

bool Tfrm_gmain::MacroStepBack() {
  const std::int64_t start = history_->PreviousInstructionStart();
  if (start == history_->Position()) return false;
  history_->JumpTo(state, start);
  return true;
}

bool Tfrm_gmain::RedoStep() { return history_->Redo(state); }

bool Tfrm_gmain::JumpToEntry(std::int64_t entry) {
  if (entry < history_->FirstPosition() || entry > history_->EndPosition()) return false;
  history_->JumpTo(state, entry);
  return true;
}

void Tfrm_gmain::ToggleBreakpointAtCurrentRow() {
  const int address = ram_view_->CurrentAddress();
  if (!IsRamAddress(address)) return;
  breakpoints_.Toggle(address);
  ram_view_->ShowBreakpoints();
}

void Tfrm_gmain::ToggleBreakpointAtSelection() {
  if (!IsRamAddress(selected_cell)) return;
  breakpoints_.Toggle(selected_cell);
  ram_view_->ShowBreakpoints();
}

TimelineWindow* Tfrm_gmain::ShowTimeline() {
  if (!timeline_) {
    timeline_ = new TimelineWindow(
        *history_,
        [this](std::size_t entry) {
          JumpCommand([this, entry] { return JumpToEntry(static_cast<std::int64_t>(entry)); });
        },
        this);
    // The run and history commands reach the machine from the timeline as well: their
    // shortcuts work in whichever of the two windows has the focus.
    QList<QAction*> commands = menu_bar_->findChild<QMenu*>("menu_run")->actions();
    commands.push_back(menu_bar_->findChild<QAction*>("act_micro_step"));
    for (QAction* command : commands)
      if (!command->isSeparator()) timeline_->addAction(command);
  }
  // Where it opens, its look and its zoom are those of every window of ours (OwnWindows).
  timeline_->show();
  timeline_->raise();
  timeline_->activateWindow();
  timeline_->Refresh();
  return timeline_;
}

}  // namespace tobrin

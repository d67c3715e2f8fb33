#include "ui/commands/command_runner.h"

#include <QCoreApplication>
#include <QTimer>
#include <optional>

#include "machine/state_diff.h"
#include "ui/commands/command_table.h"
#include "ui/dialogs/asker.h"
#include "ui/drawing/text_formats.h"
#include "ui/drawing/value_label.h"
#include "ui/panes/narration.h"
#include "ui/shell/main_window.h"
#include "ui/timeline/timeline_window.h"

namespace tobrin {

void CommandRunner::Perform(const CommandRow& row, bool checked) {
  Perform([this, &row, checked] { return row.run(parts_.targets(), checked); }, row.records);
}

// An error ends the command and is reported; what it changed up to then is recorded.
void CommandRunner::Perform(const std::function<bool()>& command, Records records) {
  // A shape still blinking belongs to the machine the user is leaving: its operation is
  // dropped, or it would apply to the state jumped to and cut off what follows.
  if (records == Records::kJump) parts_.cancel_blink();
  Tfrm_gmain& window = parts_.window;
  const Session& session = window.session();
  std::optional<MachineState> before;
  if (window.NarrationLineShown()) before = window.machine();
  const std::int64_t position = window.history().Position();
  bool show = false;
  ++depth_;
  Guarded(window.asker(), [&] { show = command(); });
  --depth_;
  if (show) window.visualize();
  if (show && before) {
    const QString what = WhatCommandDid(records, window.history(), position);
    if (!what.isEmpty())
      parts_.narration.SetValue(Narration(what, DiffStates(*before, window.machine())));
  }
  if (session.Running() && !parts_.run_timer.isActive()) parts_.run_timer.start();
  if (!session.Running()) parts_.run_timer.stop();
  if (TimelineWindow* timeline = parts_.timeline()) timeline->Refresh();
  parts_.targets().time.TellDroppedOnce();
  window.ShowChecks();
  if (parts_.after_command) parts_.after_command();
}

void CommandRunner::NarrateBreakpointStop() {
  if (!parts_.window.NarrationLineShown()) return;
  parts_.narration.SetValue(QCoreApplication::translate("Tfrm_gmain", "Stopped at breakpoint %1")
                                .arg(Digits(parts_.window.machine().pc, 3)));
}

}  // namespace tobrin

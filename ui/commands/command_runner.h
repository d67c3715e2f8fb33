#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QTimer;

namespace tobrin {

class Tfrm_gmain;
class TimelineWindow;
class ValueLabel;
struct CommandRow;
struct CommandTargets;
enum class Records : std::uint8_t;

// The one path every command of the window takes, from the menu, the drawn controls and
// the timers alike: the command runs guarded, then the window shows the session once,
// the narration line tells what it did, the timeline follows, and the run timer runs
// exactly while the session runs.
class CommandRunner {
 public:
  struct Parts {
    Tfrm_gmain& window;
    QTimer& run_timer;
    ValueLabel& narration;
    // The targets are made anew with each asker, and the timeline on first use: both
    // are looked up per command.
    std::function<CommandTargets&()> targets;
    std::function<TimelineWindow*()> timeline;
    std::function<void()> cancel_blink;
    // After every command, which may have changed the machine.
    std::function<void()> after_command;
  };
  explicit CommandRunner(Parts parts) : parts_(std::move(parts)) {}

  // Runs a command of the table as its row says.
  void Perform(const CommandRow& row, bool checked = false);
  // command returns whether the window is to show the session anew.
  void Perform(const std::function<bool()>& command, Records records);
  // Running stopped before a marked address: nothing changed, so the stop is told here.
  void NarrateBreakpointStop();
  // A command is running (it may be showing a message, with the machine half changed).
  bool Busy() const { return depth_ > 0; }

 private:
  Parts parts_;
  int depth_ = 0;
};

}  // namespace tobrin

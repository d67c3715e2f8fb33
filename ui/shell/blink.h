#pragma once

#include <functional>
#include <optional>
#include <string_view>

class QTimer;
class QWidget;

namespace tobrin {

class CommandRunner;
class DataPathPane;
class Session;
class TimeCommands;

// A click on a micro-operation or a micro step shows its shape for one interval of
// tm_blink; when the timer fires, the shape goes and the operation applies. A step or
// click that comes meanwhile is dropped by the caller (Pending); other commands run at
// once, and the operation then applies to the machine as they left it.
class Blink {
 public:
  struct Operation {
    bool micro_step = false;
    int tag = -1;  // of a click
  };

  // The timer "tm_blink" is owner's child; apply runs when it fires.
  Blink(QWidget* owner, DataPathPane& data_path, std::function<void(Operation)> apply);

  bool Pending() const { return pending_.has_value(); }
  void Start(std::string_view shape, Operation operation);
  // Ends the blink without applying it (the user went back in time, the window closes).
  void Cancel();

 private:
  void End();

  DataPathPane& data_path_;
  std::function<void(Operation)> apply_;
  std::optional<Operation> pending_;
  QTimer* tm_blink = nullptr;
};

// The steps, clicks and run ticks of the window, with their blink: a click on a
// micro-operation and a micro step blink their shape first and apply when it ends,
// through the runner as any command; a step, click or tick that comes meanwhile is
// dropped. The shape is the one for the data path as it shows, with the control unit
// covered or not.
class BlinkedSteps {
 public:
  struct Parts {
    QWidget* owner;  // of tm_blink
    Session& session;
    DataPathPane& data_path;
    CommandRunner& runner;
    // The targets are made anew with each asker, so the handler is looked up per step.
    std::function<TimeCommands&()> time;
  };
  explicit BlinkedSteps(const Parts& parts);

  // The first two return whether they applied at once (no shape to blink).
  bool Click(int tag);
  bool MicroStep();
  void MacroStep();
  // One tick of running; a stop at a breakpoint is told on the narration line.
  void RunTick();
  bool Pending() const { return blink_.Pending(); }
  void Cancel() { blink_.Cancel(); }

 private:
  bool ControlUnitHidden() const;

  Session& session_;
  DataPathPane& data_path_;
  CommandRunner& runner_;
  std::function<TimeCommands&()> time_;
  Blink blink_;
};

}  // namespace tobrin

/*
 * Blink holds one pending operation, shows its shape, and applies the operation when the timer
 * fires, or drops it on Cancel. BlinkedSteps decides for each click or micro step whether there is
 * a shape: with one it starts the blink, without one it calls the time commands at once. While a
 * blink is pending, its steps and ticks do nothing.
 */
#include "ui/shell/blink.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "machine/sequencer.h"
#include "machine/session.h"
#include "ui/commands/command_runner.h"
#include "ui/commands/command_table.h"
#include "ui/commands/time_commands.h"
#include "ui/panes/data_path_pane.h"

namespace tobrin {

Blink::Blink(QWidget* owner, DataPathPane& data_path, std::function<void(Operation)> apply)
    : data_path_(data_path), apply_(std::move(apply)), tm_blink(new QTimer(owner)) {
  tm_blink->setObjectName("tm_blink");
  // The interval is in milliseconds. End and Cancel stop the timer, so each blink fires once.
  tm_blink->setInterval(1000);
  QObject::connect(tm_blink, &QTimer::timeout, owner, [this] { End(); });
}

void Blink::Start(std::string_view shape, Operation operation) {
  pending_ = operation;
  data_path_.ShowBlinkShape(shape);
  tm_blink->start();
}

void Blink::End() {
  tm_blink->stop();
  data_path_.HideBlinkShape();
  // pending_ is cleared before apply_ runs, so Pending is false during the operation and a Start
  // from within it is kept.
  if (const std::optional<Operation> operation = std::exchange(pending_, std::nullopt))
    apply_(*operation);
}

void Blink::Cancel() {
  tm_blink->stop();
  data_path_.HideBlinkShape();
  pending_.reset();
}

BlinkedSteps::BlinkedSteps(const Parts& parts)
    : session_(parts.session),
      data_path_(parts.data_path),
      runner_(parts.runner),
      time_(parts.time),
      blink_(parts.owner, parts.data_path, [this](Blink::Operation operation) {
        // The operation runs through the runner like any command. time_ is called only now, so it
        // reaches the targets made for the current asker.
        runner_.Perform([this, operation] {
          if (operation.micro_step) {
            time_().MicroStep();
          } else {
            time_().Click(operation.tag);
          }
          return true;
        }, Records::kSteps);
      }) {}

bool BlinkedSteps::ControlUnitHidden() const { return data_path_.Covered(); }

bool BlinkedSteps::Click(int tag) {
  if (Pending()) return false;
  if (const std::string_view shape = ShapeFor(tag, ControlUnitHidden()); !shape.empty()) {
    blink_.Start(shape, {.micro_step = false, .tag = tag});
    // False both here and when a pending blink drops the click.
    return false;
  }
  time_().Click(tag);
  return true;
}

bool BlinkedSteps::MicroStep() {
  session_.Pause();  // also when the step itself is dropped
  if (Pending()) return false;
  if (const std::string_view shape = ShapeForMicroStep(session_.state(), ControlUnitHidden());
      !shape.empty()) {
    blink_.Start(shape, {.micro_step = true});
    return false;
  }
  time_().MicroStep();
  return true;
}

void BlinkedSteps::MacroStep() {
  if (!Pending()) time_().MacroStep();
}

// Running stops before the instruction at a marked address begins (the session's rule).
void BlinkedSteps::RunTick() {
  if (Pending()) return;
  if (time_().Tick().at_breakpoint) runner_.NarrateBreakpointStop();
}

}  // namespace tobrin

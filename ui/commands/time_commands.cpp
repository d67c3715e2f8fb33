/*
 * Wraps the session's time commands so that what a step, click or tick ended with is told as
 * notice boxes once the session call has returned. Each outcome's messages come from NoticesFor
 * and are translated one by one. Going back and running pass straight to the session. The
 * timeline's drop notice is shown at most once per report from the session.
 */
#include "ui/commands/time_commands.h"

#include <QCoreApplication>

#include "commands/session_commands.h"
#include "machine/editing.h"
#include "translations/translator.h"
#include "ui/dialogs/asker.h"

namespace tobrin {

void TimeCommands::Tell(const std::vector<Message>& notices) {
  for (const Message& notice : notices)
    asker_.Tell(Telling::kNotice, QString::fromStdString(TranslatedText(notice)));
}

StepOutcome TimeCommands::MicroStep() {
  // The step completes before anything is told, so no box opens while the session is mid-step.
  const StepOutcome outcome = session_.MicroStep();
  Tell(NoticesFor(outcome));
  return outcome;
}

StepOutcome TimeCommands::MacroStep() {
  const StepOutcome outcome = session_.MacroStep();
  Tell(NoticesFor(outcome));
  return outcome;
}

ClickOutcome TimeCommands::Click(int code) {
  const ClickOutcome outcome = session_.Click(code);
  Tell(NoticesFor(outcome));
  return outcome;
}

TickOutcome TimeCommands::Tick() {
  const TickOutcome outcome = session_.Tick();
  // A tick that made no step has nothing to tell.
  if (outcome.step) Tell(NoticesFor(*outcome.step));
  return outcome;
}

void TimeCommands::Reset() { commands::Reset(session_); }

void TimeCommands::TellDroppedOnce() {
  if (!session_.TakeDroppedNotice()) return;
  // BoundBytes >> 20 gives whole megabytes, rounded down; for example, 67108864 >> 20 is 64.
  asker_.Tell(Telling::kNotice,
              QCoreApplication::translate(
                  "Tfrm_gmain",
                  "The timeline keeps at most %1 MB, so its oldest steps were dropped. "
                  "Everything after them is still there.")
                  .arg(session_.history().BoundBytes() >> 20));
}

}  // namespace tobrin

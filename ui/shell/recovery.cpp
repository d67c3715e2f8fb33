/*
 * Keeps the recovery copy current and offers one left by an earlier run. Changed() only arms a
 * one-second single-shot timer that the window owns, so a burst of changes ends in one WriteNow()
 * that snapshots the session's state and breakpoints into the RecoveryCopy. OfferLeftCopy() walks
 * the copies TakeLeft() hands out, newest first. It sets aside each unreadable one and asks about
 * the first readable one, then stops.
 */
#include "ui/shell/recovery.h"

#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <string>
#include <variant>
#include <vector>

#include "files/file_error.h"
#include "machine/session.h"
#include "machine/snapshot.h"
#include "translations/translator.h"
#include "ui/commands/file_commands.h"
#include "ui/dialogs/asker.h"
#include "ui/shell/recovery_copy.h"

namespace tobrin {

RecoveryKeeper::RecoveryKeeper(const QString& folder, Parts parts)
    : parts_(std::move(parts)), copy_(std::make_unique<RecoveryCopy>(folder)) {
  timer_ = new QTimer(parts_.owner);
  timer_->setObjectName("tm_recovery");
  timer_->setSingleShot(true);
  timer_->setInterval(1000);
  // The owner is the connection's context, so the handler no longer runs once the owner is
  // destroyed.
  QObject::connect(timer_, &QTimer::timeout, parts_.owner, [this] {
    // While a command runs, the timer is re-armed rather than the write dropped, so a pending
    // change is still written one interval after the command ends.
    if (parts_.command_in_progress()) {
      timer_->start();
      return;
    }
    WriteNow();
  });
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::CopyPath() const { return copy_->Path(); }

void RecoveryKeeper::Changed() {
  // An active timer is not restarted, so the write comes at most a second after the first change,
  // even when a run changes the machine every tick.
  if (copy_->Keeping() && !timer_->isActive()) timer_->start();
}

void RecoveryKeeper::WriteNow() {
  try {
    copy_->Write(SnapshotBytes(parts_.session.state(), parts_.session.breakpoints()));
  } catch (const FileError&) {
    // The copy is a safety net: the pupil's work goes on without it, and the next change
    // tries again.
  }
}

void RecoveryKeeper::OfferLeftCopy() {
  std::vector<QString> passed_over;
  // SetAside returns the old path when renaming fails; without passed_over, TakeLeft would hand
  // out that same copy again and the loop would never end.
  while (std::optional<RecoveryCopy::Left> left = copy_->TakeLeft(passed_over)) {
    QString why;
    std::optional<Snapshot> snapshot;
    if (const auto bytes = RecoveryCopy::Read(left->path, why)) {
      auto read = ReadSnapshot(*bytes);
      if (auto* refused = std::get_if<Message>(&read))
        why = QString::fromStdString(TranslatedText(*refused));
      else
        snapshot = std::move(std::get<Snapshot>(read));
    }
    if (!snapshot) {
      passed_over.push_back(left->path);
      const QString aside = RecoveryCopy::SetAside(*left);
      parts_.asker().Tell(
          Telling::kRefusal,
          tr("The recovery copy %1 cannot be read and was set aside as %2. Tobrin starts "
             "without it.\n%3")
              .arg(left->path, QFileInfo(aside).fileName(), why));
      continue;
    }
    const QString when = QLocale().toString(left->written, QLocale::ShortFormat);
    const Answer answer = parts_.asker().Ask(
        Question::kRecovery,
        tr("Tobrin ended without closing its window. The work as it was at %1 was kept. "
           "Restore it?")
            .arg(when));
    if (answer == Answer::kRestore) {
      parts_.file().Restore(*snapshot);
      RecoveryCopy::Drop(*left);
      parts_.restored();
      // The restored state goes into this instance's own copy at once, so it is kept even if no
      // change follows before a crash.
      WriteNow();
    } else if (answer == Answer::kDiscard) {
      RecoveryCopy::Drop(*left);
    } else {
      // Releasing the lock without removing the file leaves the copy to be offered at the next
      // start.
      left->lock->unlock();
    }
    // Only one readable copy is asked about per start; older ones stay for later starts.
    return;
  }
}

}  // namespace tobrin

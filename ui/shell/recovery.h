#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace tobrin {

class Asker;
class FileCommands;
class RecoveryCopy;
class Session;

// Keeps the window's recovery copy (recovery_copy.h) up to date and offers a copy an
// earlier run left behind. After a command the copy is written once the timer
// "tm_recovery" runs out, within a second, however often the machine changes meanwhile
// (a run changes it every tick); never while a command is in progress, whose state may
// be half made (a run tick showing its message): then it waits for the next interval.
class RecoveryKeeper {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_gmain)

 public:
  struct Parts {
    QObject* owner;  // of the timer
    const Session& session;
    // Looked up when used: the window makes them anew with each asker.
    std::function<Asker&()> asker;
    std::function<FileCommands&()> file;
    std::function<bool()> command_in_progress;
    // After a restore: the window shows the machine and its new history.
    std::function<void()> restored;
  };
  RecoveryKeeper(const QString& folder, Parts parts);
  ~RecoveryKeeper();

  // At start: a copy that cannot be read is told of and set aside; the newest readable
  // one is offered, "Restore" or "Discard". A question left unanswered keeps the copy for
  // the next start.
  void OfferLeftCopy();
  // The machine may have changed: the copy is written when the timer runs out.
  void Changed();
  // Writes now what the machine holds (tests, and a restore).
  void WriteNow();
  QString CopyPath() const;

 private:
  Parts parts_;
  std::unique_ptr<RecoveryCopy> copy_;
  QTimer* timer_ = nullptr;
};

}  // namespace tobrin

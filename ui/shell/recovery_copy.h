#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tobrin {

// The copy of the work the window keeps so that it survives a crash: one file per
// running window in the state folder, "session-PID-START-N.tobrin" (N counts the
// windows of the process), beside its lock "session-PID-START-N.lock", which the window
// holds while it runs. Two instances therefore never write or remove each other's copy,
// and a copy is offered only when its lock is free: the instance that wrote it has ended
// without removing it.
// What the copy holds is the core's snapshot (machine/snapshot.h); writing it is atomic
// (files/text_file.h), so a crash while writing leaves the copy before.
class RecoveryCopy {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_gmain)

 public:
  // $XDG_STATE_HOME/tobrin, or ~/.local/state/tobrin when the variable is unset or not
  // an absolute path, as the desktop's base directories say.
  static QString DefaultFolder();

  // Creates the folder and takes this instance's lock; without either it keeps nothing
  // (Keeping() is false) and the window runs as before.
  explicit RecoveryCopy(QString folder);
  // A clean end: the copy and its lock are removed.
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  bool Keeping() const { return lock_ != nullptr; }
  QString Path() const;

  // Writes the bytes as this instance's copy when they differ from what it wrote last.
  // Throws FileError.
  void Write(const std::vector<std::uint8_t>& bytes);

  // A copy left behind by an instance that ended without removing it, the newest first;
  // its lock is held by this instance until the copy is dropped, so that no other
  // instance offers it at the same time.
  struct Left {
    QString path;
    QDateTime written;
    std::unique_ptr<QLockFile> lock;
  };
  std::optional<Left> TakeLeft(const std::vector<QString>& passed_over = {});
  // The copy read whole, or empty with why it could not be read (at most kMaxBytes).
  static std::optional<std::vector<std::uint8_t>> Read(const QString& path, QString& why);
  // Removes a left copy and its lock.
  static void Drop(Left& left);
  // Renames a left copy that cannot be read to NAME.damaged-TIME, so that it is offered
  // no more and can still be looked at; returns the new name (the old one if renaming failed).
  static QString SetAside(Left& left);

  // Far more than a snapshot takes; a larger file is no copy of ours.
  static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

 private:
  QString folder_;
  QString name_;  // session-PID-START-N, without extension
  std::unique_ptr<QLockFile> lock_;
  std::vector<std::uint8_t> written_;
  bool wrote_ = false;
};

}  // namespace tobrin

/*
 * Names this instance's copy by process id, start milliseconds and a per-process counter, and
 * holds a lock file beside it for as long as the instance lives. Writes go through
 * WriteFileAtomically and are skipped when the bytes equal the last ones written. TakeLeft scans
 * the folder for other copies and claims one by taking its lock; the caller then Reads it and ends
 * with Drop, SetAside or by unlocking the Left's lock, which releases the claim.
 */
#include "ui/shell/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>

#include "files/text_file.h"

namespace tobrin {
namespace {

constexpr char kPrefix[] = "session-";
constexpr char kCopySuffix[] = ".tobrin";
constexpr char kLockSuffix[] = ".lock";
// Windows of one process made in the same millisecond keep copies of their own.
int windows_made = 0;

QString LockPathFor(const QString& copy_path) {
  // sizeof counts the terminating zero, hence the minus one. For example
  // ".../session-12-345-1.tobrin" loses ".tobrin" and becomes ".../session-12-345-1.lock".
  return copy_path.chopped(static_cast<qsizetype>(sizeof kCopySuffix - 1)) + kLockSuffix;
}

}  // namespace

QString RecoveryCopy::DefaultFolder() {
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative value is ignored, so the folder does not depend on the working directory.
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/state";
  return base + "/tobrin";
}

RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(std::move(folder)),
      name_(QStringLiteral("%1%2-%3-%4")
                .arg(kPrefix)
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch())
                .arg(++windows_made)) {
  // Without the folder, lock_ stays null: Keeping() is false, and Write and the destructor do
  // nothing.
  if (!QDir().mkpath(folder_)) return;
  auto lock = std::make_unique<QLockFile>(folder_ + "/" + name_ + kLockSuffix);
  // Held for the whole run; it is never stale while this instance lives.
  lock->setStaleLockTime(0);
  // tryLock(0) does not wait, so a name already locked leaves this instance keeping nothing rather
  // than blocking the start.
  if (lock->tryLock(0)) lock_ = std::move(lock);
}

RecoveryCopy::~RecoveryCopy() {
  if (!Keeping()) return;
  // The copy is removed before the lock is released, so no other instance finds a free lock with
  // the copy still there.
  QFile::remove(Path());
  lock_->unlock();
}

QString RecoveryCopy::Path() const { return folder_ + "/" + name_ + kCopySuffix; }

void RecoveryCopy::Write(const std::vector<std::uint8_t>& bytes) {
  // wrote_ tells a first write of an empty snapshot apart from nothing written yet.
  if (!Keeping() || (wrote_ && bytes == written_)) return;
  WriteFileAtomically(QFile::encodeName(Path()).toStdString(),
                      std::string(bytes.begin(), bytes.end()));
  // Set only after the write returns; a throwing write leaves the old bytes, so the next call
  // tries again.
  written_ = bytes;
  wrote_ = true;
}

std::optional<RecoveryCopy::Left> RecoveryCopy::TakeLeft(const std::vector<QString>& passed_over) {
  QDir folder(folder_);
  const QFileInfoList copies =
      folder.entryInfoList({QStringLiteral("%1*%2").arg(kPrefix, kCopySuffix)}, QDir::Files,
                           QDir::Time);  // newest first
  for (const QFileInfo& copy : copies) {
    const QString path = copy.absoluteFilePath();
    // This instance's own copy is never a left one.
    if (path == QFileInfo(Path()).absoluteFilePath()) continue;
    if (std::find(passed_over.begin(), passed_over.end(), path) != passed_over.end()) continue;
    auto lock = std::make_unique<QLockFile>(LockPathFor(path));
    lock->setStaleLockTime(0);
    // Taken only when free: its instance has ended (a lock of a process that is gone is
    // stale and is taken over).
    if (!lock->tryLock(0)) continue;
    return Left{path, copy.lastModified(), std::move(lock)};
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> RecoveryCopy::Read(const QString& path, QString& why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString();
    return std::nullopt;
  }
  // Reading one byte past the limit finds a file that is too large without reading all of it.
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (file.error() != QFile::NoError) {
    why = file.errorString();
    return std::nullopt;
  }
  if (bytes.size() > kMaxBytes) {
    why = tr("it is larger than any recovery copy.");
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void RecoveryCopy::Drop(Left& left) {
  QFile::remove(left.path);
  // As in the destructor, the file goes before the lock is released.
  left.lock->unlock();
}

QString RecoveryCopy::SetAside(Left& left) {
  const QString aside =
      left.path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  const bool moved = QFile::rename(left.path, aside);
  left.lock->unlock();
  return moved ? aside : left.path;
}

}  // namespace tobrin

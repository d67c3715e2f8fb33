/*
 * Keeps the view settings as members: the constructor reads view.ini once, and each setter given a
 * new value writes the whole file through Store, then emits Changed with its item. Notice gates
 * both reading and writing, so an unusable file leaves the defaults in place and is never touched.
 * KeepToolkitSettingsAway separately points QSettings' default paths elsewhere.
 */
#include "ui/settings/settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "ui/shell/zoom.h"

namespace tobrin {
namespace {

const QString kNarrationKey = QStringLiteral("view/narration_line");
const QString kCountsKey = QStringLiteral("view/counts_line");
const QString kLanguageKey = QStringLiteral("view/language");
const QString kZoomKey = QStringLiteral("view/zoom");
const QString kHighContrastKey = QStringLiteral("view/high_contrast");
const QString kRecentFilesKey = QStringLiteral("recent/files");

}  // namespace

Settings::Settings(QObject* parent) : QObject(parent) {
  Load();
}

QString Settings::Path() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("view.ini"));
}

QString Settings::Notice() {
  const QString path = Path();
  struct stat info;
  // stat follows a link to its target. When it fails, as for a file not made yet, the file counts
  // as usable and the first Save creates it.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) {
    return QCoreApplication::translate(
               "ViewSettings",
               "The view settings file %1 is not a regular file. The window starts with "
               "its usual settings, and changes to them are not kept.")
        .arg(QDir::toNativeSeparators(path));
  }
  // The limit is inclusive: a file of exactly kMaxBytes is read, and one byte more gives this
  // notice.
  if (info.st_size > kMaxBytes) {
    return QCoreApplication::translate(
               "ViewSettings",
               "The view settings file %1 is larger than %2 bytes. The window starts with "
               "its usual settings, and changes to them are not kept until the file is "
               "removed.")
        .arg(QDir::toNativeSeparators(path))
        .arg(kMaxBytes);
  }
  return {};
}

// The file is named outright: the toolkit's own settings store is kept away on purpose
// (file dialogs remember nothing between runs).
void Settings::Load() {
  if (!Notice().isEmpty()) return;
  const QSettings stored(Path(), QSettings::IniFormat);
  narration_line_ = stored.value(kNarrationKey, false).toBool();
  counts_line_ = stored.value(kCountsKey, false).toBool();
  language_ = stored.value(kLanguageKey).toString().toStdString();
  bool is_number = false;
  // A missing key gives 1.0. A stored text that is no number makes is_number false and falls back
  // to 1.0 instead of being clamped.
  const double zoom = stored.value(kZoomKey, 1.0).toDouble(&is_number);
  zoom_ = is_number ? ClampZoom(zoom) : 1.0;
  high_contrast_ = stored.value(kHighContrastKey, false).toBool();
  // Only the first kMostRecentFiles entries are kept, so a file edited to hold 12 paths loads 8.
  recent_files_ = stored.value(kRecentFilesKey).toStringList().mid(0, kMostRecentFiles);
}

void Settings::Save() const {
  if (!Notice().isEmpty()) return;
  QSettings stored(Path(), QSettings::IniFormat);
  stored.setValue(kNarrationKey, narration_line_);
  stored.setValue(kCountsKey, counts_line_);
  // No language chosen: the next start takes the desktop's.
  if (!language_.empty()) stored.setValue(kLanguageKey, QString::fromStdString(language_));
  stored.setValue(kZoomKey, zoom_);
  stored.setValue(kHighContrastKey, high_contrast_);
  stored.setValue(kRecentFilesKey, recent_files_);
  // sync writes the file before Store emits Changed, so a listener already finds the new values on
  // disk.
  stored.sync();
}

void Settings::Store(Item item) {
  Save();
  emit Changed(item);
}

void Settings::SetNarrationShown(bool shown) {
  if (shown == narration_line_) return;
  narration_line_ = shown;
  Store(Item::kNarration);
}

void Settings::SetCountsShown(bool shown) {
  if (shown == counts_line_) return;
  counts_line_ = shown;
  Store(Item::kCounts);
}

void Settings::SetLanguage(const std::string& code) {
  if (code == language_) return;
  language_ = code;
  Store(Item::kLanguage);
}

void Settings::SetZoom(double zoom) {
  const double clamped = ClampZoom(zoom);
  // The clamped value is compared, so a request beyond the range that clamps to the current zoom
  // writes nothing and emits nothing.
  if (clamped == zoom_) return;
  zoom_ = clamped;
  Store(Item::kZoom);
}

void Settings::SetHighContrast(bool on) {
  if (on == high_contrast_) return;
  high_contrast_ = on;
  Store(Item::kHighContrast);
}

void Settings::PushRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = recent_files_;
  // Example: pushing c onto [a, b, c] gives [c, a, b], while pushing a gives [a, b, c], equal to
  // the old list, so nothing is written. Every duplicate of the path goes, and a ninth entry falls
  // off.
  files.removeAll(absolute);
  files.prepend(absolute);
  files = files.mid(0, kMostRecentFiles);
  if (files == recent_files_) return;
  recent_files_ = files;
  Store(Item::kRecentFiles);
}

void Settings::RemoveRecentFile(const QString& path) {
  // path is compared as given, not made absolute; no match means no write and no signal.
  if (recent_files_.removeAll(path) == 0) return;
  Store(Item::kRecentFiles);
}

void Settings::ClearRecentFiles() {
  if (recent_files_.isEmpty()) return;
  recent_files_.clear();
  Store(Item::kRecentFiles);
}

void KeepToolkitSettingsAway() {
  // A function-local static runs its initializer once, so later calls only read done.
  static const bool done = [] {
    // Below a character device nothing can be created: reading finds nothing and
    // writing fails quietly, without a lock file to wait for.
    const QString nowhere = QStringLiteral("/dev/null/tobrin-keeps-no-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, nowhere);
      QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
    return true;
  }();
  (void)done;
}

}  // namespace tobrin

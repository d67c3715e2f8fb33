/*
 * Reads and writes the ViewSettings struct as view.ini in the application's configuration folder,
 * through plain functions that hold no state. ViewSettingsNotice checks the file's status first;
 * an unusable file makes loading give the defaults and saving do nothing.
 */
#include "ui/settings/view_settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "ui/shell/zoom.h"

namespace tobrin {

QString ViewSettingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("view.ini"));
}

QString ViewSettingsNotice() {
  const QString path = ViewSettingsPath();
  struct stat info;
  // stat follows links. A file that does not exist yet counts as usable, and the first save
  // creates it.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) {
    return QCoreApplication::translate(
               "ViewSettings",
               "The view settings file %1 is not a regular file. The window starts with "
               "its usual settings, and changes to them are not kept.")
        .arg(QDir::toNativeSeparators(path));
  }
  // A file of exactly kMaxViewSettingsBytes still counts as usable.
  if (info.st_size > kMaxViewSettingsBytes) {
    return QCoreApplication::translate(
               "ViewSettings",
               "The view settings file %1 is larger than %2 bytes. The window starts with "
               "its usual settings, and changes to them are not kept until the file is "
               "removed.")
        .arg(QDir::toNativeSeparators(path))
        .arg(kMaxViewSettingsBytes);
  }
  return {};
}

// The file is named outright: the toolkit's own settings store is kept away on purpose
// (file dialogs remember nothing between runs).
ViewSettings LoadViewSettings() {
  // The value-initialized struct carries its member defaults: no narration line, no language, zoom
  // 1.0, no high contrast and no recent files.
  if (!ViewSettingsNotice().isEmpty()) return {};
  const QSettings stored(ViewSettingsPath(), QSettings::IniFormat);
  ViewSettings settings;
  settings.narration_line = stored.value(QStringLiteral("view/narration_line"), false).toBool();
  settings.language = stored.value(QStringLiteral("view/language")).toString().toStdString();
  bool is_number = false;
  // A text that is no number leaves is_number false and gives 1.0 rather than a clamped value.
  const double zoom = stored.value(QStringLiteral("view/zoom"), 1.0).toDouble(&is_number);
  settings.zoom = is_number ? ClampZoom(zoom) : 1.0;
  settings.high_contrast = stored.value(QStringLiteral("view/high_contrast"), false).toBool();
  settings.recent_files =
      stored.value(QStringLiteral("recent/files")).toStringList().mid(0, kMostRecentFiles);
  return settings;
}

void SaveViewSettings(const ViewSettings& settings) {
  if (!ViewSettingsNotice().isEmpty()) return;
  QSettings stored(ViewSettingsPath(), QSettings::IniFormat);
  stored.setValue(QStringLiteral("view/narration_line"), settings.narration_line);
  if (!settings.language.empty())
    stored.setValue(QStringLiteral("view/language"), QString::fromStdString(settings.language));
  // Zoom is clamped again on writing, so a value set directly in the struct outside the range is
  // stored within it.
  stored.setValue(QStringLiteral("view/zoom"), ClampZoom(settings.zoom));
  stored.setValue(QStringLiteral("view/high_contrast"), settings.high_contrast);
  stored.setValue(QStringLiteral("recent/files"), settings.recent_files);
  // sync flushes the writes to the file before the function returns; its status is not checked.
  stored.sync();
}

}  // namespace tobrin

#include "ui/view_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tobrin {

QString ViewSettingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("view.ini"));
}

// The file is named outright: the toolkit's own settings store is kept away on purpose
// (file dialogs remember nothing between runs).
ViewSettings LoadViewSettings() {
  const QSettings stored(ViewSettingsPath(), QSettings::IniFormat);
  ViewSettings settings;
  settings.narration_line = stored.value(QStringLiteral("view/narration_line"), false).toBool();
  settings.recent_files =
      stored.value(QStringLiteral("recent/files")).toStringList().mid(0, kMostRecentFiles);
  return settings;
}

void SaveViewSettings(const ViewSettings& settings) {
  QSettings stored(ViewSettingsPath(), QSettings::IniFormat);
  stored.setValue(QStringLiteral("view/narration_line"), settings.narration_line);
  stored.setValue(QStringLiteral("recent/files"), settings.recent_files);
  stored.sync();
}

}  // namespace tobrin

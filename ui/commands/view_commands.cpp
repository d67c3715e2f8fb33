#include "ui/commands/view_commands.h"

#include <QFile>
#include <QFileInfo>

#include "translations/translator.h"
#include "ui/settings/view_settings.h"
#include "ui/shell/main_window.h"
#include "ui/shell/zoom.h"

namespace tobrin {

void ViewCommands::StoreZoom() const {
  ViewSettings settings = LoadViewSettings();
  settings.zoom = shell_.Zoom();
  SaveViewSettings(settings);
}

void ViewCommands::ZoomIn() {
  shell_.SetZoom(ZoomInStep(shell_.Zoom()));
  StoreZoom();
}

void ViewCommands::ZoomOut() {
  shell_.SetZoom(ZoomOutStep(shell_.Zoom()));
  StoreZoom();
}

void ViewCommands::ActualSize() {
  shell_.SetZoom(kMinZoom);
  StoreZoom();
}

void ViewCommands::Present() {
  shell_.Present();
  StoreZoom();
}

void ViewCommands::ShowNarrationLine(bool shown) {
  if (shown == shell_.NarrationLineShown()) return;
  shell_.ShowNarrationLine(shown);
  ViewSettings settings = LoadViewSettings();
  settings.narration_line = shown;
  SaveViewSettings(settings);
}

void ViewCommands::ShowHighContrast(bool on) {
  if (on == shell_.HighContrastShown()) return;
  shell_.ShowHighContrast(on);
  ViewSettings settings = LoadViewSettings();
  settings.high_contrast = on;
  SaveViewSettings(settings);
}

// Installing a translation makes the toolkit send every window a language-change event,
// and each puts its texts into the new language.
void ViewCommands::ChooseLanguage(const std::string& code) {
  UseLanguage(code);
  shell_.ShowChecks();
  ViewSettings settings = LoadViewSettings();
  settings.language = CurrentLanguage();
  SaveViewSettings(settings);
}

// The list lives in the view settings, so that a second window or the next run sees
// what this one opened; the menu is remade whenever it changes.
void ViewCommands::StoreRecentFiles(const QStringList& files) {
  ViewSettings settings = LoadViewSettings();
  settings.recent_files = files.mid(0, kMostRecentFiles);
  SaveViewSettings(settings);
  shell_.ShowRecentFiles(settings.recent_files);
}

void ViewCommands::RememberFile(const std::string& path) {
  const QString absolute =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath();
  QStringList files = LoadViewSettings().recent_files;
  files.removeAll(absolute);
  files.prepend(absolute);
  StoreRecentFiles(files);
}

void ViewCommands::OpenRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    QStringList files = LoadViewSettings().recent_files;
    files.removeAll(path);
    StoreRecentFiles(files);
  }
  shell_.OpenFile(QFile::encodeName(path).toStdString());
}

void ViewCommands::ClearRecentFiles() { StoreRecentFiles({}); }

}  // namespace tobrin

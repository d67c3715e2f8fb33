#include "ui/commands/view_commands.h"

#include <QFile>
#include <QFileInfo>

#include "translations/translator.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"
#include "ui/shell/zoom.h"

namespace tobrin {

void ViewCommands::ShowRemembered() {
  shell_.ShowNarrationLine(settings_.NarrationShown());
  shell_.ShowCountsLine(settings_.CountsShown());
  // At the design's size nothing is placed twice.
  if (settings_.Zoom() != shell_.Zoom()) shell_.SetZoom(settings_.Zoom());
  shell_.ShowHighContrast(settings_.HighContrast());
}

void ViewCommands::ZoomIn() {
  shell_.SetZoom(ZoomInStep(shell_.Zoom()));
  settings_.SetZoom(shell_.Zoom());
}

void ViewCommands::ZoomOut() {
  shell_.SetZoom(ZoomOutStep(shell_.Zoom()));
  settings_.SetZoom(shell_.Zoom());
}

void ViewCommands::ActualSize() {
  shell_.SetZoom(kMinZoom);
  settings_.SetZoom(shell_.Zoom());
}

void ViewCommands::Present() {
  shell_.Present();
  settings_.SetZoom(shell_.Zoom());
}

void ViewCommands::ShowCountsLine(bool shown) {
  if (shown == shell_.CountsLineShown()) return;
  shell_.ShowCountsLine(shown);
  settings_.SetCountsShown(shown);
}

void ViewCommands::ShowNarrationLine(bool shown) {
  if (shown == shell_.NarrationLineShown()) return;
  shell_.ShowNarrationLine(shown);
  settings_.SetNarrationShown(shown);
}

void ViewCommands::ShowHighContrast(bool on) {
  if (on == shell_.HighContrastShown()) return;
  shell_.ShowHighContrast(on);
  settings_.SetHighContrast(on);
}

// Installing a translation makes the toolkit send every window a language-change event,
// and each puts its texts into the new language.
void ViewCommands::ChooseLanguage(const std::string& code) {
  UseLanguage(code);
  shell_.ShowChecks();
  settings_.SetLanguage(CurrentLanguage());
}

void ViewCommands::RememberFile(const std::string& path) {
  settings_.PushRecentFile(QFile::decodeName(QByteArray::fromStdString(path)));
}

void ViewCommands::OpenRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) settings_.RemoveRecentFile(path);
  // A file that is gone fails to open as it would through Open, with its message.
  shell_.OpenFile(QFile::encodeName(path).toStdString());
}

void ViewCommands::ClearRecentFiles() { settings_.ClearRecentFiles(); }

}  // namespace tobrin

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace tobrin {

class Settings;
class Tfrm_gmain;

// The commands that change how the window shows the machine, never the machine: zoom,
// the narration line, the high-contrast look, the language and the recent files. Each
// is remembered in the settings for the next start; the recent files menu follows them.
class ViewCommands {
 public:
  ViewCommands(Tfrm_gmain& shell, Settings& settings) : shell_(shell), settings_(settings) {}

  // What the user chose when the window was last used: the narration line, the zoom and
  // the look, as the window starts.
  void ShowRemembered();

  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void Present();
  void ShowNarrationLine(bool shown);
  void ShowCountsLine(bool shown);
  void ShowHighContrast(bool on);
  // Every text of the program in that language at once ("en", "de", "fr", "es").
  void ChooseLanguage(const std::string& code);

  // File > Open Recent: the files last opened or saved, newest first.
  void RememberFile(const std::string& path);
  // A file that is gone is dropped from the list; it still opens, failing as Open would.
  void OpenRecentFile(const QString& path);
  void ClearRecentFiles();

 private:
  Tfrm_gmain& shell_;
  Settings& settings_;
};

}  // namespace tobrin

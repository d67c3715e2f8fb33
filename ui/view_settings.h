#pragma once

#include <QString>
#include <string>
#include <QStringList>

namespace tobrin {

// How the user likes the window, remembered between runs in the desktop's place for
// settings ("view.ini" in the program's configuration folder), and the files last
// opened or saved, as the desktop's programs keep them for File > Open Recent. Nothing
// else is stored.
struct ViewSettings {
  bool narration_line = false;
  // A language code of the program's ("en", "de", ...); empty: the desktop's language.
  std::string language;
  // The drawn window's zoom factor, 1.0 to 3.0; what is read is clamped, and what is not a
  // number is 1.0.
  double zoom = 1.0;
  bool high_contrast = false;
  QStringList recent_files;  // absolute paths, newest first, at most kMostRecentFiles
};
inline constexpr int kMostRecentFiles = 8;

// The file they are kept in.
QString ViewSettingsPath();
// What was stored; the defaults when nothing was, or the file cannot be read.
ViewSettings LoadViewSettings();
// Stores them; a failure is left unsaid, since the window works the same without.
void SaveViewSettings(const ViewSettings& settings);

}  // namespace tobrin

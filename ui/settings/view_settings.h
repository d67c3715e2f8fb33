#pragma once

#include <QString>
#include <QtGlobal>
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
// What was stored; the defaults when nothing was, or the file cannot be read or is not
// used (see ViewSettingsNotice).
ViewSettings LoadViewSettings();
// Stores them; a failure is left unsaid, since the window works the same without. A
// file that is not used is left as it is.
void SaveViewSettings(const ViewSettings& settings);

// Ours holds a few hundred bytes; a larger file is none of ours, and reading it would
// hold up every change of a setting.
inline constexpr qint64 kMaxViewSettingsBytes = 1024 * 1024;

// Why the settings file is not used, in the language in use; empty when it is used or
// does not exist yet. Only a regular file (or a link to one) of at most
// kMaxViewSettingsBytes is read or written: a pipe would stop the window from starting,
// and a device, a folder or a huge file is none of ours to replace. Only the file's
// status is looked at, so nothing is opened.
QString ViewSettingsNotice();

}  // namespace tobrin

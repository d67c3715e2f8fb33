#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

namespace tobrin {

// How the user likes the window, remembered between runs in the desktop's place for
// settings ("view.ini" in the program's configuration folder), and the files last
// opened or saved, as the desktop's programs keep them for File > Open Recent. Nothing
// else is stored.
//
// The file is read once, when the object is made, and written whole after each change
// a setter makes; a setter that changes nothing writes nothing and says nothing. Those
// who show a setting follow Changed instead of reading the file again.
class Settings : public QObject {
  Q_OBJECT

 public:
  enum class Item { kNarration, kCounts, kLanguage, kZoom, kHighContrast, kRecentFiles };
  Q_ENUM(Item)

  static constexpr int kMostRecentFiles = 8;
  // Ours holds a few hundred bytes; a larger file is none of ours, and reading it would
  // hold up every start.
  static constexpr qint64 kMaxBytes = 1024 * 1024;

  // What was stored; the defaults when nothing was, or the file cannot be read or is not
  // used (see Notice).
  explicit Settings(QObject* parent = nullptr);

  // The file they are kept in.
  static QString Path();
  // Why the file is not used, in the language in use; empty when it is used or does not
  // exist yet. Only a regular file (or a link to one) of at most kMaxBytes is read or
  // written: a pipe would stop the window from starting, and a device, a folder or a huge
  // file is none of ours to replace. Only the file's status is looked at, so nothing is
  // opened.
  static QString Notice();

  bool NarrationShown() const { return narration_line_; }
  bool CountsShown() const { return counts_line_; }
  // A language code of the program's ("en", "de", ...); empty: the desktop's language.
  const std::string& Language() const { return language_; }
  // The drawn window's zoom factor, 1.0 to 3.0.
  double Zoom() const { return zoom_; }
  bool HighContrast() const { return high_contrast_; }
  // Absolute paths, newest first, at most kMostRecentFiles.
  const QStringList& RecentFiles() const { return recent_files_; }

  void SetNarrationShown(bool shown);
  void SetCountsShown(bool shown);
  void SetLanguage(const std::string& code);
  // Clamped to the zoom's range.
  void SetZoom(double zoom);
  void SetHighContrast(bool on);
  // Puts path (made absolute) on top of the list, once; the oldest beyond the limit go.
  void PushRecentFile(const QString& path);
  void RemoveRecentFile(const QString& path);
  void ClearRecentFiles();

 signals:
  // After a setter changed item, and the file was written.
  void Changed(tobrin::Settings::Item item);

 private:
  void Load();
  // A failure is left unsaid, since the window works the same without. A file that is
  // not used is left as it is.
  void Save() const;
  void Store(Item item);

  bool narration_line_ = false;
  bool counts_line_ = false;
  std::string language_;
  double zoom_ = 1.0;
  bool high_contrast_ = false;
  QStringList recent_files_;
};

// The toolkit's file dialogs remember their last folder, history and side bar in the
// user's configuration and read them back at the next start. This program keeps no
// settings but its own file above: the toolkit's store is sent to a place that cannot
// exist, so nothing is read or written there. Called once at the start, before the first
// dialog is made; safe to call again.
void KeepToolkitSettingsAway();

}  // namespace tobrin

#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "machine/machine_state.h"
#include "ui/dialogs/ram_line_dialog.h"

class QFileDialog;
class QWidget;

namespace tobrin {

class ThemeSwitch;
class Tfrm_options;

// The files the commands ask for, each kind with a dialog of its own.
enum class FileChoice {
  kOpenMicroCode,
  kSaveMicroCode,
  kOpenProgram,
  kSaveProgram,
  kSaveMinzelText,
  kSaveMinzelProgram,
  kOpenExercise,  // Check Program's exercise
  kSaveTimeline,  // the timeline as CSV
};

// What the program tells the user, each kind a box of its own look and object name.
enum class Telling {
  kNotice,      // "notice": what a step, a click or the timeline has to say
  kReminder,    // "reminder": what the user should look at after an edit
  kRefusal,     // "message": a command that will not do what was asked
  kCheckError,  // "check_error": an exercise that cannot be used, a check that failed
  kError,       // "error_report": the error a command ended with; Continue or End Program
  kAbout,       // "about": with a button that shows the toolkit's own About
};

// The questions put with buttons of their own, and their answers.
enum class Question {
  kUnsavedChanges,  // "unsaved_changes": Save, Discard or Cancel; Escape cancels
  kRecovery,        // "recovery": Restore or Discard a copy of the work left by a crash
};
enum class Answer { kSave, kDiscard, kCancel, kRestore };

struct Told {
  Telling kind = Telling::kNotice;
  QString text;
  QString caption;  // empty: the program's title
  friend bool operator==(const Told&, const Told&) = default;
};

// Every question the program puts to the user and every message it shows goes through
// one Asker. The commands ask before they change the session, so no change is ever
// half made while a dialog is open. The window's asker shows the dialogs; the tests
// answer through one that records what was asked.
class Asker {
 public:
  virtual ~Asker() = default;

  // Shows the text and returns when the user has closed it.
  virtual void Tell(const Told& told) = 0;
  // A file to open or save, as the file functions take its path (the file system's own
  // encoding); none when the user cancelled. minzel_mode: the mode in use, whose kind of
  // program the open dialog offers first (the other kinds take no notice of it).
  virtual std::optional<std::string> ChooseFile(FileChoice choice, bool minzel_mode) = 0;
  // The texts typed for the cell at address; none when the user cancelled.
  virtual std::optional<Tfrm_ramline::CellTexts> EditCell(int address, CellValue cell) = 0;
  // The mode the user confirmed in the options dialog (true: Minzel); none when cancelled.
  virtual std::optional<bool> ChooseMode(bool minzel_now) = 0;
  // The answer to a question of that kind with that text.
  virtual Answer Ask(Question question, const QString& text) = 0;

  void Tell(Telling kind, const QString& text) { Tell(Told{kind, text, {}}); }
};

// Runs a command; an exception that escapes it ends the command and is told as an error.
void Guarded(Asker& asker, const std::function<void()>& command);

// The asker of the window: each kind of box built, named and captioned here, as child
// windows of parent (which gives them the look and the zoom of the program's windows).
class DialogAsker : public Asker {
 public:
  // ramline and options: the window's two dialogs, made when first asked for; the line
  // editor opens beside the rectangle (global) that beside_cell gives, never over the rows.
  DialogAsker(QWidget* parent, std::string executable_dir, std::function<Tfrm_ramline*()> ramline,
              std::function<Tfrm_options*()> options, std::function<QRect()> beside_cell);

  void Tell(const Told& told) override;
  std::optional<std::string> ChooseFile(FileChoice choice, bool minzel_mode) override;
  std::optional<Tfrm_ramline::CellTexts> EditCell(int address, CellValue cell) override;
  std::optional<bool> ChooseMode(bool minzel_now) override;
  Answer Ask(Question question, const QString& text) override;
  using Asker::Tell;

  // The dialog of a kind, made on first use and kept, so that it opens where it was
  // left; the timeline's is made for each question and deleted after it, and opens where
  // the toolkit's dialogs were last.
  QFileDialog* FileDialog(FileChoice choice);

 private:
  QWidget* parent_;
  std::string executable_dir_;
  std::function<Tfrm_ramline*()> ramline_;
  std::function<Tfrm_options*()> options_;
  std::function<QRect()> beside_cell_;
  std::array<QFileDialog*, 8> file_dialogs_{};
};

}  // namespace tobrin

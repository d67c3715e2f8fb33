#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "exercises/grading.h"
#include "machine/machine_state.h"

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace tobrin {

class Asker;
class ProgressTask;

// The window's "Check Program" command: the pupil chooses an exercise file through the
// asker (FileChoice::kOpenExercise, first shown in the shipped exercises folder), its
// visible cases run against what the machine holds exactly as `tobrin-run grade` runs
// them — its RAM on the exercise's mode and micro code for a program exercise, its micro
// code set on the exercise's programs for a micro code exercise — and a "check_result"
// dialog shows how each case went. The machine is only read: the cases run on machines
// of their own, on a thread of their own, while a CheckProgress window shows how far
// they are and can stop them. An exercise file with a mistake is told by the asker
// (Telling::kCheckError) with its file, line and what is wrong, and nothing else
// happens. Returns the CheckProgress, which deletes itself when the check ends (replaced
// by the result dialog, shown without blocking and deleted when closed) or is stopped,
// or nullptr when the user cancelled or the exercise could not be read.
QDialog* CheckProgram(QWidget* parent, const MachineState& machine,
                      const std::string& executable_dir, Asker& asker);

// A check under way ("check_progress"): shown when it takes longer than a moment, with
// how many visible cases are done and a button that stops it ("check_cancel"). Closing
// or deleting it, also with the window it belongs to, stops the grading within a few
// milliseconds and waits for its thread.
class CheckProgress : public QDialog {
 public:
  CheckProgress(QWidget* parent, Asker& asker, PreparedExercise prepared, SubmissionContent content,
                bool window_minzel_mode, bool other_micro_code);
  ~CheckProgress() override;
  void reject() override;

  QLabel* text = nullptr;          // "check_progress_text": cases done of all
  QProgressBar* bar = nullptr;     // "check_progress_bar"
  QPushButton* cancel = nullptr;   // "check_cancel"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowDone(std::int64_t done);
  // On the window's thread, once the grading has returned.
  void Ended(const std::exception_ptr& error);

  Asker& asker_;
  std::shared_ptr<const PreparedExercise> prepared_;
  bool window_minzel_mode_ = false;
  bool other_micro_code_ = false;
  // What the grading leaves: nothing when it was stopped.
  std::shared_ptr<std::optional<SubmissionResult>> result_ =
      std::make_shared<std::optional<SubmissionResult>>();
  std::unique_ptr<ProgressTask> task_;  // last: stopped and joined before the rest goes
};

// How a check went, for the pupil: the exercise's title and task, one row per visible
// case ("passed" or "failed"), below a failed case one row per checked value with what
// was expected and what the run left, or why it did not halt; hidden cases only counted.
// Every text from the exercise file is shown through PrintableText.
class CheckResultDialog : public QDialog {
 public:
  CheckResultDialog(QWidget* parent, const PreparedExercise& prepared,
                    const SubmissionResult& result, bool window_minzel_mode,
                    bool other_micro_code = false);

  QLabel* title = nullptr;           // "check_title"
  QPlainTextEdit* task = nullptr;    // "check_task"
  QLabel* summary = nullptr;         // "check_summary": passed cases, points, hidden cases
  QTreeWidget* cases = nullptr;      // "check_cases": Case, Result, Expected, Got
};

}  // namespace tobrin

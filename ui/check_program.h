#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "exercises/grading.h"
#include "machine/machine_state.h"

class QLabel;
class QPlainTextEdit;
class QTreeWidget;

namespace tobrin {

// The window's "Check Program" command: the pupil chooses an exercise file ("od_exercise",
// starting in the shipped exercises folder), its visible cases run against what the
// machine holds — its RAM for a program exercise, its micro code set for a micro code
// exercise — and a "check_result" dialog shows how each case went. The machine is only
// read: the cases run on machines of their own. An exercise file with a mistake is
// reported in a message box ("check_error") with its file, line and what is wrong, and
// nothing else happens. Returns the result dialog, shown without blocking and deleted
// when closed, or nullptr when the user cancelled or the exercise could not be read.
QDialog* CheckProgram(QWidget* parent, const MachineState& machine,
                      const std::string& executable_dir);

// The folder the exercise dialog starts in: the shipped exercises found as the standard
// sets are found, else the current directory.
QString ExerciseFolder(const std::string& executable_dir);

// How a check went, for the pupil: the exercise's title and task, one row per visible
// case ("passed" or "failed"), below a failed case one row per checked value with what
// was expected and what the run left, or why it did not halt; hidden cases only counted.
// Every text from the exercise file is shown through PrintableText.
class CheckResultDialog : public QDialog {
 public:
  CheckResultDialog(QWidget* parent, const PreparedExercise& prepared,
                    const SubmissionResult& result, bool window_minzel_mode,
                    bool own_micro_code = false);

  QLabel* title = nullptr;           // "check_title"
  QPlainTextEdit* task = nullptr;    // "check_task"
  QLabel* summary = nullptr;         // "check_summary": passed cases, points, hidden cases
  QTreeWidget* cases = nullptr;      // "check_cases": Case, Result, Expected, Got
};

}  // namespace tobrin

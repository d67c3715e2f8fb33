/*
 * Checks what the window's machine holds against an exercise file and shows how each visible case
 * went. CheckProgram asks for the file, reads and prepares it through ReadForCheck, closes any
 * earlier check or result dialog under the same parent, and hands a copy of the machine's content
 * to a CheckProgress dialog. That dialog runs the grading on a ProgressTask, updates its bar from
 * the task's done count, and once the task ends either reports an error through the Asker or opens
 * a CheckResultDialog. The result dialog fills its summary and case tree with the helpers in the
 * unnamed namespace, which also turn the core's messages and the file's texts into shown text.
 */
#include "ui/commands/check_program.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "commands/session_commands.h"
#include "exercises/exercise_reader.h"
#include "files/file_error.h"
#include "files/printable_text.h"
#include "machine/number_text.h"
#include "translations/translator.h"
#include "ui/dialogs/asker.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/progress_task.h"

namespace tobrin {
namespace {

// The words of the check and its result.
class CheckWords {
  // The macro gives CheckWords a static tr() whose translation context is this class's name, so
  // every text of the check is grouped under it for the translators.
  Q_DECLARE_TR_FUNCTIONS(CheckWords)
};

// Object names of the two dialogs; CheckProgram looks them up among the parent's direct children
// to close an earlier check and its result.
constexpr char kResultName[] = "check_result";
constexpr char kProgressName[] = "check_progress";

// Uses the view's explicit length, so the text need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text from the exercise file, shown line by line so that its line breaks stay.
QString FileText(const std::string& text) {
  std::string shown;
  std::size_t start = 0;
  // Using <= gives the text after the last newline its own pass, so a text ending in a newline
  // keeps it: "a\r\nb\n" gives the lines "a", "b" and "", shown as "a\nb\n"; an empty text gives
  // one empty line and so an empty result.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // A Windows line end leaves a carriage return before the newline; it is removed so it never
    // reaches PrintableText as part of the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start > 0) shown += '\n';
    shown += PrintableText(line);
    start = end + 1;
  }
  return Text(shown);
}

// Why a case or a submission failed, in the language in use where the core said it.
QString ErrorOf(const std::optional<Message>& message) {
  // A missing message is shown as an empty text rather than left out, so the "%1" of the caller's
  // template is still filled.
  return FileText(message ? TranslatedText(*message) : std::string());
}

// A whole value as the exercise file writes it, and as the window shows the word.
QString WordValue(int value) {
  // The value is split at the thousands for WordText: 5042 is passed as 5 and 42, and shown as
  // "5042" followed by the word text in parentheses.
  return QStringLiteral("%1 (%2)").arg(value).arg(Text(WordText(value / 1000, value % 1000)));
}

QString CheckName(const CheckedValue& check) {
  switch (check.where) {
    case CheckedValue::Where::kCell:
      return CheckWords::tr("cell %1").arg(Text(ZeroPadded(check.address, 3)));
    case CheckedValue::Where::kAcc:
      return CheckWords::tr("acc");
    case CheckedValue::Where::kPc:
      return CheckWords::tr("pc");
    case CheckedValue::Where::kMicroSteps:
      return CheckWords::tr("micro-operations");
    case CheckedValue::Where::kInstructions:
      return CheckWords::tr("instructions");
    case CheckedValue::Where::kMicroStepsPerInstruction:
      return CheckWords::tr("micro-operations of a recorded instruction");
  }
  return {};
}

QString CheckValue(const CheckedValue& check, std::int64_t value) {
  // Costs are counts and shown as plain numbers; the program counter is an address and shown
  // padded to three digits; every other value is a word.
  if (check.IsCost()) return QString::number(value);
  const int word = static_cast<int>(value);
  return check.where == CheckedValue::Where::kPc ? Text(ZeroPadded(word, 3)) : WordValue(word);
}

// The expected value, or for a cost the limit: "at most 150".
QString ExpectedValue(const CheckedValue& check) {
  return check.IsCost() ? CheckWords::tr("at most %1").arg(check.expected)
                        : CheckValue(check, check.expected);
}

// What a case checks, with nothing found: for a run that never halted.
std::vector<CheckedValue> Expected(const ExerciseCase& c) {
  // Rows in the order the result lists them: cells first, then acc, pc and the three cost limits,
  // each only where the case sets it. Their found value stays 0 because AddCase shows "not halted"
  // and "-" for them.
  std::vector<CheckedValue> checks;
  for (const CellAt& cell : c.expect) {
    checks.push_back({CheckedValue::Where::kCell, cell.address, cell.value, 0});
  }
  if (c.expect_acc) checks.push_back({CheckedValue::Where::kAcc, 0, *c.expect_acc, 0});
  if (c.expect_pc) checks.push_back({CheckedValue::Where::kPc, 0, *c.expect_pc, 0});
  if (c.at_most.micro_steps) {
    checks.push_back({CheckedValue::Where::kMicroSteps, 0, *c.at_most.micro_steps, 0});
  }
  if (c.at_most.instructions) {
    checks.push_back({CheckedValue::Where::kInstructions, 0, *c.at_most.instructions, 0});
  }
  if (c.at_most.micro_steps_per_instruction) {
    checks.push_back({CheckedValue::Where::kMicroStepsPerInstruction, 0,
                      *c.at_most.micro_steps_per_instruction, 0});
  }
  return checks;
}

QString Outcome(const CaseResult& c, const SubmissionResult& result) {
  switch (c.outcome) {
    case CaseOutcome::kPassed:
      return CheckWords::tr("passed");
    case CaseOutcome::kWrong: {
      // Right values that took too long are told apart from wrong ones.
      const bool values_met = std::all_of(c.checks.begin(), c.checks.end(),
                                          [](const CheckedValue& v) { return v.IsCost() || v.met(); });
      return values_met ? CheckWords::tr("failed: took more than its limit")
                        : CheckWords::tr("failed: a checked value differs");
    }
    case CaseOutcome::kStepLimit:
      // Step limit and micro code error carry the case's own message; a case that was not run
      // takes the whole submission's error instead.
      return CheckWords::tr("failed: step limit, %1").arg(ErrorOf(c.error));
    case CaseOutcome::kMicroCodeError:
      return CheckWords::tr("failed: micro code error, %1").arg(ErrorOf(c.error));
    case CaseOutcome::kNotRun:
      return CheckWords::tr("failed: not run, %1").arg(ErrorOf(result.error));
  }
  return {};
}

QString ModeName(bool minzel_mode) {
  return minzel_mode ? CheckWords::tr("Minzel mode") : CheckWords::tr("Tobrin mode");
}

QString Summary(const PreparedExercise& prepared, const SubmissionResult& result,
                bool window_minzel_mode, bool other_micro_code) {
  const Exercise& exercise = prepared.exercise;
  QStringList lines;
  lines << (exercise.kind == ExerciseKind::kMicroCode
                ? CheckWords::tr("Checked: the micro code set in the window, on the exercise's programs.")
                : CheckWords::tr("Checked: the program in the window."));
  if (exercise.minzel_mode != window_minzel_mode) {
    lines << CheckWords::tr("The exercise runs in %1; the window is in %2.")
                 .arg(ModeName(exercise.minzel_mode), ModeName(window_minzel_mode));
  }
  if (other_micro_code) {
    lines << CheckWords::tr(
        "The program ran on the exercise's micro code, as it does when the class is graded; "
        "the micro code in the window differs from it.");
  }
  if (result.error) lines << CheckWords::tr("Not checked: %1").arg(ErrorOf(result.error));
  // passed counts only passed cases, while points adds up what every case in the result was worth.
  // With three listed cases of 2 points each and two passed, the line reads "2 of 3 cases passed,
  // R of 6 points", R being result.points.
  int passed = 0;
  int points = 0;
  int hidden = 0;
  for (const CaseResult& c : result.cases) {
    if (c.outcome == CaseOutcome::kPassed) ++passed;
    // case_index must be a valid index into exercise.cases; it is used without a check.
    points += exercise.cases[c.case_index].points;
  }
  // Hidden cases are counted from the exercise, not from the result, because only visible cases
  // are graded.
  for (const ExerciseCase& c : exercise.cases) hidden += c.hidden ? 1 : 0;
  lines << CheckWords::tr("%1 of %2 cases passed, %3 of %4 points.")
               .arg(passed)
               .arg(result.cases.size())
               .arg(result.points)
               .arg(points);
  if (hidden > 0) {
    lines << (hidden == 1 ? CheckWords::tr("1 hidden case not shown.")
                          : CheckWords::tr("%1 hidden cases not shown.").arg(hidden));
  }
  return lines.join('\n');
}

void AddCase(QTreeWidget* tree, const Exercise& exercise, const SubmissionResult& result,
             const CaseResult& c) {
  const ExerciseCase& exercise_case = exercise.cases[c.case_index];
  auto* item = new QTreeWidgetItem(tree, {FileText(exercise_case.name), Outcome(c, result)});
  // Only a passed or wrong case halted and has found values; for the others the case's
  // expectations are listed with no found value.
  const bool halted = c.outcome == CaseOutcome::kPassed || c.outcome == CaseOutcome::kWrong;
  for (const CheckedValue& check : halted ? c.checks : Expected(exercise_case)) {
    const QString met = !halted ? CheckWords::tr("not halted")
                        : check.met() ? CheckWords::tr("ok")
                                      : CheckWords::tr("wrong");
    new QTreeWidgetItem(item, {CheckName(check), met, ExpectedValue(check),
                               halted ? CheckValue(check, check.got) : QStringLiteral("-")});
  }
  // Failed cases open so their rows are seen at once; passed ones stay folded.
  item->setExpanded(c.outcome != CaseOutcome::kPassed);
}

std::optional<PreparedExercise> ReadForCheck(Asker& asker, const std::string& path,
                                             const std::string& executable_dir) {
  // Both reading and preparing can throw, and any std::exception from either ends in the same
  // message box.
  try {
    return PrepareExercise(ReadExercise(path), executable_dir);
  } catch (const std::exception& error) {
    // A FileError carries a message the core can translate; any other exception is shown with its
    // raw what() text.
    const auto* file_error = dynamic_cast<const FileError*>(&error);
    const std::string why = file_error ? TranslatedText(file_error->message()) : error.what();
    asker.Tell(Telling::kCheckError,
               CheckWords::tr("The exercise cannot be used.\n\n%1").arg(Text(PrintableText(why))));
    return {};
  }
}

}  // namespace

CheckResultDialog::CheckResultDialog(QWidget* parent, const PreparedExercise& prepared,
                                     const SubmissionResult& result, bool window_minzel_mode,
                                     bool other_micro_code)
    : QDialog(parent) {
  const Exercise& exercise = prepared.exercise;
  setObjectName(kResultName);
  setWindowTitle(kProgramTitle);
  // The dialog is shown without blocking and owns itself: closing it deletes it.
  setAttribute(Qt::WA_DeleteOnClose);

  title = new QLabel(FileText(exercise.title), this);
  title->setObjectName("check_title");
  // Plain text, so a title from the file is never read as rich text.
  title->setTextFormat(Qt::PlainText);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);

  QString task_text = FileText(exercise.task);
  while (task_text.endsWith('\n')) task_text.chop(1);  // a text over several lines ends in one
  task = new QPlainTextEdit(task_text, this);
  task->setObjectName("check_task");
  task->setReadOnly(true);
  // The task takes at most eight lines of height; a longer one scrolls inside the box.
  task->setMaximumHeight(task->fontMetrics().lineSpacing() * 8);

  summary = new QLabel(Summary(prepared, result, window_minzel_mode, other_micro_code), this);
  summary->setObjectName("check_summary");
  summary->setTextFormat(Qt::PlainText);
  summary->setWordWrap(true);

  cases = new QTreeWidget(this);
  cases->setObjectName("check_cases");
  cases->setHeaderLabels({CheckWords::tr("Case"), CheckWords::tr("Result"), CheckWords::tr("Expected"), CheckWords::tr("Got")});
  cases->setRootIsDecorated(true);
  for (const CaseResult& c : result.cases) AddCase(cases, exercise, result, c);
  cases->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("check_close");
  // The Close button has the reject role, so it closes the dialog through reject().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(task);
  layout->addWidget(summary);
  // The stretch factor of 1 gives the case tree all height the other widgets leave.
  layout->addWidget(cases, 1);
  layout->addWidget(buttons);
  resize(720, 520);
}

CheckProgress::CheckProgress(QWidget* parent, Asker& asker, PreparedExercise prepared, SubmissionContent content,
                             bool window_minzel_mode, bool other_micro_code)
    : QDialog(parent),
      asker_(asker),
      prepared_(std::make_shared<const PreparedExercise>(std::move(prepared))),
      window_minzel_mode_(window_minzel_mode),
      other_micro_code_(other_micro_code) {
  setObjectName(kProgressName);
  setWindowTitle(kProgramTitle);
  // The window stays usable while the cases run: nothing here blocks it.
  setWindowModality(Qt::NonModal);

  std::size_t total = 0;
  // Only visible cases count, matching WhichCases::kVisible below, so the bar's maximum is the
  // number of cases that are graded.
  for (const ExerciseCase& c : prepared_->exercise.cases) total += c.hidden ? 0 : 1;
  text = new QLabel(this);
  text->setObjectName("check_progress_text");
  bar = new QProgressBar(this);
  bar->setObjectName("check_progress_bar");
  bar->setRange(0, static_cast<int>(total));
  auto* buttons = new QDialogButtonBox(this);
  cancel = buttons->addButton(CheckWords::tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("check_cancel");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(bar);
  layout->addWidget(buttons);
  // Sets "0 of N" before the task reports any progress.
  ShowDone(0);

  // The grading runs on copies it owns and leaves its result where this dialog reads it
  // once the thread is joined; it never touches a widget.
  auto exercise = prepared_;
  // The task gets its own copies of prepared_ and result_, which are reached through a
  // dereference, so it never reads this dialog's members.
  auto result = result_;
  task_ = std::make_unique<ProgressTask>(
      [exercise, result, content = std::move(content)](ProgressTask::Control& task) {
        GradingControl control;
        // The grading polls the task's stop flag, which reject() and closeEvent() set through
        // RequestStop.
        control.stop_requested = [&task] { return task.stop.load(); };
        control.progress = [&task](std::size_t done, std::size_t) {
          // Only the count of done cases is kept; the total is already the bar's maximum.
          task.done.store(static_cast<std::int64_t>(done));
        };
        *result = GradeContent(*exercise, content, WhichCases::kVisible, control);
      },
      this, [this](std::int64_t done) { ShowDone(done); },
      [this](const ProgressTask::Ending& ending) { Ended(ending.error); });
}

CheckProgress::~CheckProgress() = default;

void CheckProgress::ShowDone(std::int64_t done) {
  bar->setValue(static_cast<int>(done));
  text->setText(CheckWords::tr("Checking the program: %1 of %2 cases done.")
                    .arg(done)
                    .arg(bar->maximum()));
}

void CheckProgress::reject() {
  // Asks the grading to stop before the dialog goes; deleteLater deletes it only once control is
  // back in the event loop, so this call finishes on a live object.
  task_->RequestStop();
  QDialog::reject();
  deleteLater();
}

void CheckProgress::closeEvent(QCloseEvent* event) {
  // Closing the window, including CheckProgram's close() of an earlier check, stops the grading
  // the same way Cancel does.
  task_->RequestStop();
  QDialog::closeEvent(event);
  deleteLater();
}

void CheckProgress::Ended(const std::exception_ptr& error) {
  // The progress dialog goes away on every ending: with an error, after a stop and after a
  // finished check.
  hide();
  deleteLater();
  if (error) {
    std::string failure;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
    }
    asker_.Tell(Telling::kCheckError, CheckWords::tr("Not checked: %1").arg(Text(PrintableText(failure))));
    return;
  }
  // No error and no result means the grading was stopped, so nothing more is shown.
  if (!*result_) return;  // stopped
  // The result dialog is created under the progress dialog's parent, where the next CheckProgram
  // finds it by kResultName and closes it.
  auto* dialog = new CheckResultDialog(parentWidget(), *prepared_, **result_, window_minzel_mode_,
                                       other_micro_code_);
  dialog->show();
}

QDialog* CheckProgram(QWidget* parent, const MachineState& machine,
                      const std::string& executable_dir, Asker& asker) {
  const std::optional<std::string> path = asker.ChooseFile(FileChoice::kOpenExercise, machine.minzel_mode);
  // A cancelled file choice ends the command with nothing shown.
  if (!path) return nullptr;
  std::optional<PreparedExercise> prepared = ReadForCheck(asker, *path, executable_dir);
  // ReadForCheck has already told the user why the exercise cannot be used.
  if (!prepared) return nullptr;

  // One check at a time, one result at a time: a new check ends the last one and
  // replaces its result.
  if (parent) {
    for (const char* name : {kProgressName, kResultName}) {
      for (QDialog* old : parent->findChildren<QDialog*>(name, Qt::FindDirectChildrenOnly)) {
        // close() on a running check goes through its closeEvent, which stops the grading and
        // deletes the dialog later.
        old->close();
      }
    }
  }

  // The cases run on machines of their own, built from a copy of what the window holds
  // exactly as grading builds them; the result says where the window differs from that.
  commands::Check check = commands::CheckOf(std::move(*prepared), machine);
  // Returns the progress dialog; the result dialog appears later, when the grading ends.
  return new CheckProgress(parent, asker, std::move(check.exercise), std::move(check.content),
                           machine.minzel_mode, check.differs.micro_code);
}

}  // namespace tobrin

#include "ui/dialogs/asker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "files/standard_sets.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/shell/own_windows.h"

namespace tobrin {
namespace {

class AskerWords {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_gmain)
};

// What the file dialogs offer; the names of the kinds are the user's to read.
constexpr const char* kMicroCodeFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Micro Programm Code (*.mpc)");
constexpr const char* kMicroCodeFilesFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Micro Code Files (*.mpc)");
constexpr const char* kRamFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Tobrin RAM file (*.ram)");
constexpr const char* kRamFileFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "RAM file (*.ram)");
constexpr const char* kMachineProgramFilter =
    QT_TRANSLATE_NOOP("Tfrm_gmain", "Minzel Machine Program (*.mma)");
constexpr const char* kInstructionsFilter =
    QT_TRANSLATE_NOOP("Tfrm_gmain", "Minzel Instructions in Tobrin Format (*.mit)");
constexpr const char* kExercisesFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Exercises (*.toml)");
constexpr const char* kCsvFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "CSV file (*.csv)");

// Where a dialog opens the first time: where the toolkit's dialogs were last, or in the
// exercises shipped with the program.
enum class StartIn { kLastFolder, kExercises };

struct FileDialogDesign {
  const char* name;
  QFileDialog::AcceptMode mode;
  std::vector<const char*> filters;
  const char* suffix;
  StartIn start = StartIn::kLastFolder;
  // Kept between questions, opening where it was left; else made for each one.
  bool kept = true;
};

// In the order of FileChoice.
const FileDialogDesign kFileDialogs[] = {
    {"od_openmpm", QFileDialog::AcceptOpen, {kMicroCodeFilter}, "mpc"},
    {"sd_savempm", QFileDialog::AcceptSave, {kMicroCodeFilesFilter}, "mpc"},
    {"od_openram", QFileDialog::AcceptOpen, {kRamFilter, kMachineProgramFilter, kInstructionsFilter}, ""},
    {"sd_saveram", QFileDialog::AcceptSave, {kRamFileFilter}, "ram"},
    {"sd_saveramminzel", QFileDialog::AcceptSave, {kInstructionsFilter}, "mit"},
    {"sd_saveramminzelmzl", QFileDialog::AcceptSave, {kMachineProgramFilter, kInstructionsFilter}, "mma"},
    {"od_exercise", QFileDialog::AcceptOpen, {kExercisesFilter}, "toml", StartIn::kExercises},
    {"sd_savetimeline", QFileDialog::AcceptSave, {kCsvFilter}, "csv", StartIn::kLastFolder, false},
};

// The shipped exercises, found as the standard sets are found; else the current directory.
QString ExerciseFolder(const std::string& executable_dir) {
  const QDir shipped(QFile::decodeName(FindDataFile("exercises", executable_dir).c_str()));
  return shipped.exists() ? shipped.absolutePath() : QDir::currentPath();
}

}  // namespace

void Guarded(Asker& asker, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    asker.Tell(Telling::kError, ErrorText(error));
  } catch (...) {
    asker.Tell(Telling::kError, UnknownErrorText());
  }
}

DialogAsker::DialogAsker(QWidget* parent, std::string executable_dir,
                         std::function<Tfrm_ramline*()> ramline,
                         std::function<Tfrm_options*()> options, std::function<QRect()> beside_cell)
    : parent_(parent),
      executable_dir_(std::move(executable_dir)),
      ramline_(std::move(ramline)),
      options_(std::move(options)),
      beside_cell_(std::move(beside_cell)) {}

void DialogAsker::Tell(const Told& told) {
  if (told.kind == Telling::kError) {
    ReportError(parent_, told.text);
    return;
  }
  struct Look {
    QMessageBox::Icon icon;
    const char* name;
  };
  static constexpr Look kLooks[] = {
      {QMessageBox::NoIcon, "notice"},       {QMessageBox::Information, "reminder"},
      {QMessageBox::NoIcon, "message"},      {QMessageBox::Warning, "check_error"},
      {QMessageBox::Critical, "error_report"}, {QMessageBox::NoIcon, "about"},
  };
  const Look& look = kLooks[static_cast<std::size_t>(told.kind)];
  QMessageBox box(look.icon, told.caption.isEmpty() ? QString(kProgramTitle) : told.caption,
                  told.text, QMessageBox::Ok, parent_);
  box.setObjectName(look.name);
  // Messages quote what a file held; it is shown as text, never as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* about_qt = nullptr;
  if (told.kind == Telling::kAbout) {
    about_qt = box.addButton(AskerWords::tr("About Qt"), QMessageBox::HelpRole);
    about_qt->setObjectName("about_qt");
    // With a second button the box would find no button to close it by, and ignore
    // Escape, the title bar's close and Alt+F4.
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.exec();
  if (about_qt && box.clickedButton() == about_qt) QApplication::aboutQt();
}

// The dialogs are made when first used, then kept (all but the timeline's): building
// every file dialog (and the directory models behind them) at start would more than
// double the start-up.
QFileDialog* DialogAsker::FileDialog(FileChoice choice) {
  static_assert(std::size(kFileDialogs) == std::tuple_size_v<decltype(file_dialogs_)>);
  QFileDialog*& dialog = file_dialogs_[static_cast<std::size_t>(choice)];
  const FileDialogDesign& design = kFileDialogs[static_cast<std::size_t>(choice)];
  // The filters are named in the language in use, which may have changed since the
  // dialog was made.
  QStringList filters;
  for (const char* filter : design.filters) filters << AskerWords::tr(filter);
  if (dialog) {
    if (dialog->nameFilters() != filters) {
      const int chosen = static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
      dialog->setNameFilters(filters);
      if (chosen >= 0) dialog->selectNameFilter(filters.value(chosen));
    }
    return dialog;
  }
  dialog = MakeFileDialog(parent_, design.name, design.mode, filters, QString::fromLatin1(design.suffix));
  if (design.start == StartIn::kExercises) dialog->setDirectory(ExerciseFolder(executable_dir_));
  if (choice == FileChoice::kOpenProgram) {
    // The example programs are installed beside the standard sets; a pupil who started
    // the program from the desktop finds them in the side bar of the open dialog.
    const std::string examples = FindDataFile("examples", executable_dir_);
    if (QDir(QString::fromStdString(examples)).exists()) {
      QList<QUrl> places = dialog->sidebarUrls();
      places.append(QUrl::fromLocalFile(QDir(QString::fromStdString(examples)).absolutePath()));
      dialog->setSidebarUrls(places);
    }
  }
  return dialog;
}

std::optional<std::string> DialogAsker::ChooseFile(FileChoice choice, bool minzel_mode) {
  QFileDialog* dialog = FileDialog(choice);
  if (choice == FileChoice::kOpenProgram)
    dialog->selectNameFilter(dialog->nameFilters().value(minzel_mode ? 1 : 0));
  const bool accepted = dialog->exec() == QDialog::Accepted;
  const QStringList files = dialog->selectedFiles();
  if (!kFileDialogs[static_cast<std::size_t>(choice)].kept) {
    file_dialogs_[static_cast<std::size_t>(choice)] = nullptr;
    delete dialog;
  }
  if (!accepted || files.isEmpty()) return std::nullopt;
  return QFile::encodeName(files.constFirst()).toStdString();
}

std::optional<Tfrm_ramline::CellTexts> DialogAsker::EditCell(int address, CellValue cell) {
  Tfrm_ramline* dialog = ramline_();
  KeepBeside(dialog, beside_cell_());
  return dialog->Ask(address, cell);
}

std::optional<bool> DialogAsker::ChooseMode(bool minzel_now) {
  return options_()->Ask(minzel_now);
}

Answer DialogAsker::Ask(Question question, const QString& text) {
  const bool unsaved = question == Question::kUnsavedChanges;
  QMessageBox box(unsaved ? QMessageBox::Warning : QMessageBox::Question, kProgramTitle, text,
                  QMessageBox::NoButton, parent_);
  box.setObjectName(unsaved ? "unsaved_changes" : "recovery");
  box.setTextFormat(Qt::PlainText);
  struct Choice {
    Answer answer;
    const char* name;
    QString text;
    QMessageBox::ButtonRole role;
  };
  std::vector<Choice> choices;
  if (unsaved) {
    choices = {{Answer::kSave, "save", AskerWords::tr("Save"), QMessageBox::AcceptRole},
               {Answer::kDiscard, "discard", AskerWords::tr("Discard"), QMessageBox::DestructiveRole},
               {Answer::kCancel, "cancel", AskerWords::tr("Cancel"), QMessageBox::RejectRole}};
  } else {
    choices = {{Answer::kRestore, "restore", AskerWords::tr("Restore"), QMessageBox::AcceptRole},
               {Answer::kDiscard, "discard", AskerWords::tr("Discard"), QMessageBox::DestructiveRole}};
  }
  std::vector<QPushButton*> buttons;
  for (const Choice& choice : choices) {
    QPushButton* button = box.addButton(choice.text, choice.role);
    button->setObjectName(choice.name);
    buttons.push_back(button);
  }
  box.setDefaultButton(buttons.front());
  // Escape and the title bar's close cancel the unsaved-changes question; a recovery copy
  // is never discarded by a key that closes boxes: that question has no escape.
  if (unsaved) box.setEscapeButton(buttons.back());
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].answer;
  return unsaved ? Answer::kCancel : Answer::kRestore;
}

}  // namespace tobrin

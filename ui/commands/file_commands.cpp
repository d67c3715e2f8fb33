#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "translations/translator.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/shell/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/settings/settings.h"

// The window's commands that open and save micro code and programs, and the mode switch
// of the options dialog.

namespace tobrin {
namespace {

// The chosen file as the file functions take it: in the file system's own encoding.
std::string ChosenPath(const QFileDialog* dialog) {
  return QFile::encodeName(dialog->selectedFiles().value(0)).toStdString();
}

bool Confirmed(QFileDialog* dialog) {
  return dialog->exec() == QDialog::Accepted;
}

// A refusal: a plain message box with the text and an OK button.
void ShowRefusal(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("message");
  box.exec();
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// What the file dialogs offer; the names of the kinds are the user's to read.
constexpr const char* kMicroCodeFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Micro Programm Code (*.mpc)");
constexpr const char* kMicroCodeFilesFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Micro Code Files (*.mpc)");
constexpr const char* kRamFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "Tobrin RAM file (*.ram)");
constexpr const char* kRamFileFilter = QT_TRANSLATE_NOOP("Tfrm_gmain", "RAM file (*.ram)");
constexpr const char* kMachineProgramFilter =
    QT_TRANSLATE_NOOP("Tfrm_gmain", "Minzel Machine Program (*.mma)");
constexpr const char* kInstructionsFilter =
    QT_TRANSLATE_NOOP("Tfrm_gmain", "Minzel Instructions in Tobrin Format (*.mit)");

// The dialogs are made when first used, then kept: building six file dialogs (and
// the directory models behind them) at start would more than double the start-up.
QFileDialog* Tfrm_gmain::FileDialog(FileDialogKind kind) {
  QFileDialog*& dialog = file_dialogs_[static_cast<std::size_t>(kind)];
  struct Settings {
    const char* name;
    QFileDialog::AcceptMode mode;
    std::vector<const char*> filters;
    const char* suffix;
  };
  // In the order of FileDialogKind.
  static const Settings kDialogs[] = {
      {"od_openmpm", QFileDialog::AcceptOpen, {kMicroCodeFilter}, "mpc"},
      {"sd_savempm", QFileDialog::AcceptSave, {kMicroCodeFilesFilter}, "mpc"},
      {"od_openram", QFileDialog::AcceptOpen, {kRamFilter, kMachineProgramFilter, kInstructionsFilter}, ""},
      {"sd_saveram", QFileDialog::AcceptSave, {kRamFileFilter}, "ram"},
      {"sd_saveramminzel", QFileDialog::AcceptSave, {kInstructionsFilter}, "mit"},
      {"sd_saveramminzelmzl", QFileDialog::AcceptSave, {kMachineProgramFilter, kInstructionsFilter}, "mma"},
  };
  static_assert(std::size(kDialogs) == std::tuple_size_v<decltype(file_dialogs_)>);
  const Settings& settings = kDialogs[static_cast<std::size_t>(kind)];
  // The filters are named in the language in use, which may have changed since the
  // dialog was made.
  QStringList filters;
  for (const char* filter : settings.filters) filters << tr(filter);
  if (dialog) {
    if (dialog->nameFilters() != filters) {
      const int chosen = static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
      dialog->setNameFilters(filters);
      if (chosen >= 0) dialog->selectNameFilter(filters.value(chosen));
    }
    return dialog;
  }
  dialog = MakeFileDialog(this, settings.name, settings.mode, filters,
                          QString::fromLatin1(settings.suffix));
  if (kind == FileDialogKind::kOpenProgram) {
    // The example programs are installed beside the standard sets; a pupil who started
    // the program from the desktop finds them in the side bar of the open dialog.
    const std::string examples = FindDataFile("examples", executable_dir());
    if (QDir(QString::fromStdString(examples)).exists()) {
      QList<QUrl> places = dialog->sidebarUrls();
      places.append(QUrl::fromLocalFile(QDir(QString::fromStdString(examples)).absolutePath()));
      dialog->setSidebarUrls(places);
    }
  }
  return dialog;
}

// ---- micro code -----------------------------------------------------------------

bool Tfrm_gmain::OpenMicroCode() {
  StopRunTimer();
  QFileDialog* dialog = FileDialog(FileDialogKind::kOpenMicroCode);
  if (!Confirmed(dialog)) return false;
  const MicroCodePair pair = MicroCodePairPaths(ChosenPath(dialog));
  // A read error ends the command here: nothing was taken, nothing needs a refresh.
  LoadMicroCodePair(pair.mpc_path, pair.nam_path);
  RememberFile(pair.mpc_path);
  return true;
}

bool Tfrm_gmain::SaveMicroCode() {
  StopRunTimer();
  QFileDialog* dialog = FileDialog(FileDialogKind::kSaveMicroCode);
  if (!Confirmed(dialog)) return false;
  const MicroCodePair pair = MicroCodePairPaths(ChosenPath(dialog));
  if (IsProtectedMicroCodeName(pair.base)) {
    ShowRefusal(this, tr("Message"), Text(TranslatedText(kStandardMicroCodeProtected)));
  } else {
    WriteMicroCodePair(state, pair.mpc_path, pair.nam_path);
    RememberFile(pair.mpc_path);
  }
  return true;
}

// ---- programs -------------------------------------------------------------------

void Tfrm_gmain::OpenProgram() {
  const bool was_minzel = state.minzel_mode;
  StopRunTimer();
  QFileDialog* dialog = FileDialog(FileDialogKind::kOpenProgram);
  dialog->selectNameFilter(dialog->nameFilters().value(state.minzel_mode ? 1 : 0));
  if (Confirmed(dialog)) OpenProgramFile(ChosenPath(dialog), was_minzel);
}

void Tfrm_gmain::OpenProgramFile(const std::string& path, bool was_minzel) {
  const ProgramKind kind = ProgramKindOf(path);
  if (kind == ProgramKind::kUnknown) return;
  // The whole file is read before anything changes: a file that fails leaves the
  // program, the mode and the micro code as they were.
  const RamImage image =
      kind == ProgramKind::kMinzelProgram ? ReadMinzelProgram(RamOf(state), path) : ReadRAMFile(path);
  SetMinzelMode(state, kind != ProgramKind::kRam);
  if (state.minzel_mode != was_minzel) ChangeMode();
  TakeRam(state, image);
  RememberFile(path);
}

// A file named on the command line: a program by its extension (switching the mode as
// Open does), or a micro code set; read errors reach the error report as Open's do.
void Tfrm_gmain::OpenFile(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const bool micro_code =
      name.endsWith(".mpc", Qt::CaseInsensitive) || name.endsWith(".nam", Qt::CaseInsensitive);
  if (!micro_code && ProgramKindOf(path) == ProgramKind::kUnknown) {
    ShowRefusal(this, kProgramTitle,
                tr("Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): %1 is neither.")
                    .arg(QString::fromStdString(QuotedPath(path))));
    return;
  }
  Command(
      [this, &path, micro_code] {
        if (micro_code) {
          const MicroCodePair pair = MicroCodePairPaths(path);
          LoadMicroCodePair(pair.mpc_path, pair.nam_path);
          RememberFile(pair.mpc_path);
        } else {
          OpenProgramFile(path, state.minzel_mode);
        }
      },
      EntryKind::kLoad);
}

void Tfrm_gmain::SaveProgram() {
  StopRunTimer();
  QFileDialog* dialog = FileDialog(state.minzel_mode ? FileDialogKind::kSaveMinzelText
                                                     : FileDialogKind::kSaveProgram);
  if (!Confirmed(dialog)) return;
  WriteRAMFile(state, ChosenPath(dialog));
  RememberFile(ChosenPath(dialog));
}

void Tfrm_gmain::SaveMinzelProgram() {
  StopRunTimer();
  const QString caption = kProgramTitle;
  if (!state.minzel_mode) {
    ShowRefusal(this, caption, Text(TranslatedText(kMinzelModeOnly)));
    return;
  }
  if (const std::optional<Message> refusal = MinzelProgramRefusal(state)) {
    ShowRefusal(this, caption, Text(TranslatedText(*refusal)));
    return;
  }
  QFileDialog* dialog = FileDialog(FileDialogKind::kSaveMinzelProgram);
  if (!Confirmed(dialog)) return;
  WriteMinzelProgram(state, ChosenPath(dialog));
  RememberFile(ChosenPath(dialog));
}

// ---- recent files ---------------------------------------------------------------

// The list lives in the settings, so that the next run sees what this one opened; the
// menu follows their changes.
void Tfrm_gmain::RememberFile(const std::string& path) {
  settings_->PushRecentFile(QFile::decodeName(QByteArray::fromStdString(path)));
}

void Tfrm_gmain::OpenRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) settings_->RemoveRecentFile(path);
  // A file that is gone fails to open as it would through Open, with its message.
  OpenFile(QFile::encodeName(path).toStdString());
}

void Tfrm_gmain::ClearRecentFiles() {
  settings_->ClearRecentFiles();
}

// File > Open Recent, below Open RAM: one entry per file ("&1 add.ram", the whole path
// in its tooltip), then Clear Recent.
void Tfrm_gmain::ShowRecentFiles(const QStringList& files) {
  if (!recent_menu_) {
    auto* file_menu = menu_bar_->findChild<QMenu*>("menu_file");
    auto* open_ram = menu_bar_->findChild<QAction*>("act_open_ram");
    Q_ASSERT(file_menu && open_ram);
    recent_menu_ = new QMenu(file_menu);
    recent_menu_->setObjectName("menu_recent");
    recent_menu_->setToolTipsVisible(true);
    recent_menu_->setFont(file_menu->font());
    const QList<QAction*> entries = file_menu->actions();
    const qsizetype after = entries.indexOf(open_ram);
    file_menu->insertMenu(entries.value(after + 1), recent_menu_)->setObjectName("act_open_recent");
  }
  recent_menu_->setTitle(tr("Open &Recent"));
  recent_menu_->clear();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* entry = recent_menu_->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    entry->setObjectName(QStringLiteral("act_recent_%1").arg(i + 1));
    entry->setToolTip(path);
    entry->setData(path);
    connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  recent_menu_->addSeparator();
  QAction* clear = recent_menu_->addAction(tr("&Clear Recent"));
  clear->setObjectName("act_clear_recent");
  clear->setEnabled(!files.isEmpty());
  connect(clear, &QAction::triggered, this, [this] { ClearRecentFiles(); });
}

// ---- mode -----------------------------------------------------------------------

bool Tfrm_gmain::ChooseMode() {
  const bool was_minzel = state.minzel_mode;
  const std::optional<bool> minzel = frm_options->Ask(was_minzel);
  if (!minzel) return false;
  SetMinzelMode(state, *minzel);
  if (state.minzel_mode == was_minzel) return false;
  // The program of the old mode would mean nothing in the new one: the RAM is
  // emptied as "New RAM" does, before the new set is loaded.
  ClearProgram();
  ChangeMode();
  return true;
}

}  // namespace tobrin

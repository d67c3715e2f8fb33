#include "ui/commands/file_commands.h"

#include <QCoreApplication>
#include <optional>

#include "commands/session_commands.h"
#include "files/file_error.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "translations/translator.h"
#include "ui/dialogs/asker.h"

namespace tobrin {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Words(const char* text) { return QCoreApplication::translate("Tfrm_gmain", text); }

Loaded Took(const commands::Opened& opened) { return {opened.taken, opened.micro_code}; }

}  // namespace

void FileCommands::LoadStartState() { commands::LoadStartState(session_, executable_dir_); }

// ---- micro code -----------------------------------------------------------------

Loaded FileCommands::OpenMicroCodeFile(const std::string& path) {
  const commands::Opened opened = commands::OpenMicroCode(session_, path);
  remember_file_(opened.remembered);
  return Took(opened);
}

Loaded FileCommands::OpenMicroCode() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kOpenMicroCode, session_.state().minzel_mode);
  if (!path) return {};
  return OpenMicroCodeFile(*path);
}

bool FileCommands::SaveMicroCode() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kSaveMicroCode, session_.state().minzel_mode);
  if (!path) return false;
  const MicroCodePair pair = MicroCodePairPaths(*path);
  if (const std::optional<Message> refusal = commands::MicroCodeSaveRefusal(pair)) {
    asker_.Tell({Telling::kRefusal, Text(TranslatedText(*refusal)),
                 Words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Message"))});
    return true;
  }
  WriteMicroCodePair(session_.state(), pair.mpc_path, pair.nam_path);
  remember_file_(pair.mpc_path);
  return true;
}

// ---- programs -------------------------------------------------------------------

Loaded FileCommands::OpenProgram() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kOpenProgram, session_.state().minzel_mode);
  if (!path) return {};
  return OpenProgramFile(*path);
}

// Every file is read before anything changes: a file that fails leaves the program, the
// mode and the micro code as they were.
Loaded FileCommands::OpenProgramFile(const std::string& path) {
  const commands::Opened opened = commands::OpenProgram(session_, path, executable_dir_);
  if (opened.taken) remember_file_(opened.remembered);
  return Took(opened);
}

Loaded FileCommands::OpenFile(const std::string& path) {
  const std::optional<commands::Opened> opened = commands::OpenFile(session_, path, executable_dir_);
  if (!opened) {
    asker_.Tell(Telling::kRefusal,
                Words(QT_TRANSLATE_NOOP("Tfrm_gmain",
                                        "Tobrin opens programs (.ram, .mit, .mma) and micro code "
                                        "(.mpc): %1 is neither."))
                    .arg(QString::fromStdString(QuotedPath(path))));
    return {};
  }
  if (opened->taken) remember_file_(opened->remembered);
  return Took(*opened);
}

void FileCommands::SaveProgram() {
  session_.Pause();
  const bool minzel = session_.state().minzel_mode;
  const std::optional<std::string> path =
      asker_.ChooseFile(minzel ? FileChoice::kSaveMinzelText : FileChoice::kSaveProgram, minzel);
  if (!path) return;
  WriteRAMFile(session_.state(), *path);
  remember_file_(*path);
}

void FileCommands::SaveMinzelProgram() {
  session_.Pause();
  if (const std::optional<Message> refusal = commands::MinzelProgramSaveRefusal(session_.state())) {
    asker_.Tell(Telling::kRefusal, Text(TranslatedText(*refusal)));
    return;
  }
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kSaveMinzelProgram, true);
  if (!path) return;
  WriteMinzelProgram(session_.state(), *path);
  remember_file_(*path);
}

// ---- mode -----------------------------------------------------------------------

Loaded FileCommands::ChooseMode() {
  const bool was_minzel = session_.state().minzel_mode;
  const std::optional<bool> minzel = asker_.ChooseMode(was_minzel);
  // The program of the old mode would mean nothing in the new one: the RAM is emptied
  // as New RAM does, and the new mode's standard set is loaded.
  if (!minzel || !commands::ChooseMode(session_, *minzel, executable_dir_)) return {};
  return {true, true};
}

}  // namespace tobrin

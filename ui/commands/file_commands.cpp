#include "ui/commands/file_commands.h"

#include <QCoreApplication>
#include <filesystem>
#include <optional>
#include <system_error>

#include "commands/session_commands.h"
#include "files/file_error.h"
#include "files/loading.h"
#include "files/standard_sets.h"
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

// A name that names no file (mistyped, or a recent file since removed) fails to load and
// changes nothing, so it is reported without asking about the work first.
bool NothingToReplaceWith(const std::string& path) {
  std::error_code error;
  return !std::filesystem::exists(path, error) && !error;
}

}  // namespace

void FileCommands::LoadStartState() {
  commands::LoadStartState(session_, executable_dir_);
  session_.MarkSaved(WorkPart::kProgram);
  session_.MarkSaved(WorkPart::kMicroCode);
}

void FileCommands::Restore(const Snapshot& snapshot) {
  MachineState start;
  PrepareStartState(start, snapshot.state.minzel_mode);
  try {
    LoadStandardSet(start, executable_dir_);
  } catch (const FileError&) {
    // Without its standard set every micro code differs from the start, and counts as
    // the pupil's: nothing is lost by asking once too often.
  }
  session_.Restore(snapshot, start);
}

bool FileCommands::MayReplace(bool program, bool micro_code) {
  program = program && session_.Unsaved(WorkPart::kProgram);
  micro_code = micro_code && session_.Unsaved(WorkPart::kMicroCode);
  if (!program && !micro_code) return true;
  session_.Pause();
  const char* text =
      !micro_code ? QT_TRANSLATE_NOOP("Tfrm_gmain",
                                      "The program in RAM has changes that are not saved. Save them first?")
      : !program  ? QT_TRANSLATE_NOOP("Tfrm_gmain",
                                      "The micro code has changes that are not saved. Save them first?")
                  : QT_TRANSLATE_NOOP("Tfrm_gmain",
                                      "The program in RAM and the micro code have changes that are not "
                                      "saved. Save them first?");
  switch (asker_.Ask(Question::kUnsavedChanges, Words(text))) {
    case Answer::kDiscard:
      return true;
    case Answer::kSave:
      // A save cancelled or refused keeps the work, and the command does not go on.
      if (program && !SaveProgram()) return false;
      return !micro_code || SaveMicroCodeFiles() == Saved::kWritten;
    default:
      return false;
  }
}

// ---- micro code -----------------------------------------------------------------

Loaded FileCommands::OpenMicroCodeFile(const std::string& path) {
  if (!NothingToReplaceWith(path) && !MayReplace(false, true)) return {};
  const commands::Opened opened = commands::OpenMicroCode(session_, path);
  session_.MarkSaved(WorkPart::kMicroCode);
  remember_file_(opened.remembered);
  return Took(opened);
}

Loaded FileCommands::OpenMicroCode() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kOpenMicroCode, session_.state().minzel_mode);
  if (!path) return {};
  return OpenMicroCodeFile(*path);
}

bool FileCommands::SaveMicroCode() { return SaveMicroCodeFiles() != Saved::kCancelled; }

FileCommands::Saved FileCommands::SaveMicroCodeFiles() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kSaveMicroCode, session_.state().minzel_mode);
  if (!path) return Saved::kCancelled;
  const MicroCodePair pair = MicroCodePairPaths(*path);
  if (const std::optional<Message> refusal = commands::MicroCodeSaveRefusal(pair)) {
    asker_.Tell({Telling::kRefusal, Text(TranslatedText(*refusal)),
                 Words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Message"))});
    return Saved::kRefused;
  }
  WriteMicroCodePair(session_.state(), pair.mpc_path, pair.nam_path);
  session_.MarkSaved(WorkPart::kMicroCode);
  remember_file_(pair.mpc_path);
  return Saved::kWritten;
}

// ---- programs -------------------------------------------------------------------

Loaded FileCommands::OpenProgram() {
  session_.Pause();
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kOpenProgram, session_.state().minzel_mode);
  if (!path) return {};
  return OpenProgramFile(*path);
}

// Every file is read before anything changes: a file that fails leaves the program, the
// mode and the micro code as they were. The pupil is asked about unsaved work once the
// file is known: a program of the other mode brings that mode's standard set, so the
// micro code is replaced as well.
Loaded FileCommands::OpenProgramFile(const std::string& path) {
  const bool was_minzel = session_.state().minzel_mode;
  if (!NothingToReplaceWith(path) && !MayReplace(true, MinzelModeFor(FileKindOf(path)) != was_minzel))
    return {};
  const commands::Opened opened = commands::OpenProgram(session_, path, executable_dir_);
  if (!opened.taken) return {};
  session_.MarkSaved(WorkPart::kProgram);
  if (opened.mode_changed) session_.MarkSaved(WorkPart::kMicroCode);
  remember_file_(opened.remembered);
  return Took(opened);
}

Loaded FileCommands::OpenFile(const std::string& path) {
  const FileKind kind = FileKindOf(path);
  if (kind == FileKind::kMicroCode) return OpenMicroCodeFile(path);
  if (!IsProgram(kind)) {
    asker_.Tell(Telling::kRefusal,
                Words(QT_TRANSLATE_NOOP("Tfrm_gmain",
                                        "Tobrin opens programs (.ram, .mit, .mma) and micro code "
                                        "(.mpc): %1 is neither."))
                    .arg(QString::fromStdString(QuotedPath(path))));
    return {};
  }
  return OpenProgramFile(path);
}

bool FileCommands::SaveProgram() {
  session_.Pause();
  const bool minzel = session_.state().minzel_mode;
  const std::optional<std::string> path =
      asker_.ChooseFile(minzel ? FileChoice::kSaveMinzelText : FileChoice::kSaveProgram, minzel);
  if (!path) return false;
  WriteRAMFile(session_.state(), *path);
  session_.MarkSaved(WorkPart::kProgram);
  remember_file_(*path);
  return true;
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
  session_.MarkSaved(WorkPart::kProgram);
  remember_file_(*path);
}

// ---- mode -----------------------------------------------------------------------

Loaded FileCommands::ChooseMode() {
  const bool was_minzel = session_.state().minzel_mode;
  const std::optional<bool> minzel = asker_.ChooseMode(was_minzel);
  if (!minzel || *minzel == was_minzel) return {};
  // The new mode brings its standard set in place of the micro code.
  if (!MayReplace(false, true)) return {};
  // The program of the old mode would mean nothing in the new one: the RAM is emptied
  // as New RAM does, and the new mode's standard set is loaded.
  if (!commands::ChooseMode(session_, *minzel, executable_dir_)) return {};
  // The new mode's standard set is a file's; the RAM it emptied holds nothing to keep.
  session_.MarkSaved(WorkPart::kMicroCode);
  return {true, true};
}

}  // namespace tobrin

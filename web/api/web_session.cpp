/*
 * WebSession puts the shared session behind the browser page. Handed-over files are written into
 * an upload folder, the session's commands are run on them, and every result or exception comes
 * back as a list of Told entries that ToldText turns into the page's language. The upload folder
 * is cleared before and after each load, so a load only sees the files just handed over. Saving
 * returns file texts instead of writing them. Snapshot and Restore carry the machine and its
 * breakpoints across page loads, the step methods turn session outcomes into StepReports, and
 * Grade prepares an exercise and grades the current machine against it.
 */
#include "web/api/web_session.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "commands/session_commands.h"
#include "exercises/exercise_reader.h"
#include "files/file_error.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/recording.h"
#include "machine/snapshot.h"
#include "translations/translator.h"

namespace tobrin::web {
namespace {

// The window's own sentences, in the window's contexts, where their translations are.
inline constexpr MessageText kCheckReferences{TOBRIN_TEXT(
    "Tfrm_gmain", "Please check manually whether all address references are still correct")};
inline constexpr MessageText kNeitherKind{
    TOBRIN_TEXT("Tfrm_gmain",
                "Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): %1 is neither.")};
// The %1 is filled with the history's byte bound shifted right by 20, so it is a whole number of
// mebibytes.
inline constexpr MessageText kHistoryDropped{TOBRIN_TEXT(
    "Tfrm_gmain",
    "The timeline keeps at most %1 MB, so its oldest steps were dropped. Everything after "
    "them is still there.")};
inline constexpr MessageText kExerciseUnusable{
    TOBRIN_TEXT("CheckWords", "The exercise cannot be used.\n\n%1")};
inline constexpr MessageText kUnknownError{
    TOBRIN_TEXT("ErrorReport", "An unknown error occurred.")};

// Naming the context means ToldText looks the English up under that context, rather than handing
// the message to TranslatedText.
Told WindowText(Telling kind, const char* context, Message message) {
  return Told{kind, context, std::move(message)};
}

// The error the window reports for an exception: a reader's message, or the text the
// exception carries.
Told ErrorOf(const std::exception& error) {
  // A FileError already carries a translatable Message. Any other exception only has its what()
  // text, which is made printable and wrapped with OutsideText.
  if (const auto* file_error = dynamic_cast<const FileError*>(&error)) {
    return Told{Telling::kError, "Message", file_error->message()};
  }
  return Told{Telling::kError, "Message", OutsideText(PrintableText(error.what()))};
}

// Each message becomes a notice in the "Message" context, in the same order.
std::vector<Told> Notices(const std::vector<Message>& messages) {
  std::vector<Told> told;
  for (const Message& message : messages) told.push_back({Telling::kNotice, "Message", message});
  return told;
}

// An empty folder yields the bare name: ("", "a.ram") gives "a.ram", while ("up", "a.ram") gives
// "up/a.ram".
std::string JoinedPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

// Splits on both slash kinds, drops empty, "." and ".." parts, turns NUL bytes into '_' and
// rejoins with '/'. For example "../a\\b//./c" gives "a/b/c". The loop runs while start <= size,
// so the text after the last separator is still taken. A name with no usable part, such as "" or
// "/", becomes "unnamed".
std::string SafeFileName(std::string_view given) {
  std::string path;
  std::size_t start = 0;
  while (start <= given.size()) {
    std::size_t end = given.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = given.size();
    std::string part(given.substr(start, end - start));
    for (char& c : part) {
      if (c == '\0') c = '_';
    }
    if (!part.empty() && part != "." && part != "..") path += (path.empty() ? "" : "/") + part;
    start = end + 1;
  }
  return path.empty() ? "unnamed" : path;
}

std::string ToldText(const Told& told) {
  // A "Message" entry is translated through the message's own text and its context.
  if (std::string_view(told.context) == "Message") return TranslatedText(told.message);
  const Message& message = told.message;
  // Other entries translate the English under the entry's context. Each placeholder is then filled
  // with a plain text argument as it stands, or with a nested message translated in turn.
  return FillPlaceholders(
      Tr(told.context, message.text->English()), message.args.size(), [&message](std::size_t i) {
        const MessageArg& arg = message.args[i];
        return arg.Text() != nullptr ? *arg.Text() : TranslatedText(*arg.Nested());
      });
}

WebSession::WebSession(std::string data_dir, std::string upload_dir)
    : data_dir_(std::move(data_dir)), upload_dir_(std::move(upload_dir)) {
  // The machine as the window starts it: the standard set of Tobrin mode, and a history
  // that begins there.
  std::error_code ignored;
  // Errors are ignored here. A missing folder then shows up later as failed writes, not as a
  // thrown constructor.
  std::filesystem::create_directories(upload_dir_, ignored);
  // Handed-over files are read by their bare names, so that messages name them as the
  // user knows them.
  std::filesystem::current_path(upload_dir_);
  // The start state is loaded before the history restarts, so that state is the history's first
  // point.
  commands::LoadStartState(session_, data_dir_);
  session_.RestartHistory();
}

template <class Change>
std::vector<Told> WebSession::Guarded(Change&& change) {
  // Any exception becomes a single error entry, and success gives an empty list. Callers assign
  // this to report.told, so anything they add must come after the call.
  try {
    change();
  } catch (const std::exception& error) {
    return {ErrorOf(error)};
  } catch (...) {
    return {WindowText(Telling::kError, "ErrorReport", MakeMessage<kUnknownError>())};
  }
  return {};
}

// Nothing handed over stays: a later load must not find an earlier file beside it.
void WebSession::ClearUploads() {
  std::error_code ignored;
  // With an error_code the iterator starts at its end when the folder cannot be read, so nothing
  // is removed and nothing throws.
  for (const auto& entry : std::filesystem::directory_iterator(upload_dir_, ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

// Returns the cleaned relative paths in the order given, whether or not each write succeeded. A
// later file with the same cleaned name overwrites an earlier one.
std::vector<std::string> WebSession::PutFiles(const std::vector<NamedBytes>& files) {
  ClearUploads();
  std::vector<std::string> paths;
  for (const NamedBytes& file : files) {
    std::string path = SafeFileName(file.name);
    const std::filesystem::path put = JoinedPath(upload_dir_, path);
    std::error_code ignored;
    std::filesystem::create_directories(put.parent_path(), ignored);
    // C's files rather than a file stream, which would bring its buffer and locale
    // code into the module for this one write.
    if (std::FILE* out = std::fopen(put.c_str(), "wb")) {
      std::fwrite(file.bytes.data(), 1, file.bytes.size(), out);
      std::fclose(out);
    }
    paths.push_back(std::move(path));
  }
  return paths;
}

// ---- files ------------------------------------------------------------------------

LoadReport WebSession::Open(const std::vector<NamedBytes>& files) {
  LoadReport report;
  // With no files nothing is paused or told.
  if (files.empty()) return report;
  session_.Pause();
  // Only the first file is opened. The others are written into the same folder beside it.
  const std::string path = PutFiles(files).front();
  bool neither = false;
  report.told = Guarded([&] {
    const std::optional<commands::Opened> opened = commands::OpenFile(session_, path, data_dir_);
    // An empty result means the file is of neither kind. The flag is set inside the lambda, and
    // the refusal is added after Guarded, whose return replaces told.
    neither = !opened;
    if (opened) {
      report.loaded = opened->taken;
      report.mode_changed = opened->mode_changed;
    }
  });
  if (neither) {
    report.told.push_back(
        WindowText(Telling::kRefusal, "Tfrm_gmain", MakeMessage<kNeitherKind>(QuotedPath(path))));
  }
  // Clearing again means no handed-over file outlives the load, even when opening threw.
  ClearUploads();
  return report;
}

SaveReport WebSession::SaveProgram() {
  session_.Pause();
  SaveReport report;
  // The single file is returned with an empty path.
  report.told = Guarded([&] { report.files.push_back({"", RAMFileText(session_.state())}); });
  return report;
}

SaveReport WebSession::SaveMinzelProgram() {
  session_.Pause();
  SaveReport report;
  const MachineState& state = session_.state();
  // The refusal check runs first. A refused program yields a refusal entry and no file.
  if (std::optional<Message> refusal = commands::MinzelProgramSaveRefusal(state)) {
    report.told.push_back({Telling::kRefusal, "Message", std::move(*refusal)});
  } else {
    report.told = Guarded([&] { report.files.push_back({"", MinzelProgramText(state)}); });
  }
  return report;
}

SaveReport WebSession::SaveMicroCode(const std::string& chosen_name) {
  session_.Pause();
  SaveReport report;
  // A download has a name, no folder.
  std::string name = SafeFileName(chosen_name);
  // With no '/' the search gives npos, and npos + 1 wraps to 0, keeping the whole name. For
  // example "work/add" becomes "add", then "add.mpc".
  name = name.substr(name.find_last_of('/') + 1);
  // As the save dialog adds its suffix to a name without one.
  if (name.find(".mpc") == std::string::npos) name += ".mpc";
  const MicroCodePair pair = MicroCodePairPaths(name);
  // Returning early keeps a refused pair from producing any file.
  if (std::optional<Message> refusal = commands::MicroCodeSaveRefusal(pair)) {
    report.told.push_back({Telling::kRefusal, "Message", std::move(*refusal)});
    return report;
  }
  report.told = Guarded([&] {
    report.files.push_back({pair.mpc_path, MicroCodeText(session_.state())});
    report.files.push_back({pair.nam_path, OpNamesText(session_.state())});
  });
  return report;
}

LoadReport WebSession::ChooseMode(bool minzel_mode) {
  LoadReport report;
  report.told = Guarded([&] {
    report.loaded = commands::ChooseMode(session_, minzel_mode, data_dir_);
    // A mode switch counts as both a load and a mode change whenever the command reports a load.
    report.mode_changed = report.loaded;
  });
  return report;
}

LoadReport WebSession::OpenStandardMicroCode() {
  LoadReport report;
  session_.Pause();
  report.told = Guarded([&] {
    // Recording the change as a load entry lets the timeline step back over it.
    session_.Change(EntryKind::kLoad,
                    [&](MachineState& state) { LoadStandardSet(state, data_dir_); });
    // Set only when LoadStandardSet did not throw.
    report.loaded = true;
  });
  return report;
}

bool WebSession::MicroCodeIsStandard() const {
  try {
    // The standard set is read afresh for the current mode on each call and compared whole with
    // the machine's set.
    return MicroCodeSetOf(session_.state()) ==
           ReadStandardSet(session_.state().minzel_mode, data_dir_);
  } catch (const std::exception&) {
    // Without its standard set nothing is standard.
    return false;
  }
}

// ---- the kept session ---------------------------------------------------------------

std::string WebSession::Snapshot() const {
  const std::vector<std::uint8_t> bytes = SnapshotBytes(session_.state(), session_.breakpoints());
  // Each byte is copied into a char of the string the page keeps.
  return {bytes.begin(), bytes.end()};
}

SaveReport WebSession::WorkFiles() {
  SaveReport report;
  report.told = Guarded([&] {
    const MachineState& state = session_.state();
    // The program, micro code and op names texts, in that order and each with an empty path.
    report.files = {{"", RAMFileText(state)}, {"", MicroCodeText(state)}, {"", OpNamesText(state)}};
  });
  return report;
}

std::vector<Told> WebSession::Restore(std::string_view bytes) {
  const auto read =
      ReadSnapshot({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // An unreadable snapshot returns its refusal and leaves the session as it was.
  if (const Message* refused = std::get_if<Message>(&read)) {
    return {{Telling::kRefusal, "Message", *refused}};
  }
  const tobrin::Snapshot& kept = std::get<tobrin::Snapshot>(read);
  session_.Pause();
  // The whole state is replaced as one load entry. RestartHistory then makes the restored state
  // the timeline's start.
  session_.Change(EntryKind::kLoad, [&kept](MachineState& now) { now = kept.state; });
  session_.RestartHistory();
  // Every RAM address is set, so marks absent from the snapshot are cleared too.
  for (int address = 0; address < kRamSize; ++address) {
    session_.SetBreakpoint(address, kept.breakpoints.IsMarked(address));
  }
  return {};
}

// ---- time -------------------------------------------------------------------------

namespace {

StepReport ReportOf(const StepOutcome& outcome) {
  StepReport report;
  // The step outcome always means a step happened. Tick only calls this when there was one.
  report.stepped = true;
  report.halted = outcome.halted;
  report.end = outcome.end;
  report.told = Notices(NoticesFor(outcome));
  return report;
}

}  // namespace

StepReport WebSession::MicroStep() {
  return ReportOf(session_.MicroStep());
}

StepReport WebSession::MacroStep() {
  return ReportOf(session_.MacroStep());
}

StepReport WebSession::Click(int code) {
  const ClickOutcome outcome = session_.Click(code);
  StepReport report;
  report.stepped = true;
  report.halted = outcome.halted;
  // Clicks add whether the click ended a recording. The other fields follow ReportOf.
  report.recording_ended = outcome.recording_ended;
  report.told = Notices(NoticesFor(outcome));
  return report;
}

StepReport WebSession::Tick() {
  const TickOutcome outcome = session_.Tick();
  // When the tick took no step the report is empty, apart from the breakpoint flag.
  StepReport report = outcome.step ? ReportOf(*outcome.step) : StepReport{};
  report.at_breakpoint = outcome.at_breakpoint;
  return report;
}

void WebSession::Reset() { commands::Reset(session_); }

// ---- edits ------------------------------------------------------------------------

void WebSession::SetAddressBus(std::string_view typed) { commands::SetAddressBus(session_, typed); }

void WebSession::SetDataBus(std::string_view typed) { commands::SetDataBus(session_, typed); }

void WebSession::ClearProgram() { commands::ClearProgram(session_); }

void WebSession::MarkInstruction(int address) { commands::MarkInstruction(session_, address); }

void WebSession::EditCell(int address,
                          const std::optional<std::pair<std::string, std::string>>& typed) {
  // An empty optional passes through as nullopt. Otherwise the two typed texts become a CellTyped
  // in the same order.
  commands::EditCell(session_, address,
                     typed ? std::optional<commands::CellTyped>({typed->first, typed->second})
                           : std::nullopt);
}

std::vector<Told> WebSession::InsertCell(int address) {
  // The reminder about address references comes only when the insert succeeded. DeleteCell does
  // the same.
  if (!commands::InsertCell(session_, address)) return {};
  return {WindowText(Telling::kReminder, "Tfrm_gmain", MakeMessage<kCheckReferences>())};
}

std::vector<Told> WebSession::DeleteCell(int address) {
  if (!commands::DeleteCell(session_, address)) return {};
  return {WindowText(Telling::kReminder, "Tfrm_gmain", MakeMessage<kCheckReferences>())};
}

std::optional<std::string> WebSession::ToggleRecording(int address, std::string_view name) {
  return commands::ToggleRecording(session_, address, name);
}

std::vector<Told> WebSession::TakeDroppedNotice() {
  if (!session_.TakeDroppedNotice()) return {};
  return {WindowText(
      Telling::kNotice, "Tfrm_gmain",
      MakeMessage<kHistoryDropped>(std::to_string(session_.history().BoundBytes() >> 20)))};
}

// ---- grading ----------------------------------------------------------------------

GradeReport WebSession::Grade(std::string_view exercise_text, const std::string& exercise_name,
                              const std::vector<NamedBytes>& files, WhichCases which) {
  GradeReport report;
  // The handed-over files are written before the exercise is prepared, so preparing can read them
  // by name.
  PutFiles(files);
  std::optional<PreparedExercise> prepared;
  try {
    prepared =
        PrepareExercise(ParseExercise(exercise_text, SafeFileName(exercise_name)), data_dir_);
  } catch (const std::exception& error) {
    // The error is split the same way as ErrorOf, but wrapped in the exercise-unusable text as a
    // check error in "CheckWords".
    const auto* file_error = dynamic_cast<const FileError*>(&error);
    Message why =
        file_error != nullptr ? file_error->message() : OutsideText(PrintableText(error.what()));
    report.told.push_back(WindowText(Telling::kCheckError, "CheckWords",
                                     MakeMessage<kExerciseUnusable>(std::move(why))));
  }
  // Cleared whether or not preparing succeeded.
  ClearUploads();
  // An unusable exercise returns only its error. Title, cases and result stay unset.
  if (!prepared) return report;
  const Exercise& exercise = prepared->exercise;
  report.title = exercise.title;
  report.task = exercise.task;
  report.max_points = exercise.MaxPoints();
  report.micro_code_exercise = exercise.kind == ExerciseKind::kMicroCode;
  report.exercise_minzel_mode = exercise.minzel_mode;
  // The case vectors are parallel: index i in each describes case i.
  for (const ExerciseCase& c : exercise.cases) {
    report.case_names.push_back(c.name);
    report.case_hidden.push_back(c.hidden);
    report.case_points.push_back(c.points);
    std::vector<CheckedValue>& expected = report.case_expected.emplace_back();
    for (const CellAt& cell : c.expect) {
      // Expected cells come first, then the accumulator, then the program counter. Acc and PC use
      // address 0 and each entry's last field is 0.
      expected.push_back({CheckedValue::Where::kCell, cell.address, cell.value, 0});
    }
    if (c.expect_acc) expected.push_back({CheckedValue::Where::kAcc, 0, *c.expect_acc, 0});
    if (c.expect_pc) expected.push_back({CheckedValue::Where::kPc, 0, *c.expect_pc, 0});
  }
  // CheckOf consumes the prepared exercise. Later code reads only the returned check.
  const commands::Check check = commands::CheckOf(std::move(*prepared), session_.state());
  report.differs = check.differs;
  report.result = GradeContent(check.exercise, check.content, which);
  return report;
}

}  // namespace tobrin::web

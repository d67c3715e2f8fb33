/*
 * Turns each front-end command into core calls run inside a single Session::Change, tagged with
 * the EntryKind that names the change. Results the front end needs, such as the loaded pair,
 * whether a program was taken or the stored recording name, are captured by reference and set
 * inside the lambda, then read after Change returns. Reset and ToggleRecording pause the session
 * before their Change. The refusal helpers only inspect state or a pair and never call Change.
 */
#include "commands/session_commands.h"

#include "files/file_texts.h"
#include "files/loading.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/recording.h"

namespace tobrin::commands {

// PrepareStartState runs before LoadStandardSet inside the same kLoad change.
void LoadStartState(Session& session, const std::string& data_dir) {
  session.Change(EntryKind::kLoad, [&](MachineState& state) {
    PrepareStartState(state);
    LoadStandardSet(state, data_dir);
  });
}

Opened OpenMicroCode(Session& session, const std::string& path) {
  MicroCodePair pair;
  // If LoadMicroCode throws, the exception leaves this function before the return, so no Opened is
  // built for a failed load.
  session.Change(EntryKind::kLoad, [&](MachineState& state) { pair = LoadMicroCode(state, path); });
  return {true, false, true, pair.mpc_path};
}

Opened OpenProgram(Session& session, const std::string& path, const std::string& data_dir) {
  // Read before the Change so that comparing it afterwards tells whether loading the program
  // switched the mode.
  const bool was_minzel = session.state().minzel_mode;
  bool taken = false;
  session.Change(EntryKind::kLoad,
                 [&](MachineState& state) { taken = LoadProgram(state, path, data_dir); });
  // A program that was not taken gives a default Opened: nothing taken, no mode change, nothing to
  // remember.
  if (!taken) return {};
  const bool mode_changed = session.state().minzel_mode != was_minzel;
  // Another mode brings its standard set: the micro code changed with it.
  return {true, mode_changed, mode_changed, path};
}

std::optional<Opened> OpenFile(Session& session, const std::string& path,
                               const std::string& data_dir) {
  const FileKind kind = FileKindOf(path);
  // Micro code is tested first; a name that is neither micro code nor a program gives nullopt
  // without touching the session.
  if (kind == FileKind::kMicroCode) return OpenMicroCode(session, path);
  if (!IsProgram(kind)) return std::nullopt;
  return OpenProgram(session, path, data_dir);
}

bool ChooseMode(Session& session, bool minzel_mode, const std::string& data_dir) {
  // Asking for the mode already in use returns before Change, so no kMode entry is made.
  if (minzel_mode == session.state().minzel_mode) return false;
  session.Change(EntryKind::kMode,
                 [&](MachineState& state) { SwitchMode(state, minzel_mode, data_dir); });
  return true;
}

std::optional<Message> MinzelProgramSaveRefusal(const MachineState& state) {
  // Outside Minzel mode the mode refusal comes first, and MinzelProgramRefusal is not consulted.
  if (!state.minzel_mode) return MakeMessage<kMinzelModeOnly>();
  return MinzelProgramRefusal(state);
}

std::optional<Message> MicroCodeSaveRefusal(const MicroCodePair& pair) {
  if (IsProtectedMicroCodeName(pair.base)) return MakeMessage<kStandardMicroCodeProtected>();
  return std::nullopt;
}

void Reset(Session& session) {
  // Paused before the Change, so the reset is not followed by further running.
  session.Pause();
  session.Change(EntryKind::kReset, [](MachineState& state) { ResetRegisters(state); });
}

void SetAddressBus(Session& session, std::string_view typed) {
  // The lambda holds a string_view, so the caller's text must stay alive while Change runs it.
  session.Change(EntryKind::kEdit, [typed](MachineState& state) { tobrin::SetAddressBus(state, typed); });
}

void SetDataBus(Session& session, std::string_view typed) {
  session.Change(EntryKind::kEdit, [typed](MachineState& state) { tobrin::SetDataBus(state, typed); });
}

void ClearProgram(Session& session) {
  session.Change(EntryKind::kEdit, [](MachineState& state) { ClearRam(state); });
}

void MarkInstruction(Session& session, int address) {
  session.Change(EntryKind::kEdit,
                 [address](MachineState& state) { tobrin::MarkInstruction(state, address); });
}

void EditCell(Session& session, int address, const std::optional<CellTyped>& typed) {
  // An address outside the RAM returns before Change, so a cancelled or stray edit there leaves no
  // entry.
  if (!IsRamAddress(address)) return;
  session.Change(EntryKind::kEdit, [address, &typed](MachineState& state) {
    if (typed) WriteRamCell(state, address, typed->hi, typed->lo);
    // Running may have moved the mark while the editor was open.
    tobrin::MarkInstruction(state, address);
  });
}

bool InsertCell(Session& session, int address) {
  if (!IsRamAddress(address)) return false;
  session.Change(EntryKind::kEdit, [address](MachineState& state) { tobrin::InsertCell(state, address); });
  return true;
}

bool DeleteCell(Session& session, int address) {
  if (!IsRamAddress(address)) return false;
  session.Change(EntryKind::kEdit, [address](MachineState& state) { tobrin::DeleteCell(state, address); });
  return true;
}

std::optional<std::string> ToggleRecording(Session& session, int address, std::string_view name) {
  // When stopping, stored stays nullopt; only a start returns the name StartRecording gives back.
  session.Pause();
  std::optional<std::string> stored;
  session.Change(EntryKind::kRecording, [&](MachineState& state) {
    if (state.recording) {
      // The cells not recorded keep their 0.
      StopRecording(state);
    } else {
      stored = StartRecording(state, address, name);
    }
  });
  return stored;
}

Check CheckOf(PreparedExercise exercise, const MachineState& state) {
  // Computed before exercise is moved into the Check on the next line.
  const GradedOtherwise differs = HowGradingDiffers(exercise, state);
  return {std::move(exercise), ContentOf(state), differs};
}

}  // namespace tobrin::commands

#pragma once

// What the commands of a front end do with its Session, written once for the window
// (ui/commands/) and the page (web/api/): each sequence of core calls a command makes —
// which file kind is opened how, inside one Change, the refusals before a save, the
// edits and recording as entries, the content Check Program grades. The front ends keep
// only what is theirs: asking, choosing files, telling, and the sentences they tell.

#include <optional>
#include <string>
#include <string_view>

#include "exercises/grading.h"
#include "files/micro_code_files.h"
#include "machine/message.h"
#include "machine/session.h"

namespace tobrin::commands {

// The machine as a front end starts it: the RAM empty, nothing marked or recorded, and
// Tobrin mode with its standard set, taken as one entry.
void LoadStartState(Session& session, const std::string& data_dir);

// What opening a file did: whether it took the file, whether the mode changed with it,
// and the file to remember among the recent ones (a micro code set by its .mpc).
struct Opened {
  bool taken = false;
  bool mode_changed = false;
  bool micro_code = false;
  std::string remembered;
};

// A micro code pair (.mpc or .nam named), or a program of any kind, switching to the
// mode its kind asks for. Each reads every file before anything changes, in one Change,
// so a file that fails throws and leaves nothing to undo.
Opened OpenMicroCode(Session& session, const std::string& path);
Opened OpenProgram(Session& session, const std::string& path, const std::string& data_dir);
// Whichever of the two the file's name asks for; nothing for a file of neither kind,
// which the front end refuses in its own words.
std::optional<Opened> OpenFile(Session& session, const std::string& path,
                               const std::string& data_dir);

// Another mode empties the RAM as New RAM does and loads that mode's standard set; false
// when the mode is the one in use.
bool ChooseMode(Session& session, bool minzel_mode, const std::string& data_dir);

// Why the machine's content cannot be saved so, or nothing when it can.
std::optional<Message> MinzelProgramSaveRefusal(const MachineState& state);
std::optional<Message> MicroCodeSaveRefusal(const MicroCodePair& pair);

void Reset(Session& session);

// Edits, each one entry.
void SetAddressBus(Session& session, std::string_view typed);
void SetDataBus(Session& session, std::string_view typed);
void ClearProgram(Session& session);
void MarkInstruction(Session& session, int address);
// The write once the cell editor closed (nothing typed: cancelled); the row stays
// marked either way.
struct CellTyped {
  std::string hi;
  std::string lo;
};
void EditCell(Session& session, int address, const std::optional<CellTyped>& typed);
// False for an address outside the RAM, where nothing moves (and no reminder is due).
bool InsertCell(Session& session, int address);
bool DeleteCell(Session& session, int address);
// Starts recording at address under name, or stops it; the name as stored when started.
std::optional<std::string> ToggleRecording(Session& session, int address, std::string_view name);

// What Check Program grades: the exercise, a copy of the machine's content as grading
// builds a submission from it, and where the machine differs from how grading runs it.
struct Check {
  PreparedExercise exercise;
  SubmissionContent content;
  GradedOtherwise differs;
};
Check CheckOf(PreparedExercise exercise, const MachineState& state);

}  // namespace tobrin::commands

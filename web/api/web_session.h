#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/grading.h"
#include "machine/message.h"
#include "machine/sequencer.h"
#include "machine/session.h"

// The web page's session: what the window's commands do with their Session, for a page
// that hands over files as bytes and takes saved files as bytes. Every change goes
// through the same core functions as the window's (files/loading.h, machine/editing.h,
// machine/recording.h, the Session's steps), so that the page and the window record the
// same entries and tell the same messages. No JavaScript here: web/api/core_bindings.cpp
// turns these results into plain objects.

namespace tobrin::web {

// How the window would tell a message: the kinds of its asker.
enum class Telling { kNotice, kReminder, kRefusal, kCheckError, kError };

// One message as the window would show it. Core texts have the context "Message"; the
// few sentences only the window's commands say keep the window's context, where their
// translations are.
struct Told {
  Telling kind = Telling::kNotice;
  const char* context = "Message";
  Message message;
};

// A file handed over by the page: its name as the user knows it and its bytes.
struct NamedBytes {
  std::string name;
  std::string bytes;
};

// What a step, a click or a tick did, with what the window would tell after it.
struct StepReport {
  bool stepped = false;        // a step ran (a tick at a breakpoint runs none)
  bool at_breakpoint = false;  // running stopped before the instruction at a marked address
  bool halted = false;
  StepEnd end = StepEnd::kCompleted;
  bool recording_ended = false;  // a click: the micro program memory was full
  std::vector<Told> told;
};

// What loading did: whether something was taken, whether the mode changed with it.
struct LoadReport {
  bool loaded = false;
  bool mode_changed = false;
  std::vector<Told> told;
};

// A save: the files to hand to the user (name and bytes), or why there are none.
struct SaveReport {
  std::vector<NamedBytes> files;
  std::vector<Told> told;
};

struct GradeReport {
  std::optional<SubmissionResult> result;  // nothing when the exercise could not be read
  std::vector<std::string> case_names;     // by case index
  std::vector<bool> case_hidden;
  std::string title;
  std::string task;
  int max_points = 0;
  bool micro_code_exercise = false;  // the machine's micro code set runs the exercise's programs
  bool exercise_minzel_mode = false;
  // What each case checks (by case index), with nothing found: shown for a run that
  // never halted.
  std::vector<std::vector<CheckedValue>> case_expected;
  std::vector<int> case_points;  // what each case is worth
  GradedOtherwise differs;
  std::vector<Told> told;
};

class WebSession {
 public:
  // data_dir holds the standard sets; upload_dir is where handed-over files are put
  // while they are read (emptied before and after).
  WebSession(std::string data_dir, std::string upload_dir);

  Session& session() { return session_; }
  const Session& session() const { return session_; }
  const MachineState& state() const { return session_.state(); }

  // Files. Open takes the first file by its kind (a program, or a micro code set whose
  // ".nam" is among the files), as the window's Open Recent does; the others lie
  // beside it while it is read.
  LoadReport Open(const std::vector<NamedBytes>& files);
  SaveReport SaveProgram();
  SaveReport SaveMinzelProgram();
  SaveReport SaveMicroCode(const std::string& chosen_name);
  LoadReport ChooseMode(bool minzel_mode);
  // The standard set of the mode in use, as one load (what a shared program without a
  // micro code set of its own runs on).
  LoadReport OpenStandardMicroCode();
  // Whether the micro code and its names are the standard set of the mode in use.
  bool MicroCodeIsStandard() const;

  // The machine and its breakpoints as bytes to keep, and back: a restored snapshot is
  // a fresh start (its history begins at the restored machine, as after a start); one
  // that is refused leaves everything as it was and says why.
  std::string Snapshot() const;
  // The program (.ram, or .mit in Minzel mode) and the micro code set (.mpc, .nam) as
  // the desktop writes them, unnamed, without pausing a run: what the page keeps and
  // shares beside the snapshot.
  SaveReport WorkFiles();
  std::vector<Told> Restore(std::string_view bytes);

  // Time.
  StepReport MicroStep();
  StepReport MacroStep();
  StepReport Click(int code);
  StepReport Tick();
  void Run() { session_.Run(); }
  void Pause() { session_.Pause(); }
  void Reset();

  // Edits. MarkInstruction is the press that opens the cell editor; EditCell the write
  // once the editor closed (nothing typed: cancelled), as its own entry.
  void SetAddressBus(std::string_view typed);
  void SetDataBus(std::string_view typed);
  void ClearProgram();
  void MarkInstruction(int address);
  void EditCell(int address, const std::optional<std::pair<std::string, std::string>>& typed);
  std::vector<Told> InsertCell(int address);
  std::vector<Told> DeleteCell(int address);
  // Starts recording at address under name, or stops it; the name as stored when started.
  std::optional<std::string> ToggleRecording(int address, std::string_view name);

  // Grading the machine's content as the window's Check Program does (visible cases), or
  // on every case. The exercise's text is named exercise_name; files it names are found
  // among files.
  GradeReport Grade(std::string_view exercise_text, const std::string& exercise_name,
                    const std::vector<NamedBytes>& files, WhichCases which);

  // The notice the window gives once after the history dropped its oldest entries.
  std::vector<Told> TakeDroppedNotice();

 private:
  // Runs change guarded as the window's commands run: an error becomes the error the
  // window would report.
  template <class Change>
  std::vector<Told> Guarded(Change&& change);
  // Puts files into the upload folder; returns their paths, as the messages name them.
  std::vector<std::string> PutFiles(const std::vector<NamedBytes>& files);
  void ClearUploads();

  Session session_;
  std::string data_dir_;
  std::string upload_dir_;
};

// Where a file the page hands over is put, relative to the upload folder: the folders it
// names are kept (an exercise names its programs so), but never one above the upload
// folder, nor an absolute path.
std::string SafeFileName(std::string_view given);

// The text of a told message in the language in use.
std::string ToldText(const Told& told);

}  // namespace tobrin::web

#pragma once

#include <functional>
#include <string>
#include <string>

#include "machine/session.h"

namespace tobrin {

class Asker;

// What a command that loads left: whether it took a file or switched the mode, and
// whether it took other micro code (the recording slot is then proposed anew).
struct Loaded {
  bool taken = false;
  bool micro_code = false;
};

// The commands that open and save programs and micro code, and the mode switch. Each
// asks for its file first and reads the whole file before the session changes, so a
// file that fails changes nothing. remember_file puts a file opened or saved at the top
// of the recent files.
class FileCommands {
 public:
  FileCommands(Session& session, Asker& asker, std::string executable_dir,
               std::function<void(const std::string&)> remember_file)
      : session_(session),
        asker_(asker),
        executable_dir_(std::move(executable_dir)),
        remember_file_(std::move(remember_file)) {}

  // Before a command replaces the program or the micro code (or both) while it has changes
  // no file holds, asks Save, Discard or Cancel; Save runs the save of each such part.
  // True when the command may go on: nothing was unsaved, the pupil discarded it, or every
  // save was made. Quitting asks the same for both parts.
  bool MayReplace(bool program, bool micro_code);

  Loaded OpenProgram();
  // A program by its extension (switching the mode as Open does), or a micro code set
  // (.mpc or .nam); any other file is refused.
  Loaded OpenFile(const std::string& path);
  // False when the user cancelled.
  bool SaveProgram();
  void SaveMinzelProgram();
  Loaded OpenMicroCode();
  // False when the user cancelled.
  bool SaveMicroCode();
  // The options dialog: another mode empties the RAM as New RAM does and loads the new
  // mode's standard set.
  Loaded ChooseMode();

  // The machine as the window starts it: the RAM empty, nothing marked or recorded, and
  // Tobrin mode with its standard set, as the runner loads it, taken as one entry.
  void LoadStartState();
  // A machine kept in a recovery copy, with a new history; what differs from the start
  // state of its mode counts as unsaved, since no file holds it.
  void Restore(const Snapshot& snapshot);

 private:
  enum class Saved { kWritten, kCancelled, kRefused };
  Saved SaveMicroCodeFiles();
  Loaded OpenProgramFile(const std::string& path);
  Loaded OpenMicroCodeFile(const std::string& path);

  Session& session_;
  Asker& asker_;
  std::string executable_dir_;
  std::function<void(const std::string&)> remember_file_;
};

}  // namespace tobrin

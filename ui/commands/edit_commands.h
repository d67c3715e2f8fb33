#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "machine/session.h"

namespace tobrin {

class Asker;
class MicroProgramPane;
class RamViewPane;

// The commands by which the user changes memory, buses and the marked instruction by
// hand, macro recording, and breakpoints. Each is one change of the session; a question
// comes before the change it decides. show_now makes what the window shows follow the
// session before a dialog opens, so the row edited or the cells moved are in view.
class EditCommands {
 public:
  EditCommands(Session& session, Asker& asker, std::function<void()> show_now)
      : session_(session), asker_(asker), show_now_(std::move(show_now)) {}

  void SetAddressBus(std::string_view typed);
  void SetDataBus(std::string_view typed);
  // New RAM.
  void ClearProgram();
  // The row pressed in the program view becomes the marked instruction; anything but an
  // address (the heading) removes the mark.
  void MarkInstruction(int address);
  // Marks the row, then edits its cell in the line editor; a cancel writes nothing.
  void EditCell(int address);
  // Both remind the user that the moved cells' address references are theirs to check.
  void InsertCell(int address);
  void DeleteCell(int address);
  // Starts recording into the block of record_address under the typed name, or ends the
  // recording under way. Returns the name as it was stored when recording started.
  std::optional<std::string> ToggleRecording(int record_address, std::string_view typed_name);
  // The same with the slot and name typed in the recording's fields; its mark and the
  // name field then show whether recording started or ended.
  void ToggleRecording(MicroProgramPane& fields);
  void ToggleBreakpoint(int address) { session_.ToggleBreakpoint(address); }
  // The same, then the program view shows the marks; anything but an address (the
  // heading) marks nothing.
  void ToggleBreakpoint(int address, RamViewPane& marks);

 private:
  void Remind();

  Session& session_;
  Asker& asker_;
  std::function<void()> show_now_;
};

}  // namespace tobrin

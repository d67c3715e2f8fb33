#include "ui/commands/edit_commands.h"

#include <QCoreApplication>

#include "commands/session_commands.h"
#include "machine/editing.h"
#include "ui/dialogs/asker.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/panes/ram_view_pane.h"

namespace tobrin {

void EditCommands::SetAddressBus(std::string_view typed) { commands::SetAddressBus(session_, typed); }

void EditCommands::SetDataBus(std::string_view typed) { commands::SetDataBus(session_, typed); }

void EditCommands::ClearProgram() { commands::ClearProgram(session_); }

void EditCommands::MarkInstruction(int address) { commands::MarkInstruction(session_, address); }

// A press marks the row, and the mark is shown while the editor is open; the write then
// is an entry of its own, asked for before it is made.
void EditCommands::EditCell(int address) {
  if (!IsRamAddress(address)) return;
  MarkInstruction(address);
  show_now_();
  const MachineState& state = session_.state();
  const std::optional<Tfrm_ramline::CellTexts> typed =
      asker_.EditCell(address, CellValue{state.ram_hi[address], state.ram_lo[address]});
  // The row stays marked, also after a cancel.
  commands::EditCell(session_, address,
                     typed ? std::optional<commands::CellTyped>({typed->hi, typed->lo}) : std::nullopt);
}

void EditCommands::Remind() {
  show_now_();  // the moved cells are in view while the reminder is open
  asker_.Tell(Telling::kReminder,
              QCoreApplication::translate(
                  "Tfrm_gmain",
                  "Please check manually whether all address references are still correct"));
}

void EditCommands::InsertCell(int address) {
  if (commands::InsertCell(session_, address)) Remind();
}

void EditCommands::DeleteCell(int address) {
  if (commands::DeleteCell(session_, address)) Remind();
}

std::optional<std::string> EditCommands::ToggleRecording(int record_address,
                                                         std::string_view typed_name) {
  return commands::ToggleRecording(session_, record_address, typed_name);
}

void EditCommands::ToggleRecording(MicroProgramPane& fields) {
  const bool stopping = session_.state().recording;
  const std::optional<std::string> name = ToggleRecording(fields.RecordAddress(), fields.TypedName());
  if (stopping) fields.ShowRecordingStopped();
  if (name) fields.ShowRecordingStarted(*name);
}

void EditCommands::ToggleBreakpoint(int address, RamViewPane& marks) {
  if (!IsRamAddress(address)) return;
  ToggleBreakpoint(address);
  marks.ShowBreakpoints();
}

}  // namespace tobrin

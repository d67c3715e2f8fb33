#include "ui/commands/edit_commands.h"

#include <QCoreApplication>

#include "machine/editing.h"
#include "machine/recording.h"
#include "ui/dialogs/asker.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/panes/ram_view_pane.h"

namespace tobrin {

void EditCommands::SetAddressBus(std::string_view typed) {
  session_.Change(EntryKind::kEdit, [typed](MachineState& state) { tobrin::SetAddressBus(state, typed); });
}

void EditCommands::SetDataBus(std::string_view typed) {
  session_.Change(EntryKind::kEdit, [typed](MachineState& state) { tobrin::SetDataBus(state, typed); });
}

void EditCommands::ClearProgram() {
  session_.Change(EntryKind::kEdit, [](MachineState& state) { ClearRam(state); });
}

void EditCommands::MarkInstruction(int address) {
  session_.Change(EntryKind::kEdit,
                  [address](MachineState& state) { tobrin::MarkInstruction(state, address); });
}

// A press marks the row, and the mark is shown while the editor is open; the write then
// is an entry of its own, asked for before it is made.
void EditCommands::EditCell(int address) {
  if (!IsRamAddress(address)) return;
  MarkInstruction(address);
  show_now_();
  const MachineState& state = session_.state();
  const std::optional<Tfrm_ramline::CellTexts> typed =
      asker_.EditCell(address, CellValue{state.ram_hi[address], state.ram_lo[address]});
  session_.Change(EntryKind::kEdit, [address, &typed](MachineState& machine) {
    if (typed) WriteRamCell(machine, address, typed->hi, typed->lo);
    // The row stays marked, also after a cancel: running may have moved the mark meanwhile.
    tobrin::MarkInstruction(machine, address);
  });
}

void EditCommands::Remind() {
  show_now_();  // the moved cells are in view while the reminder is open
  asker_.Tell(Telling::kReminder,
              QCoreApplication::translate(
                  "Tfrm_gmain",
                  "Please check manually whether all address references are still correct"));
}

void EditCommands::InsertCell(int address) {
  if (!IsRamAddress(address)) return;
  session_.Change(EntryKind::kEdit, [address](MachineState& state) { tobrin::InsertCell(state, address); });
  Remind();
}

void EditCommands::DeleteCell(int address) {
  if (!IsRamAddress(address)) return;
  session_.Change(EntryKind::kEdit, [address](MachineState& state) { tobrin::DeleteCell(state, address); });
  Remind();
}

std::optional<std::string> EditCommands::ToggleRecording(int record_address,
                                                         std::string_view typed_name) {
  session_.Pause();
  std::optional<std::string> name;
  session_.Change(EntryKind::kRecording, [&](MachineState& state) {
    if (state.recording) {
      // The cells not recorded keep their 0.
      StopRecording(state);
    } else {
      name = StartRecording(state, record_address, typed_name);
    }
  });
  return name;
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

#pragma once

#include <array>
#include <cstdint>
#include <string>

// The machine is plain data (MachineState) changed only through these functions, the
// one doorway for the window, the runner, the tests and any later history:
//   machine_state.h   ClearRam (New RAM), ResetRegisters (Reset), PrepareStartState
//   micro_ops.h       ApplyMicroOp
//   sequencer.h       MicroStep, MacroStep, ExecuteManual (a clicked micro-operation)
//   recording.h       StartRecording, StopRecording, RecordClicked
//   editing.h         SetAddressBus, SetDataBus, WriteRamCell, InsertCell, DeleteCell,
//                     MarkInstruction, SetMinzelMode
//   loaded_content.h  TakeRam, TakeMicroCode, TakeOpNames, TakeMicroCodeSet
// Each returns what the caller must know (how a step ended, the stored name); none of
// them blinks, waits, or knows a window.

namespace tobrin {

constexpr int kRamSize = 1000;      // addresses 000..999
constexpr int kMpmSize = 200;       // micro program memory, 20 blocks of 10
constexpr int kOpCount = 20;        // operation codes 00..19
constexpr int kStepsPerOp = 10;     // cells of one block
constexpr int kMaxHi = 19;
constexpr int kMaxLo = 999;
constexpr int kMaxValue = 19999;    // hi * 1000 + lo at its largest

// The machine word: two parts kept apart, never packed.
struct CellValue {
  std::int32_t hi = 0;  // 0..19, the operation code of an instruction
  std::int32_t lo = 0;  // 0..999, the operand (an address) of an instruction

  constexpr int Value() const { return hi * 1000 + lo; }
  // value must already lie in 0..19999.
  static constexpr CellValue FromValue(int value) { return {value / 1000, value % 1000}; }
  friend constexpr bool operator==(CellValue, CellValue) = default;
};

constexpr int kNoMark = -1;        // a mark that names no cell

// The whole machine: registers, memories, names, the two marks and the flags. Plain
// data that anyone may read; it is changed only through the named functions of
// machine/ (editing.h lists them all).
struct MachineState {
  std::int32_t ab = 0;
  std::int32_t db_hi = 0, db_lo = 0;
  std::int32_t ins_op = 0, ins_ad = 0;
  std::int32_t pc = 0;
  std::int32_t mpc_op = 0, mpc_mc = 0;
  std::int32_t acc_hi = 0, acc_lo = 0;

  std::array<std::int32_t, kRamSize> ram_hi{};
  std::array<std::int32_t, kRamSize> ram_lo{};
  std::array<std::int32_t, kMpmSize> mpm{};
  std::array<std::string, kOpCount> op_names{};

  // Addresses, never rows: each view finds its own row for them.
  // The instruction the program view marks: the one "pc->ab" fetches, after a macro
  // step the next one, or the cell pressed by hand; kNoMark after Reset.
  int instruction_mark = kNoMark;
  // The last data access: RAM transfers outside the fetch cycle or clicked by hand,
  // and the address bus set by hand.
  int data_mark = 0;
  bool recording = false;
  int rec_addr = 0;
  int last_macro = 0;
  bool minzel_mode = false;
  // Counted since Reset (which alone sets them back to 0; loading, New RAM and a mode
  // switch leave them, as they leave the registers): every micro-operation executed, by
  // the control unit or clicked, and every instruction the control unit completed, that
  // is every micro-operation of its that left the micro program counter at 000. They
  // belong to the state, so going back in time takes them back too.
  std::int64_t micro_steps = 0;
  std::int64_t instructions = 0;

  CellValue Ram(int address) const { return {ram_hi[address], ram_lo[address]}; }
  void SetRam(int address, CellValue v) {
    ram_hi[address] = v.hi;
    ram_lo[address] = v.lo;
  }
  CellValue DataBus() const { return {db_hi, db_lo}; }
  CellValue Acc() const { return {acc_hi, acc_lo}; }
  // Address of the micro program cell the control unit reads next; may lie outside
  // 0..199 when micro code runs past the end (the sequencer guards every read).
  int MpcAddress() const { return mpc_op * kStepsPerOp + mpc_mc; }

  // Every field compared: two states are equal when nothing a view or a file could
  // show differs.
  friend bool operator==(const MachineState&, const MachineState&) = default;
};

constexpr bool IsMpmAddress(int address) { return address >= 0 && address < kMpmSize; }
constexpr bool IsRamAddress(int address) { return address >= 0 && address < kRamSize; }

// Sets both parts of all 1000 cells to 0; nothing else.
void ClearRam(MachineState& state);

// The register part of Reset: registers, buses, both counters and the counts to 0, and
// the instruction mark removed.
void ResetRegisters(MachineState& state);

// The state before the standard set of the mode is loaded, the same for the window
// and the runner: RAM clear, recording off, both marks back to their start, the mode.
void PrepareStartState(MachineState& state, bool minzel_mode = false);

// The record slot proposed after micro code is loaded: last_macro + 10, kept in 10..190.
int ProposedRecordAddress(const MachineState& state);

}  // namespace tobrin

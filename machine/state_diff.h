#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/machine_state.h"

// A change of the whole state as old and new values of every field, cell and name that
// changed: what the history keeps for a rare change (an edit, a load), and what the
// timeline tells of every entry.

namespace tobrin {

// Field numbers: the scalars, then RAM high parts, RAM low parts and the micro program
// memory, each table from its own base.
enum DiffField : std::int32_t {
  kFieldAb, kFieldDbHi, kFieldDbLo, kFieldInsOp, kFieldInsAd, kFieldPc, kFieldMpcOp,
  kFieldMpcMc, kFieldAccHi, kFieldAccLo, kFieldInstructionMark, kFieldDataMark,
  kFieldRecording, kFieldRecAddr, kFieldLastMacro, kFieldMinzelMode,
  // The counts are 64 bits wide, each kept as its low and high half.
  kFieldMicroStepsLow, kFieldMicroStepsHigh, kFieldInstructionsLow, kFieldInstructionsHigh,
  kScalarFieldCount
};
inline constexpr std::int32_t kFieldRamHiBase = 1000;
inline constexpr std::int32_t kFieldRamLoBase = 2000;
inline constexpr std::int32_t kFieldMpmBase = 3000;

// One field or cell that changed, with both values.
struct FieldChange {
  std::int32_t field = 0;  // a DiffField, or a table's base plus the cell's address
  std::int32_t old_value = 0;
  std::int32_t new_value = 0;
  friend bool operator==(const FieldChange&, const FieldChange&) = default;
};
struct NameChange {
  int op = 0;
  std::string old_name, new_name;
  friend bool operator==(const NameChange&, const NameChange&) = default;
};
struct StateDiff {
  std::vector<FieldChange> fields;
  std::vector<NameChange> names;
  bool Empty() const { return fields.empty() && names.empty(); }
  std::size_t Bytes() const;
  // The change of a field, or null when it did not change.
  const FieldChange* Find(std::int32_t field) const;
};

// Every difference between two states, and putting either side back. A register shown
// as one word (db, ins, mpc, acc) is kept whole when either of its parts changed, and a
// RAM cell with both its parts, so that both words can be told.
StateDiff DiffStates(const MachineState& before, const MachineState& after);
void ApplyNew(MachineState& state, const StateDiff& diff);
void ApplyOld(MachineState& state, const StateDiff& diff);

}  // namespace tobrin

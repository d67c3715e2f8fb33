/*
 * Keeps a snapshot of each part as it was last loaded or saved, and a flag per part set only by
 * pupil changes. A part is unsaved only when it is flagged and also differs from its snapshot.
 */
#include "machine/saved_work.h"

namespace tobrin {
namespace {

bool SameProgram(const MachineState& a, const MachineState& b) {
  return a.ram_hi == b.ram_hi && a.ram_lo == b.ram_lo;
}

// Checks both halves of every cell.
bool EmptyRam(const MachineState& s) {
  for (int a = 0; a < kRamSize; ++a)
    if (s.ram_hi[a] != 0 || s.ram_lo[a] != 0) return false;
  return true;
}

bool SameMicroCode(const MachineState& a, const MachineState& b) {
  return a.mpm == b.mpm && a.op_names == b.op_names;
}

}  // namespace

SavedWork::SavedWork(const MachineState& state) {
  Saved(WorkPart::kProgram, state);
  Saved(WorkPart::kMicroCode, state);
}

void SavedWork::Saved(WorkPart part, const MachineState& state) {
  if (part == WorkPart::kProgram) {
    ram_hi_ = state.ram_hi;
    ram_lo_ = state.ram_lo;
    program_changed_ = false;
  } else {
    mpm_ = state.mpm;
    op_names_ = state.op_names;
    micro_code_changed_ = false;
  }
}

void SavedWork::Changed(const MachineState& before, const MachineState& after) {
  // Only Saved clears these flags.
  if (!SameProgram(before, after)) program_changed_ = true;
  if (!SameMicroCode(before, after)) micro_code_changed_ = true;
}

bool SavedWork::Unsaved(WorkPart part, const MachineState& state) const {
  // An undone edit matches the snapshot again, so the flag alone does not make the part unsaved.
  if (part == WorkPart::kProgram)
    return program_changed_ && (state.ram_hi != ram_hi_ || state.ram_lo != ram_lo_) &&
           !EmptyRam(state);
  return micro_code_changed_ && (state.mpm != mpm_ || state.op_names != op_names_);
}

}  // namespace tobrin

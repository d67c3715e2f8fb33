#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/machine_state.h"

// Whether the pupil's work is in a file: the program in RAM and the micro code (the
// micro program memory with its names), each as it was last loaded from or saved to a
// file. A part is unsaved when the pupil changed it since (an edit, recording, New RAM)
// and it now differs from that file. What a running program writes into RAM is no
// change of the pupil's: a pupil who opened an example, ran it and stepped back has
// nothing to save. An undone edit leaves the part as the file holds it, so it is saved
// again. An empty RAM holds nothing to keep, so it is never unsaved: New RAM and a mode
// switch can be undone, and need no question.

namespace tobrin {

enum class WorkPart : std::uint8_t { kProgram, kMicroCode };

class SavedWork {
 public:
  // Both parts as state holds them count as saved (the start of the program).
  explicit SavedWork(const MachineState& state = MachineState{});

  // The part as state holds it is now in a file: it was loaded or saved.
  void Saved(WorkPart part, const MachineState& state);
  // The pupil changed the machine from before to after: each part that changed is
  // marked as the pupil's.
  void Changed(const MachineState& before, const MachineState& after);

  bool Unsaved(WorkPart part, const MachineState& state) const;
  bool AnyUnsaved(const MachineState& state) const {
    return Unsaved(WorkPart::kProgram, state) || Unsaved(WorkPart::kMicroCode, state);
  }

 private:
  std::array<std::int32_t, kRamSize> ram_hi_{};
  std::array<std::int32_t, kRamSize> ram_lo_{};
  std::array<std::int32_t, kMpmSize> mpm_{};
  std::array<std::string, kOpCount> op_names_{};
  bool program_changed_ = false;
  bool micro_code_changed_ = false;
};

}  // namespace tobrin

#pragma once

#include <string>
#include <string_view>

#include "machine/machine_state.h"

// Macro recording: a new instruction is made by clicking its micro-operations.

namespace tobrin {

// Starts recording at `address`, the first of the new instruction's ten cells: those
// cells become 0, and the name, with a..z upper-cased, becomes the name of the
// instruction whose block holds `address`. Returns the name as it was stored.
std::string StartRecording(MachineState& state, int address, std::string_view name);

// Ends recording. The cells not recorded keep their 0.
void StopRecording(MachineState& state);

// Stores a clicked code at rec_addr and moves rec_addr on, on into the next block if the
// recording goes on that long. Nothing is written past address 199: the recording ends
// there instead, and the result is false.
bool RecordClicked(MachineState& state, int code);

}  // namespace tobrin

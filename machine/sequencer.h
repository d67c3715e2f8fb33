#pragma once

#include <string_view>

#include "machine/machine_state.h"
#include "machine/machine_view.h"

namespace tobrin {

// A macro step of correct micro code needs a few dozen micro-operations; one that has
// not returned to 000 after this many never will (for example "ins->mc" inside an
// instruction, which restarts it forever).
constexpr int kMaxMicroOpsPerMacroStep = 10000;

inline constexpr std::string_view kRanPastEndMessage =
    "The micro code ran past the end of the micro program memory (address 199) "
    "without returning to 000 with \"mc:=0\". The micro program counter was set back to 000 "
    "and running was stopped.";
inline constexpr std::string_view kNoReturnMessage =
    "The micro code did not return to 000 within 10000 micro-operations, so this "
    "instruction never ends (does it miss \"mc:=0\", or restart itself with \"ins->mc\"?). "
    "The macro step was stopped.";
inline constexpr std::string_view kRecordingFullMessage =
    "The micro program memory is full: address 199 was the last one. The micro-operation "
    "was executed but not recorded, and recording has ended.";

// The data-path shape that blinks for a code; empty when none does.
std::string_view ShapeFor(int code, bool control_unit_hidden);

// Interval of the run timer for a speed position 1..5 (1000 div position).
int RunInterval(int position);

void MicroStep(MachineState& state, MachineView& view);
void MacroStep(MachineState& state, MachineView& view);
void MacroRun(MachineView& view);
void MacroPause(MachineView& view);
void MacroReset(MachineState& state, MachineView& view);
void SetSpeed(MachineView& view, int position);

// A micro-operation the user clicked: animated, never advancing the micro program
// counter, and appended to the micro program memory while recording.
void ExecuteManual(MachineState& state, MachineView& view, int code);
// Blinks the code's shape, then applies it.
void ExecuteAnimated(MachineState& state, MachineView& view, int code);

}  // namespace tobrin

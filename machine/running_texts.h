/*
 * Declares the texts that report a run stopping on its own: a halt on "stopp", micro code that
 * leaves the micro program memory or never returns to 000, and a recording with no room left. None
 * of them has a placeholder, so MakeMessage takes them without arguments.
 */
#pragma once

// What the user is told when running the machine stops on its own.

#include "machine/message.h"

namespace tobrin {

inline constexpr MessageText kHalted{
    TOBRIN_TEXT("Message", "Tobrin has reached the end of the program.")};
// Returned by FailureOf for StepEnd::kRanPastEnd.
inline constexpr MessageText kRanPastEnd{
    TOBRIN_TEXT("Message",
                "The micro code ran past the end of the micro program memory (address 199) "
                "without returning to 000 with \"mc:=0\". The micro program counter was set "
                "back to 000 and running was stopped.")};
// Returned by FailureOf for StepEnd::kNeverReturned.
inline constexpr MessageText kNeverReturned{
    TOBRIN_TEXT("Message",
                "The micro code did not return to 000 within 10000 micro-operations, so this "
                "instruction never ends (does it miss \"mc:=0\", or restart itself with "
                "\"ins->mc\"?). The micro program counter was set back to 000 and running "
                "was stopped.")};
// Given by NoticesFor when a click's outcome has recording_ended set, that is, when RecordClicked
// refused the code.
inline constexpr MessageText kRecordingFull{
    TOBRIN_TEXT("Message",
                "The micro program memory is full: address 199 was the last one. The "
                "micro-operation was executed but not recorded, and recording has ended.")};

}  // namespace tobrin

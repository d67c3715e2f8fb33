/*
 * Each constant pairs the "Message" context with a text whose %1, %2 and %3 are filled in order.
 * Register lines take an old and a new value, and cell lines take the address first, then the old
 * and new word.
 */
#pragma once

// The wording of what a history entry changed, one line for each register, cell or
// setting.

#include "machine/message.h"

namespace tobrin {

inline constexpr MessageText kChangedAddressBus{TOBRIN_TEXT("Message", "ab %1 → %2")};
inline constexpr MessageText kChangedDataBus{TOBRIN_TEXT("Message", "db %1 → %2")};
inline constexpr MessageText kChangedInstructionRegister{TOBRIN_TEXT("Message", "ins %1 → %2")};
inline constexpr MessageText kChangedProgramCounter{TOBRIN_TEXT("Message", "pc %1 → %2")};
inline constexpr MessageText kChangedMicroProgramCounter{TOBRIN_TEXT("Message", "mpc %1 → %2")};
inline constexpr MessageText kChangedAccumulator{TOBRIN_TEXT("Message", "acc %1 → %2")};
// %1 is the cell's address, and %2 and %3 are its old and new word.
inline constexpr MessageText kChangedRamCell{TOBRIN_TEXT("Message", "RAM %1: %2 → %3")};
inline constexpr MessageText kChangedMicroCodeCell{TOBRIN_TEXT("Message", "mpm %1: %2 → %3")};
// The names are quoted, so a name that became empty still shows as "".
inline constexpr MessageText kChangedInstructionName{
    TOBRIN_TEXT("Message", "name %1: \"%2\" → \"%3\"")};
inline constexpr MessageText kChangedInstructionMark{
    TOBRIN_TEXT("Message", "instruction mark %1 → %2")};
inline constexpr MessageText kChangedDataMark{TOBRIN_TEXT("Message", "data mark %1 → %2")};
// The recording and mode lines take no arguments, because the direction is written into the text.
inline constexpr MessageText kRecordingTurnedOn{TOBRIN_TEXT("Message", "recording off → on")};
inline constexpr MessageText kRecordingTurnedOff{TOBRIN_TEXT("Message", "recording on → off")};
inline constexpr MessageText kChangedRecordAddress{
    TOBRIN_TEXT("Message", "record address %1 → %2")};
inline constexpr MessageText kChangedLastMacro{TOBRIN_TEXT("Message", "last macro %1 → %2")};
inline constexpr MessageText kModeToMinzel{TOBRIN_TEXT("Message", "mode Tobrin → Minzel")};
inline constexpr MessageText kModeToTobrin{TOBRIN_TEXT("Message", "mode Minzel → Tobrin")};
// The word shown in an address slot that holds no address.
inline constexpr MessageText kNoAddress{TOBRIN_TEXT("Message", "none")};

}  // namespace tobrin

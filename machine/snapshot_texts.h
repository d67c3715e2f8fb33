/*
 * Message texts, one for each way a snapshot is refused, and the frame that wraps them.
 */
#pragma once

// What the user is told when a saved session cannot be restored.

#include "machine/message.h"

namespace tobrin {

// %1 takes one of the reasons below.
inline constexpr MessageText kSnapshotRefused{
    TOBRIN_TEXT("Message", "The saved session cannot be restored: %1")};
inline constexpr MessageText kSnapshotNotOne{
    TOBRIN_TEXT("Message", "it is not a saved session.")};
inline constexpr MessageText kSnapshotNewer{
    TOBRIN_TEXT("Message", "it was saved in format %1; this version reads format %2.")};
inline constexpr MessageText kSnapshotEndsEarly{
    TOBRIN_TEXT("Message", "it ends before %1.")};
inline constexpr MessageText kSnapshotGoesOn{
    TOBRIN_TEXT("Message", "it goes on after its end.")};
// %1 is the field's name, %2 the value read, and %3 and %4 the inclusive bounds.
inline constexpr MessageText kSnapshotOutOfRange{
    TOBRIN_TEXT("Message", "%1 is %2, outside %3 to %4.")};

}  // namespace tobrin

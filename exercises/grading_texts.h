/*
 * Message texts that grading gives a submission or one of its cases. MakeMessage fills the
 * numbered places (%1, %2, %3) of each text, in order, with the values it is given.
 */
#pragma once

// What grading says about a submission or one of its cases.

#include "machine/message.h"

namespace tobrin {

// The three places take, in order, a cell's address, what the submission holds there and what the
// standard set holds there.
inline constexpr MessageText kFetchRoutineChanged{
    TOBRIN_TEXT("Message",
                "the fetch routine (cells 000..009) must stay as in the standard set: cell %1 "
                "holds %2, the standard set %3")};
inline constexpr MessageText kDidNotHalt{
    TOBRIN_TEXT("Message", "did not halt within %1 macro steps")};
inline constexpr MessageText kNotRun{TOBRIN_TEXT("Message", "not run")};
inline constexpr MessageText kExerciseTakesFiles{
    TOBRIN_TEXT("Message", "this exercise takes %1 files")};
inline constexpr MessageText kFolderNotSearched{
    TOBRIN_TEXT("Message", "the folder could not be searched: %1")};
inline constexpr MessageText kFolderHoldsNoFile{
    TOBRIN_TEXT("Message", "the folder holds no %1 file")};
inline constexpr MessageText kNotFound{TOBRIN_TEXT("Message", "not found")};

}  // namespace tobrin

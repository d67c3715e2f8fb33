/*
 * Holds the fixed message texts for file reading and writing. Each has numbered placeholders that
 * MakeMessage fills, in order, with the arguments its caller passes. Some texts are whole messages
 * (kCannotOpen, kNotEnoughMemory). Others have no file name and fill the %3 of kLineError, such as
 * kNotAnInteger and kRamFileEndsEarly.
 */
#pragma once

// What goes wrong reading and writing the machine's files, and what a file may not
// hold.

#include "machine/message.h"

namespace tobrin {

// %1 is the printable path, %2 the line number as text and %3 the message about the line, as
// LineError passes them.
inline constexpr MessageText kLineError{TOBRIN_TEXT("Message", "%1, line %2: %3")};
inline constexpr MessageText kNotAnInteger{TOBRIN_TEXT("Message", "%1 is not a valid integer.")};
// The doubled backslash makes the shown message contain a backslash followed by 0, not a real NUL,
// which would cut the message short.
inline constexpr MessageText kNotAnIntegerNulByte{
    TOBRIN_TEXT("Message",
                "%1 is not a valid integer; it holds a NUL byte (\\0), so this may not be a "
                "text file.")};
// Has no %1, since there is no token worth quoting on an empty line.
inline constexpr MessageText kEmptyLineNotInteger{
    TOBRIN_TEXT("Message", "an empty line is not a valid integer.")};
inline constexpr MessageText kTooLongForNumber{
    TOBRIN_TEXT("Message", "%1 is too long to be read as a number.")};
// Chosen when an overflowing token begins with '-', so a too-negative number reads as too small
// rather than too large.
inline constexpr MessageText kTooSmallForNumber{
    TOBRIN_TEXT("Message", "%1 is too small to be read as a number.")};
inline constexpr MessageText kTooLargeForNumber{
    TOBRIN_TEXT("Message", "%1 is too large to be read as a number.")};
// %1 is the quoted value and %2 the largest value a cell may hold, filled in by the caller.
inline constexpr MessageText kOutsideCellRange{
    TOBRIN_TEXT("Message", "%1 is outside the range of a memory cell (0 to %2).")};
inline constexpr MessageText kRamFileEndsEarly{
    TOBRIN_TEXT("Message", "the file ends before this line; a RAM file has %1 lines.")};
inline constexpr MessageText kCannotOpen{TOBRIN_TEXT("Message", "Cannot open %1: %2")};
inline constexpr MessageText kNotRegularFile{TOBRIN_TEXT("Message", "it is not a regular file")};
inline constexpr MessageText kCannotRead{TOBRIN_TEXT("Message", "Cannot read %1: %2")};
inline constexpr MessageText kCannotWrite{TOBRIN_TEXT("Message", "Cannot write %1: %2")};
inline constexpr MessageText kNotEnoughMemory{
    TOBRIN_TEXT("Message", "Cannot read %1: there is not enough memory")};
// The escaped quotes put literal double quotes around the word Unicode in the shown text.
inline constexpr MessageText kLooksLikeUtf16{
    TOBRIN_TEXT("Message",
                "%1 looks like UTF-16 text (\"Unicode\"); save it as plain text (ANSI or UTF-8) "
                "and open it again.")};
inline constexpr MessageText kMinzelTooLong{
    TOBRIN_TEXT("Message", "Program ist too long to fit Minzel architecture (i.e. >64 Bytes)")};
inline constexpr MessageText kMinzelTooLarge{
    TOBRIN_TEXT("Message", "Too large numbers (i.e.>255) or addresses out of range (i.e.>63)")};
inline constexpr MessageText kMinzelModeOnly{
    TOBRIN_TEXT("Message", "Only Programs in Minzel Mode can be exported to Minzel files")};
inline constexpr MessageText kStandardMicroCodeProtected{
    TOBRIN_TEXT("Message", "Standard micro codes are protected.")};

}  // namespace tobrin

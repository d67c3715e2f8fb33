/*
 * Holds, as compile-time MessageText constants, the wording for each mistake the exercise reader
 * reports, from wrong keys and values down to TOML syntax, plus short phrases naming value types
 * and line or file ends. Each text is wrapped by TOBRIN_TEXT under the context "Message". The
 * slots %1, %2 and so on take the arguments in order, as the MakeMessage calls in grading.cpp pass
 * them. Several texts are phrases meant to fill a slot of another text rather than to stand alone.
 */
#pragma once

// What is wrong in an exercise file, and the names of the value types it may hold.

#include "machine/message.h"

namespace tobrin {

// %1 is the key's name, so the result reads as "title is empty".
inline constexpr MessageText kKeyIsEmpty{TOBRIN_TEXT("Message", "%1 is empty")};
// %1 is the mode value as written, so a value that is neither of the two names comes back in the
// message word for word.
inline constexpr MessageText kModeMustBe{
    TOBRIN_TEXT("Message", "mode must be \"tobrin\" or \"minzel\", not %1")};
inline constexpr MessageText kKindMustBe{
    TOBRIN_TEXT("Message", "kind must be \"program\" or \"micro_code\", not %1")};
// Placed in program exercises only; the text is the reason shown when micro_code stands in a micro
// code exercise.
inline constexpr MessageText kMicroCodeNotInMicroCodeExercise{
    TOBRIN_TEXT("Message",
                "micro_code belongs to program exercises: here the pupils hand in the micro "
                "code")};
// The file form names a .mpc whose names file is the .nam of the same base beside it, so "ops.mpc"
// pairs with "ops.nam".
inline constexpr MessageText kMicroCodeMustBe{
    TOBRIN_TEXT("Message",
                "micro_code must be \"standard\" or a file NAME.mpc (its names in NAME.nam "
                "beside it), not %1")};
// This key and keep_fetch below are the two keys that only micro code exercises accept; each text
// carries its reason.
inline constexpr MessageText kPerInstructionNotInProgramExercise{
    TOBRIN_TEXT("Message",
                "at_most_micro_steps_per_instruction belongs to micro code exercises: it counts "
                "the micro-operations of the instructions the pupils record")};
inline constexpr MessageText kKeepFetchNotInProgramExercise{
    TOBRIN_TEXT("Message",
                "keep_fetch belongs to micro code exercises: in a program exercise the micro "
                "code is the teacher's")};
// Two texts keep apart an exercise with no case at all and one where case is written in another
// form than [[case]] tables.
inline constexpr MessageText kNoCase{
    TOBRIN_TEXT("Message", "the exercise has no case: add one or more [[case]] tables")};
inline constexpr MessageText kCaseNotTables{
    TOBRIN_TEXT("Message", "case must be written as [[case]] tables, one for each case")};
// %1 is the limit on the number of cases, so with 50 it reads "more than 50 cases".
inline constexpr MessageText kTooManyCases{TOBRIN_TEXT("Message", "more than %1 cases")};
// A case needs a program of its own or one given above the cases; %1 names the case.
inline constexpr MessageText kCaseWithoutProgram{
    TOBRIN_TEXT("Message",
                "case %1 has no program to run: give program = \"FILE\" in the case or above "
                "the cases")};
inline constexpr MessageText kCaseNameTwice{
    TOBRIN_TEXT("Message", "a second case named %1: names must differ")};
// %2 is the list of keys allowed there; the case form puts the line of the [[case]] table in %2
// and moves the list to %3, so the pupil's teacher can find which of several cases holds the key.
inline constexpr MessageText kUnknownKey{TOBRIN_TEXT("Message", "unknown key %1 (known: %2)")};
inline constexpr MessageText kUnknownKeyInCase{
    TOBRIN_TEXT("Message", "unknown key %1 in the case of line %2 (known: %3)")};
// %1 is the key and %2 a phrase for what was found, such as kTypeWholeNumber's "a whole number".
inline constexpr MessageText kMustBeText{
    TOBRIN_TEXT("Message", "%1 must be a text in quotes, not %2")};
inline constexpr MessageText kKeyMissing{TOBRIN_TEXT("Message", "%1 is missing")};
inline constexpr MessageText kMustBeBoolean{
    TOBRIN_TEXT("Message", "%1 must be true or false, not %2")};
inline constexpr MessageText kMustBeWholeNumber{
    TOBRIN_TEXT("Message", "%1 must be a whole number, not %2")};
// Four slots: key, value found, lower and upper bound; with points, 0, 1 and 10 it reads "points
// is 0, outside 1..10".
inline constexpr MessageText kOutsideRange{TOBRIN_TEXT("Message", "%1 is %2, outside %3..%4")};
inline constexpr MessageText kProgramNotInProgramExercise{TOBRIN_TEXT(
    "Message", "program belongs to micro code exercises: here the pupils hand in the program")};
// Raised for an ending that fits neither mode; the next text is for an ending that fits the other
// mode, and it adds the quotes round %2 itself.
inline constexpr MessageText kProgramExtension{
    TOBRIN_TEXT("Message",
                "program %1 must end in .ram (Tobrin) or .mit or .mma (Minzel), in small "
                "letters")};
inline constexpr MessageText kProgramNotForMode{
    TOBRIN_TEXT("Message",
                "program %1 does not fit mode \"%2\": Tobrin programs end in .ram, Minzel "
                "programs in .mit or .mma")};
// Of the three address texts, the first is for a key that is no address, the second for tables
// that may also name acc or pc, the third for a number beyond 0..999; %1 names the table.
inline constexpr MessageText kNotCellAddress{
    TOBRIN_TEXT("Message", "%1: %2 is not a cell address (0..999)")};
inline constexpr MessageText kNotCellAddressNorRegister{
    TOBRIN_TEXT("Message", "%1: %2 is not a cell address (0..999), nor acc or pc")};
inline constexpr MessageText kCellAddressOutside{
    TOBRIN_TEXT("Message", "%1: cell address %2 is outside 0..999")};
// Builds a name for another text's %1: "expect of cell 20" in kMustBeWholeNumber gives "expect of
// cell 20 must be a whole number, not a text".
inline constexpr MessageText kValueOfCell{TOBRIN_TEXT("Message", "%1 of cell %2")};
inline constexpr MessageText kCellGivenTwice{TOBRIN_TEXT("Message", "%1: cell %2 is given twice")};
// %1 appears twice, so the key's name also stands in the example it shows.
inline constexpr MessageText kMustBeTableOfCells{TOBRIN_TEXT(
    "Message", "%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2")};
inline constexpr MessageText kCaseChecksNothing{
    TOBRIN_TEXT("Message",
                "case %1 checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc "
                "may be checked as well)")};
inline constexpr MessageText kLineTooLong{
    TOBRIN_TEXT("Message", "the line is longer than %1 characters.")};
// %1 names the file and %2 the line limit.
inline constexpr MessageText kTooManyLines{
    TOBRIN_TEXT("Message", "%1 has more than %2 lines; is it an exercise file?")};
inline constexpr MessageText kNonAsciiOutsideText{TOBRIN_TEXT(
    "Message", "a character that is not ASCII may stand only in a quoted text or a comment")};
// The file's own syntax, as far as the exercise format uses TOML.
inline constexpr MessageText kTomlNotUtf8{
    TOBRIN_TEXT("Message", "byte %1 is not part of a character: the file must be UTF-8 text")};
// These two phrases have no slot; they fill the "not %1" of other texts, as in "a value is
// expected here, not the end of the line".
inline constexpr MessageText kTomlEndOfLine{TOBRIN_TEXT("Message", "the end of the line")};
inline constexpr MessageText kTomlEndOfFile{TOBRIN_TEXT("Message", "the end of the file")};
inline constexpr MessageText kTomlExpectedKey{
    TOBRIN_TEXT("Message", "a key is expected here, such as title or \"title\", not %1")};
inline constexpr MessageText kTomlExpectedEquals{
    TOBRIN_TEXT("Message", "= is expected after the key %1, not %2")};
inline constexpr MessageText kTomlExpectedValue{
    TOBRIN_TEXT("Message", "a value is expected here, not %1")};
inline constexpr MessageText kTomlNotAValue{TOBRIN_TEXT(
    "Message", "%1 is not a value: texts stand in quotes, numbers are written in digits, and "
               "true and false in small letters")};
inline constexpr MessageText kTomlNumberTooLarge{
    TOBRIN_TEXT("Message", "the number %1 is too large")};
inline constexpr MessageText kTomlAfterValue{
    TOBRIN_TEXT("Message", "only a comment may follow on the line, not %1")};
// Covers a one-line quoted text; the long form below names the opening quotes in %1 because such a
// text may run over many lines.
inline constexpr MessageText kTomlTextNotClosed{
    TOBRIN_TEXT("Message", "the text is not closed on its line: it ends in the same quote it begins with")};
inline constexpr MessageText kTomlLongTextNotClosed{
    TOBRIN_TEXT("Message", "the text that begins here with %1 is never closed")};
inline constexpr MessageText kTomlUnknownEscape{TOBRIN_TEXT(
    "Message", "unknown escape %1 in a text (known: \\b \\t \\n \\f \\r \\\" \\\\ "
               "\\uXXXX \\UXXXXXXXX)")};
inline constexpr MessageText kTomlBadCodePoint{
    TOBRIN_TEXT("Message", "%1 does not name a Unicode character")};
// %1 shows the control character found.
inline constexpr MessageText kTomlControlCharacter{
    TOBRIN_TEXT("Message", "the control character %1 may not stand in a text or a comment")};
inline constexpr MessageText kTomlKeyTwice{TOBRIN_TEXT("Message", "key %1 is given twice")};
inline constexpr MessageText kTomlTableTwice{
    TOBRIN_TEXT("Message", "table %1 is given twice")};
// For a name that already holds a plain value and is then used as a table to add keys to.
inline constexpr MessageText kTomlNotExtensible{
    TOBRIN_TEXT("Message", "%1 is already given as a value; nothing can be added to it here")};
// %1 is the closing the header needs, "]" or "]]", and %2 what stands there instead.
inline constexpr MessageText kTomlHeaderNotClosed{
    TOBRIN_TEXT("Message", "the table header must end in %1, not %2")};
inline constexpr MessageText kTomlExpectedInList{
    TOBRIN_TEXT("Message", "a comma or ] is expected in the list, not %1")};
inline constexpr MessageText kTomlExpectedInInlineTable{TOBRIN_TEXT(
    "Message", "a comma or } is expected in the table, not %1: a table in { } stands on one line")};
// %1 is the depth limit on nested lists and tables.
inline constexpr MessageText kTomlNestedTooDeep{
    TOBRIN_TEXT("Message", "lists and tables are nested more than %1 deep")};
inline constexpr MessageText kTableHeaderWithoutName{
    TOBRIN_TEXT("Message", "a table header such as [[case]] begins with a name or a quoted name")};
// Phrases for a value's type, for the "not %2" slots: kMustBeBoolean with hidden and "a list"
// reads "hidden must be true or false, not a list".
inline constexpr MessageText kTypeTable{TOBRIN_TEXT("Message", "a table")};
inline constexpr MessageText kTypeList{TOBRIN_TEXT("Message", "a list")};
inline constexpr MessageText kTypeText{TOBRIN_TEXT("Message", "a text")};
inline constexpr MessageText kTypeWholeNumber{TOBRIN_TEXT("Message", "a whole number")};
inline constexpr MessageText kTypeFraction{TOBRIN_TEXT("Message", "a number with a fraction")};
inline constexpr MessageText kTypeBoolean{TOBRIN_TEXT("Message", "true or false")};
inline constexpr MessageText kTypeDateTime{TOBRIN_TEXT("Message", "a date or time")};

}  // namespace tobrin

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The messages of the core (machine/, files/, exercises/) as identifiers plus
// arguments, so that the window and the runner can show them in the user's language
// while the core knows no toolkit and no language but English.
//
// Every English template stands in one table below, marked with TOBRIN_TEXT in the
// context "Message", where the translation tools find it (they are run with
// `-tr-function-alias QT_TRANSLATE_NOOP+=TOBRIN_TEXT`). A template is a whole sentence
// with numbered placeholders %1..%9 that a translation may put in any order. Nothing
// English is glued on outside the table: a sentence with variants has a template for
// each, and a sentence that holds another one takes it as a nested message.
//
// An argument is a text already made printable (a quoted file name or file content, a
// number written out, a system's own error text) or a nested message, which the edge
// translates on its own. A nested message is held through a shared pointer to a
// message that never changes, so copying a message copies no nested one, and a
// message stays a plain value that an exception can carry.

// Marks an English text for the translators; the program uses the text as it is.
#define TOBRIN_TEXT(context, text) text

namespace tobrin {

enum class MessageId {
  // Reading and writing files.
  kLineError,
  kNotAnInteger,
  kNotAnIntegerNulByte,
  kEmptyLineNotInteger,
  kTooLongForNumber,
  kTooSmallForNumber,
  kTooLargeForNumber,
  kOutsideCellRange,
  kRamFileEndsEarly,
  kCannotOpen,
  kNotRegularFile,
  kCannotRead,
  kCannotWrite,
  kNotEnoughMemory,
  kLooksLikeUtf16,
  kMinzelTooLong,
  kMinzelTooLarge,
  kMinzelModeOnly,
  kStandardMicroCodeProtected,
  // Running the machine.
  kHalted,
  kRanPastEnd,
  kNeverReturned,
  kRecordingFull,
  // What a history entry changed.
  kChangedAddressBus,
  kChangedDataBus,
  kChangedInstructionRegister,
  kChangedProgramCounter,
  kChangedMicroProgramCounter,
  kChangedAccumulator,
  kChangedRamCell,
  kChangedMicroCodeCell,
  kChangedInstructionName,
  kChangedInstructionMark,
  kChangedDataMark,
  kRecordingTurnedOn,
  kRecordingTurnedOff,
  kChangedRecordAddress,
  kChangedLastMacro,
  kModeToMinzel,
  kModeToTobrin,
  kNoAddress,
  // Exercise files.
  kKeyIsEmpty,
  kModeMustBe,
  kKindMustBe,
  kMicroCodeNotInMicroCodeExercise,
  kMicroCodeMustBe,
  kKeepFetchNotInProgramExercise,
  kNoCase,
  kCaseNotTables,
  kTooManyCases,
  kCaseWithoutProgram,
  kCaseNameTwice,
  kUnknownKey,
  kUnknownKeyInCase,
  kMustBeText,
  kKeyMissing,
  kMustBeBoolean,
  kMustBeWholeNumber,
  kOutsideRange,
  kProgramNotInProgramExercise,
  kProgramExtension,
  kProgramNotForMode,
  kNotCellAddress,
  kNotCellAddressNorRegister,
  kCellAddressOutside,
  kValueOfCell,
  kCellGivenTwice,
  kMustBeTableOfCells,
  kCaseChecksNothing,
  kLineTooLong,
  kTooManyLines,
  kNonAsciiOutsideText,
  kNonAsciiAfterLineEndingBackslash,
  kTableHeaderWithoutName,
  kTypeTable,
  kTypeList,
  kTypeText,
  kTypeWholeNumber,
  kTypeFraction,
  kTypeBoolean,
  kTypeDateTime,
  // Grading.
  kFetchRoutineChanged,
  kDidNotHalt,
  kNotRun,
  kExerciseTakesFiles,
  kListAnd,
  kListOr,
  kFolderNotSearched,
  kFolderHoldsNoFile,
  kNotFound,
  // A text from outside the program (a library's error text), shown as it is.
  kOutsideText,
};

struct MessageTemplate {
  MessageId id;
  const char* english;
};

// id -> English template, in the order of MessageId.
inline constexpr MessageTemplate kMessageTemplates[] = {
    {MessageId::kLineError, TOBRIN_TEXT("Message", "%1, line %2: %3")},
    {MessageId::kNotAnInteger, TOBRIN_TEXT("Message", "%1 is not a valid integer.")},
    {MessageId::kNotAnIntegerNulByte,
     TOBRIN_TEXT("Message",
                 "%1 is not a valid integer; it holds a NUL byte (\\0), so this may not be a "
                 "text file.")},
    {MessageId::kEmptyLineNotInteger,
     TOBRIN_TEXT("Message", "an empty line is not a valid integer.")},
    {MessageId::kTooLongForNumber,
     TOBRIN_TEXT("Message", "%1 is too long to be read as a number.")},
    {MessageId::kTooSmallForNumber,
     TOBRIN_TEXT("Message", "%1 is too small to be read as a number.")},
    {MessageId::kTooLargeForNumber,
     TOBRIN_TEXT("Message", "%1 is too large to be read as a number.")},
    {MessageId::kOutsideCellRange,
     TOBRIN_TEXT("Message", "%1 is outside the range of a memory cell (0 to %2).")},
    {MessageId::kRamFileEndsEarly,
     TOBRIN_TEXT("Message", "the file ends before this line; a RAM file has %1 lines.")},
    {MessageId::kCannotOpen, TOBRIN_TEXT("Message", "Cannot open %1: %2")},
    {MessageId::kNotRegularFile, TOBRIN_TEXT("Message", "it is not a regular file")},
    {MessageId::kCannotRead, TOBRIN_TEXT("Message", "Cannot read %1: %2")},
    {MessageId::kCannotWrite, TOBRIN_TEXT("Message", "Cannot write %1: %2")},
    {MessageId::kNotEnoughMemory,
     TOBRIN_TEXT("Message", "Cannot read %1: there is not enough memory")},
    {MessageId::kLooksLikeUtf16,
     TOBRIN_TEXT("Message",
                 "%1 looks like UTF-16 text (\"Unicode\"); save it as plain text (ANSI or UTF-8) "
                 "and open it again.")},
    {MessageId::kMinzelTooLong,
     TOBRIN_TEXT("Message", "Program ist too long to fit Minzel architecture (i.e. >64 Bytes)")},
    {MessageId::kMinzelTooLarge,
     TOBRIN_TEXT("Message", "Too large numbers (i.e.>255) or addresses out of range (i.e.>63)")},
    {MessageId::kMinzelModeOnly,
     TOBRIN_TEXT("Message", "Only Programs in Minzel Mode can be exported to Minzel files")},
    {MessageId::kStandardMicroCodeProtected,
     TOBRIN_TEXT("Message", "Standard micro codes are protected.")},

    {MessageId::kHalted, TOBRIN_TEXT("Message", "Tobrin has reached the end of the program.")},
    {MessageId::kRanPastEnd,
     TOBRIN_TEXT("Message",
                 "The micro code ran past the end of the micro program memory (address 199) "
                 "without returning to 000 with \"mc:=0\". The micro program counter was set "
                 "back to 000 and running was stopped.")},
    {MessageId::kNeverReturned,
     TOBRIN_TEXT("Message",
                 "The micro code did not return to 000 within 10000 micro-operations, so this "
                 "instruction never ends (does it miss \"mc:=0\", or restart itself with "
                 "\"ins->mc\"?). The micro program counter was set back to 000 and running "
                 "was stopped.")},
    {MessageId::kRecordingFull,
     TOBRIN_TEXT("Message",
                 "The micro program memory is full: address 199 was the last one. The "
                 "micro-operation was executed but not recorded, and recording has ended.")},

    {MessageId::kChangedAddressBus, TOBRIN_TEXT("Message", "ab %1 → %2")},
    {MessageId::kChangedDataBus, TOBRIN_TEXT("Message", "db %1 → %2")},
    {MessageId::kChangedInstructionRegister, TOBRIN_TEXT("Message", "ins %1 → %2")},
    {MessageId::kChangedProgramCounter, TOBRIN_TEXT("Message", "pc %1 → %2")},
    {MessageId::kChangedMicroProgramCounter, TOBRIN_TEXT("Message", "mpc %1 → %2")},
    {MessageId::kChangedAccumulator, TOBRIN_TEXT("Message", "acc %1 → %2")},
    {MessageId::kChangedRamCell, TOBRIN_TEXT("Message", "RAM %1: %2 → %3")},
    {MessageId::kChangedMicroCodeCell, TOBRIN_TEXT("Message", "mpm %1: %2 → %3")},
    {MessageId::kChangedInstructionName, TOBRIN_TEXT("Message", "name %1: \"%2\" → \"%3\"")},
    {MessageId::kChangedInstructionMark, TOBRIN_TEXT("Message", "instruction mark %1 → %2")},
    {MessageId::kChangedDataMark, TOBRIN_TEXT("Message", "data mark %1 → %2")},
    {MessageId::kRecordingTurnedOn, TOBRIN_TEXT("Message", "recording off → on")},
    {MessageId::kRecordingTurnedOff, TOBRIN_TEXT("Message", "recording on → off")},
    {MessageId::kChangedRecordAddress, TOBRIN_TEXT("Message", "record address %1 → %2")},
    {MessageId::kChangedLastMacro, TOBRIN_TEXT("Message", "last macro %1 → %2")},
    {MessageId::kModeToMinzel, TOBRIN_TEXT("Message", "mode Tobrin → Minzel")},
    {MessageId::kModeToTobrin, TOBRIN_TEXT("Message", "mode Minzel → Tobrin")},
    {MessageId::kNoAddress, TOBRIN_TEXT("Message", "none")},

    {MessageId::kKeyIsEmpty, TOBRIN_TEXT("Message", "%1 is empty")},
    {MessageId::kModeMustBe,
     TOBRIN_TEXT("Message", "mode must be \"tobrin\" or \"minzel\", not %1")},
    {MessageId::kKindMustBe,
     TOBRIN_TEXT("Message", "kind must be \"program\" or \"micro_code\", not %1")},
    {MessageId::kMicroCodeNotInMicroCodeExercise,
     TOBRIN_TEXT("Message",
                 "micro_code belongs to program exercises: here the pupils hand in the micro "
                 "code")},
    {MessageId::kMicroCodeMustBe,
     TOBRIN_TEXT("Message",
                 "micro_code must be \"standard\" or a file NAME.mpc (its names in NAME.nam "
                 "beside it), not %1")},
    {MessageId::kKeepFetchNotInProgramExercise,
     TOBRIN_TEXT("Message",
                 "keep_fetch belongs to micro code exercises: in a program exercise the micro "
                 "code is the teacher's")},
    {MessageId::kNoCase,
     TOBRIN_TEXT("Message", "the exercise has no case: add one or more [[case]] tables")},
    {MessageId::kCaseNotTables,
     TOBRIN_TEXT("Message", "case must be written as [[case]] tables, one for each case")},
    {MessageId::kTooManyCases, TOBRIN_TEXT("Message", "more than %1 cases")},
    {MessageId::kCaseWithoutProgram,
     TOBRIN_TEXT("Message",
                 "case %1 has no program to run: give program = \"FILE\" in the case or above "
                 "the cases")},
    {MessageId::kCaseNameTwice,
     TOBRIN_TEXT("Message", "a second case named %1: names must differ")},
    {MessageId::kUnknownKey, TOBRIN_TEXT("Message", "unknown key %1 (known: %2)")},
    {MessageId::kUnknownKeyInCase,
     TOBRIN_TEXT("Message", "unknown key %1 in the case of line %2 (known: %3)")},
    {MessageId::kMustBeText, TOBRIN_TEXT("Message", "%1 must be a text in quotes, not %2")},
    {MessageId::kKeyMissing, TOBRIN_TEXT("Message", "%1 is missing")},
    {MessageId::kMustBeBoolean, TOBRIN_TEXT("Message", "%1 must be true or false, not %2")},
    {MessageId::kMustBeWholeNumber, TOBRIN_TEXT("Message", "%1 must be a whole number, not %2")},
    {MessageId::kOutsideRange, TOBRIN_TEXT("Message", "%1 is %2, outside %3..%4")},
    {MessageId::kProgramNotInProgramExercise,
     TOBRIN_TEXT("Message",
                 "program belongs to micro code exercises: here the pupils hand in the program")},
    {MessageId::kProgramExtension,
     TOBRIN_TEXT("Message",
                 "program %1 must end in .ram (Tobrin) or .mit or .mma (Minzel), in small "
                 "letters")},
    {MessageId::kProgramNotForMode,
     TOBRIN_TEXT("Message",
                 "program %1 does not fit mode \"%2\": Tobrin programs end in .ram, Minzel "
                 "programs in .mit or .mma")},
    {MessageId::kNotCellAddress, TOBRIN_TEXT("Message", "%1: %2 is not a cell address (0..999)")},
    {MessageId::kNotCellAddressNorRegister,
     TOBRIN_TEXT("Message", "%1: %2 is not a cell address (0..999), nor acc or pc")},
    {MessageId::kCellAddressOutside,
     TOBRIN_TEXT("Message", "%1: cell address %2 is outside 0..999")},
    {MessageId::kValueOfCell, TOBRIN_TEXT("Message", "%1 of cell %2")},
    {MessageId::kCellGivenTwice, TOBRIN_TEXT("Message", "%1: cell %2 is given twice")},
    {MessageId::kMustBeTableOfCells,
     TOBRIN_TEXT("Message",
                 "%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2")},
    {MessageId::kCaseChecksNothing,
     TOBRIN_TEXT("Message",
                 "case %1 checks nothing: give expect = { ADDRESS = VALUE, ... } (acc and pc "
                 "may be checked as well)")},
    {MessageId::kLineTooLong, TOBRIN_TEXT("Message", "the line is longer than %1 characters.")},
    {MessageId::kTooManyLines,
     TOBRIN_TEXT("Message", "%1 has more than %2 lines; is it an exercise file?")},
    {MessageId::kNonAsciiOutsideText,
     TOBRIN_TEXT("Message",
                 "a character that is not ASCII may stand only in a quoted text or a comment")},
    {MessageId::kNonAsciiAfterLineEndingBackslash,
     TOBRIN_TEXT("Message",
                 "a character that is not ASCII follows a line-ending backslash in a \"\"\" "
                 "text")},
    {MessageId::kTableHeaderWithoutName,
     TOBRIN_TEXT("Message",
                 "a table header such as [[case]] begins with a name or a quoted name")},
    {MessageId::kTypeTable, TOBRIN_TEXT("Message", "a table")},
    {MessageId::kTypeList, TOBRIN_TEXT("Message", "a list")},
    {MessageId::kTypeText, TOBRIN_TEXT("Message", "a text")},
    {MessageId::kTypeWholeNumber, TOBRIN_TEXT("Message", "a whole number")},
    {MessageId::kTypeFraction, TOBRIN_TEXT("Message", "a number with a fraction")},
    {MessageId::kTypeBoolean, TOBRIN_TEXT("Message", "true or false")},
    {MessageId::kTypeDateTime, TOBRIN_TEXT("Message", "a date or time")},

    {MessageId::kFetchRoutineChanged,
     TOBRIN_TEXT("Message",
                 "the fetch routine (cells 000..009) must stay as in the standard set: cell %1 "
                 "holds %2, the standard set %3")},
    {MessageId::kDidNotHalt, TOBRIN_TEXT("Message", "did not halt within %1 macro steps")},
    {MessageId::kNotRun, TOBRIN_TEXT("Message", "not run")},
    {MessageId::kExerciseTakesFiles, TOBRIN_TEXT("Message", "this exercise takes %1 files")},
    {MessageId::kListAnd, TOBRIN_TEXT("Message", "%1, %2")},
    {MessageId::kListOr, TOBRIN_TEXT("Message", "%1 or %2")},
    {MessageId::kFolderNotSearched, TOBRIN_TEXT("Message", "the folder could not be searched: %1")},
    {MessageId::kFolderHoldsNoFile, TOBRIN_TEXT("Message", "the folder holds no %1 file")},
    {MessageId::kNotFound, TOBRIN_TEXT("Message", "not found")},
    {MessageId::kOutsideText, TOBRIN_TEXT("Message", "%1")},
};

inline constexpr std::size_t kMessageCount = std::size(kMessageTemplates);

constexpr bool MessageTableInIdOrder() {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    if (static_cast<std::size_t>(kMessageTemplates[i].id) != i) return false;
  }
  return static_cast<std::size_t>(MessageId::kOutsideText) + 1 == kMessageCount;
}
static_assert(MessageTableInIdOrder(), "one row per MessageId, in the enum's order");

constexpr const char* EnglishTemplate(MessageId id) {
  return kMessageTemplates[static_cast<std::size_t>(id)].english;
}

// The highest placeholder number in a template (0 for none): the number of arguments
// its message takes.
constexpr int PlaceholderCount(std::string_view text) {
  int highest = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      highest = std::max(highest, text[i + 1] - '0');
    }
  }
  return highest;
}
constexpr int ArgumentCount(MessageId id) {
  return PlaceholderCount(EnglishTemplate(id));
}

struct Message;

// One argument of a message: a printable text, or a message of its own.
class MessageArg {
 public:
  MessageArg(std::string text) : value_(std::move(text)) {}
  MessageArg(std::string_view text) : value_(std::string(text)) {}
  MessageArg(const char* text) : value_(std::string(text)) {}
  MessageArg(Message message);

  // Exactly one of these is not null.
  const std::string* Text() const { return std::get_if<std::string>(&value_); }
  const Message* Nested() const;

  friend bool operator==(const MessageArg& a, const MessageArg& b);

 private:
  std::variant<std::string, std::shared_ptr<const Message>> value_;
};

struct Message {
  MessageId id = MessageId::kOutsideText;
  std::vector<MessageArg> args;
  friend bool operator==(const Message&, const Message&) = default;
};

inline MessageArg::MessageArg(Message message)
    : value_(std::make_shared<const Message>(std::move(message))) {}

inline const Message* MessageArg::Nested() const {
  const auto* nested = std::get_if<std::shared_ptr<const Message>>(&value_);
  return nested != nullptr ? nested->get() : nullptr;
}

// A message with its arguments; the count is checked when the program is built.
template <MessageId id, typename... Args>
Message MakeMessage(Args&&... args) {
  static_assert(sizeof...(Args) == ArgumentCount(id),
                "the template takes another number of arguments");
  return Message{id, {MessageArg(std::forward<Args>(args))...}};
}

// A text from outside the program, as a message.
inline Message OutsideText(std::string text) {
  return MakeMessage<MessageId::kOutsideText>(std::move(text));
}

// A text with %1..%9 replaced in one pass by argument(0..count-1): a placeholder in an
// argument stays as it is, a placeholder without an argument too. The edge fills its own
// translated texts with it.
std::string FillPlaceholders(std::string_view text, std::size_t count,
                             const std::function<std::string(std::size_t)>& argument);

// The template, filled so with the arguments; a nested message is written with the same
// templates first.
using TemplateFor = std::function<std::string(MessageId)>;
std::string FilledText(const Message& message, const TemplateFor& template_for);

// The message in English, as the program has always written it.
std::string EnglishText(const Message& message);

// A list of texts as one argument, "a, b or c"; a single text stays as it is.
MessageArg OrList(const std::vector<std::string>& items);

}  // namespace tobrin

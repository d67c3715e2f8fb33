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

#include "machine/text_mark.h"

// The messages of the core (machine/, files/, exercises/) as texts plus arguments, so
// that the window and the runner can show them in the user's language while the core
// knows no toolkit and no language but English.
//
// Each layer declares its own texts beside its code (machine/running_texts.h,
// machine/change_texts.h, files/file_texts.h, exercises/exercise_texts.h,
// exercises/grading_texts.h), each one a MessageText constant whose English template is
// marked with TOBRIN_TEXT in the context "Message", where the translation tools find it
// (they are run with `-tr-function-alias QT_TRANSLATE_NOOP+=TOBRIN_TEXT`). A new grading
// text so rebuilds what grades, not what merely carries a message along. A template is a
// whole sentence with numbered placeholders %1..%9 that a translation may put in any
// order. Nothing English is glued on outside the templates: a sentence with variants has
// a template for each, and a sentence that holds another one takes it as a nested
// message.
//
// An argument is a text already made printable (a quoted file name or file content, a
// number written out, a system's own error text) or a nested message, which the edge
// translates on its own. A nested message is held through a shared pointer to a
// message that never changes, so copying a message copies no nested one, and a
// message stays a plain value that an exception can carry.


namespace tobrin {

// Why a template cannot be given to a translator, or nullptr when it can: it must not be
// empty, its placeholders run from %1 without a gap (a message with %1 and %3 would make
// its makers pass a dead argument), and no placeholder is followed by a digit ("%10"
// would read as %1 and a 0).
constexpr const char* TemplateFault(std::string_view text) {
  if (text.empty()) return "the template is empty";
  bool used[10] = {};
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '0' || text[i + 1] > '9') continue;
    if (text[i + 1] == '0') return "%0 is no placeholder";
    if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') {
      return "a placeholder is followed by a digit";
    }
    used[text[i + 1] - '0'] = true;
  }
  bool gap = false;
  for (int n = 1; n <= 9; ++n) {
    if (!used[n]) {
      gap = true;
    } else if (gap) {
      return "the placeholders leave a number out";
    }
  }
  return nullptr;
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

// One text of the core. It is declared once, as an inline constexpr constant, and a
// message refers to it by address: two texts are the same text when they are the same
// constant. A faulty template stops the build where its constant is declared.
class MessageText {
 public:
  constexpr MessageText(const char* english)
      : english_(english), argument_count_(PlaceholderCount(english)) {
    if (TemplateFault(english) != nullptr) throw TemplateFault(english);
  }
  MessageText(const MessageText&) = delete;
  MessageText& operator=(const MessageText&) = delete;

  // The template as the sources write it: the English text and the translators' key.
  constexpr const char* English() const { return english_; }
  constexpr int ArgumentCount() const { return argument_count_; }

 private:
  const char* english_;
  int argument_count_;
};

// A text from outside the program (a library's error text), shown as it is.
inline constexpr MessageText kOutsideText{TOBRIN_TEXT("Message", "%1")};
// The two joints of a list of texts, "a, b or c".
inline constexpr MessageText kListAnd{TOBRIN_TEXT("Message", "%1, %2")};
inline constexpr MessageText kListOr{TOBRIN_TEXT("Message", "%1 or %2")};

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
  const MessageText* text = &kOutsideText;
  std::vector<MessageArg> args;
  friend bool operator==(const Message&, const Message&) = default;
};

inline MessageArg::MessageArg(Message message)
    : value_(std::make_shared<const Message>(std::move(message))) {}

inline const Message* MessageArg::Nested() const {
  const auto* nested = std::get_if<std::shared_ptr<const Message>>(&value_);
  return nested != nullptr ? nested->get() : nullptr;
}

// A message with its arguments, MakeMessage<kCannotOpen>(path, why); the count is
// checked when the program is built.
template <const MessageText& text, typename... Args>
Message MakeMessage(Args&&... args) {
  static_assert(sizeof...(Args) == text.ArgumentCount(),
                "the template takes another number of arguments");
  return Message{&text, {MessageArg(std::forward<Args>(args))...}};
}

// A text from outside the program, as a message.
inline Message OutsideText(std::string text) {
  return MakeMessage<kOutsideText>(std::move(text));
}

// A text with %1..%9 replaced in one pass by argument(0..count-1): a placeholder in an
// argument stays as it is, a placeholder without an argument too. The edge fills its own
// translated texts with it.
std::string FillPlaceholders(std::string_view text, std::size_t count,
                             const std::function<std::string(std::size_t)>& argument);

// The template, filled so with the arguments; a nested message is written with the same
// templates first.
using TemplateFor = std::function<std::string(const MessageText&)>;
std::string FilledText(const Message& message, const TemplateFor& template_for);

// The message in English, as the program has always written it.
std::string EnglishText(const Message& message);

// A list of texts as one argument, "a, b or c"; a single text stays as it is.
MessageArg OrList(const std::vector<std::string>& items);

}  // namespace tobrin

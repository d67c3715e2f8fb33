/*
 * Writes a Message as text by filling its template's numbered placeholders, and recurses into
 * nested messages using the same choice of template. It also compares two message arguments and
 * builds the "a, b or c" argument out of nested list messages.
 */
#include "machine/message.h"

namespace tobrin {

bool operator==(const MessageArg& a, const MessageArg& b) {
  if (a.Text() != nullptr || b.Text() != nullptr) {
    // A plain text never equals a nested message, so both must be texts before their strings are
    // compared.
    return a.Text() != nullptr && b.Text() != nullptr && *a.Text() == *b.Text();
  }
  // Both arguments are nested here, and Message's defaulted == recurses back through this operator
  // for their arguments.
  return *a.Nested() == *b.Nested();
}

std::string FillPlaceholders(std::string_view text, std::size_t count,
                             const std::function<std::string(std::size_t)>& argument) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool placeholder =
        text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    const std::size_t n = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
    // A digit past the argument count is copied as it stands: %3 with two arguments stays "%3".
    if (!placeholder || n >= count) {
      filled += text[i];
      continue;
    }
    filled += argument(n);
    // Skips the placeholder's digit, and the inserted argument is never scanned again.
    ++i;
  }
  return filled;
}

std::string FilledText(const Message& message, const TemplateFor& template_for) {
  return FillPlaceholders(template_for(*message.text), message.args.size(), [&](std::size_t n) {
    const MessageArg& arg = message.args[n];
    if (const std::string* plain = arg.Text()) return *plain;
    return FilledText(*arg.Nested(), template_for);
  });
}

std::string EnglishText(const Message& message) {
  return FilledText(message, [](const MessageText& text) { return std::string(text.English()); });
}

MessageArg OrList(const std::vector<std::string>& items) {
  if (items.empty()) return std::string();
  if (items.size() == 1) return items[0];
  MessageArg first = items[0];
  // Joins from the left: for a, b, c, d the loop builds "a, b, c", and the last join gives "a, b,
  // c or d".
  for (std::size_t i = 1; i + 1 < items.size(); ++i) {
    first = MakeMessage<kListAnd>(std::move(first), items[i]);
  }
  return MakeMessage<kListOr>(std::move(first), items.back());
}

}  // namespace tobrin

// What choosing a language and translating the core's messages have in common, whether
// the translations come from the toolkit (translator.cpp) or from tables compiled out of
// the same .ts files (the web build's web/translator_table.cpp): only Tr differs.
#include <algorithm>
#include <string>
#include <string_view>

#include "translations/translator.h"

namespace tobrin {

std::string KnownLanguage(std::string_view code) {
  const bool known = std::any_of(kLanguages.begin(), kLanguages.end(),
                                 [code](const Language& language) { return language.code == code; });
  return known ? std::string(code) : "en";
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  return FillPlaceholders(text, args.size(),
                          [&args](std::size_t n) { return std::string(*(args.begin() + n)); });
}

std::string TranslatedText(const Message& message) {
  return FilledText(message, [](const MessageText& text) { return TranslatedText(text); });
}

std::string TranslatedText(const MessageText& text) { return Tr("Message", text.English()); }

}  // namespace tobrin

// The translator for builds without the toolkit (the web build): the same functions as
// translations/translator.cpp, answered from tables compiled out of the same .ts files.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

#include "translations/translator.h"
#include "web/translator_table.h"

namespace tobrin {
namespace {

struct Installed {
  std::string code = "en";
  const web::TranslationTable* table = nullptr;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// "de_AT.UTF-8@euro" and "de-AT" are German.
std::string LanguagePart(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

}  // namespace

std::string DesktopLanguage() {
  // As the toolkit reads the desktop: the list in LANGUAGE when there is one, else the
  // first of LC_ALL, LC_MESSAGES and LANG that is set; the first language Tobrin speaks.
  std::string_view list = Environment("LANGUAGE");
  if (list.empty()) list = Environment("LC_ALL");
  if (list.empty()) list = Environment("LC_MESSAGES");
  if (list.empty()) list = Environment("LANG");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string code = LanguagePart(list.substr(0, colon));
    if (!code.empty() && KnownLanguage(code) == code) return code;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return "en";
}

void UseLanguage(std::string_view code) {
  Installed& installed = Current();
  installed.code = KnownLanguage(code);
  installed.table = nullptr;
  for (int i = 0; i < web::kTranslationTableCount; ++i) {
    if (installed.code == web::kTranslationTables[i].language) installed.table = &web::kTranslationTables[i];
  }
}

std::string CurrentLanguage() { return Current().code; }

std::string Tr(const char* context, const char* english) {
  const web::TranslationTable* table = Current().table;
  if (table == nullptr) return english;
  const auto key = [](const web::TranslatedText& row) {
    return std::tuple<std::string_view, std::string_view>(row.context, row.source);
  };
  const std::tuple<std::string_view, std::string_view> wanted(context, english);
  const web::TranslatedText* end = table->rows + table->count;
  const web::TranslatedText* found = std::lower_bound(
      table->rows, end, wanted, [&key](const web::TranslatedText& row, const auto& w) { return key(row) < w; });
  if (found == end || key(*found) != wanted) return english;
  return found->text;
}

}  // namespace tobrin

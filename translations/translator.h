#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "machine/message.h"

namespace tobrin {

// A language Tobrin speaks: its code and its name as its speakers write it.
struct Language {
  std::string_view code;
  std::string_view name;
};
// English is the text in the sources; the others are translations of it.
inline constexpr std::array<Language, 4> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
}};

// The language of the desktop (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) when Tobrin speaks
// it, else English.
std::string DesktopLanguage();
// A code of kLanguages; anything else is read as English.
std::string KnownLanguage(std::string_view code);

// Every text shown from now on is in this language, the toolkit's own (file dialogs,
// message box buttons) too where it has a translation. Needs the application object;
// open windows are told through the toolkit's language-change event.
void UseLanguage(std::string_view code);
// The language in use ("en" before any other was chosen).
std::string CurrentLanguage();

// A text in the language in use; `context` groups texts for the translators. The
// translators' tools find every call by this name, so both arguments are literals.
std::string Tr(const char* context, const char* english);
// Puts the arguments in place of %1 to %9 in one pass, in whatever order the language
// wants them: Fill(Tr("Runner", "%1 needs a value"), {"--set"}). A %1 inside an
// argument stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

// A message of the core in the language in use, its nested messages too.
std::string TranslatedText(const Message& message);
// A text without arguments, or the template of one, in the language in use.
std::string TranslatedText(const MessageText& text);

}  // namespace tobrin

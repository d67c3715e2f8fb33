#include "translations/translator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

namespace tobrin {
namespace {

struct FillCase {
  std::string text;
  std::initializer_list<std::string_view> args;
  std::string filled;
};

TEST(Fill, PutsEachArgumentInItsPlaceOnce) {
  const FillCase cases[] = {
      {"%1 needs a value", {"--set"}, "--set needs a value"},
      // A language may want the parts in another order.
      {"%2: %1", {"first", "second"}, "second: first"},
      {"%1 and %1", {"x"}, "x and x"},
      // What an argument holds is never read as a placeholder.
      {"%1 then %2", {"%2", "b"}, "%2 then b"},
      // A placeholder without an argument, and a percent that is none, stay.
      {"%1 of %3", {"a", "b"}, "a of %3"},
      {"100% sure, %0", {}, "100% sure, %0"},
      {"ends with %", {}, "ends with %"},
  };
  for (const FillCase& c : cases) {
    EXPECT_EQ(Fill(c.text, c.args), c.filled) << c.text;
  }
}

TEST(Languages, AnUnknownCodeIsEnglish) {
  EXPECT_EQ(KnownLanguage("de"), "de");
  EXPECT_EQ(KnownLanguage("es"), "es");
  EXPECT_EQ(KnownLanguage("de_DE"), "en");
  EXPECT_EQ(KnownLanguage(""), "en");
  EXPECT_EQ(KnownLanguage("xx"), "en");
}

// The texts a runner prints before anything else, in every language: translated
// where a translation is built in, and English again afterwards.
TEST(Languages, ChoosingALanguageTranslatesAndEnglishComesBack) {
  const char* const source = "no program file given";
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(Tr("Runner", source), source);
  for (const Language& language : kLanguages) {
    UseLanguage(language.code);
    EXPECT_EQ(CurrentLanguage(), language.code);
    if (language.code == "en") {
      EXPECT_EQ(Tr("Runner", source), source);
    } else {
      EXPECT_NE(Tr("Runner", source), source) << language.code;
      EXPECT_FALSE(Tr("Runner", source).empty()) << language.code;
    }
  }
  UseLanguage("en");
  EXPECT_EQ(Tr("Runner", source), source);
  UseLanguage("xx");
  EXPECT_EQ(CurrentLanguage(), "en");
}

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  // Translations are installed into the application object.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

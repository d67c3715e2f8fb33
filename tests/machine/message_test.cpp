#include "exercises/exercise_texts.h"
#include "exercises/grading_texts.h"
#include "files/file_texts.h"
#include "machine/change_texts.h"
#include "machine/message.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace tobrin {
namespace {

// A stand-in for a translation: one template with its placeholders in another order, as
// a translator may put them, and one word translated, for a nested message.
std::string Reordered(const MessageText* id) {
  switch (id) {
    case &kLineError:
      return "%3 (%1: %2)";
    case &kNoAddress:
      return "keine";
    default:
      return EnglishTemplate(id);
  }
}

struct FillCase {
  const char* name;
  Message message;
  std::string english;
  std::string reordered;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, FillsEveryPlaceholderOnce) {
  const FillCase& c = GetParam();
  EXPECT_EQ(EnglishText(c.message), c.english);
  EXPECT_EQ(FilledText(c.message, Reordered), c.reordered);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FillTest,
    ::testing::Values(
        FillCase{"NoArguments", MakeMessage<kNotFound>(), "not found", "not found"},
        FillCase{"ThreeArguments", MakeMessage<kLineError>("prog.ram", "12", "it broke"),
                 "prog.ram, line 12: it broke", "it broke (prog.ram: 12)"},
        FillCase{"NestedMessage",
                 MakeMessage<kLineError>("prog.ram", "3",
                                                    MakeMessage<kNotAnInteger>("\"x\"")),
                 "prog.ram, line 3: \"x\" is not a valid integer.",
                 "\"x\" is not a valid integer. (prog.ram: 3)"},
        // The nested message is written with the translated template, too.
        FillCase{
            "NestedTranslated",
            MakeMessage<kChangedDataMark>(MakeMessage<kNoAddress>(), "032"),
            "data mark none → 032", "data mark keine → 032"},
        // A file name or file content may hold "%1": it is text, not a placeholder.
        FillCase{"PlaceholderInArgument",
                 MakeMessage<kLineError>("%2%3.ram", "%1", "100%1"),
                 "%2%3.ram, line %1: 100%1", "100%1 (%2%3.ram: %1)"},
        // A placeholder used twice gets the same argument twice.
        FillCase{
            "PlaceholderTwice",
            MakeMessage<kMustBeTableOfCells>("set", MakeMessage<kTypeList>()),
            "set must be a table of cells, for example set = { 20 = 6, 21 = 7 }, not a list",
            "set must be a table of cells, for example set = { 20 = 6, 21 = 7 }, not a list"},
        FillCase{"ListOfThree",
                 MakeMessage<kFolderHoldsNoFile>(OrList({".a", ".b", ".c"})),
                 "the folder holds no .a, .b or .c file", "the folder holds no .a, .b or .c file"},
        FillCase{"ListOfOne", MakeMessage<kExerciseTakesFiles>(OrList({".mpc"})),
                 "this exercise takes .mpc files", "this exercise takes .mpc files"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Message, PercentSignsThatAreNoPlaceholdersStay) {
  const auto template_for = [](const MessageText*) { return std::string("100% %0 %1 %2 %"); };
  // %2 has no argument: it is left as written rather than filled with nothing.
  EXPECT_EQ(FilledText(Message{&kOutsideText, {"x"}}, template_for), "100% %0 x %2 %");
}

TEST(Message, OutsideTextIsShownAsItIs) {
  EXPECT_EQ(EnglishText(OutsideText("std::bad_alloc %1")), "std::bad_alloc %1");
}

TEST(Message, EqualityLooksIntoNestedMessages) {
  const Message a =
      MakeMessage<kLineError>("f", "1", MakeMessage<kNotAnInteger>("\"x\""));
  const Message b =
      MakeMessage<kLineError>("f", "1", MakeMessage<kNotAnInteger>("\"x\""));
  const Message c =
      MakeMessage<kLineError>("f", "1", MakeMessage<kNotAnInteger>("\"y\""));
  const Message d = MakeMessage<kLineError>("f", "1", "\"x\" is not a valid integer.");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);  // the same English, but one of them cannot be translated
  const Message copy = a;
  EXPECT_EQ(copy, a);
}

// What a translator is given: every template, none empty, placeholders numbered from %1
// without a gap (a message with %1 and %3 would make its makers pass a dead argument),
// and no template twice (two ids of one text would be translated twice, perhaps
// differently).
TEST(MessageTable, EveryTemplateCanBeTranslated) {
  std::set<std::string_view> seen;
  for (const MessageTemplate& row : kMessageTemplates) {
    const std::string_view text = row.english;
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(seen.insert(text).second) << "template twice";
    std::set<int> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == '%' && text[i + 1] >= '0' && text[i + 1] <= '9')
        numbers.insert(text[i + 1] - '0');
    }
    EXPECT_EQ(numbers.count(0), 0u) << "%0 is no placeholder";
    // Placeholders run 1..n; n is what MakeMessage makes every caller pass.
    const int count = ArgumentCount(row.id);
    EXPECT_EQ(static_cast<int>(numbers.size()), count);
    if (count > 0) {
      EXPECT_EQ(*numbers.rbegin(), count);
    }
    // A placeholder followed by a digit ("%10") would read as %1 and a 0.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
      if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
        EXPECT_FALSE(text[i + 2] >= '0' && text[i + 2] <= '9');
      }
    }
  }
}

}  // namespace
}  // namespace tobrin

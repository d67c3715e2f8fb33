#include "machine/message.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "message_printing.h"

namespace tobrin {
namespace {

// Texts of the kinds the layers declare, made here so that the tests do not change when
// a layer rewords its own.
constexpr MessageText kWhere{"%1, line %2: %3"};
constexpr MessageText kNotANumber{"%1 is not a valid integer."};
constexpr MessageText kSameWords{"%1 is not a valid integer."};
constexpr MessageText kMarkMoved{"data mark %1 → %2"};
constexpr MessageText kNoMark{"none"};
constexpr MessageText kTableOf{
    "%1 must be a table of cells, for example %1 = { 20 = 6, 21 = 7 }, not %2"};
constexpr MessageText kAList{"a list"};
constexpr MessageText kHoldsNo{"the folder holds no %1 file"};
constexpr MessageText kTakes{"this exercise takes %1 files"};
constexpr MessageText kMissing{"not found"};

// A stand-in for a translation: one template with its placeholders in another order, as
// a translator may put them, and one word translated, for a nested message.
std::string Reordered(const MessageText& text) {
  if (&text == &kWhere) return "%3 (%1: %2)";
  if (&text == &kNoMark) return "keine";
  return text.English();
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
        FillCase{"NoArguments", MakeMessage<kMissing>(), "not found", "not found"},
        FillCase{"ThreeArguments", MakeMessage<kWhere>("prog.ram", "12", "it broke"),
                 "prog.ram, line 12: it broke", "it broke (prog.ram: 12)"},
        FillCase{"NestedMessage",
                 MakeMessage<kWhere>("prog.ram", "3",
                                                    MakeMessage<kNotANumber>("\"x\"")),
                 "prog.ram, line 3: \"x\" is not a valid integer.",
                 "\"x\" is not a valid integer. (prog.ram: 3)"},
        // The nested message is written with the translated template, too.
        FillCase{
            "NestedTranslated",
            MakeMessage<kMarkMoved>(MakeMessage<kNoMark>(), "032"),
            "data mark none → 032", "data mark keine → 032"},
        // A file name or file content may hold "%1": it is text, not a placeholder.
        FillCase{"PlaceholderInArgument",
                 MakeMessage<kWhere>("%2%3.ram", "%1", "100%1"),
                 "%2%3.ram, line %1: 100%1", "100%1 (%2%3.ram: %1)"},
        // A placeholder used twice gets the same argument twice.
        FillCase{
            "PlaceholderTwice",
            MakeMessage<kTableOf>("set", MakeMessage<kAList>()),
            "set must be a table of cells, for example set = { 20 = 6, 21 = 7 }, not a list",
            "set must be a table of cells, for example set = { 20 = 6, 21 = 7 }, not a list"},
        FillCase{"ListOfThree",
                 MakeMessage<kHoldsNo>(OrList({".a", ".b", ".c"})),
                 "the folder holds no .a, .b or .c file", "the folder holds no .a, .b or .c file"},
        FillCase{"ListOfOne", MakeMessage<kTakes>(OrList({".mpc"})),
                 "this exercise takes .mpc files", "this exercise takes .mpc files"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Message, PercentSignsThatAreNoPlaceholdersStay) {
  const auto template_for = [](const MessageText&) { return std::string("100% %0 %1 %2 %"); };
  // %2 has no argument: it is left as written rather than filled with nothing.
  EXPECT_EQ(FilledText(Message{&kOutsideText, {"x"}}, template_for), "100% %0 x %2 %");
}

TEST(Message, OutsideTextIsShownAsItIs) {
  EXPECT_EQ(EnglishText(OutsideText("std::bad_alloc %1")), "std::bad_alloc %1");
}

TEST(Message, EqualityLooksIntoNestedMessages) {
  const Message a =
      MakeMessage<kWhere>("f", "1", MakeMessage<kNotANumber>("\"x\""));
  const Message b =
      MakeMessage<kWhere>("f", "1", MakeMessage<kNotANumber>("\"x\""));
  const Message c =
      MakeMessage<kWhere>("f", "1", MakeMessage<kNotANumber>("\"y\""));
  const Message d = MakeMessage<kWhere>("f", "1", "\"x\" is not a valid integer.");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);  // the same English, but one of them cannot be translated
  const Message copy = a;
  EXPECT_EQ(copy, a);
}

// Two texts with the same words are still two texts: a message is known by the text it
// refers to, not by its English.
TEST(Message, IsKnownByItsTextNotByItsWords) {
  EXPECT_NE(MakeMessage<kNotANumber>("\"x\""), MakeMessage<kSameWords>("\"x\""));
  EXPECT_EQ(EnglishText(MakeMessage<kNotANumber>("\"x\"")),
            EnglishText(MakeMessage<kSameWords>("\"x\"")));
  EXPECT_EQ(MakeMessage<kNotANumber>("\"x\"").text, &kNotANumber);
}

// What a translator is given: a template that is not empty, with placeholders numbered
// from %1 without a gap (a message with %1 and %3 would make its makers pass a dead
// argument) and no placeholder followed by a digit ("%10" would read as %1 and a 0).
// A text's constant is made when the program is built, so a faulty one stops the build.
struct TemplateCase {
  const char* name;
  std::string_view text;
  bool faulty;
  int arguments;  // what MakeMessage makes every caller pass
};

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, FaultAndArgumentCount) {
  const TemplateCase& c = GetParam();
  const char* fault = TemplateFault(c.text);
  EXPECT_EQ(fault != nullptr, c.faulty) << (fault != nullptr ? fault : "no fault");
  EXPECT_EQ(PlaceholderCount(c.text), c.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateTest,
    ::testing::Values(TemplateCase{"NoPlaceholder", "not found", false, 0},
                      TemplateCase{"PercentSignsAlone", "100% sure, 50 %", false, 0},
                      TemplateCase{"InOrder", "%1, line %2: %3", false, 3},
                      TemplateCase{"Reordered", "%2 before %1", false, 2},
                      TemplateCase{"UsedTwice", "%1 = { %2 }, not %1", false, 2},
                      TemplateCase{"AtTheEnd", "cell %1", false, 1},
                      TemplateCase{"Empty", "", true, 0},
                      TemplateCase{"Zero", "%0 and %1", true, 1},
                      TemplateCase{"Gap", "%1 and %3", true, 3},
                      TemplateCase{"NoFirst", "only %2", true, 2},
                      TemplateCase{"FollowedByADigit", "%10 cells", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The constant keeps what it was made from.
static_assert(MessageText("%1 of %2").ArgumentCount() == 2);
static_assert(std::string_view(kHoldsNo.English()) == "the folder holds no %1 file");

}  // namespace
}  // namespace tobrin

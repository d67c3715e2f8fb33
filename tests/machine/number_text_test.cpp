/*
 * Tests, table by table, the helpers that turn text into numbers and numbers into text.
 * NumberFromText must give the int a whole text spells, or 0. DigitsValue must give the unsigned
 * value of a text made only of ASCII digits, or nothing. ZeroPadded pads a number with leading
 * zeros, and WordText and WordEntryText write a two-part word. Each case struct has a name that
 * PrintTo and the instantiation's name generator use, so a failing case is reported by that name.
 */
#include "machine/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace tobrin {
namespace {

// number is the expected result. Rejected text also yields 0, so every case whose text is not a
// whole int expects 0.
struct NumberCase {
  const char* name;
  std::string text;
  int number;
};

// GoogleTest finds this by argument-dependent lookup; printing only the name keeps NUL and UTF-8
// bytes out of failure messages.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumber, IsTheIntegerOrZero) {
  EXPECT_EQ(NumberFromText(GetParam().text), GetParam().number);
}

// The accepted form is blanks and tabs, an optional sign, then ASCII digits to the very end. A
// newline before is not a blank, and a blank after the digits rejects. Out of range gives 0:
// "2147483648", one past INT_MAX, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumber,
    ::testing::Values(NumberCase{"digits", "42", 42},
                      NumberCase{"leading_blanks_and_tabs", " \t 42", 42},
                      NumberCase{"plus_sign", "+8", 8}, NumberCase{"minus_sign", "-17", -17},
                      NumberCase{"leading_zeros", "007", 7},
                      NumberCase{"largest", "2147483647", INT_MAX},
                      NumberCase{"smallest", "-2147483648", INT_MIN},
                      NumberCase{"one_past_the_largest", "2147483648", 0},
                      NumberCase{"one_past_the_smallest", "-2147483649", 0},
                      NumberCase{"eleven_digits", "12345678901", 0},
                      NumberCase{"many_digits", std::string(40, '9'), 0},
                      NumberCase{"empty", "", 0}, NumberCase{"only_blanks", "   ", 0},
                      NumberCase{"sign_alone", "-", 0},
                      NumberCase{"blank_after_the_digits", "42 ", 0},
                      NumberCase{"blank_after_the_sign", "- 4", 0},
                      NumberCase{"newline_before", "\n4", 0}, NumberCase{"letters", "abc", 0},
                      NumberCase{"letter_after_digits", "12x", 0},
                      NumberCase{"hexadecimal", "0x1F", 0}, NumberCase{"decimal_point", "1.5", 0},
                      NumberCase{"two_signs", "--3", 0},
                      NumberCase{"nul_inside", std::string("4\0" "2", 3), 0},
                      // UTF-8 text as the window hands it over: other scripts' digits are
                      // not digits here.
                      NumberCase{"digits_of_another_script", "\xD9\xA3", 0},
                      NumberCase{"full_width_digits", "\xEF\xBC\x97", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DigitsCase {
  const char* name;
  std::string text;
  // nullopt when the text is empty or holds any byte that is not an ASCII digit.
  std::optional<std::uint64_t> value;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
  *os << c.name;
}

class DigitsText : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(DigitsText, IsItsValueOrNothing) {
  EXPECT_EQ(DigitsValue(GetParam().text), GetParam().value);
}

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

// Unlike NumberFromText, no blank or sign is accepted, and a value too large for 64 bits clamps:
// "18446744073709551616" gives kLargest.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitsText,
    ::testing::Values(DigitsCase{"zero", "0", 0}, DigitsCase{"leading_zeros", "0042", 42},
                      DigitsCase{"past_32_bits", "4294967296", 4294967296ULL},
                      DigitsCase{"largest", "18446744073709551615", kLargest},
                      DigitsCase{"one_past_the_largest", "18446744073709551616", kLargest},
                      DigitsCase{"many_digits", std::string(40, '9'), kLargest},
                      // Past the largest the reading goes on: a later byte still counts.
                      DigitsCase{"many_digits_then_a_letter", std::string(40, '9') + "x", std::nullopt},
                      DigitsCase{"empty", "", std::nullopt},
                      DigitsCase{"plus_sign", "+5", std::nullopt},
                      DigitsCase{"minus_sign", "-5", std::nullopt},
                      DigitsCase{"leading_blank", " 5", std::nullopt},
                      DigitsCase{"trailing_letter", "5x", std::nullopt},
                      DigitsCase{"decimal_point", "1.5", std::nullopt},
                      DigitsCase{"nul_inside", std::string("4\0" "2", 3), std::nullopt},
                      DigitsCase{"digits_of_another_script", "\xD9\xA3", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  int value;
  // Minimum count of digits; a minus sign comes before them and is not counted.
  int digits;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " in " << c.digits;
}

class ZeroPaddedText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ZeroPaddedText, WritesAtLeastTheDigitsWithLeadingZeros) {
  EXPECT_EQ(ZeroPadded(GetParam().value, GetParam().digits), GetParam().text);
}

// A number wider than digits is kept whole: 1234 in 3 gives "1234", and INT_MIN keeps all ten
// digits.
INSTANTIATE_TEST_SUITE_P(Values, ZeroPaddedText,
                         ::testing::Values(FormatCase{0, 1, "0"}, FormatCase{7, 3, "007"},
                                           FormatCase{42, 3, "042"}, FormatCase{999, 3, "999"},
                                           FormatCase{1234, 3, "1234"}, FormatCase{5, 2, "05"},
                                           FormatCase{12, 1, "12"}, FormatCase{-1, 2, "-01"},
                                           FormatCase{-1, 3, "-001"}, FormatCase{-123, 2, "-123"},
                                           FormatCase{INT_MIN, 3, "-2147483648"}));

// Both forms pad the first part to two digits and the second to three. The label puts a blank
// between them and the entry form joins them: (1, 42) gives "01042".
TEST(WordTexts, LabelHasABlankTheEntryFieldNone) {
  EXPECT_EQ(WordText(3, 42), "03 042");
  EXPECT_EQ(WordText(0, 0), "00 000");
  EXPECT_EQ(WordText(19, 999), "19 999");
  EXPECT_EQ(WordEntryText(1, 42), "01042");
  EXPECT_EQ(WordEntryText(0, 0), "00000");
  EXPECT_EQ(WordEntryText(19, 999), "19999");
}

}  // namespace
}  // namespace tobrin

/*
 * Tests the two text cleaners. PrintableText shows a control character, DEL, a C1 control or any
 * byte outside valid UTF-8 as a backslash escape, and can cut long text after a number of
 * characters. ValidUtf8Text escapes only the bytes that are not valid UTF-8.
 */
#include "files/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tobrin {
namespace {

struct PrintableCase {
  std::string input;
  std::string shown;
};

class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, ShowsEveryByteVisibly) {
  EXPECT_EQ(PrintableText(GetParam().input), GetParam().shown);
}

// Escapes are \0, \t, or \x with two upper-case hex digits. Literals are split where an escape
// would run on, so "\0" "20" is NUL then 20, not \020, and the length 5 keeps the NUL. In the
// stray-bytes case the unsized \0 ends the C string, so only \xff\xfe1 reaches the function. C2 9B
// is escaped as a C1 control although it is valid UTF-8; overlong forms, surrogates and cut-off
// sequences are escaped too.
INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintableTextTest,
    testing::Values(PrintableCase{"LOAD 12", "LOAD 12"},
                    PrintableCase{std::string("10\0" "20", 5), "10\\020"},
                    PrintableCase{"a\tb", "a\\tb"},
                    PrintableCase{"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
                    PrintableCase{"\x7f", "\\x7F"},
                    PrintableCase{"Gr\xc3\xb6\xc3\x9f" "e", "Gr\xc3\xb6\xc3\x9f" "e"},  // UTF-8 kept
                    PrintableCase{"\xc2\x9b" "2J", "\\xC2\\x9B2J"},                      // C1 CSI
                    PrintableCase{"\xff\xfe" "1\0", "\\xFF\\xFE1"},                      // stray bytes
                    PrintableCase{"\xc0\xaf", "\\xC0\\xAF"},                             // overlong
                    PrintableCase{"\xed\xa0\x80", "\\xED\\xA0\\x80"},                    // surrogate
                    PrintableCase{"\xe2\x82", "\\xE2\\x82"}));                           // cut short

TEST(PrintableTextTest, CutsLongTextByCharactersNotBytes) {
  EXPECT_EQ(PrintableText(std::string(100, '7'), 40), std::string(40, '7') + "...");
  EXPECT_EQ(PrintableText(std::string(40, '7'), 40), std::string(40, '7'));
  // The limit counts characters, so two ä of two bytes each give four bytes and then "...", and
  // text exactly at the limit gets no dots.
  EXPECT_EQ(PrintableText("\xc3\xa4\xc3\xa4\xc3\xa4", 2), "\xc3\xa4\xc3\xa4...");
}

TEST(PrintableTextTest, TellsWhetherATextIsAlreadyPrintable) {
  EXPECT_TRUE(IsPrintableText("STANDARD \xc3\xa4"));
  EXPECT_FALSE(IsPrintableText("a\nb"));
  EXPECT_FALSE(IsPrintableText("\xff"));
}

// For JSON: control characters stay (the JSON writer escapes them and a reader gets
// them back), only bytes that are not UTF-8 are written out.
class ValidUtf8TextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(ValidUtf8TextTest, EscapesOnlyWhatIsNotUtf8) {
  EXPECT_EQ(ValidUtf8Text(GetParam().input), GetParam().shown);
}

// The C1 control C2 9B is kept here although PrintableText escapes it, and the NUL survives
// because the length 3 keeps it in the string.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ValidUtf8TextTest,
    testing::Values(PrintableCase{"a\tb\x1b]0;x\x07", "a\tb\x1b]0;x\x07"},
                    PrintableCase{std::string("1\0" "2", 3), std::string("1\0" "2", 3)},
                    PrintableCase{"Gr\xc3\xb6\xc2\x9b", "Gr\xc3\xb6\xc2\x9b"},  // C1 kept
                    PrintableCase{"prog\xff.ram", "prog\\xFF.ram"},
                    PrintableCase{"\xc0\xaf\xed\xa0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
                    PrintableCase{"\xe2\x82", "\\xE2\\x82"}));

}  // namespace
}  // namespace tobrin

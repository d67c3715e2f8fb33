/*
 * Checks CsvField, which turns one text into a CSV field, through a parameterized suite where each
 * FieldCase gives the text, whether blanks force quotes, and the exact field expected. The cases
 * show that commas, double quotes, CR and LF force quoting with inner quotes doubled, and that a
 * leading =, +, -, @ or tab gets an apostrophe, placed inside any quotes. An empty text stays
 * empty under both blank settings.
 */
#include "machine/csv_field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tobrin {
namespace {

struct FieldCase {
  std::string text;
  CsvBlanks blanks;
  std::string field;
};

// Lets gtest name a failing case by its text and blank setting instead of printing its raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << '"' << c.text << '"' << (c.blanks == CsvBlanks::kQuoted ? " blanks quoted" : "");
}

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, AreQuotedAsRfc4180AndFormulasShownAsText) {
  EXPECT_EQ(CsvField(GetParam().text, GetParam().blanks), GetParam().field);
}

constexpr CsvBlanks kAsWritten = CsvBlanks::kAsWritten;
constexpr CsvBlanks kQuoted = CsvBlanks::kQuoted;

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvFields,
    ::testing::Values(
        FieldCase{"pc->ab", kQuoted, "pc->ab"}, FieldCase{"plain", kAsWritten, "plain"},
        // A blank is quoted only where asked.
        FieldCase{"00 042", kQuoted, "\"00 042\""}, FieldCase{"  ---  ", kQuoted, "\"  ---  \""},
        FieldCase{"Anna B", kAsWritten, "Anna B"}, FieldCase{"a,b", kAsWritten, "\"a,b\""},
        FieldCase{"a,b", kQuoted, "\"a,b\""},
        FieldCase{"say \"hi\"", kAsWritten, "\"say \"\"hi\"\"\""},
        FieldCase{"two\nlines", kAsWritten, "\"two\nlines\""},
        FieldCase{"two\r\nlines", kQuoted, "\"two\r\nlines\""},
        FieldCase{"cr\r", kAsWritten, "\"cr\r\""}, FieldCase{"=0:pc++", kQuoted, "'=0:pc++"},
        FieldCase{"=SUM(A1)", kAsWritten, "'=SUM(A1)"}, FieldCase{"+1", kAsWritten, "'+1"},
        FieldCase{"-1", kQuoted, "'-1"}, FieldCase{"@x", kAsWritten, "'@x"},
        FieldCase{"\tx", kAsWritten, "'\tx"},
        // The apostrophe goes inside the quotes.
        FieldCase{"-1,2", kAsWritten, "\"'-1,2\""}, FieldCase{"", kAsWritten, ""},
        FieldCase{"", kQuoted, ""}));

}  // namespace
}  // namespace tobrin

#pragma once

#include <string>
#include <string_view>

namespace tobrin {

// Whether a field is quoted for a blank in it, beside what RFC 4180 asks for. The
// worksheet trace quotes it, so that a word such as "03 042" stays one text in a
// spreadsheet; the grade table writes names as they are.
enum class CsvBlanks { kAsWritten, kQuoted };

// A field of a CSV file as RFC 4180 quotes it: in quotes when it holds a comma, a quote
// or a line end (quotes doubled). Text that a spreadsheet would take for a formula (it
// begins with =, +, -, @, a tab or a carriage return) gets a ' in front, so that it is
// shown as text and never run.
std::string CsvField(std::string_view text, CsvBlanks blanks);

}  // namespace tobrin

/*
 * Builds one CSV field: a formula-like first character gets a ' prefix, then the field is quoted
 * only if it holds a trigger character.
 */
#include "machine/csv_field.h"

namespace tobrin {

std::string CsvField(std::string_view text, CsvBlanks blanks) {
  std::string field;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    field = "'";
  }
  field += text;
  const std::string_view needs_quotes = blanks == CsvBlanks::kQuoted ? ",\"\r\n " : ",\"\r\n";
  if (field.find_first_of(needs_quotes) == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    // Example: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace tobrin

/*
 * Turns bytes from outside into text that can be shown, into valid UTF-8, or into the position of
 * the first invalid byte. Each public function walks the text with Utf8SequenceLength and moves on
 * by the length it returns, or by one byte when no valid sequence starts there. AppendEscaped
 * writes the escape for such a byte. Only PrintableText also escapes control characters and counts
 * characters so that it can cut at max_chars.
 */
#include "files/printable_text.h"

#include <cstdint>

namespace tobrin {
namespace {

// Length of the valid UTF-8 sequence at the start of text (overlong forms, surrogates
// and code points past U+10FFFF are invalid); 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, char32_t& code_point) {
  // Callers pass text.substr(i) with i < size, so text is never empty and byte(0) always exists.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, min = 0x80, code_point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, min = 0x800, code_point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, code_point = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is invalid, and this is checked before any
  // continuation byte is read.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  // For example, C0 80 decodes to 0, which is below min 0x80, so this overlong form gives 0.
  if (code_point < min || code_point > 0x10FFFF) return 0;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return 0;
  return length;
}

// This covers C0 (below 0x20), DEL (0x7F) and C1 (0x80 to 0x9F).
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendEscaped(std::string& out, std::uint8_t byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (byte == 0) {
    out += "\\0";
  } else if (byte == '\t') {
    out += "\\t";
  } else {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // chars counts both sequences and escaped bytes. "..." is added only when bytes remain, so a
    // text of exactly max_chars characters is not marked. With max_chars 0, any non-empty text
    // becomes "...".
    if (chars == max_chars) {
      out += "...";
      break;
    }
    char32_t c = 0;
    const std::size_t length = Utf8SequenceLength(text.substr(i), c);
    if (length == 0) {
      AppendEscaped(out, static_cast<std::uint8_t>(text[i]));
      ++i;
    } else if (IsControl(c)) {
      // A C1 control is two bytes in UTF-8; both are shown, so that the escape tells
      // what the file really holds.
      for (std::size_t k = 0; k < length; ++k) AppendEscaped(out, static_cast<std::uint8_t>(text[i + k]));
      i += length;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
    ++chars;
  }
  return out;
}

bool IsPrintableText(std::string_view text) {
  // max_chars keeps its default npos, so nothing is cut, and the two are equal only when no byte
  // needed an escape.
  return PrintableText(text) == text;
}

std::string ValidUtf8Text(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceLength(text.substr(i), c);
    if (length == 0) {
      AppendEscaped(out, static_cast<std::uint8_t>(text[i]));
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::size_t InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceLength(text.substr(i), c);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

}  // namespace tobrin

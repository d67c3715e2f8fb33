#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tobrin {

// Text from outside (a file's content, a file name, a typed name) made safe to show in
// a message box, a terminal or a JSON string: valid UTF-8 stays as it is; NUL becomes
// "\0", tab "\t", every other control character (C0, DEL and C1) and every byte that is
// not part of valid UTF-8 becomes "\xNN". A text longer than max_chars characters is
// cut there and ends in "...".
std::string PrintableText(std::string_view text, std::size_t max_chars = std::string_view::npos);

// True when PrintableText would change nothing but the length.
bool IsPrintableText(std::string_view text);

// Text from outside made valid UTF-8 for a format that escapes control characters by
// itself (JSON): valid UTF-8 stays as it is, control characters included; every byte
// that is not part of valid UTF-8 becomes "\xNN", as in PrintableText.
std::string ValidUtf8Text(std::string_view text);

// Where the first byte that is not part of valid UTF-8 is (overlong forms, surrogates,
// code points past U+10FFFF and a sequence cut short count as not valid); npos when the
// whole text is valid.
std::size_t InvalidUtf8At(std::string_view text);

}  // namespace tobrin

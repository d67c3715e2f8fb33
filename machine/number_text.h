#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one reading of typed numbers and the one writing of numbers in fixed widths.
// Bus fields, the RAM line editor, the labels and the grids all go through these, so a
// word reads and looks the same wherever a pupil meets it.

namespace tobrin {

// Decimal digits and nothing else, at least one: their value; nothing for any other
// text (a sign, a blank, another script's digits). Every reader of numbers builds on
// this one; each keeps its own range and its own words for a number out of it. A value
// too large for 64 bits reads as the largest there is, far past any range a caller has.
std::optional<std::uint64_t> DigitsValue(std::string_view text);

// A number typed by hand: optional leading blanks or tabs, an optional sign, decimal
// digits and nothing after them, within the signed 32-bit range. Any other text counts
// as 0; a pupil's typo is never an error, the callers clamp the value.
int NumberFromText(std::string_view text);

// An integer with at least `digits` digits, zero-padded, as "%N.Nd" writes it: -1 with
// two digits is "-01", a longer number is written in full.
std::string ZeroPadded(int value, int digits);

// A word on a label, "%2.2d %3.3d": 03 042.
std::string WordText(int hi, int lo);

// A word in the data-bus field, "%2.2d%3.3d": 03042.
std::string WordEntryText(int hi, int lo);

}  // namespace tobrin

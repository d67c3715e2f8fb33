#pragma once

#include <ostream>

#include "machine/message.h"

namespace tobrin {

// A message in a failed check, as its English text: two messages that print alike
// differ in the text they refer to or in whether an argument is nested.
inline void PrintTo(const Message& message, std::ostream* out) {
  *out << '"' << EnglishText(message) << '"';
}

}  // namespace tobrin

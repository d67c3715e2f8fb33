#pragma once

#include <vector>

#include "machine/message.h"
#include "machine/state_diff.h"

namespace tobrin {

// What changed, in the window's formats: "acc 00 041 → 00 042", "RAM 032: 00 000 →
// 00 042", "pc 041 → 042", "mpc 000 → 001". Registers first, then RAM, the micro program,
// the names, then marks and flags.
std::vector<Message> DescribeDiffMessages(const StateDiff& diff);

}  // namespace tobrin

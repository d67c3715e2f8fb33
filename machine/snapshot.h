#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "machine/breakpoints.h"
#include "machine/machine_state.h"
#include "machine/message.h"
#include "machine/snapshot_texts.h"

// The machine and its breakpoints as bytes, for a front end that keeps the work in a
// store of its own (the page keeps it in the browser, the window its recovery copy) and
// restores it on the next start.
// The history is not in it: a restored machine starts a new history.
//
// Bytes read back may have been changed by anyone, so reading checks every field against
// the range the machine itself can reach and refuses the whole snapshot at the first
// field outside it; nothing read is trusted as a length, an index or a count before it
// has been checked.

namespace tobrin {

// The format written now; one written later is refused with kSnapshotNewer.
// Format 2 added the counts after the mode; a snapshot of format 1 is read with them at 0.
inline constexpr std::uint16_t kSnapshotFormat = 2;
// Far more than any name typed or read from a file (a name file keeps 1024 bytes of a
// line); it only bounds what a tampered snapshot can make the reader allocate.
inline constexpr std::size_t kSnapshotNameBytes = 65536;

struct Snapshot {
  MachineState state;
  Breakpoints breakpoints;
};

std::vector<std::uint8_t> SnapshotBytes(const MachineState& state, const Breakpoints& breakpoints);

// The snapshot, or the message why it is refused (kSnapshotRefused around the reason).
std::variant<Snapshot, Message> ReadSnapshot(std::span<const std::uint8_t> bytes);

}  // namespace tobrin

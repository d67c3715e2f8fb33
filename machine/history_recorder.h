#pragma once

// How the sequencer writes into a history: the byte format of the stream and the
// recorder. Only the sequencer and the history's own files include this header; everyone
// else records through the calls of sequencer.h and History::RecordChange.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/micro_ops.h"

namespace tobrin {

// Bytes in the stream. A byte with kRunBit is a run: that many micro-operations run by
// the sequencer one after the other, each the one the micro program holds at the
// counter; the low six bits are the count, or 0 when a flags byte and the count in four
// bytes follow. kRunEndBit: the run's last micro-operation ended a macro step. Any other
// byte: low five bits the code of a clicked micro-operation (kEscape: the code follows
// in four bytes), kDiffCode (the chunk's next diff) or kFailCode (nothing ran, the
// counter went back to 000).
namespace history_bytes {

inline constexpr std::uint8_t kCodeMask = 0x1F;
inline constexpr std::uint8_t kEscape = 0x1F;
inline constexpr std::uint8_t kDiffCode = 0x1E;
inline constexpr std::uint8_t kFailCode = 0x1D;
inline constexpr std::uint8_t kClickedBit = 0x20;
inline constexpr std::uint8_t kRunBit = 0x80;
inline constexpr std::uint8_t kRunEndBit = 0x40;
inline constexpr std::uint8_t kRunCountMask = 0x3F;
inline constexpr std::uint8_t kRunFailed = 0x01;  // in the flags byte of a long run
inline constexpr std::size_t kLongRunBytes = 6;
inline constexpr std::size_t kMaxEntryBytes = 6;
static_assert(kMicroOpCount < kFailCode);

// Writes a run at out; returns its length in bytes.
inline std::size_t WriteRun(std::uint8_t* out, std::int64_t count, std::uint8_t flags) {
  const std::uint8_t end = flags & kRunEndBit;
  if (count <= kRunCountMask && (flags & kRunFailed) == 0) {
    out[0] = static_cast<std::uint8_t>(kRunBit | end | count);
    return 1;
  }
  out[0] = kRunBit | end;
  out[1] = flags & kRunFailed;
  const auto n = static_cast<std::uint32_t>(count);
  std::memcpy(out + 2, &n, sizeof n);
  return kLongRunBytes;
}

// Reads the run at in: its count and flags; returns its length in bytes.
inline std::size_t ReadRun(const std::uint8_t* in, std::int64_t& count, std::uint8_t& flags) {
  flags = in[0] & kRunEndBit;
  count = in[0] & kRunCountMask;
  if (count != 0) return 1;
  flags |= in[1] & kRunFailed;
  std::uint32_t n = 0;
  std::memcpy(&n, in + 2, sizeof n);
  count = n;
  return kLongRunBytes;
}

}  // namespace history_bytes

inline std::int64_t History::RoomForRun() const {
  if (open_.fill + history_bytes::kMaxEntryBytes > kHistoryChunkBytes) return 0;
  return std::max<std::int64_t>(0, kHistoryChunkEntries - (end_ - open_.first));
}

inline void History::AppendRun(std::int64_t count, std::uint8_t flags) {
  last_ = open_.fill;
  open_.fill += history_bytes::WriteRun(open_.bytes.data() + open_.fill, count, flags);
  end_ += count;
  position_ += count;
}

// Counts the micro-operations of a step in a register and hands them to the history as
// one run when the step ends: nothing is stored between two micro-operations. A run
// needs no codes: replay reads them from the micro program. A click is an entry of its
// own. Calls come in the sequencer's order: BeginAction with the state before a step,
// then for each micro-operation RecordMicroOp with the state before it, and the marks
// of how the step ended; the run is written at the latest when the recorder goes.
class HistoryRecorder {
 public:
  explicit HistoryRecorder(History& history) : history_(history) {}
  HistoryRecorder(const HistoryRecorder&) = delete;
  HistoryRecorder& operator=(const HistoryRecorder&) = delete;
  ~HistoryRecorder() { Flush(); }

  void BeginAction(const MachineState&) {
    history_.BeginAction();
    room_ = history_.RoomForRun();
  }
  void RecordMicroOp(const MachineState& s, int) {
    if (room_ == 0) {
      // The chunk is full: it ends inside the step, and the next one starts here.
      Flush();
      history_.StartChunk(s);
      room_ = history_.RoomForRun();
    }
    ++count_;
    --room_;
  }
  // The last micro-operation ended a macro step (the instruction mark follows the
  // program counter), or a failure sent the counter back to 000 after it.
  void MarkMacroStepEnd() { flags_ |= history_bytes::kRunEndBit; }
  void MarkFailedAfter() { flags_ |= history_bytes::kRunFailed; }
  // The micro code left the memory before anything of the step ran.
  void RecordFailedStep(const MachineState& s) {
    Flush();
    history_.AppendFailedStep(s);
    room_ = history_.RoomForRun();
  }
  // A micro-operation the user clicked, with the state before it.
  void RecordClick(const MachineState& s, int code) {
    Flush();
    history_.BeginAction();
    history_.AppendClick(s, code);
    room_ = history_.RoomForRun();
  }

 private:
  void Flush() {
    if (count_ > 0) history_.AppendRun(count_, flags_);
    count_ = 0;
    flags_ = 0;
  }

  History& history_;
  std::int64_t count_ = 0;
  std::int64_t room_ = 0;
  std::uint8_t flags_ = 0;
};

}  // namespace tobrin

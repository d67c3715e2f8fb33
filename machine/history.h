#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "machine/machine_state.h"
#include "machine/state_diff.h"

// Going back in time: every change of the machine becomes an entry that can be undone
// and redone exactly.
//
// How it is stored. The machine is deterministic: a micro-operation applied to a given
// state always gives the same state, and the sequencer always runs the one the micro
// program holds at the counter. So what the sequencer runs needs no codes at all: a step
// is stored as one run, the number of micro-operations it ran and whether it ended a
// macro step or failed after the last (one byte for up to 63, six beyond or on a
// failure; see WriteRun in history_recorder.h), and replay reads each code from the micro program as it goes.
// The state before any entry is found by taking the nearest earlier checkpoint (a full
// copy of the state) and applying the entries between; a position inside a run is
// reached by applying that run's first micro-operations only. Entries are kept in chunks
// of at most kHistoryChunkEntries entries and kHistoryChunkBytes bytes; each chunk starts
// with a checkpoint of the state before its first entry (a chunk may begin inside a
// step: its run ends there and the step goes on in a run of the next chunk), so a jump
// anywhere applies at most one chunk of entries and never walks the whole history. The
// open chunk is written into one buffer that the history keeps for as long as it lives;
// a chunk that closes takes a copy of exactly the bytes it uses. (A buffer of its own
// for each open chunk, shrunk when it closes, left the heap full of holes too small for
// the next buffer: a run at the bound grew the process by 1.36 times the bound.) Undo is the same jump one entry back, so no
// old values are kept for micro-operations at all. A clicked micro-operation is a byte
// of its own with its code. Rare changes (edits, loads, reset, mode, recording, a click
// while recording) are stored as a diff of the whole state, old and new values of every
// field, cell and name that changed; they take one byte in the stream and their diff
// beside it in the chunk.
//
// The memory bound drops whole chunks from the oldest end; what is left still starts
// at a checkpoint and replays exactly. The first entry still held is FirstPosition().
//
// A closed chunk is never written again (going back and recording anew reopens the
// chunk it falls in as a copy of its own when it is shared), so copies of a history
// share their closed chunks: a copy costs the open chunk and a pointer per chunk, and
// can be read on another thread while the original goes on recording.
//
// Positions: position p is the state after the first p entries ever recorded (entries
// are numbered 1, 2, ...; position 0 is the state when the history began). A history
// holds the positions FirstPosition()..EndPosition(); Position() is where the machine
// stands now. A new entry recorded while Position() < EndPosition() first drops the
// entries after Position(), as undo does.
//
// The history only knows what it was told: every change of the state while a history
// is kept must go through the functions that take a History (sequencer.h, and
// RecordChange below for everything else).

namespace tobrin {

inline constexpr std::size_t kDefaultHistoryBound = 256u * 1024u * 1024u;
inline constexpr std::size_t kHistoryChunkBytes = 16384;
inline constexpr std::int64_t kHistoryChunkEntries = 65536;
inline constexpr std::size_t kHistoryChunkSpare = 8;

// What an entry is, for the timeline.
enum class EntryKind : std::uint8_t {
  kMicroOp,   // run by the sequencer: a micro step, or part of a macro step
  kClicked,   // a micro-operation the user clicked
  kStepFailed,  // the micro code left the memory before anything ran: counter back to 000
  kEdit,      // a bus, a RAM cell, insert, delete, New RAM, the marked instruction
  kLoad,      // a micro code set, names or a program taken from a file
  kReset,
  kMode,
  kRecording,  // recording started or ended, or a click recorded into the micro program
};

// One entry as the timeline shows it.
struct EntryInfo {
  std::int64_t number = 0;        // 1, 2, ...: the position after it
  EntryKind kind = EntryKind::kMicroOp;
  int code = -1;                  // the micro-operation, -1 for none
  int instruction_address = 0;    // pc when the instruction it belongs to began
  bool begins_instruction = false;  // a sequencer micro-operation read at address 000
  int mpc_address = 0;            // where the sequencer read it (before the entry)
  StateDiff diff;                 // what it changed
};

// Bytes of a chunk are written before they are read: growing the buffer leaves them
// as they come, rather than clearing 64 KB that are overwritten at once.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

class History {
 public:
  // The state at position 0, and the most memory the history may hold.
  explicit History(const MachineState& start, std::size_t bound_bytes = kDefaultHistoryBound);
  // A copy is a history of its own: its open chunk is its own to write into, the closed
  // chunks are shared (see above).

  std::int64_t FirstPosition() const { return closed_.empty() ? open_.first : closed_.front()->first; }
  std::int64_t EndPosition() const { return end_; }
  std::int64_t Position() const { return position_; }
  // What the history holds now, the open chunk included; kept within the bound.
  std::size_t MemoryBytes() const;
  std::size_t BoundBytes() const { return bound_; }
  // True once, the first time asked after the bound made the history drop its oldest
  // entries, so that the window says so once.
  bool TakeDroppedNotice();
  bool DroppedAny() const { return dropped_any_; }
  // Counts the times entries after Position() were dropped for a new one: a view that
  // shows entries knows from a changed count that entries it shows were replaced, even
  // when EndPosition() came out the same.
  std::uint64_t Rewrites() const { return rewrites_; }

  // Puts the machine in the state at position p. Nothing is dropped: redo is a jump
  // forward. A position the history does not hold (outside FirstPosition()..EndPosition())
  // is refused with false, the machine and the position left as they were: a caller
  // asking for one has miscounted, and going somewhere else would hide that.
  [[nodiscard]] bool JumpTo(MachineState& state, std::int64_t p);
  // One entry back or forward; false when there is none.
  bool Undo(MachineState& state);
  bool Redo(MachineState& state);
  // The position before the last sequencer entry that began an instruction, at or
  // before Position(): where "Macro Step Back" goes; FirstPosition() when none is held.
  std::int64_t PreviousInstructionStart() const;

  // The state at position p, without touching the machine.
  MachineState StateAt(std::int64_t p) const;
  // The entries first..first+count-1 (clipped to what is held), with what each changed.
  std::vector<EntryInfo> Entries(std::int64_t first, std::int64_t count) const;
  // Calls visit(info, after) for the entries first..last (clipped to what is held) in
  // order, with the state after each; info.diff stays empty (a file of millions of
  // entries wants the states, not a diff of each). Stops early when visit returns false;
  // returns false then.
  bool VisitEntries(std::int64_t first, std::int64_t last,
                    const std::function<bool(const EntryInfo&, const MachineState&)>& visit) const;

  // Records a rare change: state before and after. A change that changed nothing is
  // not recorded. code names the micro-operation of a click, -1 otherwise.
  void RecordChange(const MachineState& before, const MachineState& after, EntryKind kind,
                    int code = -1);

 private:
  // Writes the sequencer's steps and the clicks (machine/history_recorder.h, a header of
  // the sequencer's own).
  friend class HistoryRecorder;

  struct Diff {
    EntryKind kind;
    int code;
    StateDiff diff;
  };
  struct Chunk {
    std::int64_t first = 0;         // the position its checkpoint holds
    MachineState checkpoint;
    // The open chunk's buffer, of kHistoryChunkBytes and spare; a closed chunk's bytes,
    // as many as it uses.
    std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> bytes;
    std::size_t fill = 0;
    std::vector<Diff> diffs;
  };

  // Before each new entry: one recorded after going back replaces what came after.
  void BeginAction() {
    if (position_ != end_) DropAfterPosition();
  }
  // Drops the entries after Position().
  void DropAfterPosition();
  // How many more entries the open chunk takes; when it is 0, StartChunk with the state
  // before the next entry (a chunk may begin inside a step). These two are written
  // inline beside the byte format, in history_recorder.h.
  std::int64_t RoomForRun() const;
  void AppendRun(std::int64_t count, std::uint8_t flags);
  void StartChunk(const MachineState& state);
  void AppendClick(const MachineState& state, int code);
  void AppendFailedStep(const MachineState& state);

  std::size_t ChunkCount() const { return closed_.size() + 1; }
  const Chunk& ChunkAt(std::size_t index) const {
    return index < closed_.size() ? *closed_[index] : open_;
  }
  std::int64_t EndOf(std::size_t index) const {
    return index + 1 == ChunkCount() ? end_ : ChunkAt(index + 1).first;
  }
  void EnforceBound();
  std::size_t ChunkBytes(const Chunk& chunk) const;
  std::size_t ChunkIndexFor(std::int64_t p) const;
  // What an entry is in the stream.
  enum class Stored : std::uint8_t { kSequencer, kClicked, kFail, kDiff };
  // Applies the chunk's entries from its checkpoint up to position p; calls
  // visit(number, stored, code, before, diff) for each entry with the state before it:
  // code is a click's code (-1 when escaped), diff the entry's diff or null.
  template <class Visit>
  void Replay(const Chunk& chunk, MachineState& state, std::int64_t p, Visit&& visit) const;
  // The one walk over entries first..last (clipped to what is held): calls visit(info,
  // stored, before, after) for each in order with the state after it, stored its diff
  // when it is a rare change (null otherwise) and before the state before it when
  // kWithBefore (null otherwise: a walk over millions keeps no second state). info.diff
  // stays empty. Stops early when visit returns false; returns false then.
  template <bool kWithBefore, class Visit>
  bool Walk(std::int64_t first, std::int64_t last, Visit&& visit) const;

  // Closed chunks are never written while shared (see above); the open one is the
  // history's own and keeps its buffer for as long as the history lives.
  std::deque<std::shared_ptr<Chunk>> closed_;
  Chunk open_;
  std::size_t last_ = 0;  // where the open chunk's last entry begins
  std::int64_t end_ = 0;
  std::int64_t position_ = 0;
  std::size_t bound_;
  std::size_t memory_ = 0;  // of the closed chunks
  bool dropped_any_ = false;
  bool drop_noticed_ = false;
  std::uint64_t rewrites_ = 0;
};

// Makes a rare change through the doorway and records it: change(state) is one of the
// named functions of machine/ (an edit, a load, Reset, the mode). Returns what it
// returns. For example: Recorded(state, history, EntryKind::kEdit,
//   [&](MachineState& s) { WriteRamCell(s, 32, "0", "42"); });
template <class Change>
decltype(auto) Recorded(MachineState& state, History& history, EntryKind kind, Change&& change) {
  const MachineState before = state;
  if constexpr (std::is_void_v<decltype(change(state))>) {
    change(state);
    history.RecordChange(before, state, kind);
  } else {
    auto result = change(state);
    history.RecordChange(before, state, kind);
    return result;
  }
}

}  // namespace tobrin

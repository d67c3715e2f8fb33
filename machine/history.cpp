#include "machine/history.h"

#include <algorithm>
#include <cstring>

#include "machine/history_recorder.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"

namespace tobrin {

using namespace history_bytes;

History::History(const MachineState& start, std::size_t bound_bytes) : bound_(bound_bytes) {
  open_.checkpoint = start;
  open_.bytes.resize(kHistoryChunkBytes + kHistoryChunkSpare);
}

std::size_t History::MemoryBytes() const { return memory_ + ChunkBytes(open_); }

bool History::TakeDroppedNotice() {
  if (!dropped_any_ || drop_noticed_) return false;
  drop_noticed_ = true;
  return true;
}

std::size_t History::ChunkBytes(const Chunk& chunk) const {
  // What is reserved, not what is used: the chunk with the counts of its shared pointer
  // and its place in the list of chunks, its bytes and diffs with the room they have.
  std::size_t bytes = sizeof(Chunk) + 2 * sizeof(long) + sizeof(std::shared_ptr<Chunk>) +
                      chunk.bytes.capacity() + chunk.diffs.capacity() * sizeof(Diff);
  for (const std::string& name : chunk.checkpoint.op_names) bytes += name.capacity();
  for (const Diff& d : chunk.diffs) bytes += d.diff.Bytes() - sizeof(StateDiff);
  return bytes;
}

void History::StartChunk(const MachineState& state) {
  // A closed chunk keeps only the bytes it uses: runs are short, and a chunk that ends
  // at its entry count fills a small part of the buffer.
  auto closed = std::make_shared<Chunk>();
  closed->first = open_.first;
  closed->checkpoint = std::move(open_.checkpoint);
  closed->bytes.assign(open_.bytes.data(), open_.bytes.data() + open_.fill);
  closed->fill = open_.fill;
  closed->diffs = std::move(open_.diffs);
  memory_ += ChunkBytes(*closed);
  closed_.push_back(std::move(closed));
  open_.first = end_;
  open_.checkpoint = state;
  open_.fill = 0;
  open_.diffs.clear();
  EnforceBound();
}

void History::EnforceBound() {
  const std::size_t open = ChunkBytes(open_);
  while (!closed_.empty() && memory_ + open > bound_) {
    memory_ -= ChunkBytes(*closed_.front());
    closed_.pop_front();
    dropped_any_ = true;
  }
  position_ = std::max(position_, FirstPosition());
}

void History::AppendClick(const MachineState& state, int code) {
  if (RoomForRun() == 0) StartChunk(state);
  std::uint8_t* bytes = open_.bytes.data();
  last_ = open_.fill;
  const bool escaped = !IsMicroOp(code);
  bytes[open_.fill++] = (escaped ? kEscape : static_cast<std::uint8_t>(code)) | kClickedBit;
  if (escaped) {
    std::memcpy(bytes + open_.fill, &code, sizeof code);
    open_.fill += sizeof code;
  }
  ++end_;
  ++position_;
}

void History::AppendFailedStep(const MachineState& state) {
  if (RoomForRun() == 0) StartChunk(state);
  last_ = open_.fill;
  open_.bytes[open_.fill++] = kFailCode;
  ++end_;
  ++position_;
}

void History::RecordChange(const MachineState& before, const MachineState& after,
                           EntryKind kind, int code) {
  StateDiff diff = DiffStates(before, after);
  if (diff.Empty()) return;  // nothing to undo, and the redo entries stay
  BeginAction();
  if (RoomForRun() == 0) StartChunk(before);
  last_ = open_.fill;
  open_.bytes[open_.fill++] = kDiffCode;
  open_.diffs.push_back({kind, code, std::move(diff)});
  ++end_;
  ++position_;
  // A large diff may take the history past its bound without filling a chunk.
  if (ChunkBytes(open_) > kHistoryChunkBytes * 4) StartChunk(after);
  EnforceBound();
}

std::size_t History::ChunkIndexFor(std::int64_t p) const {
  // The last chunk whose checkpoint lies at or before p.
  if (p >= open_.first) return closed_.size();
  const auto it = std::upper_bound(closed_.begin(), closed_.end(), p,
                                   [](std::int64_t v, const std::shared_ptr<Chunk>& c) { return v < c->first; });
  return static_cast<std::size_t>(it - closed_.begin()) - 1;
}

template <class Visit>
void History::Replay(const Chunk& chunk, MachineState& state, std::int64_t p,
                     Visit&& visit) const {
  state = chunk.checkpoint;
  const std::uint8_t* bytes = chunk.bytes.data();
  std::size_t at = 0;
  std::size_t diff = 0;
  std::int64_t n = chunk.first;
  while (n < p) {
    const std::uint8_t byte = bytes[at];
    if (byte & kRunBit) {
      // Each micro-operation of a run is the one the micro program holds at the counter.
      std::int64_t count = 0;
      std::uint8_t flags = 0;
      at += ReadRun(bytes + at, count, flags);
      const std::int64_t upto = std::min(count, p - n);
      for (std::int64_t k = 0; k < upto; ++k) {
        visit(n + 1, Stored::kSequencer, -1, state, static_cast<const Diff*>(nullptr));
        const int code = state.mpm[state.MpcAddress()];
        ApplyMicroOp(state, code, OpSource::kMicroCode);
        AdvanceMicroCounter(state, code);
        CountSequencerMicroOp(state);
        ++n;
      }
      if (upto == count) {
        if (flags & kRunFailed) {
          state.mpc_op = 0;
          state.mpc_mc = 0;
        }
        if (flags & kRunEndBit) state.instruction_mark = state.pc;
      }
      continue;
    }
    ++at;
    ++n;
    const std::uint8_t low = byte & kCodeMask;
    if (low == kDiffCode) {
      visit(n, Stored::kDiff, -1, state, &chunk.diffs[diff]);
      ApplyNew(state, chunk.diffs[diff++].diff);
      continue;
    }
    if (low == kFailCode) {
      visit(n, Stored::kFail, -1, state, static_cast<const Diff*>(nullptr));
      state.mpc_op = 0;
      state.mpc_mc = 0;
      continue;
    }
    int code = low;
    if (low == kEscape) {
      std::memcpy(&code, bytes + at, sizeof code);
      at += sizeof code;
    }
    visit(n, Stored::kClicked, low == kEscape ? -1 : code, state,
          static_cast<const Diff*>(nullptr));
    ApplyMicroOp(state, code, OpSource::kClicked);
    ++state.micro_steps;
  }
}

MachineState History::StateAt(std::int64_t p) const {
  p = std::clamp(p, FirstPosition(), end_);
  MachineState state;
  Replay(ChunkAt(ChunkIndexFor(p)), state, p, [](auto&&...) {});
  return state;
}

bool History::JumpTo(MachineState& state, std::int64_t p) {
  if (p < FirstPosition() || p > end_) return false;
  Replay(ChunkAt(ChunkIndexFor(p)), state, p, [](auto&&...) {});
  position_ = p;
  return true;
}

bool History::Undo(MachineState& state) { return JumpTo(state, position_ - 1); }

bool History::Redo(MachineState& state) { return JumpTo(state, position_ + 1); }

std::int64_t History::PreviousInstructionStart() const {
  // Chunk by chunk backwards from the one holding the current position.
  for (std::size_t i = ChunkIndexFor(position_) + 1; i-- > 0;) {
    const Chunk& chunk = ChunkAt(i);
    const std::int64_t upto = std::min(position_, EndOf(i));
    std::int64_t found = -1;
    MachineState state;
    Replay(chunk, state, upto,
           [&](std::int64_t number, Stored stored, int, const MachineState& before, const Diff*) {
             const bool sequencer = stored == Stored::kSequencer;
             // The entry that took the machine to position_ is not a start to go back to
             // when the machine stands right after it: Macro Step Back from inside an
             // instruction goes to its start, from its start to the previous one.
             if (sequencer && before.MpcAddress() == 0 && number - 1 < position_) found = number - 1;
           });
    if (found >= 0) {
      if (found == position_ && found > FirstPosition()) continue;
      return found;
    }
  }
  return FirstPosition();
}

template <bool kWithBefore, class Visit>
bool History::Walk(std::int64_t first, std::int64_t last, Visit&& visit) const {
  first = std::max(first, FirstPosition() + 1);
  last = std::min(last, end_);
  if (first > last) return true;
  // The instruction address needs the state at the start of the instruction, which may
  // lie before `first`: the replay starts at the chunk's checkpoint, and a chunk that
  // begins inside an instruction takes the address from the one before it. An entry is
  // handed on once the state after it is known, which is the state before the next
  // entry or, for a chunk's last entry, the state the replay ends in.
  std::size_t i = ChunkIndexFor(first - 1);
  int instruction_address = ChunkAt(i).checkpoint.pc;
  bool go_on = true;
  EntryInfo info;
  const Diff* stored = nullptr;
  [[maybe_unused]] MachineState pending_before;
  const auto hand_on = [&](const MachineState& after) {
    if constexpr (kWithBefore) {
      go_on = visit(info, stored, &pending_before, after);
    } else {
      go_on = visit(info, stored, static_cast<const MachineState*>(nullptr), after);
    }
  };
  for (; go_on && i < ChunkCount() && ChunkAt(i).first < last; ++i) {
    MachineState state;
    bool pending = false;
    Replay(ChunkAt(i), state, std::min(last, EndOf(i)),
           [&](std::int64_t number, Stored kind, int clicked_code, const MachineState& before,
               const Diff* diff) {
             if (pending && go_on) hand_on(before);
             pending = false;
             const bool sequencer = kind == Stored::kSequencer;
             const bool begins = sequencer && before.MpcAddress() == 0;
             if (begins) instruction_address = before.pc;
             if (number < first || !go_on) return;
             info.number = number;
             info.begins_instruction = begins;
             info.instruction_address = instruction_address;
             info.mpc_address = before.MpcAddress();
             stored = diff;
             if (diff != nullptr) {
               info.kind = diff->kind;
               info.code = diff->code;
             } else if (kind == Stored::kFail) {
               info.kind = EntryKind::kStepFailed;
               info.code = -1;
             } else {
               info.kind = sequencer ? EntryKind::kMicroOp : EntryKind::kClicked;
               info.code = sequencer ? before.mpm[before.MpcAddress()] : clicked_code;
             }
             if constexpr (kWithBefore) pending_before = before;
             pending = true;
           });
    if (pending && go_on) hand_on(state);
  }
  return go_on;
}

std::vector<EntryInfo> History::Entries(std::int64_t first, std::int64_t count) const {
  std::vector<EntryInfo> entries;
  Walk<true>(first, first + count - 1,
             [&](const EntryInfo& info, const Diff* stored, const MachineState* before,
                 const MachineState& after) {
               EntryInfo& entry = entries.emplace_back(info);
               entry.diff = stored != nullptr ? stored->diff : DiffStates(*before, after);
               return true;
             });
  return entries;
}

bool History::VisitEntries(
    std::int64_t first, std::int64_t last,
    const std::function<bool(const EntryInfo&, const MachineState&)>& visit) const {
  return Walk<false>(first, last,
                     [&](const EntryInfo& info, const Diff*, const MachineState*,
                         const MachineState& after) { return visit(info, after); });
}

void History::DropAfterPosition() {
  ++rewrites_;
  const std::size_t i = ChunkIndexFor(position_);
  if (i < closed_.size()) {
    // A closed chunk becomes the open one again: its bytes go back into the buffer. A
    // copy of the history may share it and read it meanwhile, so it is taken over only
    // when nobody else holds it.
    const std::shared_ptr<Chunk> reopened = closed_[i];
    closed_.erase(closed_.begin() + static_cast<std::ptrdiff_t>(i), closed_.end());
    std::copy(reopened->bytes.begin(), reopened->bytes.end(), open_.bytes.begin());
    open_.first = reopened->first;
    open_.fill = reopened->fill;
    if (reopened.use_count() == 1) {
      open_.checkpoint = std::move(reopened->checkpoint);
      open_.diffs = std::move(reopened->diffs);
    } else {
      open_.checkpoint = reopened->checkpoint;
      open_.diffs = reopened->diffs;
    }
  }
  // Walk the stream to the byte of position_; a run it falls inside keeps its first part.
  std::uint8_t* bytes = open_.bytes.data();
  std::size_t at = 0;
  std::size_t diffs = 0;
  last_ = 0;
  for (std::int64_t n = open_.first; n < position_;) {
    last_ = at;
    const std::uint8_t byte = bytes[at];
    if (byte & kRunBit) {
      std::int64_t count = 0;
      std::uint8_t flags = 0;
      const std::size_t length = ReadRun(bytes + at, count, flags);
      if (n + count > position_) {
        at += WriteRun(bytes + at, position_ - n, 0);
        break;
      }
      at += length;
      n += count;
      continue;
    }
    ++at;
    ++n;
    const std::uint8_t low = byte & kCodeMask;
    if (low == kEscape) at += sizeof(int);
    if (low == kDiffCode) ++diffs;
  }
  open_.fill = at;
  open_.diffs.resize(diffs);
  end_ = position_;
  // memory_ counts the closed chunks only; the dropped ones are gone from it.
  memory_ = 0;
  for (const std::shared_ptr<Chunk>& chunk : closed_) memory_ += ChunkBytes(*chunk);
}

}  // namespace tobrin

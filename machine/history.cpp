#include "machine/history.h"

#include <algorithm>
#include <cstring>

#include "machine/change_texts.h"
#include "machine/micro_ops.h"
#include "machine/number_text.h"
#include "machine/sequencer.h"

namespace tobrin {
namespace {

// Field numbers of a StateDiff: the scalars, then RAM high parts, RAM low parts and the
// micro program memory, each table from its own base.
enum Field : std::int32_t {
  kAb, kDbHi, kDbLo, kInsOp, kInsAd, kPc, kMpcOp, kMpcMc, kAccHi, kAccLo,
  kInstructionMark, kDataMark, kRecording, kRecAddr, kLastMacro, kMinzelMode,
  kScalarCount
};
constexpr std::int32_t kRamHiBase = 1000;
constexpr std::int32_t kRamLoBase = 2000;
constexpr std::int32_t kMpmBase = 3000;

// A micro program cell as the grid shows it, by its mnemonic ("---" for an empty cell);
// a code no micro-operation has keeps its digits.
std::string MicroOpWord(int code) {
  std::string_view word = OpMnemonic(code);
  while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word.empty() ? ZeroPadded(code, 2) : std::string(word);
}

std::int32_t* FieldOf(MachineState& s, std::int32_t field) {
  static_assert(sizeof(bool) == 1);
  if (field >= kMpmBase) return &s.mpm[field - kMpmBase];
  if (field >= kRamLoBase) return &s.ram_lo[field - kRamLoBase];
  if (field >= kRamHiBase) return &s.ram_hi[field - kRamHiBase];
  switch (field) {
    case kAb: return &s.ab;
    case kDbHi: return &s.db_hi;
    case kDbLo: return &s.db_lo;
    case kInsOp: return &s.ins_op;
    case kInsAd: return &s.ins_ad;
    case kPc: return &s.pc;
    case kMpcOp: return &s.mpc_op;
    case kMpcMc: return &s.mpc_mc;
    case kAccHi: return &s.acc_hi;
    case kAccLo: return &s.acc_lo;
    case kInstructionMark: return &s.instruction_mark;
    case kDataMark: return &s.data_mark;
    case kRecAddr: return &s.rec_addr;
    case kLastMacro: return &s.last_macro;
    default: return nullptr;  // the two flags, see SetField
  }
}

std::int32_t GetField(const MachineState& s, std::int32_t field) {
  if (field == kRecording) return s.recording ? 1 : 0;
  if (field == kMinzelMode) return s.minzel_mode ? 1 : 0;
  return *FieldOf(const_cast<MachineState&>(s), field);
}

void SetField(MachineState& s, std::int32_t field, std::int32_t value) {
  if (field == kRecording) {
    s.recording = value != 0;
  } else if (field == kMinzelMode) {
    s.minzel_mode = value != 0;
  } else {
    *FieldOf(s, field) = value;
  }
}

// Pairs that are shown as one word: when either part changed both are kept, so that the
// description can show the whole word before and after.
constexpr std::int32_t kPairs[][2] = {{kDbHi, kDbLo}, {kInsOp, kInsAd}, {kMpcOp, kMpcMc},
                                      {kAccHi, kAccLo}};

void AddField(StateDiff& diff, const MachineState& a, const MachineState& b, std::int32_t f) {
  diff.fields.push_back({f, GetField(a, f), GetField(b, f)});
}

std::string Word(std::int32_t hi, std::int32_t lo) { return WordText(hi, lo); }
MessageArg Address(std::int32_t a) {
  if (a == kNoMark) return MakeMessage<kNoAddress>();
  return ZeroPadded(a, 3);
}

const FieldChange* Find(const StateDiff& diff, std::int32_t field) {
  for (const FieldChange& f : diff.fields) {
    if (f.field == field) return &f;
  }
  return nullptr;
}

}  // namespace

std::size_t StateDiff::Bytes() const {
  std::size_t bytes = sizeof(StateDiff) + fields.capacity() * sizeof(FieldChange) +
                      names.capacity() * sizeof(NameChange);
  for (const NameChange& n : names) bytes += n.old_name.capacity() + n.new_name.capacity();
  return bytes;
}

StateDiff DiffStates(const MachineState& a, const MachineState& b) {
  StateDiff diff;
  bool in_pair[kScalarCount] = {};
  for (const auto& pair : kPairs) {
    in_pair[pair[0]] = in_pair[pair[1]] = true;
  }
  for (std::int32_t f = 0; f < kScalarCount; ++f) {
    if (in_pair[f]) continue;
    if (GetField(a, f) != GetField(b, f)) AddField(diff, a, b, f);
    if (f == kPc) {
      for (const auto& pair : kPairs) {
        if (GetField(a, pair[0]) != GetField(b, pair[0]) ||
            GetField(a, pair[1]) != GetField(b, pair[1])) {
          AddField(diff, a, b, pair[0]);
          AddField(diff, a, b, pair[1]);
        }
      }
    }
  }
  for (int i = 0; i < kRamSize; ++i) {
    if (a.ram_hi[i] != b.ram_hi[i] || a.ram_lo[i] != b.ram_lo[i]) {
      AddField(diff, a, b, kRamHiBase + i);
      AddField(diff, a, b, kRamLoBase + i);
    }
  }
  for (int i = 0; i < kMpmSize; ++i) {
    if (a.mpm[i] != b.mpm[i]) AddField(diff, a, b, kMpmBase + i);
  }
  for (int i = 0; i < kOpCount; ++i) {
    if (a.op_names[i] != b.op_names[i]) diff.names.push_back({i, a.op_names[i], b.op_names[i]});
  }
  diff.fields.shrink_to_fit();
  return diff;
}

void ApplyNew(MachineState& state, const StateDiff& diff) {
  for (const FieldChange& f : diff.fields) SetField(state, f.field, f.new_value);
  for (const NameChange& n : diff.names) state.op_names[n.op] = n.new_name;
}

void ApplyOld(MachineState& state, const StateDiff& diff) {
  for (const FieldChange& f : diff.fields) SetField(state, f.field, f.old_value);
  for (const NameChange& n : diff.names) state.op_names[n.op] = n.old_name;
}

std::vector<Message> DescribeDiffMessages(const StateDiff& diff) {
  std::vector<Message> lines;
  const auto word = [&](const MessageText* id, std::int32_t hi_field, std::int32_t lo_field) {
    const FieldChange* hi = Find(diff, hi_field);
    const FieldChange* lo = Find(diff, lo_field);
    if (hi == nullptr || lo == nullptr) return;
    lines.push_back(
        Message{id, {Word(hi->old_value, lo->old_value), Word(hi->new_value, lo->new_value)}});
  };
  const auto address = [&](const MessageText* id, std::int32_t field) {
    if (const FieldChange* f = Find(diff, field)) {
      lines.push_back(Message{id, {Address(f->old_value), Address(f->new_value)}});
    }
  };
  address(&kChangedAddressBus, kAb);
  word(&kChangedDataBus, kDbHi, kDbLo);
  word(&kChangedInstructionRegister, kInsOp, kInsAd);
  address(&kChangedProgramCounter, kPc);
  if (const FieldChange* op = Find(diff, kMpcOp)) {
    const FieldChange* mc = Find(diff, kMpcMc);
    lines.push_back(MakeMessage<kChangedMicroProgramCounter>(
        ZeroPadded(op->old_value * kStepsPerOp + mc->old_value, 3),
        ZeroPadded(op->new_value * kStepsPerOp + mc->new_value, 3)));
  }
  word(&kChangedAccumulator, kAccHi, kAccLo);
  for (const FieldChange& f : diff.fields) {
    if (f.field >= kRamHiBase && f.field < kRamLoBase) {
      const FieldChange* lo = Find(diff, f.field - kRamHiBase + kRamLoBase);
      lines.push_back(MakeMessage<kChangedRamCell>(ZeroPadded(f.field - kRamHiBase, 3),
                                                              Word(f.old_value, lo->old_value),
                                                              Word(f.new_value, lo->new_value)));
    }
  }
  for (const FieldChange& f : diff.fields) {
    if (f.field >= kMpmBase) {
      lines.push_back(MakeMessage<kChangedMicroCodeCell>(
          ZeroPadded(f.field - kMpmBase, 3), MicroOpWord(f.old_value), MicroOpWord(f.new_value)));
    }
  }
  for (const NameChange& n : diff.names) {
    lines.push_back(MakeMessage<kChangedInstructionName>(ZeroPadded(n.op, 2), n.old_name,
                                                                    n.new_name));
  }
  address(&kChangedInstructionMark, kInstructionMark);
  address(&kChangedDataMark, kDataMark);
  if (const FieldChange* f = Find(diff, kRecording)) {
    lines.push_back(
        Message{f->new_value ? &kRecordingTurnedOn : &kRecordingTurnedOff, {}});
  }
  address(&kChangedRecordAddress, kRecAddr);
  address(&kChangedLastMacro, kLastMacro);
  if (const FieldChange* f = Find(diff, kMinzelMode)) {
    lines.push_back(
        Message{f->new_value ? &kModeToMinzel : &kModeToTobrin, {}});
  }
  return lines;
}

std::vector<std::string> DescribeDiff(const StateDiff& diff) {
  std::vector<std::string> lines;
  for (const Message& line : DescribeDiffMessages(diff)) lines.push_back(EnglishText(line));
  return lines;
}

History::History(const MachineState& start, std::size_t bound_bytes) : bound_(bound_bytes) {
  Chunk& first = *chunks_.emplace_back(std::make_shared<Chunk>());
  first.checkpoint = start;
  open_bytes_.resize(kHistoryChunkBytes + kHistoryChunkSpare);
  bytes_ = open_bytes_.data();
}

History::History(const History& other)
    : chunks_(other.chunks_),
      open_bytes_(other.open_bytes_),
      fill_(other.fill_),
      last_(other.last_),
      open_first_(other.open_first_),
      end_(other.end_),
      position_(other.position_),
      bound_(other.bound_),
      memory_(other.memory_),
      dropped_any_(other.dropped_any_),
      drop_noticed_(other.drop_noticed_),
      rewrites_(other.rewrites_) {
  chunks_.back() = std::make_shared<Chunk>(*other.chunks_.back());
  bytes_ = open_bytes_.data();
}

History& History::operator=(const History& other) {
  if (this != &other) *this = History(other);
  return *this;
}

History::History(History&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      open_bytes_(std::move(other.open_bytes_)),
      fill_(other.fill_),
      last_(other.last_),
      open_first_(other.open_first_),
      end_(other.end_),
      position_(other.position_),
      bound_(other.bound_),
      memory_(other.memory_),
      dropped_any_(other.dropped_any_),
      drop_noticed_(other.drop_noticed_),
      rewrites_(other.rewrites_) {
  bytes_ = open_bytes_.data();
}

History& History::operator=(History&& other) noexcept {
  chunks_ = std::move(other.chunks_);
  open_bytes_ = std::move(other.open_bytes_);
  fill_ = other.fill_;
  last_ = other.last_;
  open_first_ = other.open_first_;
  end_ = other.end_;
  position_ = other.position_;
  bound_ = other.bound_;
  memory_ = other.memory_;
  dropped_any_ = other.dropped_any_;
  drop_noticed_ = other.drop_noticed_;
  rewrites_ = other.rewrites_;
  bytes_ = open_bytes_.data();
  return *this;
}

std::size_t History::MemoryBytes() const { return memory_ + OpenBytes(); }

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
  Chunk& open = *chunks_.back();
  open.fill = fill_;
  // A closed chunk keeps only the bytes it uses: runs are short, and a chunk that ends
  // at its entry count fills a small part of the buffer.
  open.bytes.assign(bytes_, bytes_ + fill_);
  memory_ += ChunkBytes(open);
  Chunk& next = *chunks_.emplace_back(std::make_shared<Chunk>());
  next.first = end_;
  open_first_ = end_;
  next.checkpoint = state;
  fill_ = 0;
  EnforceBound();
}

void History::EnforceBound() {
  const std::size_t open = OpenBytes();
  while (chunks_.size() > 1 && memory_ + open > bound_) {
    memory_ -= ChunkBytes(*chunks_.front());
    chunks_.pop_front();
    dropped_any_ = true;
  }
  position_ = std::max(position_, FirstPosition());
}

void History::AppendCode(int code) {
  std::memcpy(bytes_ + fill_, &code, sizeof code);
  fill_ += sizeof code;
}

void History::MarkFailedAfter() {
  // The last entry is a run; the failure needs its long form (there is room: every
  // entry is written with kMaxEntryBytes free).
  std::int64_t count = 0;
  std::uint8_t flags = 0;
  ReadRun(bytes_ + last_, count, flags);
  fill_ = last_ + WriteRun(bytes_ + last_, count, flags | kRunFailed);
}

void History::RecordFailedStep(const MachineState& state) {
  if (RoomForRun() == 0) StartChunk(state);
  last_ = fill_;
  bytes_[fill_++] = kFailCode;
  ++end_;
  ++position_;
}

void History::RecordChange(const MachineState& before, const MachineState& after,
                           EntryKind kind, int code) {
  StateDiff diff = DiffStates(before, after);
  if (diff.Empty()) return;  // nothing to undo, and the redo entries stay
  BeginAction(before);
  if (RoomForRun() == 0) StartChunk(before);
  last_ = fill_;
  bytes_[fill_++] = kDiffCode;
  chunks_.back()->diffs.push_back({kind, code, std::move(diff)});
  ++end_;
  ++position_;
  // A large diff may take the history past its bound without filling a chunk.
  if (OpenBytes() > kHistoryChunkBytes * 4) StartChunk(after);
  EnforceBound();
}

std::size_t History::ChunkIndexFor(std::int64_t p) const {
  // The last chunk whose checkpoint lies at or before p.
  const auto it = std::upper_bound(chunks_.begin(), chunks_.end(), p,
                                   [](std::int64_t v, const std::shared_ptr<Chunk>& c) { return v < c->first; });
  return static_cast<std::size_t>(it - chunks_.begin()) - 1;
}

template <class Visit>
void History::Replay(const Chunk& chunk, MachineState& state, std::int64_t p,
                     Visit&& visit) const {
  state = chunk.checkpoint;
  const std::uint8_t* bytes = &chunk == chunks_.back().get() ? bytes_ : chunk.bytes.data();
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
  }
}

MachineState History::StateAt(std::int64_t p) const {
  p = std::clamp(p, FirstPosition(), end_);
  MachineState state;
  Replay(*chunks_[ChunkIndexFor(p)], state, p, [](auto&&...) {});
  return state;
}

void History::JumpTo(MachineState& state, std::int64_t p) {
  p = std::clamp(p, FirstPosition(), end_);
  Replay(*chunks_[ChunkIndexFor(p)], state, p, [](auto&&...) {});
  position_ = p;
}

bool History::Undo(MachineState& state) {
  if (position_ <= FirstPosition()) return false;
  JumpTo(state, position_ - 1);
  return true;
}

bool History::Redo(MachineState& state) {
  if (position_ >= end_) return false;
  JumpTo(state, position_ + 1);
  return true;
}

std::int64_t History::PreviousInstructionStart() const {
  // Chunk by chunk backwards from the one holding the current position.
  for (std::size_t i = ChunkIndexFor(position_) + 1; i-- > 0;) {
    const Chunk& chunk = *chunks_[i];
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

std::vector<EntryInfo> History::Entries(std::int64_t first, std::int64_t count) const {
  std::vector<EntryInfo> entries;
  first = std::max(first, FirstPosition() + 1);
  const std::int64_t last = std::min(end_, first + count - 1);
  if (first > last) return entries;
  // The instruction address needs the state at the start of the instruction, which may
  // lie before `first`: the replay starts at the chunk's checkpoint, and a chunk that
  // begins inside an instruction takes the address from the one before it.
  std::size_t i = ChunkIndexFor(first - 1);
  int instruction_address = chunks_[i]->checkpoint.pc;
  for (; i < chunks_.size() && chunks_[i]->first < last; ++i) {
    MachineState state;
    bool pending = false;
    MachineState pending_before;
    Replay(*chunks_[i], state, std::min(last, EndOf(i)),
           [&](std::int64_t number, Stored stored, int clicked_code, const MachineState& before,
               const Diff* diff) {
             if (pending) entries.back().diff = DiffStates(pending_before, before);
             pending = false;
             const bool sequencer = stored == Stored::kSequencer;
             const bool begins = sequencer && before.MpcAddress() == 0;
             if (begins) instruction_address = before.pc;
             if (number < first) return;
             EntryInfo info;
             info.number = number;
             info.begins_instruction = begins;
             info.instruction_address = instruction_address;
             info.mpc_address = before.MpcAddress();
             if (diff != nullptr) {
               info.kind = diff->kind;
               info.code = diff->code;
               info.diff = diff->diff;
             } else if (stored == Stored::kFail) {
               info.kind = EntryKind::kStepFailed;
               pending = true;
             } else {
               info.kind = sequencer ? EntryKind::kMicroOp : EntryKind::kClicked;
               info.code = sequencer ? before.mpm[before.MpcAddress()] : clicked_code;
               pending = true;
             }
             if (pending) pending_before = before;
             entries.push_back(std::move(info));
           });
    if (pending) entries.back().diff = DiffStates(pending_before, state);
  }
  return entries;
}

bool History::VisitEntries(
    std::int64_t first, std::int64_t last,
    const std::function<bool(const EntryInfo&, const MachineState&)>& visit) const {
  first = std::max(first, FirstPosition() + 1);
  last = std::min(last, end_);
  if (first > last) return true;
  // As in Entries: the instruction address is carried along from the chunk's checkpoint.
  // An entry is handed on once the state after it is known, which is the state before
  // the next entry or, for a chunk's last entry, the state the replay ends in.
  std::size_t i = ChunkIndexFor(first - 1);
  int instruction_address = chunks_[i]->checkpoint.pc;
  bool go_on = true;
  EntryInfo info;
  for (; go_on && i < chunks_.size() && chunks_[i]->first < last; ++i) {
    MachineState state;
    bool pending = false;
    Replay(*chunks_[i], state, std::min(last, EndOf(i)),
           [&](std::int64_t number, Stored stored, int clicked_code, const MachineState& before,
               const Diff* diff) {
             if (pending && go_on) go_on = visit(info, before);
             pending = false;
             const bool sequencer = stored == Stored::kSequencer;
             const bool begins = sequencer && before.MpcAddress() == 0;
             if (begins) instruction_address = before.pc;
             if (number < first || !go_on) return;
             info.number = number;
             info.begins_instruction = begins;
             info.instruction_address = instruction_address;
             info.mpc_address = before.MpcAddress();
             if (diff != nullptr) {
               info.kind = diff->kind;
               info.code = diff->code;
             } else if (stored == Stored::kFail) {
               info.kind = EntryKind::kStepFailed;
               info.code = -1;
             } else {
               info.kind = sequencer ? EntryKind::kMicroOp : EntryKind::kClicked;
               info.code = sequencer ? before.mpm[before.MpcAddress()] : clicked_code;
             }
             pending = true;
           });
    if (pending && go_on) go_on = visit(info, state);
  }
  return go_on;
}

void History::DropAfterPosition(const MachineState& state) {
  (void)state;
  ++rewrites_;
  const std::size_t i = ChunkIndexFor(position_);
  const bool reopened = chunks_.size() > i + 1;
  while (chunks_.size() > i + 1) {
    chunks_.pop_back();
  }
  if (reopened) {
    // A closed chunk becomes the open one again; a copy shares it, so it gets one of its
    // own. Its bytes go back into the buffer.
    if (chunks_.back().use_count() > 1) chunks_.back() = std::make_shared<Chunk>(*chunks_.back());
    Chunk& closed = *chunks_.back();
    std::copy(closed.bytes.begin(), closed.bytes.end(), bytes_);
    decltype(closed.bytes)().swap(closed.bytes);
  }
  Chunk& open = *chunks_.back();
  // Walk the stream to the byte of position_; a run it falls inside keeps its first part.
  std::size_t at = 0;
  std::size_t diffs = 0;
  last_ = 0;
  for (std::int64_t n = open.first; n < position_;) {
    last_ = at;
    const std::uint8_t byte = bytes_[at];
    if (byte & kRunBit) {
      std::int64_t count = 0;
      std::uint8_t flags = 0;
      const std::size_t length = ReadRun(bytes_ + at, count, flags);
      if (n + count > position_) {
        at += WriteRun(bytes_ + at, position_ - n, 0);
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
  fill_ = at;
  open_first_ = open.first;
  open.diffs.resize(diffs);
  end_ = position_;
  // memory_ counts the closed chunks only; the dropped ones are gone from it.
  memory_ = 0;
  for (std::size_t c = 0; c + 1 < chunks_.size(); ++c) memory_ += ChunkBytes(*chunks_[c]);
}

}  // namespace tobrin

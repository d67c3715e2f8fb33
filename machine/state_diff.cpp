/*
 * Finds what differs between two machine states and applies that difference forward or back. Every
 * value has an int32 field number: scalar registers, two flags, each 32-bit half of the two 64-bit
 * counts, and memory cells above kFieldRamHiBase, kFieldRamLoBase and kFieldMpmBase. GetField and
 * SetField turn a number into a read or a write. DiffStates keeps the changed fields, with both
 * words of a pair or RAM cell whenever either changes, plus changed op names. ApplyNew and
 * ApplyOld write the new or the old values back.
 */
#include "machine/state_diff.h"

namespace tobrin {
namespace {

std::int32_t* FieldOf(MachineState& s, std::int32_t field) {
  // The bases are tested from the highest down, so each memory range must lie above the next lower
  // one and above every scalar field number.
  if (field >= kFieldMpmBase) return &s.mpm[field - kFieldMpmBase];
  if (field >= kFieldRamLoBase) return &s.ram_lo[field - kFieldRamLoBase];
  if (field >= kFieldRamHiBase) return &s.ram_hi[field - kFieldRamHiBase];
  switch (field) {
    case kFieldAb: return &s.ab;
    case kFieldDbHi: return &s.db_hi;
    case kFieldDbLo: return &s.db_lo;
    case kFieldInsOp: return &s.ins_op;
    case kFieldInsAd: return &s.ins_ad;
    case kFieldPc: return &s.pc;
    case kFieldMpcOp: return &s.mpc_op;
    case kFieldMpcMc: return &s.mpc_mc;
    case kFieldAccHi: return &s.acc_hi;
    case kFieldAccLo: return &s.acc_lo;
    case kFieldInstructionMark: return &s.instruction_mark;
    case kFieldDataMark: return &s.data_mark;
    case kFieldRecAddr: return &s.rec_addr;
    case kFieldLastMacro: return &s.last_macro;
    default: return nullptr;  // the two flags, see SetField
  }
}

// The count a field is half of, or null.
std::int64_t* CountOf(MachineState& s, std::int32_t field) {
  switch (field) {
    case kFieldMicroStepsLow:
    case kFieldMicroStepsHigh: return &s.micro_steps;
    case kFieldInstructionsLow:
    case kFieldInstructionsHigh: return &s.instructions;
    default: return nullptr;
  }
}
bool IsHighHalf(std::int32_t field) {
  return field == kFieldMicroStepsHigh || field == kFieldInstructionsHigh;
}

std::int32_t GetField(const MachineState& s, std::int32_t field) {
  // The cast only shares the lookup; nothing is written through it. For a count of
  // 0x0000000500000003 the high half reads 5 and the low half 3.
  if (const std::int64_t* count = CountOf(const_cast<MachineState&>(s), field)) {
    const auto bits = static_cast<std::uint64_t>(*count);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(IsHighHalf(field) ? bits >> 32 : bits));
  }
  if (field == kFieldRecording) return s.recording ? 1 : 0;
  if (field == kFieldMinzelMode) return s.minzel_mode ? 1 : 0;
  return *FieldOf(const_cast<MachineState&>(s), field);
}

void SetField(MachineState& s, std::int32_t field, std::int32_t value) {
  if (std::int64_t* count = CountOf(s, field)) {
    // The value is taken as 32 unsigned bits, so a negative low half cannot sign-extend into the
    // high half: a low half of -1 becomes 0xFFFFFFFF and the high half stays.
    const auto half = static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
    auto bits = static_cast<std::uint64_t>(*count);
    bits = IsHighHalf(field) ? (bits & 0xFFFFFFFFu) | (half << 32)
                             : (bits & ~std::uint64_t{0xFFFFFFFFu}) | half;
    *count = static_cast<std::int64_t>(bits);
  } else if (field == kFieldRecording) {
    s.recording = value != 0;
  } else if (field == kFieldMinzelMode) {
    s.minzel_mode = value != 0;
  } else {
    *FieldOf(s, field) = value;
  }
}

// Pairs that are shown as one word.
constexpr std::int32_t kPairs[][2] = {{kFieldDbHi, kFieldDbLo},
                                      {kFieldInsOp, kFieldInsAd},
                                      {kFieldMpcOp, kFieldMpcMc},
                                      {kFieldAccHi, kFieldAccLo}};

void AddField(StateDiff& diff, const MachineState& a, const MachineState& b, std::int32_t f) {
  diff.fields.push_back({f, GetField(a, f), GetField(b, f)});
}

}  // namespace

// An approximate size: the object itself plus reserved, not used, capacity of both vectors and of
// each name string.
std::size_t StateDiff::Bytes() const {
  std::size_t bytes = sizeof(StateDiff) + fields.capacity() * sizeof(FieldChange) +
                      names.capacity() * sizeof(NameChange);
  for (const NameChange& n : names) bytes += n.old_name.capacity() + n.new_name.capacity();
  return bytes;
}

// A linear search that returns the first entry for the field, or null.
const FieldChange* StateDiff::Find(std::int32_t field) const {
  for (const FieldChange& f : fields) {
    if (f.field == field) return &f;
  }
  return nullptr;
}

StateDiff DiffStates(const MachineState& a, const MachineState& b) {
  StateDiff diff;
  // Fields shown as one word are skipped in the main loop and handled as pairs.
  bool in_pair[kScalarFieldCount] = {};
  for (const auto& pair : kPairs) {
    in_pair[pair[0]] = in_pair[pair[1]] = true;
  }
  for (std::int32_t f = 0; f < kScalarFieldCount; ++f) {
    if (in_pair[f]) continue;
    if (GetField(a, f) != GetField(b, f)) AddField(diff, a, b, f);
    // All pairs are checked once, when the loop reaches pc, and both words are added when either
    // differs, so a shown word always has both values.
    if (f == kFieldPc) {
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
    // A changed cell contributes both halves, even when only one differs.
    if (a.ram_hi[i] != b.ram_hi[i] || a.ram_lo[i] != b.ram_lo[i]) {
      AddField(diff, a, b, kFieldRamHiBase + i);
      AddField(diff, a, b, kFieldRamLoBase + i);
    }
  }
  for (int i = 0; i < kMpmSize; ++i) {
    if (a.mpm[i] != b.mpm[i]) AddField(diff, a, b, kFieldMpmBase + i);
  }
  for (int i = 0; i < kOpCount; ++i) {
    // Names are strings, so they go into their own list and not into the int32 fields.
    if (a.op_names[i] != b.op_names[i]) diff.names.push_back({i, a.op_names[i], b.op_names[i]});
  }
  // Gives back the spare capacity of fields so that Bytes counts only what is kept; names is not
  // trimmed.
  diff.fields.shrink_to_fit();
  return diff;
}

void ApplyNew(MachineState& state, const StateDiff& diff) {
  for (const FieldChange& f : diff.fields) SetField(state, f.field, f.new_value);
  for (const NameChange& n : diff.names) state.op_names[n.op] = n.new_name;
}

void ApplyOld(MachineState& state, const StateDiff& diff) {
  // Writes only the listed fields and names, each to its value in the first state.
  for (const FieldChange& f : diff.fields) SetField(state, f.field, f.old_value);
  for (const NameChange& n : diff.names) state.op_names[n.op] = n.old_name;
}

}  // namespace tobrin

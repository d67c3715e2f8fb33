/*
 * Turns a machine state and its breakpoints into a little-endian byte stream and reads one back,
 * in a fixed order: magic, format, registers, RAM as hi/lo pairs, micro program memory, op names,
 * marks and flags, the two counts, then a breakpoint bitmap. Writer only appends. Reader walks a
 * span with a position and throws Refusal at the first short read or out-of-range value, and
 * ReadSnapshot turns that into a message. SnapshotBytes and ReadFields must list the fields in the
 * same order. Format 1 lacks the counts.
 */
#include "machine/snapshot.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace tobrin {
namespace {

// Checked before anything else; any other first four bytes mean the data is not a snapshot.
constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'B', 'S', 'N'};

// The largest counter that still leaves MpcAddress() without overflow: pressing
// "mc++" by hand moves it on without a bound the machine sets.
constexpr std::int32_t kMaxMpcMc =
    std::numeric_limits<std::int32_t>::max() - kMaxHi * kStepsPerOp;

// One scalar field, its name in a refusal and the range the machine can reach. A refusal
// names a field as the machine's code does (pc, ram_hi[3]), the same in every language.
struct Field {
  const char* name;
  // The int32 member of MachineState that s.*member reads or writes.
  std::int32_t MachineState::*member;
  // Both bounds are inclusive.
  std::int32_t min, max;
};

// This order is the order on disk, for writing and reading alike.
constexpr Field kRegisters[] = {
    {"ab", &MachineState::ab, 0, kMaxLo},
    {"db_hi", &MachineState::db_hi, 0, kMaxHi},
    {"db_lo", &MachineState::db_lo, 0, kMaxLo},
    {"ins_op", &MachineState::ins_op, 0, kMaxHi},
    {"ins_ad", &MachineState::ins_ad, 0, kMaxLo},
    {"pc", &MachineState::pc, 0, kMaxLo},
    {"mpc_op", &MachineState::mpc_op, 0, kOpCount - 1},
    {"mpc_mc", &MachineState::mpc_mc, 0, kMaxMpcMc},
    {"acc_hi", &MachineState::acc_hi, 0, kMaxHi},
    {"acc_lo", &MachineState::acc_lo, 0, kMaxLo},
};

// Every multi-byte value goes out least significant byte first.
class Writer {
 public:
  void Bytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v & 0xff));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void I32(std::int32_t v) {
    // Going through unsigned keeps the two's-complement bits: -1 becomes ff ff ff ff.
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
  }
  void I64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    // Low word first, then the high word.
    I32(static_cast<std::int32_t>(static_cast<std::uint32_t>(u)));
    I32(static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32)));
  }
  void Text(const std::string& text) {
    // A 4-byte length, then the raw bytes with no terminator.
    I32(static_cast<std::int32_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
};

// Thrown inside the reader only; ReadSnapshot turns it into its result.
struct Refusal {
  Message reason;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // what names the field (a text, or a function giving it); it is only asked for when the
  // field is refused, since naming each of the 2000 RAM parts up front would cost more
  // than reading them.
  template <typename Name>
  std::span<const std::uint8_t> Bytes(std::size_t count, const Name& what) {
    // pos_ never passes the end, so the subtraction cannot wrap, and comparing the remainder
    // avoids the overflow that pos_ + count could give.
    if (bytes_.size() - pos_ < count) throw Refusal{MakeMessage<kSnapshotEndsEarly>(Named(what))};
    const auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
  }
  template <typename Name>
  std::uint16_t U16(const Name& what) {
    const auto b = Bytes(2, what);
    // Bytes 02 01 give 0x0102, which is 258.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  template <typename Name>
  std::int32_t I32(const Name& what) {
    const auto b = Bytes(4, what);
    std::uint32_t u = 0;
    // Starting at byte 3 and shifting left leaves byte 0 in the lowest bits.
    for (int i = 3; i >= 0; --i) u = (u << 8) | b[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(u);
  }
  template <typename Name>
  std::int32_t Ranged(const Name& what, std::int32_t min, std::int32_t max) {
    const std::int32_t v = I32(what);
    if (v < min || v > max) {
      throw Refusal{MakeMessage<kSnapshotOutOfRange>(Named(what), std::to_string(v),
                                                     std::to_string(min), std::to_string(max))};
    }
    return v;
  }
  // Only 0 and 1 are accepted.
  bool Flag(const char* what) { return Ranged(what, 0, 1) != 0; }
  // A count: never negative.
  std::int64_t Count(const char* what) {
    const auto low = static_cast<std::uint32_t>(I32(what));
    const auto high = static_cast<std::uint32_t>(I32(what));
    // A high word of 0x80000000 or more makes the value negative, and it is refused.
    const auto v = static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
    if (v < 0) {
      throw Refusal{MakeMessage<kSnapshotOutOfRange>(
          Named(what), std::to_string(v), "0",
          std::to_string(std::numeric_limits<std::int64_t>::max()))};
    }
    return v;
  }
  std::string Text(const std::string& what) {
    // The length is checked before any bytes are taken, and the lambda builds the name "what.size"
    // only if it is refused.
    const auto size = static_cast<std::size_t>(Ranged(
        [&] { return what + ".size"; }, 0, static_cast<std::int32_t>(kSnapshotNameBytes)));
    const auto b = Bytes(size, what);
    return std::string(b.begin(), b.end());
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  static std::string Named(const char* what) { return what; }
  static std::string Named(const std::string& what) { return what; }
  // A text or a string is used as it is; anything else is called to make the name.
  template <typename Name>
  static std::string Named(const Name& what) { return what(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

Snapshot ReadFields(Reader& in) {
  const auto magic = in.Bytes(kMagic.size(), "magic");
  if (!std::equal(magic.begin(), magic.end(), kMagic.begin())) {
    throw Refusal{MakeMessage<kSnapshotNotOne>()};
  }
  const std::uint16_t format = in.U16("format");
  // Format 0 is never written, so it counts as not a snapshot.
  if (format == 0) throw Refusal{MakeMessage<kSnapshotNotOne>()};
  if (format > kSnapshotFormat) {
    throw Refusal{MakeMessage<kSnapshotNewer>(std::to_string(format),
                                              std::to_string(kSnapshotFormat))};
  }
  Snapshot snap;
  MachineState& s = snap.state;
  // Each register is read in kRegisters order and stored through its member pointer.
  for (const Field& f : kRegisters) s.*f.member = in.Ranged(f.name, f.min, f.max);
  // hi before lo at each address, as SnapshotBytes writes them.
  for (int a = 0; a < kRamSize; ++a) {
    s.ram_hi[a] = in.Ranged([a] { return "ram_hi[" + std::to_string(a) + "]"; }, 0, kMaxHi);
    s.ram_lo[a] = in.Ranged([a] { return "ram_lo[" + std::to_string(a) + "]"; }, 0, kMaxLo);
  }
  // A micro code file may hold any number, and the sequencer refuses a code it does
  // not know, so every value is one the machine can hold.
  for (int a = 0; a < kMpmSize; ++a) s.mpm[a] = in.I32("mpm");
  for (int k = 0; k < kOpCount; ++k) s.op_names[k] = in.Text("op_names[" + std::to_string(k) + "]");
  // The instruction mark may be kNoMark; the data mark must be a RAM address.
  s.instruction_mark = in.Ranged("instruction_mark", kNoMark, kRamSize - 1);
  s.data_mark = in.Ranged("data_mark", 0, kRamSize - 1);
  s.recording = in.Flag("recording");
  // rec_addr may be kMpmSize, one past the last cell.
  s.rec_addr = in.Ranged("rec_addr", 0, kMpmSize);
  s.last_macro = in.Ranged("last_macro", 0, kMpmSize - 1);
  s.minzel_mode = in.Flag("minzel_mode");
  // A format 1 snapshot leaves both counts as a fresh MachineState holds them.
  if (format >= 2) {
    s.micro_steps = in.Count("micro_steps");
    s.instructions = in.Count("instructions");
  }
  // One bit per RAM address, bit a % 8 of byte a / 8: address 10 is bit 2 of byte 1.
  const auto marks = in.Bytes((kRamSize + 7) / 8, "breakpoints");
  for (int a = 0; a < kRamSize; ++a) {
    if (marks[static_cast<std::size_t>(a / 8)] & (1u << (a % 8))) snap.breakpoints.Set(a, true);
  }
  // Bytes left over refuse the whole snapshot.
  if (!in.AtEnd()) throw Refusal{MakeMessage<kSnapshotGoesOn>()};
  return snap;
}

}  // namespace

// Writes the current format only, so the counts are always present.
std::vector<std::uint8_t> SnapshotBytes(const MachineState& s, const Breakpoints& breakpoints) {
  Writer out;
  out.Bytes(kMagic);
  out.U16(kSnapshotFormat);
  for (const Field& f : kRegisters) out.I32(s.*f.member);
  for (int a = 0; a < kRamSize; ++a) {
    out.I32(s.ram_hi[a]);
    out.I32(s.ram_lo[a]);
  }
  for (int a = 0; a < kMpmSize; ++a) out.I32(s.mpm[a]);
  for (const std::string& name : s.op_names) out.Text(name);
  out.I32(s.instruction_mark);
  out.I32(s.data_mark);
  out.I32(s.recording ? 1 : 0);
  out.I32(s.rec_addr);
  out.I32(s.last_macro);
  out.I32(s.minzel_mode ? 1 : 0);
  out.I64(s.micro_steps);
  out.I64(s.instructions);
  // Zero-filled so that unmarked addresses stay 0.
  std::array<std::uint8_t, (kRamSize + 7) / 8> marks{};
  for (int a = 0; a < kRamSize; ++a) {
    if (breakpoints.IsMarked(a)) marks[static_cast<std::size_t>(a / 8)] |= static_cast<std::uint8_t>(1u << (a % 8));
  }
  out.Bytes(marks);
  return out.Take();
}

std::variant<Snapshot, Message> ReadSnapshot(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  try {
    return ReadFields(in);
  } catch (Refusal& refusal) {
    return MakeMessage<kSnapshotRefused>(std::move(refusal.reason));
  }
}

}  // namespace tobrin

/*
 * Checks that the snapshot writer and reader agree. SnapshotBytes turns a machine state and its
 * breakpoints into bytes, and ReadSnapshot gives back either a Snapshot or a Message saying why it
 * refused. The tests write states at the edges of every range and read them back, then alter
 * chosen bytes at offsets worked out from the layout and compare the refusal text. Bytes in the
 * former format must read with both counts at 0, every cut-short copy must be refused, and random
 * bit flips must either be refused or read into a machine that writes the same bytes again.
 */
#include "machine/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "machine_test_support.h"
#include "message_printing.h"

namespace tobrin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the writer puts the fixed fields: mark and format, ten registers, then RAM as
// pairs. The fields after the names are found from the end, before the two counts and
// the breakpoints.
constexpr std::size_t kRegistersAt = 6;
// Ten 4-byte registers put RAM at 46. Each cell is a high then a low 4-byte value, so cell 3's
// high part is at 46 + 24.
constexpr std::size_t kRamAt = kRegistersAt + 10 * 4;
constexpr std::size_t kBreakpointBytes = 125;
// Two 8-byte counts, micro_steps then instructions, so the high half of micro_steps is at CountsAt
// + 4 and that of instructions at CountsAt + 12.
constexpr std::size_t kCountBytes = 16;
// Counts 4-byte fields back from the counts: 1 is minzel_mode, 2 last_macro, and so on up to 6,
// instruction_mark, which begins right after the last name.
std::size_t FromEnd(const Bytes& b, int field_from_last) {
  return b.size() - kBreakpointBytes - kCountBytes - 4 * static_cast<std::size_t>(field_from_last);
}
std::size_t CountsAt(const Bytes& b) { return b.size() - kBreakpointBytes - kCountBytes; }

// Writes v lowest byte first, the byte order the expected values below assume.
void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

Snapshot Sample() {
  Snapshot snap{test::DistinctState(), {}};
  // An empty name and a name of multi-byte characters cover both ends of the length field.
  snap.state.op_names[0] = "";
  snap.state.op_names[5] = "ZÄHLE ÷ ✓";  // bytes above 127 and several per character
  snap.state.recording = true;
  snap.state.micro_steps = (std::int64_t{1} << 40) + 7;  // both halves in use
  snap.state.instructions = 123;
  // Marks at both ends of the address range, at the neighbours 7 and 8, and in the middle.
  for (int a : {0, 7, 8, 500, 999}) snap.breakpoints.Set(a, true);
  return snap;
}

void ExpectSame(const Snapshot& actual, const Snapshot& expected) {
  EXPECT_EQ(test::Differences(actual.state, expected.state), std::vector<std::string>{});
  // Breakpoints are compared address by address over the whole RAM.
  for (int a = 0; a < kRamSize; ++a) {
    EXPECT_EQ(actual.breakpoints.IsMarked(a), expected.breakpoints.IsMarked(a)) << "breakpoint " << a;
  }
}

TEST(Snapshot, ReadsBackWhatWasWrittenIncludingTheEdgesOfEachRange) {
  Snapshot edges{test::DistinctState(), {}};
  MachineState& s = edges.state;
  s.ab = kMaxLo;
  s.db_hi = kMaxHi;
  s.acc_hi = kMaxHi;
  s.acc_lo = kMaxLo;
  s.mpc_op = kOpCount - 1;
  s.mpc_mc = 2147483647 - kMaxHi * kStepsPerOp;  // "mc++" pressed again and again
  s.ram_hi[999] = kMaxHi;
  s.ram_lo[999] = kMaxLo;
  s.mpm[0] = -2147483647 - 1;  // a micro code file may hold any number
  s.mpm[199] = 2147483647;
  s.instruction_mark = kNoMark;
  s.data_mark = 999;
  s.rec_addr = kMpmSize;  // recorded into the last cell
  s.last_macro = kMpmSize - 1;
  // A name kSnapshotNameBytes long must also read back unchanged.
  s.op_names[19] = std::string(kSnapshotNameBytes, 'X');

  // A default Snapshot joins the sample and the edge state, so default values must survive the
  // round trip too.
  for (const Snapshot& written : {Sample(), edges, Snapshot{}}) {
    const auto read = ReadSnapshot(SnapshotBytes(written.state, written.breakpoints));
    ASSERT_TRUE(std::holds_alternative<Snapshot>(read)) << EnglishText(std::get<Message>(read));
    ExpectSame(std::get<Snapshot>(read), written);
  }
}

// what names the case and its test, change alters the written bytes, and reason is the expected
// end of the refusal text.
struct Tampered {
  const char* what;
  std::function<void(Bytes&)> change;
  const char* reason;  // after "The saved session cannot be restored: "
};

class SnapshotTampered : public testing::TestWithParam<Tampered> {};

TEST_P(SnapshotTampered, IsRefusedWithItsReason) {
  const Snapshot sample = Sample();
  Bytes bytes = SnapshotBytes(sample.state, sample.breakpoints);
  GetParam().change(bytes);
  const auto read = ReadSnapshot(bytes);
  ASSERT_TRUE(std::holds_alternative<Message>(read)) << GetParam().what << " was taken";
  EXPECT_EQ(EnglishText(std::get<Message>(read)),
            std::string("The saved session cannot be restored: ") + GetParam().reason);
}

// Offsets follow the layout: pc is register 5 at 6 + 20, and 8800 bytes past RAM's start is the
// first name's length. Cutting at 11 bytes leaves ab whole and one byte of db_hi. The length 60000
// is in range but runs past the data. -1 in the high half of 2^40 + 7 gives -2^32 + 7, and the
// lowest int32 in that of 123 gives -2^63 + 123.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotTampered,
    testing::Values(
        Tampered{"empty", [](Bytes& b) { b.clear(); }, "it ends before magic."},
        Tampered{"another mark", [](Bytes& b) { b[0] = 'X'; }, "it is not a saved session."},
        Tampered{"format 0", [](Bytes& b) { b[4] = 0; }, "it is not a saved session."},
        Tampered{"a later format", [](Bytes& b) { b[4] = 3; },
                 "it was saved in format 3; this version reads format 2."},
        Tampered{"cut in the registers", [](Bytes& b) { b.resize(kRegistersAt + 5); },
                 "it ends before db_hi."},
        Tampered{"cut in a name", [](Bytes& b) { b.resize(FromEnd(b, 6) - 1); },
                 "it ends before op_names[19]."},
        Tampered{"cut in the breakpoints", [](Bytes& b) { b.pop_back(); },
                 "it ends before breakpoints."},
        Tampered{"a byte more", [](Bytes& b) { b.push_back(0); }, "it goes on after its end."},
        Tampered{"ab 1000", [](Bytes& b) { PutI32(b, kRegistersAt, 1000); },
                 "ab is 1000, outside 0 to 999."},
        Tampered{"pc -1", [](Bytes& b) { PutI32(b, kRegistersAt + 5 * 4, -1); },
                 "pc is -1, outside 0 to 999."},
        Tampered{"mpc block 20", [](Bytes& b) { PutI32(b, kRegistersAt + 6 * 4, 20); },
                 "mpc_op is 20, outside 0 to 19."},
        Tampered{"acc high part 20", [](Bytes& b) { PutI32(b, kRegistersAt + 8 * 4, 20); },
                 "acc_hi is 20, outside 0 to 19."},
        Tampered{"RAM 999 low part 1000", [](Bytes& b) { PutI32(b, kRamAt + 999 * 8 + 4, 1000); },
                 "ram_lo[999] is 1000, outside 0 to 999."},
        Tampered{"RAM 3 high part 20", [](Bytes& b) { PutI32(b, kRamAt + 3 * 8, 20); },
                 "ram_hi[3] is 20, outside 0 to 19."},
        Tampered{"a name's length past the limit",
                 [](Bytes& b) { PutI32(b, kRamAt + 8000 + 800, 65537); },
                 "op_names[0].size is 65537, outside 0 to 65536."},
        Tampered{"a name's length negative", [](Bytes& b) { PutI32(b, kRamAt + 8000 + 800, -4); },
                 "op_names[0].size is -4, outside 0 to 65536."},
        Tampered{"a name's length past the end",
                 [](Bytes& b) { PutI32(b, kRamAt + 8000 + 800, 60000); },
                 "it ends before op_names[0]."},
        Tampered{"instruction mark -2", [](Bytes& b) { PutI32(b, FromEnd(b, 6), -2); },
                 "instruction_mark is -2, outside -1 to 999."},
        Tampered{"data mark 1000", [](Bytes& b) { PutI32(b, FromEnd(b, 5), 1000); },
                 "data_mark is 1000, outside 0 to 999."},
        Tampered{"recording 2", [](Bytes& b) { PutI32(b, FromEnd(b, 4), 2); },
                 "recording is 2, outside 0 to 1."},
        Tampered{"record address 201", [](Bytes& b) { PutI32(b, FromEnd(b, 3), 201); },
                 "rec_addr is 201, outside 0 to 200."},
        Tampered{"last macro 200", [](Bytes& b) { PutI32(b, FromEnd(b, 2), 200); },
                 "last_macro is 200, outside 0 to 199."},
        Tampered{"mode 255", [](Bytes& b) { PutI32(b, FromEnd(b, 1), 255); },
                 "minzel_mode is 255, outside 0 to 1."},
        Tampered{"micro steps negative", [](Bytes& b) { PutI32(b, CountsAt(b) + 4, -1); },
                 "micro_steps is -4294967289, outside 0 to 9223372036854775807."},
        Tampered{"instructions negative",
                 [](Bytes& b) { PutI32(b, CountsAt(b) + 12, -2147483647 - 1); },
                 "instructions is -9223372036854775685, outside 0 to 9223372036854775807."},
        Tampered{"cut in the counts", [](Bytes& b) { b.resize(CountsAt(b) + 10); },
                 "it ends before instructions."}),
    [](const testing::TestParamInfo<Tampered>& info) {
      // gtest parameter names may hold only letters, digits and underscores, so every other
      // character of what becomes '_'.
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return name;
    });

// A snapshot written before the counts were kept restores with both at 0.
TEST(Snapshot, TheFormerFormatIsReadWithTheCountsAtZero) {
  const Snapshot sample = Sample();
  Bytes bytes = SnapshotBytes(sample.state, sample.breakpoints);
  const std::size_t counts = CountsAt(bytes);
  // Removing the 16 count bytes and setting the format byte to 1 gives the layout of the former
  // format.
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(counts),
              bytes.begin() + static_cast<std::ptrdiff_t>(counts + kCountBytes));
  bytes[4] = 1;
  const auto read = ReadSnapshot(bytes);
  ASSERT_TRUE(std::holds_alternative<Snapshot>(read)) << EnglishText(std::get<Message>(read));
  Snapshot expected = sample;
  expected.state.micro_steps = 0;
  expected.state.instructions = 0;
  ExpectSame(std::get<Snapshot>(read), expected);
}

TEST(Snapshot, EveryShorterPrefixIsRefused) {
  const Snapshot sample = Sample();
  const Bytes bytes = SnapshotBytes(sample.state, sample.breakpoints);
  // Every length short of the full one, from 0 up, must be refused, so no prefix passes as a
  // shorter valid snapshot.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const auto read = ReadSnapshot(std::span(bytes.data(), size));
    ASSERT_TRUE(std::holds_alternative<Message>(read)) << "a prefix of " << size << " bytes was taken";
  }
}

// Random changes either are refused or give a machine that writes exactly the changed
// bytes again: the format has one spelling per machine, so anything taken was checked
// field by field rather than passed through unread.
TEST(Snapshot, RandomByteChangesAreRefusedOrReadExactly) {
  const Snapshot sample = Sample();
  const Bytes original = SnapshotBytes(sample.state, sample.breakpoints);
  // A fixed seed makes every round the same from run to run.
  std::mt19937 random(20261218);
  int taken = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = original;
    // Each round flips one to four single bits, and one round in eight is also cut to a random
    // shorter length.
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = random() % bytes.size();
      bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << (random() % 8)));
    }
    if (random() % 8 == 0) bytes.resize(random() % bytes.size());
    const auto read = ReadSnapshot(bytes);
    if (const auto* snap = std::get_if<Snapshot>(&read)) {
      ++taken;
      // Anything read must write back to exactly the altered bytes.
      ASSERT_EQ(SnapshotBytes(snap->state, snap->breakpoints), bytes) << "round " << round;
    } else {
      ++refused;
    }
  }
  // Both ways must have been walked, or the loop proved nothing about one of them.
  EXPECT_GT(taken, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace tobrin

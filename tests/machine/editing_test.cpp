/*
 * Checks the editing calls on MachineState. Each test starts from DistinctState, applies the
 * expected change by hand to a copy, and requires Differences to report none, so any side effect
 * on another field fails. Typed bus values and RAM parts are parsed and clamped. Insert and delete
 * shift cells only as far as the first all-zero cell or the end of RAM. The mark and mode calls
 * each touch one field.
 */
#include "machine/editing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "machine_test_support.h"

namespace tobrin {
namespace {

using test::Differences;
using test::DistinctState;
using test::kNoDifferences;

// ---------------------------------------------------------------------------------------
// The buses

struct BusCase {
  const char* typed;
  int value;
};

void PrintTo(const BusCase& c, std::ostream* os) {
  *os << "'" << c.typed << "'";
}

class AddressBus : public ::testing::TestWithParam<BusCase> {};

TEST_P(AddressBus, TakesTheTypedAddressClampedAndMarksIt) {
  MachineState s = DistinctState();
  MachineState expected = s;
  expected.ab = GetParam().value;
  // Setting the address bus also moves the data mark to the same cell, so both fields must change
  // together.
  expected.data_mark = GetParam().value;

  SetAddressBus(s, GetParam().typed);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// '1234' clamps to 999, while negative or unparseable text gives 0. Leading blanks are skipped,
// but a trailing blank makes the whole text 0. Eleven digits, too many for an int, give 0 rather
// than 999.
INSTANTIATE_TEST_SUITE_P(Typed, AddressBus,
                         ::testing::Values(BusCase{"7", 7}, BusCase{"1234", 999},
                                           BusCase{"-5", 0}, BusCase{"abc", 0}, BusCase{"", 0},
                                           BusCase{"  42", 42}, BusCase{"42 ", 0},
                                           BusCase{"999", 999}, BusCase{"0", 0},
                                           BusCase{"12345678901", 0}));

class DataBus : public ::testing::TestWithParam<BusCase> {};

// The data mark stays: only the address bus names a cell.
TEST_P(DataBus, TakesTheTypedWordClampedAndSplit) {
  MachineState s = DistinctState();
  MachineState expected = s;
  // The word splits into thousands and remainder: 1042 gives db_hi 1 and db_lo 42.
  expected.db_hi = GetParam().value / 1000;
  expected.db_lo = GetParam().value % 1000;

  SetDataBus(s, GetParam().typed);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// '20000' and the largest int clamp to 19999, while eleven digits give 0. A leading '+' and zeros
// are accepted, so '+01000' gives 1000.
INSTANTIATE_TEST_SUITE_P(Typed, DataBus,
                         ::testing::Values(BusCase{"1042", 1042}, BusCase{"20000", 19999},
                                           BusCase{"", 0}, BusCase{"12345678901", 0},
                                           BusCase{"-3", 0}, BusCase{"999", 999},
                                           BusCase{"19999", 19999}, BusCase{"+01000", 1000},
                                           BusCase{"2147483647", 19999}));

// ---------------------------------------------------------------------------------------
// Writing one cell from the RAM line editor

struct CellCase {
  const char* hi_typed;
  const char* lo_typed;
  CellValue stored;
};

void PrintTo(const CellCase& c, std::ostream* os) {
  *os << "'" << c.hi_typed << "' '" << c.lo_typed << "'";
}

class WrittenCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(WrittenCell, StoresTheTypedPartsUnderTheClampRules) {
  MachineState s = DistinctState();
  MachineState expected = s;
  expected.SetRam(3, GetParam().stored);

  WriteRamCell(s, 3, GetParam().hi_typed, GetParam().lo_typed);

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// A negative part in either field zeroes the whole cell, unless the high part exceeds 19, which
// saturates the cell to 19 999. A low part over 999 clamps only itself, and non-numeric or empty
// text counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Typed, WrittenCell,
    ::testing::Values(CellCase{"12", "345", {12, 345}}, CellCase{"25", "5", {19, 999}},
                      CellCase{"5", "1500", {5, 999}}, CellCase{"-1", "5", {0, 0}},
                      CellCase{"3", "-2", {0, 0}}, CellCase{"x", "12", {0, 12}},
                      CellCase{"07", "", {7, 0}}, CellCase{"00", "000", {0, 0}},
                      // A high part above 19 wins over the sign of the low part.
                      CellCase{"20", "-1", {19, 999}}, CellCase{"19", "1000", {19, 999}},
                      // What the editor's list gives when no entry is selected.
                      CellCase{"-01", "123", {0, 0}}, CellCase{"19", "999", {19, 999}}));

TEST(WrittenCell, OutsideTheRamChangesNothing) {
  // -1 and 1000 lie just outside 0..999 and 5000 lies far outside it; each must leave every field
  // as it was.
  for (int address : {-1, 1000, 5000}) {
    MachineState s = DistinctState();
    const MachineState before = s;
    WriteRamCell(s, address, "1", "2");
    EXPECT_EQ(Differences(s, before), kNoDifferences) << address;
  }
}

// ---------------------------------------------------------------------------------------
// Insert and delete

struct MoveCase {
  const char* name;
  bool insert;
  bool full;                // every cell not all-zero beforehand: 1000 + address
  int first;                // address of before[0] and after[0]
  std::vector<int> before;  // words; the rest of RAM is all-zero (or full)
  int pressed;
  std::vector<int> after;   // cells outside must not change
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class MovedCells : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedCells, MoveUpToTheFirstAllZeroCellOnly) {
  const MoveCase& c = GetParam();
  MachineState s = DistinctState();
  // Fill all of RAM first so that cells outside before/after hold known values: zero, or 1000 +
  // address when full, which leaves no all-zero cell.
  for (int a = 0; a < kRamSize; ++a)
    s.SetRam(a, CellValue::FromValue(c.full ? 1000 + a : 0));
  for (std::size_t i = 0; i < c.before.size(); ++i)
    s.SetRam(c.first + static_cast<int>(i), CellValue::FromValue(c.before[i]));
  MachineState expected = s;
  for (std::size_t i = 0; i < c.after.size(); ++i)
    expected.SetRam(c.first + static_cast<int>(i), CellValue::FromValue(c.after[i]));

  if (c.insert) {
    InsertCell(s, c.pressed);
  } else {
    DeleteCell(s, c.pressed);
  }

  EXPECT_EQ(Differences(s, expected), kNoDifferences);
}

// A..F stand for the words 1001..1006.
const std::vector<int> kABCDE0F = {1001, 1002, 1003, 1004, 1005, 0, 1006};

// Insert at 2 shifts C, D and E right into the zero at 5 and leaves F at 6. Delete at 2 pulls D, E
// and the zero left and fills cell 5 with zero. Without any zero cell the shift runs to 999, so
// insert drops 1999 and delete puts zero at 999.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovedCells,
    ::testing::Values(
        MoveCase{"insert_at_2", true, false, 0, kABCDE0F, 2, {1001, 1002, 0, 1003, 1004, 1005, 1006}},
        MoveCase{"delete_at_2", false, false, 0, kABCDE0F, 2, {1001, 1002, 1004, 1005, 0, 0, 1006}},
        MoveCase{"insert_at_an_all_zero_cell", true, false, 0, kABCDE0F, 5, kABCDE0F},
        MoveCase{"delete_before_an_all_zero_cell", false, false, 0, kABCDE0F, 4,
                 {1001, 1002, 1003, 1004, 0, 0, 1006}},
        MoveCase{"delete_at_999", false, false, 996, {1, 2, 3, 4}, 999, {1, 2, 3, 0}},
        MoveCase{"insert_at_999", true, false, 996, {1, 2, 3, 4}, 999, {1, 2, 3, 0}},
        MoveCase{"insert_at_0", true, false, 0, {7, 8, 0, 9}, 0, {0, 7, 8, 9}},
        MoveCase{"insert_without_an_all_zero_cell", true, true, 994,
                 {1994, 1995, 1996, 1997, 1998, 1999}, 995, {1994, 0, 1995, 1996, 1997, 1998}},
        MoveCase{"delete_without_an_all_zero_cell", false, true, 994,
                 {1994, 1995, 1996, 1997, 1998, 1999}, 996, {1994, 1995, 1997, 1998, 1999, 0}},
        MoveCase{"insert_outside_the_ram", true, false, 0, kABCDE0F, -1, kABCDE0F},
        MoveCase{"delete_outside_the_ram", false, false, 0, kABCDE0F, 1000, kABCDE0F}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The marked instruction and the mode

TEST(MarkInstruction, APressedAddressIsMarkedAnythingElseRemovesTheMark) {
  struct Case {
    int pressed;
    int mark;
  };
  // Addresses in 0..999 become the mark; -1 and 1000 set kNoMark rather than keeping the old mark.
  for (const Case& c : {Case{0, 0}, Case{41, 41}, Case{999, 999}, Case{-1, kNoMark},
                        Case{1000, kNoMark}}) {
    MachineState s = DistinctState();
    MachineState expected = s;
    expected.instruction_mark = c.mark;

    MarkInstruction(s, c.pressed);

    EXPECT_EQ(Differences(s, expected), kNoDifferences) << c.pressed;
  }
}

TEST(SetMinzelMode, ChangesTheModeOnly) {
  // Both values are tried, so at least one of them differs from the mode DistinctState starts
  // with.
  for (bool minzel : {false, true}) {
    MachineState s = DistinctState();
    MachineState expected = s;
    expected.minzel_mode = minzel;
    SetMinzelMode(s, minzel);
    EXPECT_EQ(Differences(s, expected), kNoDifferences);
  }
}

}  // namespace
}  // namespace tobrin

#include "machine/grid_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tobrin {
namespace {

// A machine whose RAM and micro program hold a little of everything the grids show.
MachineState Shown() {
  MachineState state;
  state.op_names[1] = "LOAD";
  state.op_names[7] = "";  // an operation without a name
  state.op_names[19] = "HALT";
  state.SetRam(0, {1, 30});
  state.SetRam(1, {7, 5});
  state.SetRam(2, {19, 0});
  state.SetRam(999, {0, 999});
  state.mpm[0] = 8;     // pc->ab
  state.mpm[10] = 2;    // ram->db
  state.mpm[199] = 19;  // stopp
  return state;
}

struct RamCase {
  int address;
  int column;
  bool with_marks;
  std::string text;
};

class RamCellTextTest : public ::testing::TestWithParam<RamCase> {};

TEST_P(RamCellTextTest, ShowsTheCellsParts) {
  const MachineState state = Shown();
  Breakpoints marks;
  marks.Set(2, true);
  const RamCase& c = GetParam();
  EXPECT_EQ(RamCellText(state, c.with_marks ? &marks : nullptr, c.address, c.column), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RamCellTextTest,
    ::testing::Values(
        RamCase{0, 0, true, "000:"}, RamCase{0, 1, true, "01"}, RamCase{0, 2, true, "030"},
        RamCase{0, 3, true, "LOAD"}, RamCase{0, 4, true, "030"},
        // no name: neither name nor operand
        RamCase{1, 3, false, ""}, RamCase{1, 4, false, ""},
        // a breakpoint shows as a dot, in the program view only
        RamCase{2, 0, true, "002\u2022"}, RamCase{2, 0, false, "002:"}, RamCase{2, 3, true, "HALT"},
        RamCase{2, 4, true, "000"}, RamCase{999, 0, false, "999:"}, RamCase{999, 2, false, "999"},
        // an empty cell names operation 00, which has no name here
        RamCase{5, 1, false, "00"}, RamCase{5, 3, false, ""},
        // outside RAM and outside the columns
        RamCase{-1, 0, false, ""}, RamCase{1000, 1, false, ""}, RamCase{0, 5, false, ""}));

TEST(MpmCellTextTest, AddressesNameTheirBlockAndCodesTheirMnemonic) {
  const MachineState state = Shown();
  const struct {
    int address;
    int column;
    std::string text;
  } cases[] = {
      {0, 0, "000:fetch"}, {0, 1, "pc->ab"},   {1, 0, "001"},   {1, 1, "  ---  "},
      {10, 0, "010:LOAD"}, {10, 1, "ram->db"}, {70, 0, "070:"}, {190, 0, "190:HALT"},
      {199, 0, "199"},     {199, 1, "stopp"},  {200, 0, ""},    {-1, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MpmCellText(state, c.address, c.column), c.text) << c.address << "," << c.column;
  }
}

}  // namespace
}  // namespace tobrin

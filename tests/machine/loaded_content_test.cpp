/*
 * Checks that taking a RAM image or a micro code set into a machine state replaces what was there,
 * and that reading the state back gives exactly what was taken.
 */
#include "machine/loaded_content.h"

#include <gtest/gtest.h>

namespace tobrin {
namespace {

TEST(LoadedContentTest, TakenRamReplacesEveryCell) {
  MachineState state;
  state.SetRam(999, {19, 999});
  RamImage image;
  image.SetCell(0, {1, 20});
  TakeRam(state, image);
  EXPECT_EQ(state.Ram(0), (CellValue{1, 20}));
  EXPECT_EQ(state.Ram(999), (CellValue{0, 0}));
  EXPECT_EQ(RamOf(state), image);
}

TEST(LoadedContentTest, TakenMicroCodeMovesLastMacroToTheLastUsedBlock) {
  struct Case {
    std::vector<int> block_starts;  // blocks whose first cell holds a micro-operation
    int last_macro_before;
    int last_macro_after;
  };
  // With blocks starting at 0, 10 and 90, last_macro becomes 90. A set that uses block 0 alone
  // lowers 150 to 0. A set with no block starts leaves 70 as it was.
  for (const Case& c : {Case{{0, 10, 90}, 0, 90}, Case{{0}, 150, 0}, Case{{}, 70, 70},
                        Case{{0, 190}, 0, 190}}) {
    MachineState state;
    state.last_macro = c.last_macro_before;
    MicroCodeSet set;
    for (int a : c.block_starts) set.mpm[a] = 8;
    set.mpm[5] = 7;  // inside a block: does not count
    set.names[3] = "ADD";
    TakeMicroCodeSet(state, set);
    EXPECT_EQ(state.last_macro, c.last_macro_after);
    EXPECT_EQ(MicroCodeSetOf(state), set);
  }
}

}  // namespace
}  // namespace tobrin

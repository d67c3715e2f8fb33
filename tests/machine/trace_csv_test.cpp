#include "machine/trace_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "machine/micro_ops.h"

namespace tobrin {
namespace {

TEST(TraceCsv, ARowShowsTheMachineAfterTheMicroOperation) {
  MachineState s;
  s.ab = 32;
  s.SetRam(32, {0, 42});
  s.db_lo = 42;
  s.ins_op = 2;
  s.ins_ad = 32;
  s.pc = 3;
  s.acc_lo = 42;
  EXPECT_EQ(TraceCsvRow(7, 2, 2, 22, RAM_FDB, s),
            "7,2,002,022,db->ram,032,\"00 042\",\"02 032\",003,\"00 042\",\"032: 00 042\"");
  // A click has no micro program address; a code outside 0..19 is shown as its number.
  EXPECT_EQ(TraceCsvRow(8, 2, 2, -1, 25, s),
            "8,2,002,,25,032,\"00 042\",\"02 032\",003,\"00 042\",");
  // A change that was no micro-operation is named in its column; even with the RAM
  // address on the bus, no cell is named as written.
  EXPECT_EQ(TraceCsvRow(9, 2, 2, -1, "edit", s),
            "9,2,002,,edit,032,\"00 042\",\"02 032\",003,\"00 042\",");
  EXPECT_EQ(TraceCsvRow(10, 3, 3, 4, "step failed", s),
            "10,3,003,004,\"step failed\",032,\"00 042\",\"02 032\",003,\"00 042\",");
}

// The writer numbers rows from where it is told and counts macro steps itself: a
// micro-operation read at 000 begins the next one, unless it is the sequencer's first
// row; clicks and edits begin none, a failed step counts as the sequencer's.
TEST(TraceCsv, TheWriterCountsMacroStepsFromTheMicroProgramAddress) {
  struct Row {
    int mpc_address;  // -1: a click or an edit
    bool change;      // a row of AfterChange
    const char* expected_start;
  };
  struct Case {
    const char* name;
    std::int64_t first_index;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"from a fetch", 1,
       {{0, false, "1,1,"}, {1, false, "2,1,"}, {0, false, "3,2,"}, {-1, false, "4,2,"},
        {-1, true, "5,2,"}, {0, false, "6,3,"}}},
      {"inside an instruction, numbered on", 70000,
       {{14, false, "70000,1,"}, {15, false, "70001,1,"}, {0, false, "70002,2,"}}},
      {"edits and clicks before the first step", 5,
       {{-1, true, "5,1,"}, {-1, false, "6,1,"}, {0, false, "7,1,"}, {0, false, "8,2,"}}},
      {"a failed step", 1, {{250, true, "1,1,"}, {0, false, "2,2,"}}},
  };
  MachineState s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    TraceCsvWriter writer(out, c.first_index);
    for (const Row& row : c.rows) {
      if (row.change) {
        writer.AfterChange(s, "edit", 0, row.mpc_address);
      } else {
        writer.AfterMicroOp(s, ACC_INC, 0, row.mpc_address);
      }
    }
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, TraceCsvHeader() + "\r");
    for (const Row& row : c.rows) {
      std::getline(lines, line);
      EXPECT_TRUE(line.starts_with(row.expected_start)) << line;
    }
  }
}

}  // namespace
}  // namespace tobrin

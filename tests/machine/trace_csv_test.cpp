#include "machine/trace_csv.h"

#include <gtest/gtest.h>

#include "machine/micro_ops.h"

namespace tobrin {
namespace {

TEST(TraceCsv, FieldsAreQuotedAsRfc4180AndFormulasShownAsText) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"pc->ab", "pc->ab"},
      {"00 042", "\"00 042\""},
      {"  ---  ", "\"  ---  \""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"=0:pc++", "'=0:pc++"},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@x", "'@x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TraceCsvField(c.text), c.field) << c.text;
}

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

}  // namespace
}  // namespace tobrin

// One million macro steps of a program that never halts, with the standard set and a
// view that draws nothing: the machine must stay inside every range of its state and
// must not take more memory as it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "files/standard_sets.h"
#include "machine/machine_state.h"
#include "machine/sequencer.h"
#include "soak_support.h"

namespace tobrin {
namespace {


constexpr long kSteps = 1'000'000;
constexpr long kWarmUpSteps = 10'000;
constexpr long kStepsPerLoop = 10;
constexpr int kCounter = 980;  // counted up once a loop, until it sticks at 19999
constexpr int kLargest = 981;  // 19 999: takes the accumulator to both of its limits
constexpr int kLoopStart = 990;
// The machine allocates nothing while it runs; a leak of a quarter of a byte a step
// would already pass this.
constexpr long kRssTolerance = 256 * 1024;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Empty when every field lies in its range after a macro step.
std::string OutOfRange(const MachineState& s) {
  std::string out;
  auto check = [&out](const char* name, int value, int low, int high) {
    if (!InRange(value, low, high)) out += std::string(name) + "=" + std::to_string(value) + " ";
  };
  check("ab", s.ab, 0, kMaxLo);
  check("db_hi", s.db_hi, 0, kMaxHi);
  check("db_lo", s.db_lo, 0, kMaxLo);
  check("ins_op", s.ins_op, 0, kMaxHi);
  check("ins_ad", s.ins_ad, 0, kMaxLo);
  check("pc", s.pc, 0, kMaxLo);
  check("acc_hi", s.acc_hi, 0, kMaxHi);
  check("acc_lo", s.acc_lo, 0, kMaxLo);
  check("mpc", s.MpcAddress(), 0, 0);  // a macro step ends back at the fetch
  check("instruction_mark", s.instruction_mark, 0, kMaxLo);
  check("data_mark", s.data_mark, 0, kMaxLo);
  check("counter_hi", s.ram_hi[kCounter], 0, kMaxHi);
  check("counter_lo", s.ram_lo[kCounter], 0, kMaxLo);
  return out;
}

TEST(MachineSoak, MillionMacroStepsStayInRangeWithoutGrowingMemory) {
  MachineState s;
  PrepareStartState(s);
  LoadStandardSet(s, std::string(TOBRIN_SOURCE_DIR) + "/data");
  auto op = [&s](const char* name) { return soak::OpCode(s, name); };
  // A loop over the end of RAM: the fetch at 999 carries the program counter to 000,
  // where a jump leads back. The accumulator is driven into 19999 and 0 on each pass,
  // and the counter cell is stored each pass.
  const CellValue program[] = {
      {op("LOAD"), kCounter}, {op("INC"), 0},         {op("STO"), kCounter},
      {op("ADD"), kLargest},  {op("SUB"), kLargest},  {op("DEC"), 0},
      {op("SKZ"), 0},         {op("HALT"), 0},  // skipped: the accumulator is 0
      {op("CLR"), 0},         {0, 0},           // operation 00 does nothing
  };
  int address = kLoopStart;
  for (const CellValue cell : program) s.SetRam(address++, cell);
  s.SetRam(0, {op("JMP"), kLoopStart});
  s.SetRam(kLargest, CellValue::FromValue(kMaxValue));
  s.pc = kLoopStart;
  const MachineState start = s;

  long stopping_steps = 0;
  soak::ResidentBytes();  // the first reading settles memory of the C library's own
  long rss_after_warm_up = 0;
  long rss_peak = 0;
  std::string first_fault;
  const auto begin = std::chrono::steady_clock::now();
  for (long step = 1; step <= kSteps; ++step) {
    if (MacroStep(s).StopsRunning()) ++stopping_steps;
    if (first_fault.empty()) {
      const std::string fault = OutOfRange(s);
      if (!fault.empty()) first_fault = "step " + std::to_string(step) + ": " + fault;
    }
    if (step == kWarmUpSteps) rss_after_warm_up = soak::ResidentBytes();
    if (step > kWarmUpSteps && step % 100'000 == 0) rss_peak = std::max(rss_peak, soak::ResidentBytes());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const long rss_end = soak::ResidentBytes();

  std::printf("macro steps %ld in %.2f s (%.0f per second); resident memory %.0f KiB after "
              "%ld steps, %.0f KiB at the end, %.0f KiB at most\n",
              kSteps, seconds, kSteps / seconds, soak::KiB(rss_after_warm_up), kWarmUpSteps,
              soak::KiB(rss_end), soak::KiB(std::max(rss_peak, rss_end)));

  EXPECT_EQ(first_fault, "");
  EXPECT_EQ(stopping_steps, 0) << "the skipped HALT must never run, nor any guard fire";
  EXPECT_LE(std::max(rss_peak, rss_end) - rss_after_warm_up, kRssTolerance);

  // A whole number of passes ends where the loop starts, with the accumulator cleared
  // and the counter stuck at its largest value; the program itself is unchanged.
  static_assert(kSteps % kStepsPerLoop == 0);
  EXPECT_EQ(s.pc, kLoopStart);
  EXPECT_EQ(s.Acc(), (CellValue{0, 0}));
  EXPECT_EQ(s.Ram(kCounter).Value(), kMaxValue);
  for (int a = 0; a < kRamSize; ++a) {
    if (a != kCounter) {
      ASSERT_EQ(s.Ram(a), start.Ram(a)) << "cell " << a;
    }
  }
  EXPECT_EQ(s.mpm, start.mpm);
}

}  // namespace
}  // namespace tobrin

// Fuzz target of ReadExercise (exercise files, TOML).

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "exercises/exercise_reader.h"
#include "fuzz_checks.h"

using namespace tobrin;
using namespace tobrin::fuzz;

// A refused input only has to give a proper message; an exercise that was read must keep every
// rule below.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one memory file is reused for every input.
  static InputFile file;

  const std::string& path = file.Hold(data, size);
  Exercise exercise;
  const bool read = ReadOrRefused(path, [&] { exercise = ReadExercise(path); });
  if (!read) return 0;

  // What was read keeps the rules every grader relies on.
  FUZZ_CHECK(exercise.path == path);
  FUZZ_CHECK(!exercise.title.empty());
  FUZZ_CHECK(exercise.max_steps >= 1 && exercise.max_steps <= kMaxStepsLimit);
  FUZZ_CHECK(!exercise.cases.empty() && exercise.cases.size() <= 1000);
  std::set<std::string> names;
  for (const ExerciseCase& c : exercise.cases) {
    // insert returns false for a name seen before, so names must be non-empty and unique.
    FUZZ_CHECK(!c.name.empty() && names.insert(c.name).second);
    FUZZ_CHECK(c.line >= 1);
    FUZZ_CHECK(c.max_steps >= 1 && c.max_steps <= kMaxStepsLimit);
    FUZZ_CHECK(c.points >= 0);
    // Each case must check at least one cell, the accumulator or the program counter.
    FUZZ_CHECK(!c.expect.empty() || c.expect_acc || c.expect_pc);
    for (const auto* cells : {&c.set, &c.expect}) {
      for (std::size_t i = 0; i < cells->size(); ++i) {
        const CellAt& cell = (*cells)[i];
        FUZZ_CHECK(cell.address >= 0 && cell.address < kRamSize);
        FUZZ_CHECK(cell.value >= 0 && cell.value <= kMaxValue);
        // Addresses must rise strictly, which also rules out two entries for one cell.
        FUZZ_CHECK(i == 0 || (*cells)[i - 1].address < cell.address);
      }
    }
    // Only micro-code exercises require each case to name a program.
    if (exercise.kind == ExerciseKind::kMicroCode) FUZZ_CHECK(!c.program.empty());
  }
  return 0;
}

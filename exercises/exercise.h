#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/sequencer.h"

namespace tobrin {

// What pupils hand in: a program (run on the exercise's micro code), or a micro code
// set (that runs the teacher's programs).
enum class ExerciseKind { kProgram, kMicroCode };

// A RAM cell and a whole cell value (hi * 1000 + lo), 0..999 and 0..19999.
struct CellAt {
  int address = 0;
  int value = 0;
  friend bool operator==(const CellAt&, const CellAt&) = default;
};

// What a run that halts may cost at most; a limit not given is not checked. The micro
// steps of one instruction are counted for micro code exercises only, for each
// instruction whose micro code differs from the mode's standard set.
struct CostLimits {
  std::optional<int> micro_steps;
  std::optional<int> instructions;
  std::optional<int> micro_steps_per_instruction;
  friend bool operator==(const CostLimits&, const CostLimits&) = default;
};

struct ExerciseCase {
  std::string name;
  int line = 0;                // of its [[case]] header, for messages about it
  std::vector<CellAt> set;     // put into RAM after loading, before running
  std::vector<CellAt> expect;  // checked after the halt, in address order
  std::optional<int> expect_acc;
  std::optional<int> expect_pc;
  int max_steps = kDefaultMaxSteps;  // the case's own or the exercise's
  CostLimits at_most;                // each the case's own or the exercise's
  int points = 1;
  bool hidden = false;  // graded, but never shown to pupils
  // Micro code exercises: the teacher's program this case runs, a path as resolved
  // against the exercise file's folder, and the line that named it.
  std::string program;
  int program_line = 0;
};

// One exercise file, read and checked; paths in it are resolved against its folder.
struct Exercise {
  std::string path;
  std::string title;
  std::string task;
  ExerciseKind kind = ExerciseKind::kProgram;
  bool minzel_mode = false;
  // Program exercises: the .mpc file programs run on (its .nam beside it); empty for
  // the standard set of the mode.
  std::string micro_code;
  int micro_code_line = 0;
  bool keep_fetch = false;  // micro code exercises: block 0 must be the standard one
  int max_steps = kDefaultMaxSteps;
  CostLimits at_most;  // for every case that gives no limit of its own
  std::vector<ExerciseCase> cases;

  int MaxPoints() const;
  // The extensions of what pupils hand in, as FileKindOf reads them: ".ram" in
  // Tobrin mode, ".mit" and ".mma" in Minzel mode, ".mpc" for micro code.
  std::vector<std::string> SubmissionExtensions() const;
};

std::string_view ExerciseKindName(ExerciseKind kind);  // "program", "micro_code"
std::string_view ExerciseModeName(bool minzel_mode);   // "tobrin", "minzel"

}  // namespace tobrin

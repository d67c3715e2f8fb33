#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/runner_options.h"
#include "app/runner_run.h"
#include "machine/instruction_set.h"
#include "machine/machine_state.h"

namespace tobrin {

// Everything the runner prints. Names, paths and messages come from pupils' files and
// command lines: on the terminal they appear as PrintableText, in JSON as ValidUtf8Text
// with every character past ASCII escaped, so that no byte of theirs reaches a
// terminal as a control sequence.

// The width of the longest instruction name of the loaded set, in characters as
// printed.
int LongestName(const MachineState& state);

// One line of --trace: the address the instruction was fetched from, the instruction
// with its name (padded to name_width) and the accumulator after it, e.g.
// "pc 003  05 010 JMP   acc 00 042".
std::string TraceLine(const MachineState& state, int instruction_address, int name_width);

// How the run ended, the registers and every RAM cell that is not 0, with the
// instruction it reads as; last the counts of the run (instructions, micro-operations).
void PrintState(const MachineState& state, const RunResult& result, std::ostream& out);

// The same as one JSON object (keys listed in RunnerHelpText).
void PrintJson(const MachineState& state, const RunnerOptions& options, const RunResult& result,
               const std::string& micro_path, std::ostream& out);

// The JSON object of a run that never started: the error and what options already
// know (program, mode, micro_code).
void PrintErrorJson(const RunnerOptions& options, std::string_view message, std::ostream& out);

// The instruction set of --instructions: the fetch, then each named instruction with its
// count and its micro-operations, one a line with its hint in the language in use.
void PrintInstructions(const InstructionSet& set, std::ostream& out);
// The same as one JSON object (keys listed in RunnerHelpText); the hints in English.
void PrintInstructionsJson(const InstructionSet& set, bool minzel_mode,
                           const std::string& micro_path, std::ostream& out);

// "tobrin-run: message" on a line of its own.
void PrintError(std::string_view message, std::ostream& err);

// Why an expectation was not met, e.g.
// "expectation failed: cell 022 expected 41 (00 041), got 42 (00 042)".
std::string ExpectationFailure(const Expectation& expectation);

}  // namespace tobrin

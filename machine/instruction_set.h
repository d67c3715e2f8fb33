#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_state.h"
#include "machine/message.h"

// The instruction set at a glance: what the micro program memory and the names make of
// each named instruction, read from the memory as the control unit would read it, without
// running anything. The window's Instruction Set, the program view's tooltips, the
// runner's --instructions and the page all show this one table.
//
// The fetch is the micro code from 000 up to its first "ins->mc" (both standard sets and
// both modes fetch so: the sequencer is the same). An instruction's own micro code starts
// at the first cell of its block and runs, as a macro step would, until it returns to 000
// with "mc:=0"; "inc_mc" passes over the cell after it, and a block without "mc:=0" runs on
// into the next block. Every read moves forward or ends the walk, so no walk reads more
// than the 200 cells or loops.

namespace tobrin {

// One micro-operation as the control unit reads it.
struct InstructionStep {
  int address = 0;  // its cell in the micro program memory
  int code = 0;
  std::string_view mnemonic;  // empty for codes outside 0..19
  std::string_view hint;      // the English hint of its button (context "Layout"); empty when it has none
  friend bool operator==(const InstructionStep&, const InstructionStep&) = default;
};

// How the walk through an instruction's micro code ends, and so what its count means.
enum class InstructionEnd {
  kReturns,         // "mc:=0": a macro step of it executes exactly the count
  kLoadsAnother,    // "ins->mc" after a "db->ins" of its own: it goes on in the block of the
                    // word it loaded, so a macro step executes at least the count
  kRestarts,        // "ins->mc" with the command register as the fetch left it: it starts
                    // itself again and never returns (the sequencer stops such a step)
  kRunsPastEnd,     // passes address 199 without returning: the step fails after the count
};

// How the fetch ends.
enum class FetchEnd {
  kEntersInstruction,  // "ins->mc": the instruction in the command register runs next
  kReturnsFirst,       // "mc:=0" before any "ins->mc": no instruction is ever entered
  kRunsPastEnd,        // passes address 199 first
};

struct InstructionInfo {
  int code = 0;
  std::string name;
  std::vector<InstructionStep> steps;  // its own micro-operations, in the order they run
  InstructionEnd end = InstructionEnd::kReturns;
  // The fetch's micro-operations and its own, up to where the walk ended (see end).
  int micro_ops_with_fetch = 0;
  friend bool operator==(const InstructionInfo&, const InstructionInfo&) = default;
};

struct InstructionSet {
  std::vector<InstructionStep> fetch;
  FetchEnd fetch_end = FetchEnd::kEntersInstruction;
  std::vector<InstructionInfo> instructions;  // every code with a name, by code
  friend bool operator==(const InstructionSet&, const InstructionSet&) = default;
};

// The table of the micro code and names the state holds. The register contents play no
// part: the same memory and names give the same table.
InstructionSet DescribeInstructionSet(const MachineState& state);

// The instruction a code names in the table, if it names one.
const InstructionInfo* FindInstruction(const InstructionSet& set, int code);

// What an instruction's count means, as a sentence for a person.
Message CountSentence(const InstructionSet& set, const InstructionInfo& instruction);

// Names read by programs (the runner's JSON, the page), never translated.
std::string_view EndName(InstructionEnd end);
std::string_view EndName(FetchEnd end);

}  // namespace tobrin

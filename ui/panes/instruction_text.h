#pragma once

#include <QString>

#include "machine/instruction_set.h"
#include "machine/machine_state.h"

// The words of the instruction set table in the language in use, for the views that show
// it: the Instruction Set window and the program view's tooltips.

namespace tobrin {

// A micro-operation's hint as its button shows it; empty for a code without one.
QString HintWords(const InstructionStep& step);
// A micro-operation's mnemonic, or its number for a code outside the table.
QString MnemonicWords(const InstructionStep& step);
// How many micro-operations the fetch takes and where it ends.
QString FetchWords(const InstructionSet& set);
// How many micro-operations the instruction takes with the fetch, and what that means.
QString CountWords(const InstructionSet& set, const InstructionInfo& instruction);

// One instruction as the Instruction Set window lists it, as lines of plain text: the
// code, name and count, then each micro-operation with its address and hint.
QString InstructionSummary(const InstructionSet& set, const InstructionInfo& instruction);
// The summary of the instruction a high part names; empty when it names none.
QString InstructionSummaryFor(const MachineState& state, int code);

}  // namespace tobrin

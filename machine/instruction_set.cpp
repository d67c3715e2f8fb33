/*
 * Describes the micro code by walking the micro program memory the way the control unit would read
 * it, without running anything. DescribeInstructionSet walks the fetch first, so that its length
 * is known. It then walks each named instruction's block and counts each instruction as the fetch
 * length plus its own steps. CountSentence turns an instruction's end kind and count into a
 * sentence for a person, and EndName turns the end kinds into fixed names for programs.
 */
#include "machine/instruction_set.h"

#include <string>

#include "machine/instruction_set_texts.h"
#include "machine/micro_ops.h"

namespace tobrin {
namespace {

// The address must already lie in 0..199 because mpm is indexed directly; every caller checks it
// with IsMpmAddress first. The hint stays empty for any code that IsMicroOp rejects.
InstructionStep StepAt(const MachineState& state, int address) {
  const int code = state.mpm[address];
  return {.address = address,
          .code = code,
          .mnemonic = OpMnemonic(code),
          .hint = IsMicroOp(code) ? kMicroOps[code].hint : std::string_view{}};
}

// Where the control unit reads after a code that leaves the counter to the sequencer:
// "inc_mc" moves it on itself, and the sequencer once more.
int NextAddress(int address, int code) { return address + (code == MPC_INC ? 2 : 1); }

// The walk starts at 000. Each cell is pushed before its code is checked, so the "ins->mc" or
// "mc:=0" that ends the fetch counts as one of its steps.
void DescribeFetch(const MachineState& state, InstructionSet& set) {
  for (int address = 0; IsMpmAddress(address); address = NextAddress(address, state.mpm[address])) {
    set.fetch.push_back(StepAt(state, address));
    if (state.mpm[address] == MPC_FIN) {
      set.fetch_end = FetchEnd::kEntersInstruction;
      return;
    }
    if (state.mpm[address] == MPC_RST) {
      set.fetch_end = FetchEnd::kReturnsFirst;
      return;
    }
  }
  // Reached only when the address has left 0..199 without meeting either ending code.
  set.fetch_end = FetchEnd::kRunsPastEnd;
}

// The walk starts at the block's first cell, code * 10; for example, code 3 starts at cell 30.
InstructionInfo DescribeInstruction(const MachineState& state, int code, int fetch_length) {
  InstructionInfo info;
  info.code = code;
  info.name = state.op_names[code];
  // "ins->mc" with code 0 lands on 000, where the macro step ends: such an instruction is
  // the fetch alone.
  info.end = InstructionEnd::kRunsPastEnd;
  // The loop's code != 0 condition then skips the walk, so steps stay empty and the count equals
  // the fetch length.
  if (code == 0) info.end = InstructionEnd::kReturns;
  bool loaded_another = false;
  for (int address = code * kStepsPerOp; code != 0 && IsMpmAddress(address);
       address = NextAddress(address, state.mpm[address])) {
    info.steps.push_back(StepAt(state, address));
    const int op = state.mpm[address];
    // Once set, this stays set for the rest of the walk. An "ins->mc" anywhere after a "db->ins"
    // counts as loading another; one before any "db->ins" restarts the instruction.
    if (op == INS_FDB) loaded_another = true;
    if (op == MPC_RST) {
      info.end = InstructionEnd::kReturns;
      break;
    }
    if (op == MPC_FIN) {
      info.end = loaded_another ? InstructionEnd::kLoadsAnother : InstructionEnd::kRestarts;
      break;
    }
  }
  // The ending step is included because it was pushed before the break. For example, a fetch of 3
  // steps and 4 steps of its own give 7.
  info.micro_ops_with_fetch = fetch_length + static_cast<int>(info.steps.size());
  return info;
}

}  // namespace

// Codes with an empty name are skipped, so the instructions come out in rising code order with
// gaps.
InstructionSet DescribeInstructionSet(const MachineState& state) {
  InstructionSet set;
  DescribeFetch(state, set);
  for (int code = 0; code < kOpCount; ++code) {
    if (state.op_names[code].empty()) continue;
    set.instructions.push_back(
        DescribeInstruction(state, code, static_cast<int>(set.fetch.size())));
  }
  return set;
}

// A linear search; it returns nullptr for an unnamed code. The pointer points into
// set.instructions and stays usable only while set lives unchanged.
const InstructionInfo* FindInstruction(const InstructionSet& set, int code) {
  for (const InstructionInfo& info : set.instructions) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

Message CountSentence(const InstructionSet& set, const InstructionInfo& instruction) {
  // When the fetch never reaches "ins->mc", every instruction gets this one sentence, whatever its
  // own end.
  if (set.fetch_end != FetchEnd::kEntersInstruction) return MakeMessage<kNeverEntered>();
  const std::string count = std::to_string(instruction.micro_ops_with_fetch);
  switch (instruction.end) {
    case InstructionEnd::kReturns:
      return MakeMessage<kCountReturns>(count);
    case InstructionEnd::kLoadsAnother:
      return MakeMessage<kCountLoadsAnother>(count);
    case InstructionEnd::kRestarts:
      return MakeMessage<kCountRestarts>(count);
    case InstructionEnd::kRunsPastEnd:
      break;
  }
  // kRunsPastEnd falls out of the switch to here, as would any value outside the enumerators.
  return MakeMessage<kCountRunsPastEnd>(count);
}

std::string_view EndName(InstructionEnd end) {
  switch (end) {
    case InstructionEnd::kReturns:
      return "returns";
    case InstructionEnd::kLoadsAnother:
      return "loads_another";
    case InstructionEnd::kRestarts:
      return "restarts";
    case InstructionEnd::kRunsPastEnd:
      break;
  }
  // As in the instruction case, kRunsPastEnd and any unlisted value reach this line.
  return "runs_past_end";
}

std::string_view EndName(FetchEnd end) {
  switch (end) {
    case FetchEnd::kEntersInstruction:
      return "enters_instruction";
    case FetchEnd::kReturnsFirst:
      return "returns_first";
    case FetchEnd::kRunsPastEnd:
      break;
  }
  return "runs_past_end";
}

}  // namespace tobrin

#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_state.h"
#include "machine/micro_ops.h"

namespace tobrin::test {

// Every field holds a value of its own (and every RAM and micro program cell differs
// from its neighbours), so a write to the wrong place shows up as a difference.
inline MachineState DistinctState() {
  MachineState s;
  s.ab = 7;
  s.db_hi = 3;
  s.db_lo = 45;
  s.ins_op = 4;
  s.ins_ad = 321;
  s.pc = 41;
  s.mpc_op = 3;
  s.mpc_mc = 2;
  s.acc_hi = 2;
  s.acc_lo = 500;
  for (int a = 0; a < kRamSize; ++a) {
    s.ram_hi[a] = a % 20;
    s.ram_lo[a] = (a * 7) % 1000;
  }
  for (int a = 0; a < kMpmSize; ++a) s.mpm[a] = (a * 3) % kMicroOpCount;
  for (int k = 0; k < kOpCount; ++k) s.op_names[k] = "op" + std::to_string(k);
  s.instruction_mark = 9;
  s.data_mark = 11;
  s.recording = false;
  s.rec_addr = 55;
  s.last_macro = 60;
  s.minzel_mode = true;
  return s;
}

template <typename T>
std::string ToText(const T& value) {
  std::ostringstream out;
  out << std::boolalpha << value;
  return out.str();
}

// One line per field (or table cell) in which the two states differ; empty when equal.
inline std::vector<std::string> Differences(const MachineState& actual,
                                            const MachineState& expected) {
  std::vector<std::string> out;
  auto field = [&out](const std::string& name, const auto& a, const auto& e) {
    if (a != e) out.push_back(name + " is " + ToText(a) + ", expected " + ToText(e));
  };
  auto table = [&field](const char* name, const auto& a, const auto& e) {
    for (std::size_t i = 0; i < a.size(); ++i)
      field(std::string(name) + "[" + std::to_string(i) + "]", a[i], e[i]);
  };
  field("ab", actual.ab, expected.ab);
  field("db_hi", actual.db_hi, expected.db_hi);
  field("db_lo", actual.db_lo, expected.db_lo);
  field("ins_op", actual.ins_op, expected.ins_op);
  field("ins_ad", actual.ins_ad, expected.ins_ad);
  field("pc", actual.pc, expected.pc);
  field("mpc_op", actual.mpc_op, expected.mpc_op);
  field("mpc_mc", actual.mpc_mc, expected.mpc_mc);
  field("acc_hi", actual.acc_hi, expected.acc_hi);
  field("acc_lo", actual.acc_lo, expected.acc_lo);
  table("ram_hi", actual.ram_hi, expected.ram_hi);
  table("ram_lo", actual.ram_lo, expected.ram_lo);
  table("mpm", actual.mpm, expected.mpm);
  table("op_names", actual.op_names, expected.op_names);
  field("instruction_mark", actual.instruction_mark, expected.instruction_mark);
  field("data_mark", actual.data_mark, expected.data_mark);
  field("recording", actual.recording, expected.recording);
  field("rec_addr", actual.rec_addr, expected.rec_addr);
  field("last_macro", actual.last_macro, expected.last_macro);
  field("minzel_mode", actual.minzel_mode, expected.minzel_mode);
  field("micro_steps", actual.micro_steps, expected.micro_steps);
  field("instructions", actual.instructions, expected.instructions);
  return out;
}

inline const std::vector<std::string> kNoDifferences;

inline void PlaceMicroCode(MachineState& s, int block, std::initializer_list<int> codes) {
  int address = block * kStepsPerOp;
  for (int code : codes) s.mpm[address++] = code;
}

// A small instruction set of the usual shape: the fetch routine ends with "ins->mc",
// every instruction returns to 000 with "mc:=0".
constexpr int kLoad = 1;
constexpr int kAdd = 2;
constexpr int kStore = 3;
constexpr int kHalt = 4;

inline void PlaceSmallInstructionSet(MachineState& s) {
  s.mpm.fill(NOP);
  PlaceMicroCode(s, 0, {PC_TAB, RAM_TDB, INS_FDB, PC_INC, MPC_FIN});
  PlaceMicroCode(s, kLoad, {INS_TAB, RAM_TDB, ACC_FDB, MPC_RST});
  PlaceMicroCode(s, kAdd, {INS_TAB, RAM_TDB, ACC_PLS, MPC_RST});
  PlaceMicroCode(s, kStore, {INS_TAB, ACC_TDB, RAM_FDB, MPC_RST});
  PlaceMicroCode(s, kHalt, {STOPP, MPC_RST});
}

}  // namespace tobrin::test

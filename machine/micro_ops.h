#pragma once

#include <array>
#include <string_view>

#include "machine/machine_state.h"
#include "machine/text_mark.h"

namespace tobrin {

enum MicroOp : int {
  NOP = 0,
  RAM_FDB = 1,
  RAM_TDB = 2,
  INS_FDB = 3,
  INS_TAB = 4,
  MPC_FIN = 5,
  MPC_INC = 6,
  MPC_RST = 7,
  PC_TAB = 8,
  PC_INC = 9,
  PC_INZ = 10,
  PC_FIN = 11,
  ACC_RST = 12,
  ACC_PLS = 13,
  ACC_MIN = 14,
  ACC_TDB = 15,
  ACC_INC = 16,
  ACC_DEC = 17,
  ACC_FDB = 18,
  STOPP = 19,
};

constexpr int kMicroOpCount = 20;

// One row per code: what the micro program view prints, which button offers it,
// the button's hint (translated where the window shows it), and the data-path shape
// that blinks when it runs animated.
struct MicroOpInfo {
  std::string_view mnemonic;
  std::string_view button;  // empty: no button
  std::string_view hint;
  std::string_view shape;   // empty: nothing blinks
};

inline constexpr std::array<MicroOpInfo, kMicroOpCount> kMicroOps = {{
    {"  ---  ", "", "", ""},
    {"db->ram", "pb_RAM_FDB", TOBRIN_TEXT("Layout", "Data Bus -> RAM"), "sh_RAM_FDB"},
    {"ram->db", "pb_RAM_TDB", TOBRIN_TEXT("Layout", "RAM -> Data Bus"), "sh_RAM_TDB"},
    {"db->ins", "pb_INS_FDB", TOBRIN_TEXT("Layout", "Data Bus -> Command Register"), "sh_INS_FDB"},
    {"ins->ab", "pb_INS_TAB", TOBRIN_TEXT("Layout", "Command Register -> Address Bus"), "sh_INS_TAB"},
    {"ins->mc", "pb_MPC_FIN", TOBRIN_TEXT("Layout", "Command Operation Code sets Micro Program Counter"), "sh_MPC_FCO"},
    {"inc_mc", "", "", ""},
    {"mc:=0", "pb_MPC_RST", TOBRIN_TEXT("Layout", "Reset Micro Program Counter"), "sh_MPC_RST"},
    {"pc->ab", "pb_PC_TAB", TOBRIN_TEXT("Layout", "Program Counter ->Address Bus"), "sh_PC_TAB"},
    {"pc++", "pb_PC_INC", TOBRIN_TEXT("Layout", "Increment Program Counter"), "sh_PC_INC"},
    {"=0:pc++", "pb_PC_INZ", TOBRIN_TEXT("Layout", "Increment Program Counter if ALU=0"), "sh_PC_INZ"},
    {"ins->pc", "pb_PC_FIN", TOBRIN_TEXT("Layout", "Command Operand -> Program Counter"), "sh_PC_FCO"},
    {"acc:=0", "pb_ACC_RST", TOBRIN_TEXT("Layout", "Reset ALU"), "sh_ACC_RST"},
    {"plus", "pb_ACC_PLS", TOBRIN_TEXT("Layout", "Add Data Bus to ALU"), "sh_ACC_PM"},
    {"minus", "pb_ACC_MIN", TOBRIN_TEXT("Layout", "Subtract Data Bus from ALU"), "sh_ACC_PM"},
    {"acc->db", "pb_ACC_TDB", TOBRIN_TEXT("Layout", "ALU -> Data Bus"), "sh_ACC_TDB"},
    {"acc++", "pb_ACC_INC", TOBRIN_TEXT("Layout", "Increment ALU"), "sh_ACC_INC"},
    {"acc--", "pb_ACC_DEC", TOBRIN_TEXT("Layout", "Decrement ALU"), "sh_ACC_DEC"},
    {"db->acc", "pb_ACC_FDB", TOBRIN_TEXT("Layout", "Data Bus -> ALU"), "sh_ACC_PM"},
    {"stopp", "pb_stopp", "", "sh_stopp"},  // sh_stopp_panel while the control unit is covered
}};

constexpr bool IsMicroOp(int code) { return code >= 0 && code < kMicroOpCount; }

// The printed name of a code; empty for codes outside 0..19.
constexpr std::string_view OpMnemonic(int code) {
  return IsMicroOp(code) ? kMicroOps[code].mnemonic : std::string_view{};
}

// Who asked for a micro-operation: the micro code, or the user with a click. Only the
// data mark tells them apart: RAM transfers of the fetch cycle leave it where it was,
// unless they were clicked.
enum class OpSource { kMicroCode, kClicked };

// Applies the effect of one micro-operation. Codes outside 0..19 do nothing. "stopp"
// changes nothing either: the halt is told by the step that ran it, to its caller.
void ApplyMicroOp(MachineState& state, int code, OpSource source = OpSource::kMicroCode);

}  // namespace tobrin

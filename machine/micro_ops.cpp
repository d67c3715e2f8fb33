#include "machine/micro_ops.h"

#include <algorithm>

namespace tobrin {
namespace {

void SetAccClamped(MachineState& s, int value) {
  const CellValue v = CellValue::FromValue(std::clamp(value, 0, kMaxValue));
  s.acc_hi = v.hi;
  s.acc_lo = v.lo;
}

// RAM accesses of the fetch cycle leave the data mark alone, so the data view keeps
// showing the last operand access rather than every instruction fetch.
void MarkDataAccess(MachineState& s, OpSource source) {
  if (s.mpc_op > 0 || source == OpSource::kClicked) s.data_mark = s.ab;
}

// The program counter wraps from 999 to 000, as the address bus of a 1000-cell
// memory would: it must always name a cell.
void IncrementPc(MachineState& s) { s.pc = (s.pc + 1) % kRamSize; }

}  // namespace

void ApplyMicroOp(MachineState& s, int code, OpSource source) {
  switch (code) {
    case RAM_FDB:
      s.ram_hi[s.ab] = s.db_hi;
      s.ram_lo[s.ab] = s.db_lo;
      MarkDataAccess(s, source);
      break;
    case RAM_TDB:
      s.db_hi = s.ram_hi[s.ab];
      s.db_lo = s.ram_lo[s.ab];
      MarkDataAccess(s, source);
      break;
    case INS_FDB:
      s.ins_op = s.db_hi;
      s.ins_ad = s.db_lo;
      break;
    case INS_TAB:
      s.ab = s.ins_ad;
      break;
    case MPC_FIN:
      s.mpc_op = s.ins_op;
      s.mpc_mc = 0;
      break;
    case MPC_INC:
      ++s.mpc_mc;
      break;
    case MPC_RST:
      s.mpc_op = 0;
      s.mpc_mc = 0;
      break;
    case PC_TAB:
      s.ab = s.pc;
      s.instruction_mark = s.pc;
      break;
    case PC_INC:
      IncrementPc(s);
      break;
    case PC_INZ:
      if (s.acc_hi == 0 && s.acc_lo == 0) IncrementPc(s);
      break;
    case PC_FIN:
      s.pc = s.ins_ad;
      break;
    case ACC_RST:
      s.acc_hi = 0;
      s.acc_lo = 0;
      break;
    case ACC_PLS:
      SetAccClamped(s, s.Acc().Value() + s.DataBus().Value());
      break;
    case ACC_MIN:
      SetAccClamped(s, s.Acc().Value() - s.DataBus().Value());
      break;
    case ACC_TDB:
      s.db_hi = s.acc_hi;
      s.db_lo = s.acc_lo;
      break;
    case ACC_INC:
      SetAccClamped(s, s.Acc().Value() + 1);
      break;
    case ACC_DEC:
      SetAccClamped(s, s.Acc().Value() - 1);
      break;
    case ACC_FDB:
      s.acc_hi = s.db_hi;
      s.acc_lo = s.db_lo;
      break;
    default:  // NOP, STOPP and every code outside 0..19
      break;
  }
}

}  // namespace tobrin

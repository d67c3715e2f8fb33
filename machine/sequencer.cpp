#include "machine/sequencer.h"

#include <algorithm>
#include <string>

#include "machine/micro_ops.h"

namespace tobrin {
namespace {

// "ins->mc" and "mc:=0" place the counter themselves; everything else moves it on.
void AdvanceAfter(MachineState& s, int code) {
  if (code != MPC_FIN && code != MPC_RST) ++s.mpc_mc;
}

// Ends a step whose micro code has left the micro program memory: the counter goes
// back to the fetch cycle so that every later read stays inside the table.
void StopRunPastEnd(MachineState& s, MachineView& view) {
  s.mpc_op = 0;
  s.mpc_mc = 0;
  view.StopRunTimer();
  view.ShowNotice(std::string(kRanPastEndMessage));
  view.visualize();
}

struct ManualOpScope {
  explicit ManualOpScope(MachineState& s) : state(s) { state.manual_op = true; }
  ~ManualOpScope() { state.manual_op = false; }
  MachineState& state;
};

}  // namespace

std::string_view ShapeFor(int code, bool control_unit_hidden) {
  if (code == STOPP) return control_unit_hidden ? "sh_stopp_panel" : "sh_stopp";
  return IsMicroOp(code) ? kMicroOps[code].shape : std::string_view{};
}

int RunInterval(int position) { return 1000 / std::clamp(position, 1, 5); }

void ExecuteAnimated(MachineState& state, MachineView& view, int code) {
  const std::string_view shape = ShapeFor(code, code == STOPP && view.ControlUnitHidden());
  if (!shape.empty()) view.BlinkShape(shape);
  ApplyMicroOp(state, code, view);
}

void MicroStep(MachineState& state, MachineView& view) {
  view.StopRunTimer();
  if (!state.blink_done) return;
  if (!IsMpmAddress(state.MpcAddress())) return StopRunPastEnd(state, view);

  const int code = state.mpm[state.MpcAddress()];
  ExecuteAnimated(state, view, code);
  AdvanceAfter(state, code);
  if (!IsMpmAddress(state.MpcAddress())) return StopRunPastEnd(state, view);
  view.visualize();
}

void MacroStep(MachineState& state, MachineView& view) {
  if (!state.blink_done) return;
  int executed = 0;
  int halt_address = -1;
  auto stop_endless_instruction = [&] {
    view.StopRunTimer();
    view.ShowNotice(std::string(kNoReturnMessage));
    view.visualize();
  };
  do {
    if (!IsMpmAddress(state.MpcAddress())) return StopRunPastEnd(state, view);
    const int code = state.mpm[state.MpcAddress()];
    // The same "stopp" twice in one step means the micro code came round again: it
    // would otherwise show one halt message per round until the limit below.
    if (code == STOPP) {
      if (halt_address == state.MpcAddress()) return stop_endless_instruction();
      if (halt_address < 0) halt_address = state.MpcAddress();
    }
    ApplyMicroOp(state, code, view);
    AdvanceAfter(state, code);
    if (++executed >= kMaxMicroOpsPerMacroStep && state.MpcAddress() != 0) {
      if (!IsMpmAddress(state.MpcAddress())) return StopRunPastEnd(state, view);
      return stop_endless_instruction();
    }
  } while (state.MpcAddress() != 0);

  view.visualize();
  state.pc_row = state.pc + 1;
  view.ShowRAM();
}

void MacroRun(MachineView& view) { view.StartRunTimer(); }

void MacroPause(MachineView& view) { view.StopRunTimer(); }

void MacroReset(MachineState& state, MachineView& view) {
  view.StopRunTimer();
  ResetRegisters(state);
  view.visualize();
}

void SetSpeed(MachineView& view, int position) { view.SetRunInterval(RunInterval(position)); }

void ExecuteManual(MachineState& state, MachineView& view, int code) {
  if (!state.blink_done) return;
  {
    ManualOpScope manual(state);
    ExecuteAnimated(state, view, code);
  }
  view.visualize();
  if (state.recording) {
    if (IsMpmAddress(state.rec_addr)) {
      state.mpm[state.rec_addr] = code;
      ++state.rec_addr;
    } else {
      // Nothing is written beyond the last cell; the recording ends instead.
      state.recording = false;
      view.ShowNotice(std::string(kRecordingFullMessage));
    }
  }
  view.visualize();
}

}  // namespace tobrin

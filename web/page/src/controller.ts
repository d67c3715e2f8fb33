// What the window's commands do with the session, for the page: each command runs, the
// drawing shows the machine anew when it changed, the run timer starts or stops as the
// session runs or not, and what the command has to tell goes to the message box. The
// micro-operations and a micro step blink their shape first and apply after the blink;
// one blinking shape at a time, and a jump in time drops the blinking operation, since
// it belongs to the machine being left.
import type { LoadResult, MachineView, StepResult, TobrinMessage, TobrinSession } from './core';
import type { WindowDrawing } from './drawing/draw_window';
import type { Told } from './message_box';

export interface ControllerParts {
  session: TobrinSession;
  drawing: WindowDrawing;
  tell: (messages: readonly Told[]) => void;
  // After every command that may have changed the machine (the page keeps the work).
  changed?: (view: MachineView) => void;
  // Called each time the machine was shown anew (the timeline follows it so).
  shownAnew?: () => void;
  // The run timer's clock; default: the window's.
  setTimer?: (run: () => void, ms: number) => unknown;
  clearTimer?: (timer: unknown) => void;
}

interface Outcome {
  shown: boolean;
  messages?: readonly TobrinMessage[];
}

const shown = (messages: readonly TobrinMessage[] = []): Outcome => ({ shown: true, messages });
const quiet: Outcome = { shown: false };

export class Controller {
  private readonly session: TobrinSession;
  private readonly drawing: WindowDrawing;
  private readonly tellNow: (messages: readonly Told[]) => void;
  private readonly changed: (view: MachineView) => void;
  private readonly shownAnew: () => void;
  private readonly setTimer: (run: () => void, ms: number) => unknown;
  private readonly clearTimer: (timer: unknown) => void;
  private runTimer: unknown = null;
  private interval: number;

  constructor(parts: ControllerParts) {
    this.session = parts.session;
    this.drawing = parts.drawing;
    this.tellNow = parts.tell;
    this.changed = parts.changed ?? (() => {});
    this.shownAnew = parts.shownAnew ?? (() => {});
    this.setTimer = parts.setTimer ?? ((run, ms) => window.setTimeout(run, ms));
    this.clearTimer = parts.clearTimer ?? ((timer) => window.clearTimeout(timer as number));
    this.interval = this.session.runInterval(1);
  }

  // The machine as the session has it now (the program view reads the breakpoints it
  // marks from the session itself).
  refresh(): MachineView {
    const view = this.session.state();
    this.drawing.update(view);
    this.shownAnew();
    return view;
  }

  running(): boolean {
    return this.runTimer !== null;
  }

  runInterval(): number {
    return this.interval;
  }

  // A click on a micro-operation's button, by its code.
  clickMicroOperation(code: number): void {
    if (this.drawing.blinking()) return;
    const shape = this.session.shapeFor(code, this.covered());
    if (!shape) {
      this.perform(() => this.stepped(this.session.click(code)));
      return;
    }
    void this.drawing.blink(shape).then(() => this.perform(() => this.stepped(this.session.click(code))));
  }

  // One micro step pauses a run, even when the step itself is dropped for a blink.
  microStep(): void {
    this.perform(() => {
      this.session.pause();
      return quiet;
    });
    if (this.drawing.blinking()) return;
    const shape = this.session.shapeForMicroStep(this.covered());
    if (!shape) {
      this.perform(() => this.stepped(this.session.microStep()));
      return;
    }
    void this.drawing.blink(shape).then(() => this.perform(() => this.stepped(this.session.microStep())));
  }

  macroStep(): void {
    if (this.drawing.blinking()) return;
    this.perform(() => this.stepped(this.session.macroStep()));
  }

  run(): void {
    this.perform(() => {
      this.session.run();
      return quiet;
    });
  }

  pause(): void {
    this.perform(() => {
      this.session.pause();
      return quiet;
    });
  }

  reset(): void {
    this.perform(() => shown(this.session.reset()));
  }

  stepBack(): void {
    this.jump(() => this.session.undo());
  }

  macroStepBack(): void {
    this.jump(() => this.session.macroUndo());
  }

  redo(): void {
    this.jump(() => this.session.redo());
  }

  // The machine after entry `entry` of the history (1, 2, ...), as the timeline asks.
  jumpTo(entry: number): void {
    this.jump(() => this.session.jumpTo(entry));
  }

  newProgram(): void {
    this.perform(() => shown(this.session.clearProgram()));
  }

  open(files: { name: string; bytes: Uint8Array }[]): void {
    if (files.length === 0) return;
    this.load(() => this.session.open(files));
  }

  // A load of any kind (a file, a standard set).
  load(loading: () => LoadResult): void {
    this.perform(() => {
      const result = loading();
      // Another mode brings its own micro code, after which a new instruction is proposed
      // a place of its own.
      if (result.modeChanged) this.drawing.setRecordAddress(this.session.state().proposedRecordAddress);
      return shown(result.messages);
    });
  }

  setAddressBus(typed: string): void {
    this.perform(() => {
      const messages = this.session.setAddressBus(typed);
      const view = this.session.state();
      (this.drawing.control('ed_AB') as HTMLInputElement).value = this.session.zeroPadded(view.ab, 3);
      return shown(messages);
    });
  }

  setDataBus(typed: string): void {
    this.perform(() => {
      const messages = this.session.setDataBus(typed);
      const view = this.session.state();
      (this.drawing.control('ed_DB') as HTMLInputElement).value = this.session.wordEntryText(view.dbHi, view.dbLo);
      return shown(messages);
    });
  }

  toggleBreakpoint(address: number): void {
    if (address < 0) return;
    this.perform(() => {
      this.session.toggleBreakpoint(address);
      return shown();
    });
  }

  // The press on a program row that marks it as the current instruction.
  markInstruction(address: number): void {
    this.perform(() => shown(this.session.markInstruction(address)));
  }

  // The machine as the session has it now (a copy).
  machine(): MachineView {
    return this.session.state();
  }

  // The line editor's answer for the cell at address, null when it was cancelled; the
  // row stays marked either way, as running may have moved the mark meanwhile.
  writeCell(address: number, typed: { hi: string; lo: string } | null): void {
    this.perform(() => shown(this.session.editCell(address, typed)));
  }

  // Both remind that the moved cells' address references are the user's to check.
  insertCell(address: number): void {
    if (address < 0) return;
    this.perform(() => shown(this.session.insertCell(address)));
  }

  deleteCell(address: number): void {
    if (address < 0) return;
    this.perform(() => shown(this.session.deleteCell(address)));
  }

  // Starts recording a new instruction into the slot and under the name typed in the
  // micro code group, or ends the recording under way; the name field then shows the
  // name as it was taken.
  toggleRecording(): void {
    this.perform(() => {
      const result = this.session.toggleRecording(this.recordAddress(), (this.drawing.control('ed_Name') as HTMLInputElement).value);
      if (result.name !== null) (this.drawing.control('ed_Name') as HTMLInputElement).value = result.name;
      return shown(result.messages);
    });
  }

  // The mode the options dialog chose: another one empties the RAM and brings its own
  // micro code, after which a new instruction is proposed a place of its own.
  chooseMode(minzel: boolean): void {
    this.perform(() => {
      const result = this.session.chooseMode(minzel);
      if (result.modeChanged) this.drawing.setRecordAddress(this.session.state().proposedRecordAddress);
      return shown(result.messages);
    });
  }

  // The program view's current row, as the breakpoint key takes it (-1: the heading).
  currentProgramAddress(): number {
    const grid = this.drawing.grid('sg_RAM');
    return grid.currentRow() - grid.firstDataRow();
  }

  // A speed position 1..5 of the speed bar; a running loop takes it from its next tick.
  setSpeed(position: number): void {
    this.interval = this.session.runInterval(position);
  }

  toggleControlUnit(shownNow = !this.drawing.controlUnitShown()): void {
    this.drawing.setControlUnitShown(shownNow);
  }

  dispose(): void {
    this.stopTimer();
    this.drawing.cancelBlink();
  }

  // The slot typed in its field: a number the field cannot hold is taken as the nearest
  // it can, and one it cannot read as the slot proposed.
  private recordAddress(): number {
    const field = this.drawing.control('se_address') as HTMLInputElement;
    const typed = Math.trunc(Number(field.value));
    const taken =
      field.value.trim() === '' || !Number.isFinite(typed)
        ? this.session.state().proposedRecordAddress
        : Math.min(Math.max(typed, Number(field.min)), Number(field.max));
    field.value = String(taken);
    return taken;
  }

  private covered(): boolean {
    return !this.drawing.controlUnitShown();
  }

  private stepped(result: StepResult): Outcome {
    return shown(result.messages);
  }

  // A jump in time: what the blink would still apply is dropped first.
  private jump(move: () => boolean): void {
    this.drawing.cancelBlink();
    this.perform(() => (move() ? shown() : quiet));
  }

  // A command's end, as every command of the window ends: an error is told and what the
  // command changed up to it stays; the machine shown anew; the run timer as the session
  // runs; then what it tells.
  private perform(command: () => Outcome): void {
    let outcome: Outcome = quiet;
    let failure: Told | null = null;
    try {
      outcome = command();
    } catch (error) {
      outcome = shown();
      failure = { kind: 'error_report', text: error instanceof Error ? error.message : String(error) };
    }
    const view = outcome.shown ? this.refresh() : null;
    if (view) this.changed(view);
    const running = view ? view.running : this.session.state().running;
    if (running && this.runTimer === null) this.startTimer();
    if (!running) this.stopTimer();
    const told: Told[] = (outcome.messages ?? []).map((message) => ({ kind: message.kind, text: message.text }));
    if (failure) told.push(failure);
    if (told.length > 0) this.tellNow(told);
  }

  private startTimer(): void {
    this.runTimer = this.setTimer(() => this.tick(), this.interval);
  }

  private stopTimer(): void {
    if (this.runTimer !== null) this.clearTimer(this.runTimer);
    this.runTimer = null;
  }

  // A tick waits while a shape blinks; the session says whether it runs on.
  private tick(): void {
    this.runTimer = null;
    if (this.drawing.blinking()) {
      this.startTimer();
      return;
    }
    this.perform(() => this.stepped(this.session.tick()));
  }
}

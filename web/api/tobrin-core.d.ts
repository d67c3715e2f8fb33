// The core module (tobrin-core.js with tobrin-core.wasm) and what its calls give. Pages
// use it through tobrin.js (createTobrin); these are the shapes both share.

/** The machine as the views show it: copies, made for each call. */
export interface MachineView {
  ab: number;
  dbHi: number;
  dbLo: number;
  insOp: number;
  insAd: number;
  pc: number;
  mpcOp: number;
  mpcMc: number;
  accHi: number;
  accLo: number;
  /** The 1000 cells of RAM: high parts 0..19. */
  ramHi: Int32Array;
  /** The 1000 cells of RAM: low parts 0..999. */
  ramLo: Int32Array;
  /** The 200 cells of the micro program memory. */
  mpm: Int32Array;
  /** The 20 instruction names. */
  opNames: string[];
  /** The address of the marked instruction, -1 for none. */
  instructionMark: number;
  /** The address of the last data access. */
  dataMark: number;
  recording: boolean;
  recAddr: number;
  lastMacro: number;
  minzelMode: boolean;
  running: boolean;
  /** Where recording a new instruction would start: last block + 10, in 10..190. */
  proposedRecordAddress: number;
}

/** How the window would show a message: its box. */
export type MessageKind = 'notice' | 'reminder' | 'message' | 'check_error' | 'error_report';

export interface TobrinMessage {
  kind: MessageKind;
  /** The text's source, as in the translators' .ts files. */
  id: string;
  /** Its context in the .ts files ("Message" for the core's texts). */
  context: string;
  /** The arguments for %1..%9, as text (a nested message in the chosen language). */
  args: string[];
  /** For each argument that is a message of its own, that message; else null. */
  nested: Array<TobrinMessage | null>;
  /** The whole sentence in the chosen language. */
  text: string;
}

export type StepEnd = 'completed' | 'ran-past-end' | 'never-returned';

/** What a step, a click or a run tick did, and what the window tells after it. */
export interface StepResult {
  /** A step ran (a tick that stopped at a breakpoint ran none). */
  stepped: boolean;
  /** Running stopped before the instruction at a marked address. */
  atBreakpoint: boolean;
  halted: boolean;
  end: StepEnd;
  /** A click while recording: the micro program memory was full. */
  recordingEnded: boolean;
  /** Whether the session runs on after it. */
  running: boolean;
  messages: TobrinMessage[];
}

export interface NamedBytes {
  name: string;
  bytes: Uint8Array;
}

export interface LoadResult {
  loaded: boolean;
  modeChanged: boolean;
  messages: TobrinMessage[];
}

/** Files to offer as downloads, or the messages that say why there are none. */
export interface SaveResult {
  /** A program's name is empty (the page names it); micro code comes as NAME.mpc and NAME.nam. */
  files: NamedBytes[];
  messages: TobrinMessage[];
}

export interface ToggleRecordingResult {
  /** The name as stored when recording started; null when it stopped. */
  name: string | null;
  messages: TobrinMessage[];
}

export interface HistoryView {
  first: number;
  end: number;
  position: number;
  previousInstructionStart: number;
  memoryBytes: number;
  boundBytes: number;
  rewrites: number;
}

export type EntryKind =
  | 'micro-op' | 'clicked' | 'step-failed' | 'edit' | 'load' | 'reset' | 'mode' | 'recording';

export interface HistoryEntry {
  number: number;
  kind: EntryKind;
  /** The micro-operation, -1 for none. */
  code: number;
  mnemonic: string;
  instructionAddress: number;
  beginsInstruction: boolean;
  mpcAddress: number;
  /** What it changed, one message per change. */
  changes: TobrinMessage[];
}

export type CaseOutcome = 'passed' | 'wrong' | 'step-limit' | 'micro-code-error' | 'not-run';

export interface CheckedValue {
  where: 'cell' | 'acc' | 'pc';
  address: number;
  expected: number;
  got: number;
  met: boolean;
}

export interface CaseResult {
  index: number;
  name: string;
  hidden: boolean;
  outcome: CaseOutcome;
  /** The short mark of the terminal's table ("ok", "wrong", ...). */
  mark: string;
  steps: number;
  points: number;
  error: TobrinMessage | null;
  checks: CheckedValue[];
}

export type GradeResult =
  | { graded: false; messages: TobrinMessage[] }
  | {
      graded: true;
      messages: TobrinMessage[];
      title: string;
      task: string;
      maxPoints: number;
      points: number;
      passed: boolean;
      /** Why no case ran. */
      error: TobrinMessage | null;
      /** The machine is in another mode than the exercise grades in. */
      modeDiffers: boolean;
      /** The machine's micro code is not the one a program exercise runs on. */
      microCodeDiffers: boolean;
      cases: CaseResult[];
    };

export type Language = 'en' | 'de' | 'fr' | 'es';

/** The module's own session class; tobrin.js wraps it (TobrinSession). */
export interface CoreSession {
  state(): MachineView;
  ramRows(first: number, count: number, marked: boolean): string[][];
  mpmRows(first: number, count: number): string[][];
  open(files: NamedBytes[]): LoadResult;
  chooseMode(minzelMode: boolean): LoadResult;
  saveProgram(): SaveResult;
  saveMinzelProgram(): SaveResult;
  saveMicroCode(name: string): SaveResult;
  microStep(): StepResult;
  macroStep(): StepResult;
  click(code: number): StepResult;
  tick(): StepResult;
  run(): void;
  pause(): void;
  reset(): TobrinMessage[];
  undo(): boolean;
  macroUndo(): boolean;
  redo(): boolean;
  jumpTo(position: number): boolean;
  shapeForMicroStep(controlUnitHidden: boolean): string;
  setAddressBus(typed: string): TobrinMessage[];
  setDataBus(typed: string): TobrinMessage[];
  clearProgram(): TobrinMessage[];
  markInstruction(address: number): TobrinMessage[];
  editCell(address: number, typed: { hi: string; lo: string } | null): TobrinMessage[];
  insertCell(address: number): TobrinMessage[];
  deleteCell(address: number): TobrinMessage[];
  toggleRecording(address: number, name: string): ToggleRecordingResult;
  toggleBreakpoint(address: number): void;
  setBreakpoint(address: number, on: boolean): void;
  breakpoints(): number[];
  history(): HistoryView;
  entries(first: number, count: number): HistoryEntry[];
  grade(exerciseText: string, exerciseName: string, files: NamedBytes[], which: 'visible' | 'all'): GradeResult;
  delete(): void;
  isDeleted(): boolean;
}

export interface TobrinCoreModule {
  Core: { new (): CoreSession };
  setLanguage(code: string): void;
  language(): string;
  translate(context: string, source: string): string;
  zeroPadded(value: number, digits: number): string;
  wordText(hi: number, lo: number): string;
  wordEntryText(hi: number, lo: number): string;
  mnemonic(code: number): string;
  microOpButton(code: number): string;
  microOpHint(code: number): string;
  shapeFor(code: number, controlUnitHidden: boolean): string;
  runInterval(position: number): number;
}

export interface TobrinCoreOptions {
  /** The .wasm's bytes, when the page (or a test) has them already. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where a file of the module is found, by its name. */
  locateFile?: (path: string, scriptDirectory: string) => string;
}

export default function createTobrinCore(options?: TobrinCoreOptions): Promise<TobrinCoreModule>;

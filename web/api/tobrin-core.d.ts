// The core module (tobrin-core.js with tobrin-core.wasm): createTobrin() and the
// TobrinSession it gives, what their calls take and give, and the module's own factory
// and classes underneath, which the session hides.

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
  /** Instructions the control unit completed since Reset. */
  instructions: number;
  /** Micro-operations executed since Reset, by the control unit or clicked. */
  microSteps: number;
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

/** The machine's work as the desktop's files; the bytes are missing when messages say why. */
export interface WorkFiles {
  program?: Uint8Array;
  mpc?: Uint8Array;
  nam?: Uint8Array;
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

/** One row of the timeline as the window writes it, in the language in use. */
export interface TimelineRow {
  number: number;
  /** The instruction a micro-operation of the sequencer belonged to ("000 LOAD"), else ''. */
  instruction: string;
  /** "003  pc->ab", "clicked acc++", "edit", ... */
  operation: string;
  /** What it changed, the lines joined by "; ". */
  change: string;
}

export type CaseOutcome = 'passed' | 'wrong' | 'step-limit' | 'micro-code-error' | 'not-run';

export interface CheckedValue {
  /** A value of the machine, which must be as expected, or a cost, which must be at most
   * `expected` (the limit): the micro-operations or instructions of the run, or the most
   * micro-operations one of the pupils' recorded instructions took. */
  where: 'cell' | 'acc' | 'pc' | 'micro_steps' | 'instructions' | 'micro_steps_per_instruction';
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
  /** What the run took: micro-operations and instructions (0 when it did not run). */
  microSteps: number;
  instructions: number;
  points: number;
  error: TobrinMessage | null;
  checks: CheckedValue[];
  /** What the case is worth. */
  maxPoints: number;
  /** What the case checks, for a run that did not halt. */
  expected: Array<Pick<CheckedValue, 'where' | 'address' | 'expected'>>;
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
      /** The machine's micro code set is checked on the exercise's programs. */
      microCodeExercise: boolean;
      /** The mode the exercise runs in. */
      exerciseMinzelMode: boolean;
      /** How many cases are hidden from pupils. */
      hiddenCases: number;
      cases: CaseResult[];
    };

export type Language = 'en' | 'de' | 'fr' | 'es';

/** One micro-operation of the instruction set, in the order the control unit reads it. */
export interface InstructionStepView {
  /** Its cell in the micro program memory. */
  address: number;
  code: number;
  /** '' for a code outside 0..19. */
  mnemonic: string;
  /** The source of its button's hint (translate it in context "Layout"); '' for none. */
  hint: string;
}

/** One named instruction: its own micro-operations, how they end and the count with the fetch. */
export interface InstructionView {
  code: number;
  name: string;
  /** "returns" (the count is exact), "restarts" (it starts itself again with "ins->mc" and
   * never ends), "loads_another" (it goes on in the instruction it loaded: at least the
   * count) or "runs_past_end" (past cell 199 after the count). */
  end: 'returns' | 'restarts' | 'loads_another' | 'runs_past_end';
  microOperationsWithFetch: number;
  microOperations: InstructionStepView[];
  /** What the count means, as a sentence in the language of setLanguage. */
  count: TobrinMessage;
}

/** The instruction set of the micro code the machine holds, as `tobrin-run --instructions --json`. */
export interface InstructionSetView {
  /** The fetch, 000 up to its first "ins->mc". */
  fetch: {
    end: 'enters_instruction' | 'returns_first' | 'runs_past_end';
    microOperations: InstructionStepView[];
  };
  /** Every code with a name, by code. */
  instructions: InstructionView[];
}

/** The module's own session class, which TobrinSession wraps. */
export interface CoreSession {
  state(): MachineView;
  ramRows(first: number, count: number, marked: boolean): string[][];
  mpmRows(first: number, count: number): string[][];
  instructionSet(): InstructionSetView;
  open(files: NamedBytes[]): LoadResult;
  chooseMode(minzelMode: boolean): LoadResult;
  saveProgram(): SaveResult;
  saveMinzelProgram(): SaveResult;
  saveMicroCode(name: string): SaveResult;
  openStandardMicroCode(): LoadResult;
  microCodeIsStandard(): boolean;
  snapshot(): Uint8Array;
  restore(bytes: Uint8Array): TobrinMessage[];
  workFiles(): WorkFiles;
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
  timelineRows(first: number, count: number): TimelineRow[];
  timelineCsv(): Uint8Array;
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

/** The module's factory underneath createTobrin. */
export default function createTobrinCore(options?: TobrinCoreOptions): Promise<TobrinCoreModule>;

/** A file as the page hands it over. */
export interface GivenFile {
  name: string;
  bytes: Uint8Array | ArrayBuffer | ArrayBufferView | string;
}

/** One machine as the page drives it, with its history and breakpoints. */
export declare class TobrinSession {
  private constructor();
  /** Frees the machine; every later call throws. */
  dispose(): void;

  /** The machine as the views show it (a copy). */
  state(): MachineView;

  /**
   * RAM rows first..first+count-1 as the program and data views write them: address,
   * high part, low part, name, operand; with marked, a breakpoint's row has a dot after
   * its address (the program view).
   */
  ramRows(first: number, count: number, marked?: boolean): string[][];
  /** Micro program rows as its view writes them: address (with the block's name), mnemonic. */
  mpmRows(first: number, count: number): string[][];
  /** The instruction set of the micro code the machine holds; it follows every load and recording. */
  instructionSet(): InstructionSetView;

  /** Opens the first file by its kind (.ram, .mit, .mma, .mpc with its .nam among files). */
  open(files: GivenFile[]): LoadResult;
  /** Switches the mode: RAM emptied, the new mode's standard set loaded. */
  chooseMode(minzelMode: boolean): LoadResult;
  /** RAM as a program file (.ram, or .mit in Minzel mode). */
  saveProgram(): SaveResult;
  /** RAM as a Minzel machine program (.mma), or why it cannot be one. */
  saveMinzelProgram(): SaveResult;
  /** The micro code as NAME.mpc and NAME.nam, from the name the user chose. */
  saveMicroCode(name: string): SaveResult;
  /** Loads the standard set of the mode in use (one load, undone as one). */
  openStandardMicroCode(): LoadResult;
  /** Whether the micro code and its names are the standard set of the mode in use. */
  microCodeIsStandard(): boolean;

  /** The machine and its breakpoints as bytes to keep (the history is not in them). */
  snapshot(): Uint8Array;
  /**
   * Puts back a kept snapshot as a fresh start: its history begins at the restored
   * machine. A refused one changes nothing and gives the message why.
   */
  restore(bytes: Uint8Array | ArrayBuffer | ArrayBufferView): TobrinMessage[];
  /**
   * The program (.ram, or .mit in Minzel mode) and the micro code set as the desktop
   * writes them, without pausing a run; messages when they cannot be written.
   */
  workFiles(): WorkFiles;

  microStep(): StepResult;
  macroStep(): StepResult;
  /** A click on a micro-operation's button, by its code. */
  click(code: number): StepResult;
  /** One tick of running (call it from the page's timer while state().running). */
  tick(): StepResult;
  run(): void;
  pause(): void;
  reset(): TobrinMessage[];
  undo(): boolean;
  macroUndo(): boolean;
  redo(): boolean;
  jumpTo(position: number): boolean;
  /** The shape that blinks before the next micro step ('' for none). */
  shapeForMicroStep(controlUnitHidden?: boolean): string;

  setAddressBus(typed: string): TobrinMessage[];
  setDataBus(typed: string): TobrinMessage[];
  /** New RAM. */
  clearProgram(): TobrinMessage[];
  /** The press on a program row: marks it (before the cell editor opens). */
  markInstruction(address: number): TobrinMessage[];
  /** The cell editor closed: the typed parts, or null when cancelled. */
  editCell(address: number, typed: { hi: string; lo: string } | null): TobrinMessage[];
  insertCell(address: number): TobrinMessage[];
  deleteCell(address: number): TobrinMessage[];
  toggleRecording(address: number, name?: string): ToggleRecordingResult;

  toggleBreakpoint(address: number): void;
  setBreakpoint(address: number, on: boolean): void;
  breakpoints(): number[];

  history(): HistoryView;
  entries(first: number, count: number): HistoryEntry[];
  /** The timeline's rows for the entries first..first+count-1 still held. */
  timelineRows(first: number, count: number): TimelineRow[];
  /** Every entry held, as the window saves the timeline (CSV). */
  timelineCsv(): Uint8Array;

  /** Grades the machine's content against an exercise's text; files it names go in files. */
  grade(exerciseText: string, exerciseName: string, files?: GivenFile[], which?: 'visible' | 'all'): GradeResult;

  setLanguage(code: Language): void;
  language(): Language;
  /** A text of the window in the chosen language, by its context and source. */
  translate(context: string, source: string): string;
  zeroPadded(value: number, digits: number): string;
  /** A word on a label, "hh lll". */
  wordText(hi: number, lo: number): string;
  /** A word in the data bus field, "hhlll". */
  wordEntryText(hi: number, lo: number): string;
  /** The micro program view's name of a code. */
  mnemonic(code: number): string;
  /** The object name of the button that offers a code ('' for none). */
  microOpButton(code: number): string;
  /** The source of a code's hint (translate it in context "Layout"). */
  microOpHint(code: number): string;
  /** The shape that blinks for a code ('' for none). */
  shapeFor(code: number, controlUnitHidden?: boolean): string;
  /** The run timer's interval in ms for a speed 1..5. */
  runInterval(position: number): number;
}

export declare function createTobrin(moduleOptions?: TobrinCoreOptions): Promise<TobrinSession>;

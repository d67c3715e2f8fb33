import type {
  GradeResult, HistoryEntry, HistoryView, Language, LoadResult, MachineView, SaveResult,
  StepResult, TobrinCoreOptions, TobrinMessage, ToggleRecordingResult,
} from './tobrin-core.js';

export type {
  CaseOutcome, CaseResult, CheckedValue, EntryKind, GradeResult, HistoryEntry, HistoryView,
  Language, LoadResult, MachineView, MessageKind, NamedBytes, SaveResult, StepEnd, StepResult,
  TobrinCoreOptions, TobrinMessage, ToggleRecordingResult,
} from './tobrin-core.js';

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

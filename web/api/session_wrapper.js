// The page's way into the core, appended to tobrin-core.js when it is linked (beside
// the module's own default export, createTobrinCore): createTobrin() loads the module
// and gives a TobrinSession whose calls take and give plain values. The module's own
// objects stay inside: dispose() frees the session's machine, and a session the page
// forgets is freed when it is collected.

const freed = typeof FinalizationRegistry === 'function'
  ? new FinalizationRegistry((core) => { if (!core.isDeleted()) core.delete(); })
  : null;

export class TobrinSession {
  #module;
  #core;
  #scalars = null;
  #names = [];

  constructor(module) {
    this.#module = module;
    this.#core = new module.Core();
    freed?.register(this, this.#core, this);
  }

  #live() {
    if (this.#core === null) throw new Error('This Tobrin session was disposed of.');
    return this.#core;
  }

  dispose() {
    if (this.#core === null) return;
    freed?.unregister(this);
    this.#core.delete();
    this.#core = null;
  }

  // Called on every tick: the numbers come as one block of the module's memory, copied
  // at once, and the names only when they changed.
  state() {
    const core = this.#live();
    const words = core.stateWords();
    const names = core.namesIfChanged();
    if (names !== null) this.#names = names;
    const view = {};
    const scalars = this.#scalars ??= this.#module.stateScalars();
    scalars.forEach(([name, flag], i) => { view[name] = flag ? words[i] !== 0 : words[i]; });
    let at = scalars.length;
    view.ramHi = words.slice(at, at += 1000);
    view.ramLo = words.slice(at, at += 1000);
    view.mpm = words.slice(at, at + 200);
    view.opNames = this.#names.slice();
    return view;
  }

  // The grids' rows as the window writes them.
  ramRows(first, count, marked = false) { return this.#live().ramRows(first | 0, count | 0, Boolean(marked)); }
  mpmRows(first, count) { return this.#live().mpmRows(first | 0, count | 0); }
  // The instruction set of the micro code the machine holds.
  instructionSet() { return this.#live().instructionSet(); }

  // Files
  open(files) { return this.#live().open(files.map(({ name, bytes }) => ({ name: String(name), bytes: toBytes(bytes) }))); }
  chooseMode(minzelMode) { return this.#live().chooseMode(Boolean(minzelMode)); }
  saveProgram() { return this.#live().saveProgram(); }
  saveMinzelProgram() { return this.#live().saveMinzelProgram(); }
  saveMicroCode(name) { return this.#live().saveMicroCode(String(name)); }
  openStandardMicroCode() { return this.#live().openStandardMicroCode(); }
  microCodeIsStandard() { return this.#live().microCodeIsStandard(); }

  // The kept session
  snapshot() { return this.#live().snapshot(); }
  restore(bytes) { return this.#live().restore(toBytes(bytes)); }
  workFiles() { return this.#live().workFiles(); }

  // Time
  microStep() { return this.#live().microStep(); }
  macroStep() { return this.#live().macroStep(); }
  click(code) { return this.#live().click(code | 0); }
  tick() { return this.#live().tick(); }
  run() { this.#live().run(); }
  pause() { this.#live().pause(); }
  reset() { return this.#live().reset(); }
  undo() { return this.#live().undo(); }
  macroUndo() { return this.#live().macroUndo(); }
  redo() { return this.#live().redo(); }
  jumpTo(position) { return this.#live().jumpTo(Number(position)); }
  shapeForMicroStep(controlUnitHidden = false) { return this.#live().shapeForMicroStep(Boolean(controlUnitHidden)); }

  // Edits
  setAddressBus(typed) { return this.#live().setAddressBus(String(typed)); }
  setDataBus(typed) { return this.#live().setDataBus(String(typed)); }
  clearProgram() { return this.#live().clearProgram(); }
  markInstruction(address) { return this.#live().markInstruction(address | 0); }
  editCell(address, typed) {
    return this.#live().editCell(address | 0, typed == null ? null : { hi: String(typed.hi), lo: String(typed.lo) });
  }
  insertCell(address) { return this.#live().insertCell(address | 0); }
  deleteCell(address) { return this.#live().deleteCell(address | 0); }
  toggleRecording(address, name = '') { return this.#live().toggleRecording(address | 0, String(name)); }

  // Breakpoints
  toggleBreakpoint(address) { this.#live().toggleBreakpoint(address | 0); }
  setBreakpoint(address, on) { this.#live().setBreakpoint(address | 0, Boolean(on)); }
  breakpoints() { return this.#live().breakpoints(); }

  // History
  history() { return this.#live().history(); }
  entries(first, count) { return this.#live().entries(Number(first), Number(count)); }
  timelineRows(first, count) { return this.#live().timelineRows(Number(first), Number(count)); }
  timelineCsv() { return this.#live().timelineCsv(); }

  // Grading
  grade(exerciseText, exerciseName, files = [], which = 'visible') {
    return this.#live().grade(String(exerciseText), String(exerciseName),
      files.map(({ name, bytes }) => ({ name: String(name), bytes: toBytes(bytes) })),
      which === 'all' ? 'all' : 'visible');
  }

  // Words, numbers and languages, the same for every session of the module.
  setLanguage(code) { this.#module.setLanguage(String(code)); }
  language() { return this.#module.language(); }
  translate(context, source) { return this.#module.translate(String(context), String(source)); }
  zeroPadded(value, digits) { return this.#module.zeroPadded(value | 0, digits | 0); }
  wordText(hi, lo) { return this.#module.wordText(hi | 0, lo | 0); }
  wordEntryText(hi, lo) { return this.#module.wordEntryText(hi | 0, lo | 0); }
  mnemonic(code) { return this.#module.mnemonic(code | 0); }
  microOpButton(code) { return this.#module.microOpButton(code | 0); }
  microOpHint(code) { return this.#module.microOpHint(code | 0); }
  shapeFor(code, controlUnitHidden = false) { return this.#module.shapeFor(code | 0, Boolean(controlUnitHidden)); }
  runInterval(position) { return this.#module.runInterval(position | 0); }
}

function toBytes(bytes) {
  if (bytes instanceof Uint8Array) return bytes;
  if (bytes instanceof ArrayBuffer) return new Uint8Array(bytes);
  if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (typeof bytes === 'string') return new TextEncoder().encode(bytes);
  throw new TypeError('A file is given as bytes (Uint8Array, ArrayBuffer) or text.');
}

// moduleOptions go to the module as it loads (wasmBinary, locateFile, ...).
export async function createTobrin(moduleOptions = {}) {
  const module = await createTobrinCore(moduleOptions);
  return new TobrinSession(module);
}

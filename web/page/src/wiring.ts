// The drawing's controls and the desktop's shortcut keys, each to its command of the
// controller.
import type { Controller } from './controller';
import type { WindowDrawing } from './drawing/draw_window';
import type { Layout } from './drawing/layout';
import type { Editing } from './editing';

export type Command =
  | 'microStep' | 'macroStep' | 'macroStepBack' | 'run' | 'pause' | 'reset' | 'stepBack'
  | 'redo' | 'toggleBreakpoint' | 'openProgram' | 'toggleControlUnit'
  | 'newRam' | 'editCell' | 'insertCell' | 'deleteCell' | 'toggleRecording' | 'chooseMode'
  | 'saveProgram' | 'exportMinzel' | 'openMicroCode' | 'saveMicroCode'
  | 'timeline' | 'checkProgram';

interface Shortcut {
  key: string;
  ctrl: boolean;
  shift: boolean;
  command: Command;
  // A text field keeps the key for itself (its own undo and redo), as on the desktop.
  textFieldsKeep: boolean;
}

const key = (keys: string, command: Command, textFieldsKeep = false): Shortcut => {
  const parts = keys.split('+');
  return {
    key: parts[parts.length - 1].toLowerCase(),
    ctrl: parts.includes('Ctrl'),
    shift: parts.includes('Shift'),
    command,
    textFieldsKeep,
  };
};

// The window's keys for these commands. New RAM's Ctrl+N and the timeline's Ctrl+T are
// the browser's own and never reach a page.
export const kShortcuts: readonly Shortcut[] = [
  key('F7', 'microStep'),
  key('F8', 'macroStep'),
  key('Shift+F8', 'macroStepBack'),
  key('F5', 'run'),
  key('F6', 'pause'),
  key('Ctrl+R', 'reset'),
  key('Ctrl+Z', 'stepBack', true),
  key('Ctrl+Y', 'redo', true),
  key('F9', 'toggleBreakpoint'),
  key('Ctrl+O', 'openProgram'),
  key('Ctrl+U', 'toggleControlUnit'),
  key('Ctrl+M', 'toggleRecording'),
  key('Ctrl+S', 'saveProgram'),
  key('Ctrl+E', 'exportMinzel'),
  key('Ctrl+Shift+O', 'openMicroCode'),
  key('Ctrl+Shift+S', 'saveMicroCode'),
  key('Ctrl+K', 'checkProgram'),
];

// The toolbar's buttons for these commands; each one's tooltip names its key.
export const kToolbarCommands: Readonly<Record<string, Command>> = {
  pb_microstep: 'microStep',
  pb_macro_step: 'macroStep',
  pb_macro_run: 'run',
  pb_macro_pause: 'pause',
  pb_macro_reset: 'reset',
  bb_LoadRAM: 'openProgram',
  BitBtn2: 'toggleControlUnit',
  bb_Makro: 'toggleRecording',
  pb_saveram: 'saveProgram',
  pb_saveram_mzl: 'exportMinzel',
  bb_LOAD_MPM: 'openMicroCode',
  bb_SAVE_MPM: 'saveMicroCode',
};

// The file commands that read or write files the page hands over (file_commands.ts).
export interface FileCommandTargets {
  saveProgram(): Promise<void>;
  exportMinzel(): Promise<void>;
  openMicroCode(): Promise<void>;
  saveMicroCode(): Promise<void>;
}

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}

// The command a key press asks for, or null; inTextField: the focus is in a field one
// types into.
export function shortcutFor(press: KeyPress, inTextField: boolean): Command | null {
  if (press.altKey) return null;
  const ctrl = press.ctrlKey || press.metaKey;
  const pressed = press.key.toLowerCase();
  const found = kShortcuts.find((s) => s.key === pressed && s.ctrl === ctrl && s.shift === press.shiftKey);
  if (!found || (inTextField && found.textFieldsKeep)) return null;
  return found.command;
}

function isTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement) return true;
  return target instanceof HTMLInputElement && ['text', 'number', 'search'].includes(target.type);
}

// The program row under a pointer: the grid's scroller lies over its rows, so the row
// is found among everything at that point. -1 for the heading or no row.
function programAddressAt(x: number, y: number): number {
  for (const element of document.elementsFromPoint(x, y)) {
    const row = element.closest('#tb-sg_RAM tbody tr[aria-rowindex]');
    if (row) return Number(row.getAttribute('aria-rowindex')) - 2;
  }
  return -1;
}

function onProgramHeading(x: number, y: number): boolean {
  return document.elementsFromPoint(x, y).some((element) => element.closest('#tb-sg_RAM thead') !== null);
}

// Whether a press on the grid's scroller was on its scroll bar, which only scrolls.
function onScrollBar(event: MouseEvent): boolean {
  const target = event.target as HTMLElement;
  return target.classList.contains('tb-grid-viewport') && event.offsetX >= target.clientWidth;
}

export interface Wiring {
  // The file chooser of Open RAM.
  readonly fileInput: HTMLInputElement;
  run(command: Command): void;
  dispose(): void;
}

export function wireWindow(
  drawing: WindowDrawing,
  layout: Layout,
  controller: Controller,
  options: {
    modalOpen: () => boolean;
    editing: Editing;
    files: FileCommandTargets;
    // The timeline panel and the exercise check, where the page has them.
    openTimeline?: () => void;
    checkProgram?: () => void;
  },
): Wiring {
  const editing = options.editing;
  const cleanups: (() => void)[] = [];
  const listen = <K extends keyof HTMLElementEventMap>(
    element: HTMLElement | Document,
    type: K,
    handler: (event: HTMLElementEventMap[K]) => void,
  ) => {
    element.addEventListener(type, handler as EventListener);
    cleanups.push(() => element.removeEventListener(type, handler as EventListener));
  };
  const input = (name: string) => drawing.control(name) as HTMLInputElement;

  const fileInput = document.createElement('input');
  fileInput.type = 'file';
  fileInput.accept = '.ram,.mit,.mma';
  fileInput.hidden = true;
  fileInput.tabIndex = -1;
  fileInput.setAttribute('aria-hidden', 'true');
  fileInput.className = 'tb-open-ram';
  document.body.append(fileInput);
  cleanups.push(() => fileInput.remove());
  listen(fileInput, 'change', () => {
    const chosen = [...(fileInput.files ?? [])];
    fileInput.value = '';
    void Promise.all(chosen.map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })))
      .then((files) => controller.open(files));
  });

  const commands: Record<Command, () => void> = {
    microStep: () => controller.microStep(),
    macroStep: () => controller.macroStep(),
    macroStepBack: () => controller.macroStepBack(),
    run: () => controller.run(),
    pause: () => controller.pause(),
    reset: () => controller.reset(),
    stepBack: () => controller.stepBack(),
    redo: () => controller.redo(),
    toggleBreakpoint: () => controller.toggleBreakpoint(controller.currentProgramAddress()),
    // Opened from the press itself, which a browser asks of a file chooser.
    openProgram: () => fileInput.click(),
    toggleControlUnit: () => controller.toggleControlUnit(),
    newRam: () => controller.newProgram(),
    // The line editor, the insert and the delete act on the program view's current row.
    editCell: () => void editing.editCell(controller.currentProgramAddress()),
    insertCell: () => editing.insertCell(controller.currentProgramAddress()),
    deleteCell: () => editing.deleteCell(controller.currentProgramAddress()),
    toggleRecording: () => controller.toggleRecording(),
    chooseMode: () => void editing.chooseMode(),
    saveProgram: () => void options.files.saveProgram(),
    exportMinzel: () => void options.files.exportMinzel(),
    // Opened from the press itself, as Open RAM's chooser.
    openMicroCode: () => void options.files.openMicroCode(),
    saveMicroCode: () => void options.files.saveMicroCode(),
    timeline: () => options.openTimeline?.(),
    checkProgram: () => options.checkProgram?.(),
  };

  const buttons: [string, () => void][] = [
    ...Object.entries(kToolbarCommands).map(([name, command]): [string, () => void] => [name, commands[command]]),
    ['pb_New', commands.newRam],
    ['bb_Options', commands.chooseMode],
    ['pb_US_TAB', () => controller.setAddressBus(input('ed_AB').value)],
    ['pb_US_TDB', () => controller.setDataBus(input('ed_DB').value)],
  ];
  for (const [name, command] of buttons) listen(drawing.control(name), 'click', command);
  for (const row of layout.rows) {
    if (row.kind !== 'opButton' || row.tag < 0) continue;
    listen(drawing.control(row.name), 'click', () => controller.clickMicroOperation(row.tag));
  }
  const mark = input('CheckBox1');
  listen(mark, 'change', () => controller.toggleControlUnit(mark.checked));

  const speed = drawing.control('sb_speed').querySelector('input')!;
  const takeSpeed = () => controller.setSpeed(Number(speed.value));
  listen(speed, 'input', takeSpeed);
  takeSpeed();

  // A press on a program row opens the line editor on it; the other button opens the
  // popup menu there (the menu key: on the current row). A press on the heading opens
  // nothing, and the left one takes the mark off, as Reset does.
  const program = drawing.control('sg_RAM');
  listen(program, 'click', (event) => {
    if (event.button !== 0 || onScrollBar(event)) return;
    const address = programAddressAt(event.clientX, event.clientY);
    if (address >= 0) void editing.editCell(address);
    else if (onProgramHeading(event.clientX, event.clientY)) controller.markInstruction(-1);
  });
  listen(program, 'contextmenu', (event) => {
    const byKey = event.button !== 2;
    const address = byKey ? controller.currentProgramAddress() : programAddressAt(event.clientX, event.clientY);
    event.preventDefault();
    if (address < 0) return;
    const box = program.getBoundingClientRect();
    editing.openMenu(address, byKey ? box.left + box.width / 2 : event.clientX, byKey ? box.top + box.height / 3 : event.clientY);
  });
  listen(program, 'keydown', (event) => {
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey || options.modalOpen()) return;
    event.preventDefault();
    commands.editCell();
  });

  listen(document, 'keydown', (event) => {
    if (options.modalOpen()) return;
    const command = shortcutFor(event, isTextField(event.target));
    if (!command) return;
    event.preventDefault();
    commands[command]();
  });

  return {
    fileInput,
    run: (command) => commands[command](),
    dispose: () => {
      for (const cleanup of cleanups.splice(0)) cleanup();
    },
  };
}

// Check Program: the pupil chooses an exercise (one shipped with the site, or a file of
// their own), its visible cases run against what the machine holds exactly as the
// desktop's check runs them (in the core), and a dialog shows how each case went: the
// exercise's title and task, what was checked and where the window differs from what
// grading runs on, one row per visible case, and below a failed one a row per checked
// value with what was expected and what the run left. The machine is only read.
import type { CaseResult, GradeResult, TobrinMessage } from '../../api/tobrin-core';
import { familyCss } from './drawing/fonts';
import type { Told } from './message_box';
import { fill, pageText, withoutMnemonic } from './texts';

// What the site lists in exercises/index.json: each exercise file and the files beside
// it that it may name, by their paths below exercises/.
export interface ShippedExercise {
  name: string;
  files: string[];
}

export const kExercisesFolder = 'exercises/';
export const kExercisesIndex = `${kExercisesFolder}index.json`;

export interface GivenFile {
  name: string;
  bytes: Uint8Array;
}

export interface Grader {
  grade(exerciseText: string, exerciseName: string, files: GivenFile[], which: 'visible' | 'all'): GradeResult;
  state(): { minzelMode: boolean };
  wordText(hi: number, lo: number): string;
  zeroPadded(value: number, digits: number): string;
}

export interface CheckParts {
  session: Grader;
  tell: (messages: readonly Told[]) => void;
  // The bytes of a file of the site, by its path relative to the page.
  fetchBytes?: (path: string) => Promise<Uint8Array>;
}

const tr = (source: string) => pageText('CheckWords', source);

const kCss = String.raw`
.tb-grading { box-sizing: border-box; width: min(46rem, 94vw); max-height: 92vh; padding: 0;
  border: 1px solid #7a7a7a; border-radius: 3px; background: #efefef; color: #000; font-size: 14px;
  box-shadow: 0 4px 16px rgb(0 0 0 / 35%); }
.tb-grading::backdrop { background: rgb(0 0 0 / 15%); }
.tb-grading > h2 { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal; background: #2b3442; color: #fff; }
.tb-grading-body { display: flex; flex-direction: column; gap: 8px; padding: 10px 14px; }
.tb-grading-body h3 { margin: 0; font-size: 14px; }
.tb-grading-body ul { margin: 0; padding: 0; list-style: none; display: flex; flex-direction: column; gap: 4px; }
.tb-grading textarea { font: inherit; height: 8.5em; resize: vertical; background: #fff; color: #000; }
.tb-grading-summary { margin: 0; white-space: pre-wrap; }
.tb-grading-cases-box { max-height: 40vh; overflow: auto; background: #fff; border: 1px solid #a0a0a0; }
.tb-grading table { border-collapse: collapse; width: 100%; }
.tb-grading th { text-align: left; font-weight: normal; background: #e4e4e4; padding: 2px 6px; position: sticky; top: 0; }
.tb-grading td { padding: 1px 6px; white-space: pre-wrap; vertical-align: top; }
.tb-grading tr.tb-grading-value td:first-child { padding-left: 22px; }
.tb-grading-buttons { display: flex; justify-content: flex-end; gap: 8px; }
.tb-grading button { min-width: 6rem; padding: 3px 12px; font: inherit; color: #000;
  border: 1px solid #ababab; border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-grading-body ul button { text-align: left; }
.tb-grading button:focus-visible, .tb-grading textarea:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

function installCss(): void {
  if (document.getElementById('tb-grading-css')) return;
  const style = document.createElement('style');
  style.id = 'tb-grading-css';
  style.textContent = kCss;
  document.head.append(style);
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, text?: string, id?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (id) made.id = id;
  return made;
}

// A modal dialog of the page: a title bar, focus kept inside while it shows and given
// back after, Escape closes it.
function modalDialog(host: HTMLElement, id: string, title: string): { dialog: HTMLDialogElement; body: HTMLElement } {
  installCss();
  const dialog = element('dialog', undefined, id);
  dialog.className = 'tb-grading';
  dialog.style.fontFamily = familyCss('Arial');
  const heading = element('h2', title, `${id}-title`);
  dialog.setAttribute('aria-labelledby', heading.id);
  const body = element('div');
  body.className = 'tb-grading-body';
  dialog.append(heading, body);
  const focused = document.activeElement;
  const returnFocus = focused instanceof HTMLElement && focused !== document.body ? focused : null;
  dialog.addEventListener('close', () => {
    dialog.remove();
    returnFocus?.focus();
  });
  host.append(dialog);
  return { dialog, body };
}

function button(text: string, id: string, onClick: () => void): HTMLButtonElement {
  const made = element('button', text, id);
  made.type = 'button';
  made.addEventListener('click', onClick);
  return made;
}

export function modeName(minzelMode: boolean): string {
  return minzelMode ? tr('Minzel mode') : tr('Tobrin mode');
}

function errorText(error: TobrinMessage | null): string {
  return error ? error.text : '';
}

export function outcomeText(c: CaseResult, notRun: TobrinMessage | null): string {
  switch (c.outcome) {
    case 'passed':
      return tr('passed');
    case 'wrong':
      return tr('failed: a checked value differs');
    case 'step-limit':
      return fill(tr('failed: step limit, %1'), errorText(c.error));
    case 'micro-code-error':
      return fill(tr('failed: micro code error, %1'), errorText(c.error));
    case 'not-run':
      return fill(tr('failed: not run, %1'), errorText(notRun));
  }
}

type Graded = Extract<GradeResult, { graded: true }>;

// The lines above the cases: what was checked, where the window differs from what
// grading runs on, why nothing ran, how many cases passed and hidden cases.
export function summaryText(result: Graded, windowMinzelMode: boolean): string {
  const lines = [
    result.microCodeExercise
      ? tr("Checked: the micro code set in the window, on the exercise's programs.")
      : tr('Checked: the program in the window.'),
  ];
  if (result.exerciseMinzelMode !== windowMinzelMode) {
    lines.push(fill(tr('The exercise runs in %1; the window is in %2.'), modeName(result.exerciseMinzelMode), modeName(windowMinzelMode)));
  }
  if (result.microCodeDiffers) {
    lines.push(tr("The program ran on the exercise's micro code, as it does when the class is graded; the micro code in the window differs from it."));
  }
  if (result.error) lines.push(fill(tr('Not checked: %1'), result.error.text));
  const passed = result.cases.filter((c) => c.outcome === 'passed').length;
  const points = result.cases.reduce((sum, c) => sum + c.maxPoints, 0);
  lines.push(fill(tr('%1 of %2 cases passed, %3 of %4 points.'), passed, result.cases.length, result.points, points));
  if (result.hiddenCases === 1) lines.push(tr('1 hidden case not shown.'));
  else if (result.hiddenCases > 1) lines.push(fill(tr('%1 hidden cases not shown.'), result.hiddenCases));
  return lines.join('\n');
}

// One row per visible case, and below it one per checked value: the check's place, ok
// or wrong (not halted when the run never came to the end), expected and got.
export function caseRows(result: Graded, words: Pick<Grader, 'wordText' | 'zeroPadded'>): { level: 1 | 2; cells: string[] }[] {
  const value = (where: string, v: number) =>
    where === 'pc' ? words.zeroPadded(v, 3) : `${v} (${words.wordText(Math.trunc(v / 1000), v % 1000)})`;
  const place = (where: string, address: number) =>
    where === 'cell' ? fill(tr('cell %1'), words.zeroPadded(address, 3)) : tr(where === 'acc' ? 'acc' : 'pc');
  const rows: { level: 1 | 2; cells: string[] }[] = [];
  for (const c of result.cases) {
    rows.push({ level: 1, cells: [c.name, outcomeText(c, result.error), '', ''] });
    const halted = c.outcome === 'passed' || c.outcome === 'wrong';
    if (halted) {
      for (const check of c.checks) {
        rows.push({
          level: 2,
          cells: [place(check.where, check.address), check.met ? tr('ok') : tr('wrong'), value(check.where, check.expected), value(check.where, check.got)],
        });
      }
    } else {
      for (const check of c.expected) {
        rows.push({ level: 2, cells: [place(check.where, check.address), tr('not halted'), value(check.where, check.expected), '-'] });
      }
    }
  }
  return rows;
}

async function fetchSiteBytes(path: string): Promise<Uint8Array> {
  const response = await fetch(new URL(path, document.baseURI));
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

export class CheckProgram {
  private readonly host: HTMLElement;
  private readonly parts: CheckParts;
  private readonly fetchBytes: (path: string) => Promise<Uint8Array>;
  private chooser: HTMLDialogElement | null = null;
  private result: HTMLDialogElement | null = null;

  constructor(host: HTMLElement, parts: CheckParts) {
    this.host = host;
    this.parts = parts;
    this.fetchBytes = parts.fetchBytes ?? fetchSiteBytes;
  }

  isOpen(): boolean {
    return Boolean(this.chooser?.open || this.result?.open);
  }

  // Offers the shipped exercises and a file of the pupil's own.
  async open(): Promise<void> {
    if (this.chooser?.open) return;
    // One check at a time, one result at a time: a new check replaces the last result.
    this.result?.close();
    let shipped: ShippedExercise[] = [];
    try {
      shipped = JSON.parse(new TextDecoder().decode(await this.fetchBytes(kExercisesIndex))) as ShippedExercise[];
    } catch {
      // A site without its exercises still checks a chosen file.
    }
    const { dialog, body } = modalDialog(this.host, 'od_exercise', withoutMnemonic(pageText('Menu', '&Check Program…')));
    this.chooser = dialog;
    const heading = element('h3', pageText('Tfrm_gmain', 'Exercises (*.toml)'), 'od_exercise-shipped');
    const list = element('ul');
    list.setAttribute('aria-labelledby', heading.id);
    for (const exercise of shipped) {
      const item = element('li');
      item.append(button(exercise.name, '', () => {
        dialog.close();
        void this.checkShipped(exercise);
      }));
      list.append(item);
    }
    const input = element('input');
    input.type = 'file';
    input.multiple = true;
    input.hidden = true;
    input.tabIndex = -1;
    input.setAttribute('aria-hidden', 'true');
    input.addEventListener('change', () => {
      const chosen = [...(input.files ?? [])];
      dialog.close();
      void Promise.all(chosen.map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })))
        .then((files) => this.checkFiles(files));
    });
    const own = button(pageText('CheckProgram', 'Choose an exercise file…'), 'od_exercise-file', () => input.click());
    const buttons = element('div');
    buttons.className = 'tb-grading-buttons';
    buttons.append(own, button(tr('Cancel'), 'od_exercise-cancel', () => dialog.close()));
    body.append(heading, list, input, buttons);
    dialog.showModal();
    (list.querySelector('button') ?? own).focus();
  }

  // A shipped exercise, with the files beside it that it may name.
  async checkShipped(exercise: ShippedExercise): Promise<void> {
    let files: GivenFile[];
    try {
      const paths = [exercise.name, ...exercise.files];
      files = await Promise.all(paths.map(async (name) => ({ name, bytes: await this.fetchBytes(kExercisesFolder + name) })));
    } catch (error) {
      this.parts.tell([{ kind: 'check_error', text: error instanceof Error ? error.message : String(error) }]);
      return;
    }
    this.check(files[0], files.slice(1));
  }

  // Files the pupil chose: the first exercise file among them, the others beside it.
  checkFiles(files: GivenFile[]): void {
    const exercise = files.find((file) => file.name.toLowerCase().endsWith('.toml')) ?? files[0];
    if (!exercise) return;
    this.check(exercise, files.filter((file) => file !== exercise));
  }

  private check(exercise: GivenFile, beside: GivenFile[]): void {
    const text = new TextDecoder().decode(exercise.bytes);
    const result = this.parts.session.grade(text, exercise.name, beside, 'visible');
    const told: Told[] = result.messages.map((message) => ({ kind: message.kind, text: message.text }));
    if (!result.graded) {
      this.parts.tell(told);
      return;
    }
    this.showResult(result);
    if (told.length > 0) this.parts.tell(told);
  }

  private showResult(result: Graded): void {
    this.result?.close();
    const { dialog, body } = modalDialog(this.host, 'check_result', 'Tobrin');
    this.result = dialog;
    const title = element('h3', result.title, 'check_title');
    const task = element('textarea', undefined, 'check_task');
    task.readOnly = true;
    task.value = result.task.replace(/\n+$/, '');
    task.setAttribute('aria-labelledby', title.id);
    const summary = element('p', summaryText(result, this.parts.session.state().minzelMode), 'check_summary');
    summary.className = 'tb-grading-summary';
    const box = element('div');
    box.className = 'tb-grading-cases-box';
    // Scrolled from the keyboard as well.
    box.tabIndex = 0;
    const table = element('table', undefined, 'check_cases');
    table.setAttribute('aria-labelledby', title.id);
    const headRow = element('tr');
    for (const words of [tr('Case'), tr('Result'), tr('Expected'), tr('Got')]) {
      const cell = element('th', words);
      cell.scope = 'col';
      headRow.append(cell);
    }
    const head = element('thead');
    head.append(headRow);
    const rows = element('tbody');
    for (const row of caseRows(result, this.parts.session)) {
      const tr = element('tr');
      tr.className = row.level === 1 ? 'tb-grading-case' : 'tb-grading-value';
      for (const text of row.cells) tr.append(element('td', text));
      rows.append(tr);
    }
    table.append(head, rows);
    box.append(table);
    const buttons = element('div');
    buttons.className = 'tb-grading-buttons';
    const close = button(pageText('QPlatformTheme', 'Close'), 'check_close', () => dialog.close());
    buttons.append(close);
    body.append(title, task, summary, box, buttons);
    dialog.showModal();
    close.focus();
  }
}

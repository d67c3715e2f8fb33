// The timeline: a panel of its own beside the window listing every entry the history
// holds, the one the machine stands after marked. Choosing a row (a click, or Enter on
// the row the keys moved to) asks the owner to put the machine in the state after that
// entry; the panel never changes the machine itself. A history may hold millions of
// entries, so only the rows in view exist, read from the core as they come into view.
import type { HistoryView, TimelineRow } from '../../api/tobrin-core';
import { familyCss } from './drawing/fonts';
import { fill, pageText } from './texts';

export interface TimelineSource {
  history(): HistoryView;
  timelineRows(first: number, count: number): TimelineRow[];
  timelineCsv(): Uint8Array;
}

export interface TimelineParts {
  session: TimelineSource;
  // Puts the machine after entry (1, 2, ...).
  jumpTo: (entry: number) => void;
  // Offers the CSV file to the user.
  save: (name: string, bytes: Uint8Array) => void;
  setTimer?: (run: () => void, ms: number) => unknown;
  clearTimer?: (timer: unknown) => void;
  now?: () => number;
}

// A run refreshes the rows at most this often, however many steps it makes.
export const kTimelineRefreshMs = 50;
const kRowPx = 20;
const kRowsInView = 18;
const kColumns = [
  pageText('TimelineModel', 'Entry'),
  pageText('TimelineModel', 'Instruction'),
  pageText('TimelineModel', 'Micro-operation'),
  pageText('TimelineModel', 'Changed'),
];

const kCss = String.raw`
.tb-timeline { position: fixed; inset: auto 12px 12px auto; margin: 0; z-index: 20;
  width: min(54rem, calc(100vw - 24px)); padding: 0; border: 1px solid #7a7a7a; border-radius: 3px;
  background: #efefef; color: #000; box-shadow: 0 4px 16px rgb(0 0 0 / 35%); font-size: 14px; }
.tb-timeline-bar { display: flex; align-items: center; justify-content: space-between; margin: 0;
  padding: 4px 10px; background: #2b3442; color: #fff; }
.tb-timeline-bar h2 { margin: 0; font-size: 15px; font-weight: normal; }
.tb-timeline button { padding: 3px 12px; font: inherit; color: #000; border: 1px solid #ababab;
  border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-timeline-bar button { padding: 0 8px; }
.tb-timeline button:focus-visible, .tb-timeline [role="grid"]:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
.tb-timeline [role="grid"] { margin: 8px; background: #fff; border: 1px solid #a0a0a0; }
.tb-timeline [role="row"] { display: grid; grid-template-columns: 7rem 9rem 11rem 1fr;
  height: ${kRowPx}px; line-height: ${kRowPx}px; white-space: pre; }
.tb-timeline [role="columnheader"] { background: #e4e4e4; border-bottom: 1px solid #a0a0a0; padding: 0 4px;
  font-weight: normal; text-align: left; }
.tb-timeline [role="gridcell"] { padding: 0 4px; overflow: hidden; text-overflow: ellipsis; }
.tb-timeline-scroller { position: relative; height: ${kRowPx * kRowsInView}px; overflow-y: auto; }
.tb-timeline-rows { position: absolute; left: 0; right: 0; }
.tb-timeline [role="row"][aria-current="true"] { font-weight: bold; }
.tb-timeline [role="row"].tb-active { background: #cce0ff; }
.tb-timeline [role="grid"]:focus .tb-active { background: #1f5bb5; color: #fff; }
.tb-timeline-foot { display: flex; align-items: center; gap: 12px; margin: 0 8px 8px; }
.tb-timeline-foot p { flex: 1; margin: 0; }
`;

export class TimelinePanel {
  private readonly parts: TimelineParts;
  private readonly dialog: HTMLDialogElement;
  private readonly grid: HTMLElement;
  private readonly scroller: HTMLElement;
  private readonly spacer: HTMLElement;
  private readonly rows: HTMLElement;
  private readonly dropped: HTMLElement;
  private readonly setTimer: (run: () => void, ms: number) => unknown;
  private readonly clearTimer: (timer: unknown) => void;
  private readonly now: () => number;
  private history: HistoryView = { first: 0, end: 0, position: 0, previousInstructionStart: 0, memoryBytes: 0, boundBytes: 0, rewrites: 0 };
  // The entry the keys moved to; the one shown as chosen.
  private active = 0;
  private timer: unknown = null;
  private lastUpdate = -Infinity;
  // The keys moved the chosen row since the last command: a late update of the rows
  // keeps it where the keys put it.
  private keysMoved = false;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement, parts: TimelineParts) {
    this.parts = parts;
    this.setTimer = parts.setTimer ?? ((run, ms) => window.setTimeout(run, ms));
    this.clearTimer = parts.clearTimer ?? ((timer) => window.clearTimeout(timer as number));
    this.now = parts.now ?? (() => performance.now());
    if (!document.getElementById('tb-timeline-css')) {
      const style = document.createElement('style');
      style.id = 'tb-timeline-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    const title = pageText('TimelineWindow', 'Timeline');
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'tb-timeline';
    this.dialog.id = 'timeline_window';
    this.dialog.style.fontFamily = familyCss('Arial');
    this.dialog.setAttribute('aria-labelledby', 'tb-timeline-title');

    const bar = document.createElement('div');
    bar.className = 'tb-timeline-bar';
    const heading = document.createElement('h2');
    heading.id = 'tb-timeline-title';
    heading.textContent = title;
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', pageText('QPlatformTheme', 'Close'));
    close.addEventListener('click', () => this.close());
    bar.append(heading, close);

    this.grid = document.createElement('div');
    this.grid.id = 'tv_timeline';
    this.grid.setAttribute('role', 'grid');
    this.grid.setAttribute('aria-labelledby', heading.id);
    this.grid.setAttribute('aria-readonly', 'true');
    this.grid.setAttribute('aria-colcount', String(kColumns.length));
    this.grid.tabIndex = 0;
    const head = document.createElement('div');
    head.setAttribute('role', 'rowgroup');
    const headRow = document.createElement('div');
    headRow.setAttribute('role', 'row');
    headRow.setAttribute('aria-rowindex', '1');
    for (const words of kColumns) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      cell.textContent = words;
      headRow.append(cell);
    }
    head.append(headRow);
    this.scroller = document.createElement('div');
    this.scroller.className = 'tb-timeline-scroller';
    this.spacer = document.createElement('div');
    this.rows = document.createElement('div');
    this.rows.className = 'tb-timeline-rows';
    this.rows.setAttribute('role', 'rowgroup');
    this.spacer.append(this.rows);
    this.scroller.append(this.spacer);
    this.grid.append(head, this.scroller);
    this.scroller.addEventListener('scroll', () => this.render());
    this.grid.addEventListener('keydown', (event) => this.onKey(event));
    this.rows.addEventListener('click', (event) => {
      const row = (event.target as Element).closest<HTMLElement>('[role="row"][data-entry]');
      if (!row) return;
      this.active = Number(row.dataset.entry);
      this.grid.focus();
      this.choose(this.active);
    });

    const foot = document.createElement('div');
    foot.className = 'tb-timeline-foot';
    this.dropped = document.createElement('p');
    this.dropped.id = 'lb_timeline_dropped';
    this.dropped.hidden = true;
    const save = document.createElement('button');
    save.type = 'button';
    save.id = 'pb_save_timeline_csv';
    save.textContent = pageText('TimelineWindow', 'Save as CSV…');
    save.addEventListener('click', () => this.parts.save('timeline.csv', this.parts.session.timelineCsv()));
    foot.append(this.dropped, save);

    this.dialog.append(bar, this.grid, foot);
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      this.close();
    });
    host.append(this.dialog);
  }

  get element(): HTMLDialogElement {
    return this.dialog;
  }

  isOpen(): boolean {
    return this.dialog.open;
  }

  // Shown (not modal: the window goes on beside it) with the focus on its rows, up to date.
  open(): void {
    if (!this.dialog.open) {
      const focused = document.activeElement;
      this.returnFocus = focused instanceof HTMLElement && focused !== document.body ? focused : null;
      this.dialog.show();
    }
    this.keysMoved = false;
    this.updateNow();
    this.grid.focus();
  }

  close(): void {
    if (!this.dialog.open) return;
    this.dialog.close();
    this.cancelTimer();
    this.returnFocus?.focus();
    this.returnFocus = null;
  }

  // After each command. Cheap when called often: the rows are brought up to date at
  // once, or, when that was done less than kTimelineRefreshMs ago, once the interval is
  // over; a closed panel catches up when it is opened.
  refresh(): void {
    this.keysMoved = false;
    if (!this.dialog.open) {
      return;
    }
    if (this.timer !== null) return;
    const since = this.now() - this.lastUpdate;
    if (since >= kTimelineRefreshMs) this.updateNow();
    else this.timer = this.setTimer(() => {
      this.timer = null;
      this.updateNow();
    }, kTimelineRefreshMs - since);
  }

  dispose(): void {
    this.cancelTimer();
    this.dialog.remove();
  }

  private cancelTimer(): void {
    if (this.timer !== null) this.clearTimer(this.timer);
    this.timer = null;
  }

  private count(): number {
    return Math.max(0, this.history.end - this.history.first);
  }

  // The entry in the first row.
  private firstEntry(): number {
    return this.history.first + 1;
  }

  private updateNow(): void {
    this.cancelTimer();
    this.history = this.parts.session.history();
    this.lastUpdate = this.now();
    const count = this.count();
    this.grid.setAttribute('aria-rowcount', String(count + 1));
    this.spacer.style.height = `${count * kRowPx}px`;
    const dropped = this.history.first > 0;
    this.dropped.hidden = !dropped;
    if (dropped) {
      this.dropped.textContent = fill(
        pageText('TimelineWindow', 'The oldest entries were dropped to keep the history within its memory; the timeline begins at entry %1.'),
        this.firstEntry(),
      );
    }
    // The chosen row follows the machine, unless the keys moved it after the command.
    if (!this.keysMoved) this.active = this.history.position;
    this.scrollTo(this.active);
    this.render();
  }

  private rowOf(entry: number): number {
    return entry - this.firstEntry();
  }

  // Scrolls as little as needed to show the entry's row whole.
  private scrollTo(entry: number): void {
    const row = this.rowOf(entry);
    if (row < 0 || row >= this.count()) return;
    const top = row * kRowPx;
    const bottom = top + kRowPx;
    if (top < this.scroller.scrollTop) this.scroller.scrollTop = top;
    else if (bottom > this.scroller.scrollTop + this.scroller.clientHeight)
      this.scroller.scrollTop = bottom - this.scroller.clientHeight;
  }

  private render(): void {
    const count = this.count();
    const firstRow = Math.min(Math.floor(this.scroller.scrollTop / kRowPx), Math.max(0, count - 1));
    const shown = Math.min(kRowsInView + 1, count - firstRow);
    const rows = shown > 0 ? this.parts.session.timelineRows(this.firstEntry() + firstRow, shown) : [];
    this.rows.style.top = `${firstRow * kRowPx}px`;
    while (this.rows.children.length < rows.length) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      for (let c = 0; c < kColumns.length; ++c) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        row.append(cell);
      }
      this.rows.append(row);
    }
    while (this.rows.children.length > rows.length) this.rows.lastElementChild!.remove();
    let activeId = '';
    rows.forEach((words, i) => {
      const row = this.rows.children[i] as HTMLElement;
      const current = words.number === this.history.position;
      row.id = `tb-timeline-entry-${words.number}`;
      row.dataset.entry = String(words.number);
      row.setAttribute('aria-rowindex', String(this.rowOf(words.number) + 2));
      row.setAttribute('aria-selected', String(words.number === this.active));
      row.classList.toggle('tb-active', words.number === this.active);
      if (current) row.setAttribute('aria-current', 'true');
      else row.removeAttribute('aria-current');
      // The current entry is marked by a sign as well as by its weight.
      const texts = [`${current ? '\u25b6 ' : '   '}${words.number}`, words.instruction, words.operation, words.change];
      texts.forEach((text, c) => {
        const cell = row.children[c] as HTMLElement;
        if (cell.textContent !== text) cell.textContent = text;
      });
      if (words.number === this.active) activeId = row.id;
    });
    if (activeId) this.grid.setAttribute('aria-activedescendant', activeId);
    else this.grid.removeAttribute('aria-activedescendant');
  }

  private onKey(event: KeyboardEvent): void {
    const count = this.count();
    if (count === 0) return;
    const first = this.firstEntry();
    const last = first + count - 1;
    const from = this.active >= first && this.active <= last ? this.active : last;
    const moves: Record<string, number> = {
      ArrowUp: from - 1,
      ArrowDown: from + 1,
      PageUp: from - kRowsInView,
      PageDown: from + kRowsInView,
      Home: first,
      End: last,
    };
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.choose(from);
      return;
    }
    if (!(event.key in moves)) return;
    event.preventDefault();
    event.stopPropagation();
    this.keysMoved = true;
    this.active = Math.min(Math.max(moves[event.key], first), last);
    this.scrollTo(this.active);
    this.render();
  }

  private choose(entry: number): void {
    // A row that no longer stands for its entry is not jumped to: the rows catch up,
    // and the user chooses again.
    const now = this.parts.session.history();
    if (now.rewrites !== this.history.rewrites || now.first !== this.history.first || entry > now.end) {
      this.updateNow();
      return;
    }
    this.parts.jumpTo(entry);
  }
}

// A grid of the window (program view, data view, micro program view) as an ARIA grid
// table: a heading row (when the grid has one), the rows in view, and a scroll bar that
// moves by whole rows. Rows are numbered as the desktop numbers them: the heading row is
// row 0 where there is one. Only the rows in view exist as elements, so a refresh costs
// the same whatever the grid's length.
import type { GridDesign, LayoutFont, LayoutRow } from './layout';

// The fill of a highlighted cell, or null for the ordinary look.
export type PaintRule = (row: number, column: number, currentRow: number) => string | null;
// The texts of the data rows first..first+count-1, a row's cells each.
export type RowTexts = (first: number, count: number) => readonly (readonly string[])[];

// The frame the desktop's grid draws around its rows, one pixel on each side.
const kFrame = 1;

export class Grid {
  readonly element: HTMLElement;
  private readonly gridDesign: GridDesign;
  private readonly headingRows: number;
  private readonly viewport: HTMLElement;
  private readonly body: HTMLTableSectionElement;
  private readonly spacer: HTMLElement;
  private readonly rowsInView: number; // rows that show whole
  private current: number;
  private top = 0; // the data row on top
  private readonly texts: RowTexts;
  private readonly rule: PaintRule;
  private shownRows: HTMLTableRowElement[] = [];

  constructor(
    design: LayoutRow,
    texts: RowTexts,
    rule: PaintRule,
    fontCss: (font: LayoutFont) => string,
  ) {
    if (!design.grid || !design.font) throw new Error(`${design.name} is no grid`);
    this.gridDesign = design.grid;
    this.texts = texts;
    this.rule = rule;
    this.headingRows = this.gridDesign.headingRow ? 1 : 0;
    this.current = this.headingRows;
    const rh = this.gridDesign.rowHeight;
    const headingHeight = this.gridDesign.headingRow ? rh + 1 : 0;
    const viewportHeight = design.h - 2 * kFrame - headingHeight;
    this.rowsInView = Math.max(1, Math.floor(viewportHeight / rh));

    this.element = document.createElement('div');
    this.element.className = 'tb-grid';
    const table = document.createElement('table');
    table.setAttribute('role', 'grid');
    table.setAttribute('aria-rowcount', String(this.gridDesign.rows + this.headingRows));
    table.setAttribute('aria-colcount', String(this.gridDesign.headings.length));
    table.setAttribute('aria-readonly', 'true');
    table.style.font = fontCss(design.font);
    const columns = document.createElement('colgroup');
    for (let c = 0; c < this.gridDesign.headings.length; ++c) {
      const col = document.createElement('col');
      col.style.width = `${this.gridDesign.columnWidth}px`;
      columns.append(col);
    }
    table.append(columns);
    this.body = document.createElement('tbody');
    this.body.className = 'tb-grid-rows';
    const heading = document.createElement('thead');
    heading.className = 'tb-grid-heading';
    const headingRow = document.createElement('tr');
    headingRow.setAttribute('aria-rowindex', '1');
    this.gridDesign.headings.forEach((title, column) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = title;
      const spoken = this.gridDesign.spokenColumns[column];
      if (spoken && !title) {
        // A heading the grid does not draw is still read: its words are there, unseen.
        const words = document.createElement('span');
        words.className = 'tb-spoken';
        words.textContent = spoken;
        cell.append(words);
      } else if (spoken && spoken !== title) {
        cell.setAttribute('aria-label', spoken);
      }
      headingRow.append(cell);
    });
    heading.append(headingRow);
    if (!this.gridDesign.headingRow) heading.classList.add('tb-spoken-only');
    if (this.gridDesign.headingPx > 0) heading.style.fontSize = `${this.gridDesign.headingPx}px`;
    heading.style.setProperty('--tb-row', `${rh}px`);
    table.append(heading, this.body);
    table.style.setProperty('--tb-row', `${rh}px`);
    table.style.setProperty('--tb-heading-px', `${this.gridDesign.headingPx || design.font.px}px`);
    table.style.setProperty('--tb-heading-h', `${headingHeight}px`);

    // The scroller's whole height is exactly the rows' positions it can take, so that a
    // scroll position is always a whole row.
    // It lies over the heading as well: the scroll bar runs the grid's whole height.
    this.viewport = document.createElement('div');
    this.viewport.className = 'tb-grid-viewport';
    this.viewport.classList.toggle('tb-grid-scrolls', this.gridDesign.scrollBar);
    this.viewport.style.top = '0px';
    this.viewport.style.height = `${headingHeight + viewportHeight}px`;
    this.spacer = document.createElement('div');
    this.spacer.className = 'tb-grid-spacer';
    this.spacer.style.height = `${headingHeight + this.maxTop() * rh + viewportHeight}px`;
    this.viewport.append(this.spacer);
    this.viewport.addEventListener('scroll', () => {
      const top = Math.round(this.viewport.scrollTop / rh);
      if (top !== this.top) {
        this.top = this.clampTop(top);
        this.render();
      }
    });
    // The heading's ground runs on past the last column, as the desktop's does.
    const ground = document.createElement('div');
    ground.className = 'tb-grid-heading-ground';
    ground.style.height = `${headingHeight}px`;
    this.element.append(ground, table, this.viewport);
    this.table = table;
    this.render();
  }

  private readonly table: HTMLTableElement;

  get tableElement(): HTMLTableElement {
    return this.table;
  }
  currentRow(): number {
    return this.current;
  }
  firstDataRow(): number {
    return this.headingRows;
  }
  lastRow(): number {
    return this.headingRows + this.gridDesign.rows - 1;
  }
  // The grid row on top of the rows in view, numbered as currentRow.
  topVisibleRow(): number {
    return this.top + this.headingRows;
  }
  fullRowsInView(): number {
    return this.rowsInView;
  }

  // Makes the nearest valid row current and scrolls as little as needed to show it whole.
  selectRow(row: number): void {
    this.current = Math.min(Math.max(row, this.firstDataRow()), this.lastRow());
    const dataRow = this.current - this.headingRows;
    let top = this.top;
    if (dataRow < top) top = dataRow;
    else if (dataRow >= top + this.rowsInView) top = dataRow - this.rowsInView + 1;
    this.top = this.clampTop(top);
  }

  // Shows the texts and the current row anew; only cells whose text or look changed are
  // touched.
  render(): void {
    const rh = this.gridDesign.rowHeight;
    // One row more than show whole, for the part of a row at the bottom.
    const count = Math.min(this.rowsInView + 1, this.gridDesign.rows - this.top);
    while (this.shownRows.length < count) {
      const tr = document.createElement('tr');
      for (let c = 0; c < this.gridDesign.headings.length; ++c) {
        const cell = document.createElement('td');
        cell.setAttribute('role', 'gridcell');
        tr.append(cell);
      }
      this.body.append(tr);
      this.shownRows.push(tr);
    }
    while (this.shownRows.length > count) this.shownRows.pop()!.remove();
    const texts = count > 0 ? this.texts(this.top, count) : [];
    for (let i = 0; i < count; ++i) {
      const dataRow = this.top + i;
      const row = dataRow + this.headingRows;
      const tr = this.shownRows[i];
      setAttribute(tr, 'aria-rowindex', String(row + 1));
      const isCurrent = row === this.current;
      setAttribute(tr, 'aria-selected', isCurrent ? 'true' : 'false');
      for (let column = 0; column < tr.cells.length; ++column) {
        const cell = tr.cells[column];
        const text = texts[i]?.[column] ?? '';
        if (cell.textContent !== text) cell.textContent = text;
        const fill = this.rule(row, column, this.current);
        const look = fill ?? '';
        if (cell.dataset.fill !== look) {
          cell.dataset.fill = look;
          cell.style.backgroundColor = fill ?? '';
          cell.classList.toggle('tb-filled', fill !== null);
        }
      }
    }
    const scroll = this.top * rh;
    if (Math.round(this.viewport.scrollTop) !== scroll) this.viewport.scrollTop = scroll;
  }

  private maxTop(): number {
    return Math.max(0, this.gridDesign.rows - this.rowsInView);
  }
  private clampTop(top: number): number {
    return Math.min(Math.max(top, 0), this.maxTop());
  }
}

function setAttribute(element: Element, name: string, value: string): void {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

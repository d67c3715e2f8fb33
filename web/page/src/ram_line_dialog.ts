// The line editor of one RAM cell, as the desktop's: the address, the two parts in large
// yellow fields, the list of instruction names that sets the high part, "00 000", Write
// and Cancel, and a keypad that types into the part the focus is in. It reads and writes
// no RAM itself: ask() shows a cell and resolves with what was typed, or null when the
// user cancelled (Cancel, Escape). It stands beside the program view, never over its rows.
import { inlineArt } from './drawing/art';
import { familyCss } from './drawing/fonts';
import { pageText } from './texts';

export interface CellTexts {
  hi: string;
  lo: string;
}

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

// The gap between a window and what it stands beside.
const kGap = 8;

// Where a window of `size` goes within `free`: right of `beside`, else left of it, below,
// above, each side sliding along to stay within `free`; where none has room, over as
// little of it as fits. Returns its top left corner.
export function placeBeside(free: Box, beside: Box, width: number, height: number): { left: number; top: number } {
  const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), Math.max(low, high));
  const freeRight = free.left + free.width;
  const freeBottom = free.top + free.height;
  const along = (left: number, top: number) => ({
    left: clamp(left, free.left, freeRight - width),
    top: clamp(top, free.top, freeBottom - height),
  });
  const sides = [
    { left: beside.left + beside.width + kGap, top: beside.top, across: 'x' },
    { left: beside.left - kGap - width, top: beside.top, across: 'x' },
    { left: beside.left, top: beside.top + beside.height + kGap, across: 'y' },
    { left: beside.left, top: beside.top - kGap - height, across: 'y' },
  ] as const;
  for (const side of sides) {
    const at = along(side.left, side.top);
    const fits =
      side.across === 'x'
        ? at.left === side.left && side.left >= free.left && side.left + width <= freeRight
        : at.top === side.top && side.top >= free.top && side.top + height <= freeBottom;
    if (fits) return at;
  }
  // No side has room: the right-hand side as far as the free area lets it.
  return along(sides[0].left, sides[0].top);
}

// The design's places in the dialog's client area of 412 x 319.
const kCss = String.raw`
.tb-ramline { box-sizing: content-box; width: 412px; padding: 0; margin: 0; position: fixed;
  inset: auto; transform-origin: 0 0; border: 1px solid #7a7a7a; border-radius: 3px;
  background: #efefef; color: #000; box-shadow: 0 4px 16px rgb(0 0 0 / 35%); overflow: visible; }
.tb-ramline::backdrop { background: transparent; }
.tb-ramline-title { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal;
  background: #2b3442; color: #fff; }
.tb-ramline-body { position: relative; width: 412px; height: 319px; }
.tb-ramline-body > * { position: absolute; box-sizing: border-box; margin: 0; }
.tb-ramline-caption { font-size: 13px; white-space: nowrap; }
.tb-ramline-bevel { border: 1px solid; border-color: #a0a0a0 #fff #fff #a0a0a0; }
.tb-ramline-band { background: #ffff00; }
.tb-ramline-address { font-size: 27px; line-height: 33px; }
.tb-ramline-part { font-size: 27px; padding: 0 4px; background: #ffff00; color: #000;
  border: 1px solid #7a7a7a; }
.tb-ramline-list { font-size: 16px; padding: 0 2px; background: #fff; color: #000; border: 1px solid #7a7a7a; }
.tb-ramline button { font-size: 15px; color: #000; border: 1px solid #ababab; border-radius: 2px;
  background: linear-gradient(#fefefe, #ededed); padding: 0; }
.tb-ramline button svg { width: 28px; height: 28px; vertical-align: middle; }
.tb-ramline-key { font-size: 15px; }
.tb-ramline :focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

interface Placed {
  x: number;
  y: number;
  w?: number;
  h?: number;
}

function place(element: HTMLElement, at: Placed): void {
  element.style.left = `${at.x}px`;
  element.style.top = `${at.y}px`;
  if (at.w !== undefined) element.style.width = `${at.w}px`;
  if (at.h !== undefined) element.style.height = `${at.h}px`;
}

// The calculator layout: 7 8 9 / 4 5 6 / 1 2 3 / 0 <<, each key 40 x 40.
const kKeypad: readonly [number, number, number][] = [
  [7, 136, 136], [8, 176, 136], [9, 216, 136], [4, 136, 176], [5, 176, 176],
  [6, 216, 176], [1, 136, 216], [2, 176, 216], [3, 216, 216], [0, 136, 256],
];

const two = (value: number) => (value < 0 ? `-${String(-value).padStart(2, '0')}` : String(value).padStart(2, '0'));
const three = (value: number) => String(value).padStart(3, '0');
const tr = (source: string) => pageText('Tfrm_ramline', source);

export class RamLineDialog {
  readonly element: HTMLDialogElement;
  private readonly address: HTMLOutputElement;
  private readonly hi: HTMLInputElement;
  private readonly lo: HTMLInputElement;
  private readonly list: HTMLSelectElement;
  private answer: CellTexts | null = null;
  private settle: ((typed: CellTexts | null) => void) | null = null;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement) {
    if (!document.getElementById('tb-ramline-css')) {
      const style = document.createElement('style');
      style.id = 'tb-ramline-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    const dialog = document.createElement('dialog');
    dialog.className = 'tb-ramline';
    dialog.id = 'tb-frm_ramline';
    dialog.style.fontFamily = familyCss('Arial');
    const title = document.createElement('h2');
    title.className = 'tb-ramline-title';
    title.id = 'tb-ramline-title';
    title.textContent = tr('Edit RAM Line');
    dialog.setAttribute('aria-labelledby', title.id);
    const body = document.createElement('div');
    body.className = 'tb-ramline-body';
    dialog.append(title, body);

    const add = <K extends keyof HTMLElementTagNameMap>(tag: K, name: string, className: string, at: Placed) => {
      const element = document.createElement(tag);
      element.id = `tb-ramline-${name}`;
      element.dataset.name = name;
      element.className = className;
      place(element, at);
      body.append(element);
      return element;
    };
    // Beneath everything else: the frames and the band.
    add('div', 'Bevel3', 'tb-ramline-bevel', { x: 121, y: 128, w: 263, h: 176 });
    add('div', 'Bevel1', 'tb-ramline-bevel', { x: 121, y: 32, w: 263, h: 88 });
    add('div', 'Bevel2', 'tb-ramline-bevel', { x: 16, y: 32, w: 96, h: 90 });
    add('div', 'Shape1', 'tb-ramline-band', { x: 17, y: 48, w: 367, h: 40 });
    const caption = (name: string, text: string, x: number, y: number) => {
      const label = add('span', name, 'tb-ramline-caption', { x, y });
      label.textContent = tr(text);
      return label;
    };
    const addressCaption = caption('Label1', 'Address', 17, 8);
    const dataCaption = caption('Label4', 'Data', 121, 8);
    const hiCaption = caption('Label2', 'Hi', 136, 32);
    const loCaption = caption('Label3', 'Lo', 248, 32);

    this.address = add('output', 'lb_Address', 'tb-ramline-address', { x: 24, y: 48, h: 33 });
    this.address.setAttribute('aria-labelledby', addressCaption.id);
    const part = (name: string, labelled: HTMLElement, x: number, w: number) => {
      const input = add('input', name, 'tb-ramline-part', { x, y: 48, w, h: 40 });
      input.type = 'text';
      input.inputMode = 'numeric';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('aria-labelledby', labelled.id);
      // Entering a part selects nothing: the keypad appends and "<<" chops at the end.
      input.addEventListener('focus', () => input.setSelectionRange(input.value.length, input.value.length));
      input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        this.write();
      });
      return input;
    };
    this.hi = part('ed_hi', hiCaption, 136, 64);
    this.lo = part('ed_lo', loCaption, 248, 80);
    this.lo.addEventListener('dblclick', () => {
      this.lo.value = '';
    });

    // The list sets the high part to the number of the entry chosen.
    this.list = add('select', 'cb_makro', 'tb-ramline-list', { x: 136, y: 88, w: 104, h: 24 });
    this.list.style.fontFamily = familyCss('Lucida Console');
    this.list.setAttribute('aria-labelledby', `${dataCaption.id} ${hiCaption.id}`);
    this.list.addEventListener('change', () => {
      this.hi.value = two(this.list.selectedIndex);
    });

    const button = (name: string, y: number) => {
      const element = add('button', name, '', { x: 280, y, w: 75, h: 40 });
      element.type = 'button';
      return element;
    };
    const zero = button('bb_Delete', 136);
    zero.textContent = '00 000';
    zero.style.fontSize = '16px';
    zero.title = tr('Set Memory Cell to Zero');
    zero.addEventListener('click', () => {
      this.hi.value = '00';
      this.lo.value = '000';
      this.write();
    });
    const write = button('bb_Write', 192);
    write.innerHTML = inlineArt('write_ram.svg', 'tb-ramline-write');
    write.querySelector('svg')?.setAttribute('aria-hidden', 'true');
    write.title = tr('Write To RAM');
    write.setAttribute('aria-label', write.title);
    write.addEventListener('click', () => this.write());
    const cancel = button('BitBtn1', 256);
    cancel.textContent = tr('Cancel');
    cancel.addEventListener('click', () => dialog.close());

    // The keypad never takes the focus: it types into the part the focus is in.
    const key = (name: string, caption: string, x: number, y: number, w: number, press: (edit: HTMLInputElement) => void) => {
      const element = add('button', name, 'tb-ramline-key', { x, y, w, h: 40 });
      element.type = 'button';
      element.tabIndex = -1;
      element.textContent = caption;
      element.addEventListener('mousedown', (event) => event.preventDefault());
      element.addEventListener('click', () => {
        const focused = document.activeElement;
        if (focused === this.hi || focused === this.lo) press(focused as HTMLInputElement);
      });
    };
    for (const [digit, x, y] of kKeypad) {
      key(`sb_no_${digit}`, String(digit), x, y, 40, (edit) => {
        edit.value += String(digit);
      });
    }
    key('sb_Backsp', '<<', 176, 256, 80, (edit) => {
      edit.value = edit.value.slice(0, -1);
    });

    // Every closing but Write and "00 000" is a cancel (Cancel, Escape).
    dialog.addEventListener('close', () => this.closed());
    this.element = dialog;
    host.append(dialog);
  }

  isOpen(): boolean {
    return this.element.open;
  }

  // Shows the cell at address with the instruction names of the list; beside: the
  // program view's box on the page, which the editor stands beside; scale: the window's.
  ask(address: number, hi: number, lo: number, opNames: readonly string[], beside: Box, scale = 1): Promise<CellTexts | null> {
    if (this.element.open) return Promise.resolve(null);
    this.address.value = `${three(address)}:`;
    this.hi.value = two(hi);
    this.lo.value = three(lo);
    this.list.replaceChildren(
      ...opNames.map((name, index) => {
        const option = document.createElement('option');
        option.textContent = `${two(index)}:${name}`;
        return option;
      }),
    );
    this.list.selectedIndex = hi >= 0 && hi < opNames.length ? hi : -1;
    this.answer = null;
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    this.element.showModal();
    this.element.style.transform = `scale(${scale})`;
    const size = this.element.getBoundingClientRect();
    const free = { left: 0, top: 0, width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
    const at = placeBeside(free, beside, size.width, size.height);
    this.element.style.left = `${at.left}px`;
    this.element.style.top = `${at.top}px`;
    // Every showing starts in the high part, where an edit usually begins.
    this.hi.focus();
    return new Promise((resolve) => {
      this.settle = resolve;
    });
  }

  private write(): void {
    this.answer = { hi: this.hi.value, lo: this.lo.value };
    this.element.close();
  }

  private closed(): void {
    const settle = this.settle;
    this.settle = null;
    this.returnFocus?.focus();
    this.returnFocus = null;
    settle?.(this.answer);
  }
}

// The texts the window shows for the machine's numbers and the grids' cells, as the
// desktop writes them; drawing.test.ts holds them against the desktop's own grids
// (generated/window_view.json).
import { type MachineView, kOpCount, kRamSize, kMpmSize, kStepsPerOp } from './machine_view';

// At least `digits` digits, the sign before them: -1 with two digits is "-01"; a longer
// number is written in full.
export function digits(value: number, count: number): string {
  const magnitude = String(Math.abs(Math.trunc(value))).padStart(count, '0');
  return value < 0 ? `-${magnitude}` : magnitude;
}

// A word on a label: "02 033".
export function wordLabel(hi: number, lo: number): string {
  return `${digits(hi, 2)} ${digits(lo, 3)}`;
}

// A word in the data-bus field: "02033".
export function wordEntry(hi: number, lo: number): string {
  return digits(hi, 2) + digits(lo, 3);
}

export function isRamAddress(address: number): boolean {
  return Number.isInteger(address) && address >= 0 && address < kRamSize;
}

export function isMpmAddress(address: number): boolean {
  return Number.isInteger(address) && address >= 0 && address < kMpmSize;
}

function nameText(view: MachineView, op: number): string {
  return op >= 0 && op < kOpCount ? (view.opNames[op] ?? '') : '';
}

// One cell of a RAM row (address, high, low, assembler name, operand), shared by the
// program view and the data view; a marked row of the program view shows a dot after
// its address in place of the colon. Addresses outside the RAM are empty rows.
export function ramCellText(
  view: MachineView,
  address: number,
  column: number,
  marked?: ReadonlySet<number>,
): string {
  if (!isRamAddress(address)) return '';
  const hi = view.ramHi[address];
  const lo = view.ramLo[address];
  switch (column) {
    case 0:
      return digits(address, 3) + (marked?.has(address) ? '\u2022' : ':');
    case 1:
      return digits(hi, 2);
    case 2:
      return digits(lo, 3);
    case 3:
      return nameText(view, hi);
    case 4:
      return nameText(view, hi) === '' ? '' : digits(lo, 3);
    default:
      return '';
  }
}

// The printed name of a micro-operation code; empty outside 0..19.
export function opMnemonic(mnemonics: readonly string[], code: number): string {
  return Number.isInteger(code) && code >= 0 && code < mnemonics.length ? mnemonics[code] : '';
}

// One cell of a micro program row: the address, with the operation's name where its
// block begins ("000:fetch" for the first), and the micro-operation.
export function mpmCellText(
  view: MachineView,
  mnemonics: readonly string[],
  address: number,
  column: number,
): string {
  if (!isMpmAddress(address)) return '';
  if (column === 0) {
    if (address === 0) return '000:fetch';
    let text = digits(address, 3);
    if (address % kStepsPerOp === 0) text += `:${nameText(view, address / kStepsPerOp)}`;
    return text;
  }
  return opMnemonic(mnemonics, view.mpm[address]);
}

// The window's layout as the desktop's layout table gives it; web/page/src/generated/
// layout.json is written from the table by the native tool tobrin-page-data and checked
// against it by the native tests, so the page never keeps a copy of its own.

export type Kind =
  | 'picture' | 'label' | 'shape' | 'roundShape' | 'pushButton' | 'opButton' | 'bitButton'
  | 'checkBox' | 'edit' | 'spinEdit' | 'scrollBar' | 'grid' | 'groupBox' | 'topPanel'
  | 'panel' | 'captionPanel';

export interface LayoutFont {
  family: string;
  px: number;
  bold: boolean;
}

export interface GridDesign {
  columnWidth: number;
  rowHeight: number;
  headingPx: number; // 0: the grid's own font
  scrollBar: boolean;
  headingRow: boolean;
  rows: number; // data rows, below the heading row
  headings: string[];
  spokenColumns: string[];
}

export interface LayoutRow {
  name: string;
  kind: Kind;
  parent: string | null;
  x: number;
  y: number;
  w: number;
  h: number;
  sizedToText: boolean;
  caption: string;
  hint: string;
  tag: number;
  font: LayoutFont | null;
  colour: string | null;
  background: string | null;
  outline: boolean;
  visible: boolean;
  input: 'normal' | 'disabled' | 'ignored';
  art: string | null; // file name in the art folder
  showsValue: boolean;
  accessibleName: string;
  accessibleDescription: string;
  toolTip: string;
  icon?: [number, number];
  range?: { min: number; max: number; step: number; value: number };
  grid?: GridDesign;
}

export interface MicroOpRow {
  mnemonic: string;
  button: string;
  shape: string;
  shapeCovered: string;
}

export interface Layout {
  window: { x: number; y: number; w: number; h: number; font: LayoutFont };
  groupClientOrigin: [number, number];
  rows: LayoutRow[];
  tabOrder: string[];
  colours: Record<
    'black' | 'red' | 'blue' | 'yellow' | 'grey' | 'silver' | 'busGreen' | 'darkYellow' | 'lightBlue',
    string
  >;
  timers: { blink: number; splash: number; recordingMark: number; run: number };
  runIntervals: number[]; // by speed position 1..5
  microOps: MicroOpRow[];
}

export function rowNamed(layout: Layout, name: string): LayoutRow {
  const row = layout.rows.find((candidate) => candidate.name === name);
  if (!row) throw new Error(`the layout has no control ${name}`);
  return row;
}

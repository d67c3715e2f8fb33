// What the page shows around the drawn window, as the desktop's command table, languages
// and high-contrast look give it: web/page/src/generated/shell.json, written by
// tobrin-page-data and checked against the desktop by tools.page_data_current.
import shellData from './generated/shell.json';

export interface MenuItemRow {
  name: string; // the desktop's action name, act_*
  text: string; // with its & mnemonic, context Menu
  keys: string;
  keysText: string;
  alsoKeys: string;
  alsoKeysText: string;
  button: string; // the drawn control it mirrors, if any
  separatorBefore: boolean;
  checkable: boolean;
}

export interface MenuRow {
  title: string;
  name: string;
  items: MenuItemRow[];
}

export interface CellLookRow {
  text: string;
  ground: string;
  bold: boolean;
  underline: boolean;
  frame: 'solid' | 'dashed' | 'none';
  marker: string;
}

export interface HighContrastLook {
  ground: string;
  text: string;
  shade: string;
  disabledText: string;
  lines: string;
  current: string;
  selected: string;
  markText: string;
  iconFace: string;
  red: string;
  cyan: string;
  textFor: Record<string, string>;
  fillFor: Record<string, string>;
  rows: Record<'plain' | 'shaded' | 'current' | 'selected', CellLookRow>;
  pairs: { use: string; text: string; ground: string }[];
  svgTexture: string;
  svgReplacements: [string, string][];
}

export interface ShellData {
  menus: MenuRow[];
  languages: { code: string; name: string }[];
  spoken: Record<string, { accessibleName?: string; accessibleDescription?: string; spokenColumns?: string }>;
  highContrast: HighContrastLook;
}

export const kShell = shellData as unknown as ShellData;

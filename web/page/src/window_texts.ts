// The drawn window's texts in the language in use, made as the desktop's layout builder
// makes them: captions and hints from the layout table's context, accessible names read
// out with "->" spoken, and a command button's tooltip ending in its shortcut.
import type { WindowDrawing } from './drawing/draw_window';
import type { Layout, LayoutRow } from './drawing/layout';
import type { ShellData } from './shell_data';
import { filled, pageText } from './texts';

export interface ControlTexts {
  caption: string;
  toolTip: string;
  accessibleName: string;
  accessibleDescription: string;
}

type Translate = (context: string, source: string) => string;

export function spoken(text: string, translate: Translate = pageText): string {
  return text.replaceAll('->', ` ${translate('Layout', 'to')} `).replace(/\s+/g, ' ').trim();
}

// Every control's texts, by its name.
export function controlTexts(layout: Layout, shell: ShellData, translate: Translate = pageText): Map<string, ControlTexts> {
  const keysOf = new Map<string, string>();
  for (const menu of shell.menus) for (const item of menu.items) if (item.button && item.keys) keysOf.set(item.button, item.keysText);
  const layoutText = (source: string) => (source ? translate('Layout', source) : '');
  const out = new Map<string, ControlTexts>();
  for (const row of layout.rows) {
    const sources = shell.spoken[row.name] ?? {};
    let toolTip = layoutText(row.hint);
    const keys = keysOf.get(row.name);
    if (keys) toolTip += ` (${keys})`;
    let accessibleDescription = sources.accessibleDescription ? spoken(layoutText(sources.accessibleDescription), translate) : '';
    if (!accessibleDescription && row.kind === 'opButton')
      accessibleDescription = filled(translate('Layout', 'Runs the micro-operation %1 once'), spoken(row.caption, translate));
    out.set(row.name, {
      caption: layoutText(row.caption),
      toolTip,
      accessibleName: sources.accessibleName ? spoken(layoutText(sources.accessibleName), translate) : '',
      accessibleDescription,
    });
  }
  return out;
}

function target(drawing: WindowDrawing, row: LayoutRow): HTMLElement {
  if (row.kind === 'scrollBar') return drawing.control(row.name).querySelector('input')!;
  if (row.kind === 'grid') return drawing.grid(row.name as 'sg_RAM').tableElement;
  return drawing.control(row.name);
}

const setAttribute = (element: HTMLElement, name: string, value: string) => {
  if (value) element.setAttribute(name, value);
  else element.removeAttribute(name);
};

// The control unit's cover is a picture of a lid with the unit's name written on it, in
// the design's grey on silver: the check box beside it says whether the unit is shown.
// Its name is drawn (a generated text of its style, not text of the page), and the cover
// is hidden from assistive software, so nothing reads or measures it as text.
const kDrawnCaptions = new Set(['pn_hide_ctrl']);

// Writes the texts into the drawn controls.
export function applyControlTexts(drawing: WindowDrawing, layout: Layout, texts: Map<string, ControlTexts>): void {
  for (const row of layout.rows) {
    const text = texts.get(row.name)!;
    const element = drawing.control(row.name);
    const focus = target(drawing, row);
    if (row.accessibleName) setAttribute(focus, 'aria-label', text.accessibleName);
    if (row.accessibleDescription) setAttribute(focus, 'aria-description', text.accessibleDescription);
    if (row.toolTip) focus.title = text.toolTip;
    if (!row.caption) continue;
    switch (row.kind) {
      case 'label':
        if (!row.showsValue) element.textContent = text.caption;
        break;
      case 'captionPanel':
        if (kDrawnCaptions.has(row.name)) {
          element.replaceChildren();
          element.dataset.caption = text.caption;
          element.classList.add('tb-drawn-caption');
          element.setAttribute('aria-hidden', 'true');
        } else element.textContent = text.caption;
        break;
      case 'pushButton':
      case 'opButton':
        element.textContent = text.caption;
        break;
      case 'groupBox':
        element.setAttribute('aria-label', text.caption);
        element.querySelector('.tb-group-title')!.textContent = text.caption;
        break;
      default:
        break;
    }
  }
}

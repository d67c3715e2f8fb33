// The window's two looks in the page: the design's own, and the desktop's high-contrast
// look (light text on black, the current row yellow, the selected row white, marks that
// need no colour), whose every colour comes from the desktop's theme through
// generated/shell.json. The look is a mark on <html> the styles follow; the drawings
// are swapped for their high-contrast versions, made as the desktop makes them.
import type { WindowDrawing } from './drawing/draw_window';
import type { Layout } from './drawing/layout';
import { inlineArt, prefixIds } from './drawing/art';
import { kShell } from './shell_data';

export { contrastRatio } from './contrast';

export const kHighContrast = kShell.highContrast;

export type Look = 'design' | 'contrast';

// A drawing in the high-contrast look: the texture taken out, the design's colours
// replaced, in the desktop's order. A drawing placed with its ids prefixed (art.ts) is
// given the prefix, since the replacements name its gradients.
export function highContrastSvg(svg: string, idPrefix?: string): string {
  const own = (text: string) => (idPrefix ? prefixIds(text, idPrefix) : text);
  let out = svg.replace(new RegExp(kHighContrast.svgTexture, 'g'), '');
  for (const [design, contrast] of kHighContrast.svgReplacements) out = out.replaceAll(own(design), own(contrast));
  return out;
}

function css(): string {
  const c = kHighContrast;
  const on = 'html[data-look="contrast"]';
  const rows = c.rows;
  const cell = (look: typeof rows.plain) =>
    `background-color: ${look.ground} !important; color: ${look.text} !important;` +
    `${look.bold ? ' font-weight: bold;' : ''}${look.underline ? ' text-decoration: underline;' : ''}` +
    `${look.frame !== 'none' ? ` outline: 1px ${look.frame} ${look.text}; outline-offset: -2px;` : ''}`;
  const lines = [
    '.tb-drawn-caption::before { content: attr(data-caption); }',
    `${on} body { background: ${c.ground}; color: ${c.text}; }`,
    `${on} .tb-stage { background: ${c.ground}; color: ${c.text}; }`,
    `${on} .tb-stage .tb-label, ${on} .tb-stage .tb-group-title, ${on} .tb-stage .tb-caption-panel {
      color: ${c.text} !important; background-color: ${c.ground}; }`,
    `${on} .tb-stage .tb-label:empty { background-color: transparent; }`,
    `${on} .tb-stage .tb-panel, ${on} .tb-stage .tb-top-panel { background: ${c.ground} !important;
      box-shadow: inset 0 0 0 1px ${c.lines}; }`,
    `${on} .tb-stage .tb-group-frame { border-color: ${c.lines} !important; }`,
    `${on} .tb-stage .tb-button { background: ${c.shade} !important; color: ${c.text} !important; border-color: ${c.lines}; }`,
    `${on} .tb-stage .tb-button:disabled { color: ${c.disabledText} !important; }`,
    `${on} .tb-stage .tb-bit-button { background: ${c.iconFace} !important; color: ${c.markText} !important; }`,
    `${on} .tb-stage .tb-edit { background: ${c.ground} !important; color: ${c.text} !important; border-color: ${c.lines}; }`,
    `${on} .tb-stage input[type="checkbox"], ${on} .tb-stage input[type="range"] { accent-color: ${c.current}; }`,
    `${on} .tb-stage .tb-grid { background: ${c.ground}; border-color: ${c.lines}; }`,
    `${on} .tb-stage .tb-grid th { background: ${c.shade} !important; color: ${c.text} !important; }`,
    `${on} .tb-stage .tb-grid-heading-ground { background: ${c.shade} !important; }`,
    `${on} .tb-stage .tb-grid td { ${cell(rows.plain)} }`,
    `${on} .tb-stage .tb-grid td:first-child { ${cell(rows.shaded)} }`,
    `${on} .tb-stage :focus-visible { outline: 2px solid ${c.current} !important; outline-offset: 1px; }`,
    // The page's own bar above the window (Copy Link) takes the look as the toolbar does.
    `${on} .tb-page-bar button { background: ${c.shade} !important; color: ${c.text} !important; border-color: ${c.lines}; }`,
    `${on} .tb-page-bar button:focus-visible { outline: 2px solid ${c.current} !important; }`,
  ];
  // The grids' painted cells by the design colour they are painted in: the program's and
  // the micro program's current row, the data view's last accessed cell, the shaded
  // name columns.
  const layoutColours = { yellow: '#ffff00', darkYellow: '#d0d000', silver: '#c0c0c0', lightBlue: '#a6caf0' };
  lines.push(`${on} .tb-stage .tb-grid td[data-fill="${layoutColours.silver}"] { ${cell(rows.shaded)} }`);
  for (const current of [layoutColours.yellow, layoutColours.darkYellow]) {
    lines.push(`${on} .tb-stage .tb-grid td[data-fill="${current}"] { ${cell(rows.current)} }`);
    lines.push(`${on} .tb-stage .tb-grid td[data-fill="${current}"]:first-child::before { content: "${rows.current.marker}"; }`);
  }
  lines.push(`${on} .tb-stage .tb-grid td[data-fill="${layoutColours.lightBlue}"] { ${cell(rows.selected)} }`);
  // Texts and shapes in a design colour keep their meaning in a colour that reads on black.
  for (const [design, text] of Object.entries(c.textFor))
    lines.push(`${on} .tb-stage .tb-label[data-design-colour="${design}"] { color: ${text} !important; }`);
  for (const [design, fill] of Object.entries(c.fillFor))
    lines.push(`${on} .tb-stage .tb-shape[data-design-colour="${design}"] { background-color: ${fill} !important; }`);
  lines.push(`${on} .tb-stage #tb-sh_iszero[data-zero="true"] { background-color: ${c.fillFor['#ffff00']} !important; }`);
  lines.push(`${on} .tb-stage #tb-sh_iszero[data-zero="false"] { background-color: ${c.fillFor['#808080']} !important; }`);
  return lines.join('\n');
}

export interface Looks {
  look(): Look;
  setLook(look: Look): void;
  dispose(): void;
}

// Follows the look on the drawn window: the colours through the styles, the drawings
// swapped. Writes <html data-look>.
export function followLooks(drawing: WindowDrawing | null, layout: Layout): Looks {
  if (!document.getElementById('tb-looks-css')) {
    const style = document.createElement('style');
    style.id = 'tb-looks-css';
    style.textContent = css();
    document.head.append(style);
  }
  // The data path's pictures change; the toolbar's drawings are made for a light face,
  // which their buttons keep.
  const designArt = new Map<Element, [string, string]>();
  if (drawing) {
    for (const row of layout.rows) {
      if (row.colour) drawing.control(row.name).dataset.designColour = row.colour;
      if (row.kind !== 'picture') continue;
      const holder = drawing.control(row.name);
      // From the drawing's own text: the page's copy is written back without it.
      const contrast = document.createElement('span');
      contrast.innerHTML = highContrastSvg(inlineArt(row.art ?? '', row.name), row.name);
      const svg = contrast.querySelector('svg');
      const placed = holder.querySelector('svg');
      if (svg && placed) for (const name of ['preserveAspectRatio', 'aria-hidden', 'focusable']) {
        const value = placed.getAttribute(name);
        if (value !== null) svg.setAttribute(name, value);
      }
      designArt.set(holder, [holder.innerHTML, contrast.innerHTML]);
    }
  }
  let current: Look = 'design';
  const setLook = (look: Look) => {
    current = look;
    document.documentElement.dataset.look = look;
    for (const [holder, [design, contrast]] of designArt) holder.innerHTML = look === 'contrast' ? contrast : design;
  };
  setLook('design');
  return {
    look: () => current,
    setLook: (look) => {
      if (look !== current) setLook(look);
    },
    dispose: () => {
      setLook('design');
    },
  };
}

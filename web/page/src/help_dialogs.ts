// Help's windows in the page: the keyboard reference, built from the command table as
// the desktop builds it (each menu's title on a row of its own above its commands' keys),
// and the About box's text.
import { familyCss } from './drawing/fonts';
import type { MenuRow } from './shell_data';
import { filled, pageText, toolkitText, withoutMnemonic } from './texts';

export interface ReferenceSection {
  menu: string;
  keysAndCommands: [string, string][];
}

// The desktop's KeyboardReference(): every command with keys, menu by menu.
export function keyboardReference(menus: readonly MenuRow[]): ReferenceSection[] {
  const sections: ReferenceSection[] = [];
  for (const menu of menus) {
    const rows: [string, string][] = [];
    for (const item of menu.items) {
      if (!item.keys) continue;
      let keys = item.keysText;
      if (item.alsoKeys) keys += filled(pageText('Menu', ' (also %1)'), item.alsoKeysText);
      rows.push([keys, pageText('Menu', item.text).replaceAll('&', '')]);
    }
    if (rows.length > 0) sections.push({ menu: pageText('Menu', menu.title).replaceAll('&', ''), keysAndCommands: rows });
  }
  return sections;
}

// The About box's words. The desktop's last paragraph names the toolkit it was built
// with, which the page is not: the page tells the paragraphs before it.
export function aboutText(): string {
  const text = filled(
    pageText(
      'Tfrm_gmain',
      '%1\n\nA simulator of a small decimal von Neumann computer for teaching: its whole data path in one window, ' +
        'step by step or running.\n\nBuilt with Qt %2, used under the GNU Lesser General Public License version 3.',
    ),
    'Tobrin',
  );
  const paragraphs = text.split('\n\n');
  return paragraphs.slice(0, -1).join('\n\n');
}

const kCss = String.raw`
.tb-reference { box-sizing: border-box; max-width: min(40rem, 94vw); max-height: 90vh; padding: 0;
  border: 1px solid #7a7a7a; border-radius: 3px; background: #efefef; color: #000; font-size: 15px; }
.tb-reference::backdrop { background: rgb(0 0 0 / 15%); }
.tb-reference h2 { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal; background: #2b3442; color: #fff; }
.tb-reference-scroll { max-height: calc(90vh - 6rem); overflow: auto; margin: 10px 12px; background: #fff;
  border: 1px solid #b8b8b8; }
.tb-reference table { border-collapse: collapse; width: 100%; }
.tb-reference th, .tb-reference td { text-align: left; padding: 2px 10px; white-space: nowrap; }
.tb-reference thead th { background: #e6e6e6; font-weight: normal; position: sticky; top: 0; }
.tb-reference tbody th { font-weight: bold; padding-top: 6px; }
.tb-reference form { display: flex; justify-content: flex-end; margin: 0 12px 10px; }
.tb-reference button { min-width: 6rem; padding: 3px 12px; font: inherit; color: #000; border: 1px solid #ababab;
  border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-reference button:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
html[data-look="contrast"] .tb-reference, html[data-look="contrast"] .tb-reference-scroll,
html[data-look="contrast"] .tb-reference thead th, html[data-look="contrast"] .tb-reference button,
html[data-look="contrast"] .tb-message, html[data-look="contrast"] .tb-message button {
  background: #000; color: #fff; border-color: #a0a0a0; }
html[data-look="contrast"] .tb-reference button:focus-visible,
html[data-look="contrast"] .tb-message button:focus-visible { outline-color: #ffff00; }
`;

// The keyboard reference as a modal dialog: the table, and Close, which has the focus;
// Escape closes it, and the focus goes back where it was.
export class KeyboardReferenceDialog {
  private readonly dialog: HTMLDialogElement;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement, private readonly menus: readonly MenuRow[]) {
    if (!document.getElementById('tb-reference-css')) {
      const style = document.createElement('style');
      style.id = 'tb-reference-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'tb-reference';
    this.dialog.id = 'keyboard_reference';
    this.dialog.style.fontFamily = familyCss('Arial');
    this.dialog.setAttribute('aria-labelledby', 'keyboard_reference_title');
    this.dialog.addEventListener('close', () => {
      this.returnFocus?.focus();
      this.returnFocus = null;
    });
    host.append(this.dialog);
  }

  get element(): HTMLDialogElement {
    return this.dialog;
  }

  isOpen(): boolean {
    return this.dialog.open;
  }

  // Filled in the language in use, which may have changed since the last showing.
  show(): void {
    const title = document.createElement('h2');
    title.id = 'keyboard_reference_title';
    title.textContent = filled(pageText('Tfrm_gmain', '%1 - Keyboard'), 'Tobrin');
    const table = document.createElement('table');
    table.id = 'keyboard_reference_table';
    table.setAttribute('aria-labelledby', title.id);
    const head = table.createTHead().insertRow();
    for (const heading of [pageText('Tfrm_gmain', 'Keys'), pageText('Tfrm_gmain', 'Command')]) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = heading;
      head.append(th);
    }
    const body = table.createTBody();
    for (const section of keyboardReference(this.menus)) {
      const th = document.createElement('th');
      th.scope = 'rowgroup';
      th.colSpan = 2;
      th.textContent = section.menu;
      body.insertRow().append(th);
      for (const [keys, command] of section.keysAndCommands) {
        const row = body.insertRow();
        row.insertCell().textContent = keys;
        row.insertCell().textContent = command;
      }
    }
    const scroll = document.createElement('div');
    scroll.className = 'tb-reference-scroll';
    // It scrolls: the keyboard reaches it as well.
    scroll.tabIndex = 0;
    scroll.setAttribute('role', 'region');
    scroll.setAttribute('aria-labelledby', title.id);
    scroll.append(table);
    const form = document.createElement('form');
    form.method = 'dialog';
    const close = document.createElement('button');
    close.type = 'submit';
    close.textContent = withoutMnemonic(toolkitText('Close'));
    form.append(close);
    this.dialog.replaceChildren(title, scroll, form);
    if (!this.dialog.open) {
      const active = document.activeElement;
      this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
      this.dialog.showModal();
    }
    close.focus();
  }
}

// The program view's popup menu, as the desktop's: insert a cell before the row, delete
// the row's cell, toggle its breakpoint. It opens where it was asked for, with the focus
// on its first item; the arrow keys move between the items, Enter or a click chooses
// one, and Escape, Tab or a press elsewhere closes it, the focus going back. While it is
// open the window takes no input: the press that closes it does nothing else.
import { familyCss } from './drawing/fonts';
import { pageText } from './texts';

export type ProgramMenuItem = 'mi_insert' | 'mi_delete' | 'mi_breakpoint';

const kItems: readonly [ProgramMenuItem, string][] = [
  ['mi_insert', 'Insert Cell before'],
  ['mi_delete', 'Delete Current Cell'],
  ['mi_breakpoint', 'Toggle Breakpoint (F9)'],
];

const kCss = String.raw`
.tb-program-menu-shield { position: fixed; inset: 0; z-index: 10; }
.tb-program-menu { position: fixed; z-index: 11; margin: 0; padding: 3px 0; min-width: 12rem;
  list-style: none; font-size: 15px; background: #f7f7f7; color: #000;
  border: 1px solid #7a7a7a; box-shadow: 2px 3px 8px rgb(0 0 0 / 30%); }
.tb-program-menu [role="menuitem"] { padding: 3px 24px; cursor: default; white-space: nowrap; }
.tb-program-menu [role="menuitem"]:focus { outline: none; background: #0058d0; color: #fff; }
.tb-program-menu [role="separator"] { height: 0; margin: 3px 6px; border-top: 1px solid #bdbdbd; }
`;

export class ProgramMenu {
  readonly element: HTMLUListElement;
  private readonly entries: HTMLLIElement[] = [];
  private readonly shield: HTMLDivElement;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement, choose: (item: ProgramMenuItem) => void) {
    if (!document.getElementById('tb-program-menu-css')) {
      const style = document.createElement('style');
      style.id = 'tb-program-menu-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    const menu = document.createElement('ul');
    menu.className = 'tb-program-menu';
    menu.id = 'tb-pmInsertDelete';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', pageText('Layout', 'Program (RAM)'));
    menu.style.fontFamily = familyCss('Arial');
    menu.hidden = true;
    for (const [name, source] of kItems) {
      if (name === 'mi_breakpoint') {
        const separator = document.createElement('li');
        separator.setAttribute('role', 'separator');
        menu.append(separator);
      }
      const entry = document.createElement('li');
      entry.setAttribute('role', 'menuitem');
      entry.id = `tb-${name}`;
      entry.dataset.name = name;
      entry.tabIndex = -1;
      entry.textContent = pageText('RamViewPane', source);
      entry.addEventListener('click', () => {
        this.close();
        choose(name);
      });
      entry.addEventListener('mousemove', () => entry.focus());
      this.entries.push(entry);
      menu.append(entry);
    }
    menu.addEventListener('keydown', (event) => {
      const at = this.entries.indexOf(document.activeElement as HTMLLIElement);
      const move = (to: number) => this.entries[(to + this.entries.length) % this.entries.length].focus();
      switch (event.key) {
        case 'ArrowDown': move(at + 1); break;
        case 'ArrowUp': move(at - 1); break;
        case 'Home': move(0); break;
        case 'End': move(this.entries.length - 1); break;
        case 'Enter':
        case ' ':
          if (at >= 0) this.entries[at].click();
          break;
        case 'Escape':
        case 'Tab':
          this.close();
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
    this.element = menu;
    this.shield = document.createElement('div');
    this.shield.className = 'tb-program-menu-shield';
    this.shield.hidden = true;
    const pressedElsewhere = (event: Event) => {
      event.preventDefault();
      this.close();
    };
    this.shield.addEventListener('mousedown', pressedElsewhere);
    this.shield.addEventListener('contextmenu', pressedElsewhere);
    host.append(this.shield, menu);
  }

  isOpen(): boolean {
    return !this.element.hidden;
  }

  // Opens at a point of the page (the press), kept within the page.
  open(x: number, y: number): void {
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    this.shield.hidden = false;
    this.element.hidden = false;
    const box = this.element.getBoundingClientRect();
    const room = document.documentElement;
    this.element.style.left = `${Math.max(0, Math.min(x, room.clientWidth - box.width))}px`;
    this.element.style.top = `${Math.max(0, Math.min(y, room.clientHeight - box.height))}px`;
    this.entries[0].focus();
  }

  close(): void {
    if (this.element.hidden) return;
    this.element.hidden = true;
    this.shield.hidden = true;
    this.returnFocus?.focus();
    this.returnFocus = null;
  }
}

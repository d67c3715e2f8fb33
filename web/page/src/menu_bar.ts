// The desktop's menu bar above the drawn window, as an ARIA menu bar of real elements:
// the menus of the command table in its order, their entries with their & mnemonic
// underlined, shortcut and check mark, and the language menu at the end of View. Arrow
// keys move, Enter or Space runs, Escape closes; F10 or Alt alone reach the bar, and an
// entry's mnemonic letter runs it while its menu is open.
import { kHighContrast } from './looks';
import { menuChecked, menuOffered, runMenuCommand, type MenuHost } from './menu_commands';
import type { MenuItemRow, MenuRow } from './shell_data';
import { currentLanguage, pageText, withoutMnemonic } from './texts';

const kCss = String.raw`
.tb-menubar { display: flex; gap: 0; margin: 0; padding: 1px 2px; background: #efefef; color: #000;
  border-bottom: 1px solid #c8c8c8; font: 14px system-ui, sans-serif; position: relative; z-index: 10; }
.tb-menu-top { position: relative; }
.tb-menubar [role="menuitem"], .tb-menubar [role="menuitemcheckbox"], .tb-menubar [role="menuitemradio"] {
  display: flex; align-items: center; gap: 0; border: 0; margin: 0; font: inherit; color: inherit;
  background: transparent; cursor: default; white-space: nowrap; }
.tb-menu-title { padding: 3px 8px; border-radius: 2px; }
.tb-menu-title[aria-expanded="true"], .tb-menubar [role="menu"] > [tabindex]:hover:not([aria-disabled="true"]) {
  background: #cfe0f5; }
.tb-menubar :focus-visible { outline: 2px solid #0000ff; outline-offset: -2px; }
.tb-menubar [role="menu"] { position: absolute; top: 100%; left: 0; min-width: 16rem; padding: 3px 0;
  background: #fafafa; color: #000; border: 1px solid #8a8a8a; box-shadow: 2px 3px 8px rgb(0 0 0 / 25%); }
.tb-menubar [role="menu"] [role="menu"] { top: -4px; left: 100%; min-width: 9rem; }
.tb-menubar [role="menu"] > [tabindex] { width: 100%; padding: 3px 12px 3px 4px; box-sizing: border-box; }
.tb-menubar [aria-disabled="true"] { color: #6d6d6d; }
.tb-submenu { position: relative; }
.tb-submenu > .tb-menu-label::after { content: "\25B8"; float: right; margin-right: -1.8em; }
.tb-menu-check { display: inline-block; width: 1.4em; text-align: center; }
.tb-menu-label { flex: 1; text-align: left; padding-right: 2.5em; }
.tb-menu-keys { color: inherit; }
.tb-menubar [role="separator"] { height: 1px; margin: 3px 6px; background: #c8c8c8; }
html[data-look="contrast"] .tb-menubar { background: ${kHighContrast.ground}; color: ${kHighContrast.text};
  border-bottom-color: ${kHighContrast.lines}; }
html[data-look="contrast"] .tb-menubar [role="menu"] { background: ${kHighContrast.ground}; color: ${kHighContrast.text};
  border-color: ${kHighContrast.text}; }
html[data-look="contrast"] .tb-menubar [aria-disabled="true"] { color: ${kHighContrast.disabledText}; }
html[data-look="contrast"] .tb-menu-title[aria-expanded="true"],
html[data-look="contrast"] .tb-menubar [role="menu"] > [tabindex]:hover:not([aria-disabled="true"]) {
  background: ${kHighContrast.current}; color: ${kHighContrast.markText}; }
html[data-look="contrast"] .tb-menubar :focus-visible { outline-color: ${kHighContrast.current}; }
html[data-look="contrast"] .tb-menubar [role="separator"] { background: ${kHighContrast.lines}; }
`;

export interface MenuBar {
  readonly element: HTMLElement;
  // Writes every text anew in the language in use.
  retranslate(): void;
  // Puts the focus on the first menu's title (F10).
  focus(): void;
  close(): void;
  dispose(): void;
}

export interface LanguageEntry {
  code: string;
  name: string;
}

// The menu's text with its mnemonic letter underlined, and the letter.
function mnemonicText(element: HTMLElement, text: string): string {
  element.replaceChildren();
  const at = text.search(/&[^&]/);
  if (at < 0) {
    element.textContent = withoutMnemonic(text);
    return '';
  }
  const before = withoutMnemonic(text.slice(0, at));
  const letter = text[at + 1];
  const after = withoutMnemonic(text.slice(at + 2));
  const underlined = document.createElement('u');
  underlined.textContent = letter;
  element.append(before, underlined, after);
  return letter.toLowerCase();
}

// The shortcut as aria-keyshortcuts writes it.
export function ariaKeys(keys: string): string {
  return keys
    .split('+')
    .map((part) => (part === 'Ctrl' ? 'Control' : part === '' ? 'Plus' : part))
    .join('+')
    .replace('Plus+Plus', 'Plus');
}

interface Entry {
  item: MenuItemRow;
  element: HTMLElement;
  label: HTMLElement;
  check: HTMLElement;
  letter: string;
}

interface Menu {
  row: MenuRow | null; // null: the language menu
  title: HTMLElement;
  popup: HTMLElement;
  entries: Entry[];
  letter: string;
}

export function buildMenuBar(
  before: HTMLElement,
  menus: readonly MenuRow[],
  languages: readonly LanguageEntry[],
  host: MenuHost,
  options: { chooseLanguage: (code: string) => void; modalOpen: () => boolean },
): MenuBar {
  if (!document.getElementById('tb-menubar-css')) {
    const style = document.createElement('style');
    style.id = 'tb-menubar-css';
    style.textContent = kCss;
    document.head.append(style);
  }
  const bar = document.createElement('div');
  bar.className = 'tb-menubar';
  bar.id = 'menu_bar';
  bar.setAttribute('role', 'menubar');
  before.before(bar);

  const tops: Menu[] = [];
  let language: Menu | null = null;
  let openMenu: Menu | null = null;
  let openSub: Menu | null = null;
  let returnFocus: HTMLElement | null = null;

  const makePopup = (id: string, labelledBy: string) => {
    const popup = document.createElement('div');
    popup.setAttribute('role', 'menu');
    popup.id = id;
    popup.setAttribute('aria-labelledby', labelledBy);
    popup.hidden = true;
    return popup;
  };

  const makeEntry = (item: MenuItemRow, role: string): Entry => {
    const element = document.createElement('div');
    element.setAttribute('role', role);
    element.id = item.name;
    element.tabIndex = -1;
    const check = document.createElement('span');
    check.className = 'tb-menu-check';
    check.setAttribute('aria-hidden', 'true');
    const label = document.createElement('span');
    label.className = 'tb-menu-label';
    element.append(check, label);
    if (item.keysText) {
      const keys = document.createElement('span');
      keys.className = 'tb-menu-keys';
      keys.setAttribute('aria-hidden', 'true');
      keys.textContent = item.keysText;
      element.append(keys);
      element.setAttribute('aria-keyshortcuts', ariaKeys(item.keys));
    }
    return { item, element, label, check, letter: '' };
  };

  for (const row of menus) {
    const top = document.createElement('div');
    top.className = 'tb-menu-top';
    const title = document.createElement('button');
    title.type = 'button';
    title.className = 'tb-menu-title';
    title.id = `${row.name}_title`;
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.tabIndex = tops.length === 0 ? 0 : -1;
    const popup = makePopup(row.name, title.id);
    title.setAttribute('aria-controls', popup.id);
    const menu: Menu = { row, title, popup, entries: [], letter: '' };
    for (const item of row.items) {
      if (item.separatorBefore && menu.entries.length > 0) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        popup.append(line);
      }
      const entry = makeEntry(item, item.checkable ? 'menuitemcheckbox' : 'menuitem');
      popup.append(entry.element);
      menu.entries.push(entry);
    }
    if (row.name === 'menu_view') {
      // The language menu ends the View menu, each language named in its own words.
      const line = document.createElement('div');
      line.setAttribute('role', 'separator');
      const opener = makeEntry({ name: 'menu_language_title', text: '&Language', keys: '', keysText: '', alsoKeys: '',
        alsoKeysText: '', button: '', separatorBefore: false, checkable: false }, 'menuitem');
      opener.element.setAttribute('aria-haspopup', 'menu');
      opener.element.setAttribute('aria-expanded', 'false');
      opener.element.classList.add('tb-submenu');
      const sub = makePopup('menu_language', opener.element.id);
      const languageMenu: Menu = { row: null, title: opener.element, popup: sub, entries: [], letter: '' };
      for (const spoken of languages) {
        const entry = makeEntry({ name: `act_language_${spoken.code}`, text: spoken.name, keys: '', keysText: '',
          alsoKeys: '', alsoKeysText: '', button: '', separatorBefore: false, checkable: true }, 'menuitemradio');
        entry.element.lang = spoken.code;
        entry.label.textContent = spoken.name;
        sub.append(entry.element);
        languageMenu.entries.push(entry);
      }
      opener.element.append(sub);
      popup.append(line, opener.element);
      menu.entries.push(opener);
      language = languageMenu;
    }
    top.append(title, popup);
    bar.append(top);
    tops.push(menu);
  }

  const isLanguageOpener = (entry: Entry) => entry.item.name === 'menu_language_title';
  const offered = (entry: Entry) =>
    isLanguageOpener(entry) || entry.item.name.startsWith('act_language_') || menuOffered(entry.item.name, host);

  // As the desktop's menus do before they show: which entries are offered, which checked.
  const refresh = (menu: Menu) => {
    for (const entry of menu.entries) {
      entry.element.setAttribute('aria-disabled', String(!offered(entry)));
      let checked: boolean | null = null;
      if (entry.item.name.startsWith('act_language_')) checked = entry.item.name === `act_language_${currentLanguage()}`;
      else if (entry.item.checkable) checked = menuChecked(entry.item.name, host);
      if (checked === null) continue;
      entry.element.setAttribute('aria-checked', String(checked));
      entry.check.textContent = checked ? (entry.item.name.startsWith('act_language_') ? '●' : '✓') : '';
    }
  };

  const closeSub = () => {
    if (!openSub) return;
    openSub.popup.hidden = true;
    openSub.title.setAttribute('aria-expanded', 'false');
    openSub = null;
  };
  const close = () => {
    closeSub();
    if (!openMenu) return;
    openMenu.popup.hidden = true;
    openMenu.title.setAttribute('aria-expanded', 'false');
    openMenu = null;
  };
  const focusable = (menu: Menu) => menu.entries.map((entry) => entry.element);
  const open = (menu: Menu, focus: 'first' | 'last' | 'title') => {
    if (openMenu !== menu) close();
    refresh(menu);
    menu.popup.hidden = false;
    menu.title.setAttribute('aria-expanded', 'true');
    openMenu = menu;
    for (const other of tops) other.title.tabIndex = other === menu ? 0 : -1;
    const items = focusable(menu);
    if (focus === 'title') menu.title.focus();
    else items[focus === 'first' ? 0 : items.length - 1]?.focus();
  };
  const openLanguages = () => {
    if (!language) return;
    refresh(language);
    language.popup.hidden = false;
    language.title.setAttribute('aria-expanded', 'true');
    openSub = language;
    const checked = language.entries.find((entry) => entry.element.getAttribute('aria-checked') === 'true');
    (checked ?? language.entries[0]).element.focus();
  };
  const leave = () => {
    close();
    const back = returnFocus;
    returnFocus = null;
    if (back && back.isConnected) back.focus();
  };
  const activate = (entry: Entry) => {
    if (isLanguageOpener(entry)) {
      openLanguages();
      return;
    }
    if (!offered(entry)) return;
    // The focus goes back where it came from; from nowhere in particular, to the menu's
    // title, so that the keyboard goes on from the bar.
    const titleOf = openMenu?.title ?? null;
    const back = returnFocus;
    close();
    returnFocus = null;
    if (back && back !== document.body && back.isConnected) back.focus();
    else titleOf?.focus();
    if (entry.item.name.startsWith('act_language_')) options.chooseLanguage(entry.item.name.slice('act_language_'.length));
    else runMenuCommand(entry.item.name, host, entry.item.checkable);
  };

  const entryOf = (element: Element | null): { entry: Entry; menu: Menu } | null => {
    for (const menu of [...tops, ...(language ? [language] : [])])
      for (const entry of menu.entries) if (entry.element === element) return { entry, menu };
    return null;
  };
  const move = (items: HTMLElement[], from: HTMLElement, by: number) => {
    const at = items.indexOf(from);
    items[(at + by + items.length) % items.length]?.focus();
  };

  const onKey = (event: KeyboardEvent) => {
    const active = document.activeElement as HTMLElement | null;
    const topIndex = tops.findIndex((menu) => menu.title === active);
    const handled = () => {
      event.preventDefault();
      event.stopPropagation();
    };
    if (topIndex >= 0) {
      const menu = tops[topIndex];
      const neighbour = (by: number) => tops[(topIndex + by + tops.length) % tops.length];
      switch (event.key) {
        case 'ArrowRight':
        case 'ArrowLeft': {
          const next = neighbour(event.key === 'ArrowRight' ? 1 : -1);
          if (openMenu) open(next, 'title');
          for (const other of tops) other.title.tabIndex = other === next ? 0 : -1;
          next.title.focus();
          return handled();
        }
        case 'ArrowDown':
        case 'Enter':
        case ' ':
          open(menu, 'first');
          return handled();
        case 'ArrowUp':
          open(menu, 'last');
          return handled();
        case 'Escape':
          if (openMenu) close();
          else leave();
          return handled();
        case 'Tab':
          // The bar is one stop: Tab goes on into the window from the page around it.
          close();
          returnFocus = null;
          active?.blur();
          return;
        default:
          return;
      }
    }
    const found = entryOf(active);
    if (!found) return;
    const { entry, menu } = found;
    const inSub = menu === language && openSub === language;
    const items = focusable(menu);
    const topMenu = inSub ? openMenu! : menu;
    const at = tops.indexOf(topMenu);
    switch (event.key) {
      case 'ArrowDown':
        move(items, entry.element, 1);
        return handled();
      case 'ArrowUp':
        move(items, entry.element, -1);
        return handled();
      case 'Home':
        items[0]?.focus();
        return handled();
      case 'End':
        items[items.length - 1]?.focus();
        return handled();
      case 'Enter':
      case ' ':
        activate(entry);
        return handled();
      case 'Escape':
        if (inSub) {
          closeSub();
          language!.title.focus();
        } else {
          const title = menu.title;
          close();
          title.focus();
        }
        return handled();
      case 'ArrowRight':
        if (isLanguageOpener(entry)) openLanguages();
        else open(tops[(at + 1) % tops.length], 'first');
        return handled();
      case 'ArrowLeft':
        if (inSub) {
          closeSub();
          language!.title.focus();
        } else open(tops[(at - 1 + tops.length) % tops.length], 'first');
        return handled();
      case 'Tab':
        close();
        topMenu.title.focus();
        return handled();
      default: {
        if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1) return;
        const letter = event.key.toLowerCase();
        const chosen = menu.entries.find((candidate) => candidate.letter === letter);
        if (chosen) {
          activate(chosen);
          handled();
        }
      }
    }
  };
  bar.addEventListener('keydown', onKey);

  for (const menu of tops) {
    menu.title.addEventListener('click', () => {
      if (openMenu === menu) close();
      else {
        if (!openMenu && !bar.contains(document.activeElement)) returnFocus = document.activeElement as HTMLElement | null;
        open(menu, 'title');
      }
    });
    menu.title.addEventListener('pointerenter', () => {
      if (openMenu && openMenu !== menu) open(menu, 'title');
    });
  }
  bar.addEventListener('click', (event) => {
    const found = entryOf((event.target as Element).closest('[role^="menuitem"]'));
    if (!found) return;
    event.stopPropagation();
    activate(found.entry);
  });
  const onPointerDown = (event: PointerEvent) => {
    if (openMenu && !bar.contains(event.target as Node)) close();
  };
  document.addEventListener('pointerdown', onPointerDown);

  // F10, or Alt pressed and let go alone, reaches the bar from anywhere in the page.
  let altAlone = false;
  const focusBar = () => {
    if (!bar.contains(document.activeElement)) returnFocus = document.activeElement as HTMLElement | null;
    // As on the desktop, the bar is entered at its first menu.
    for (const menu of tops) menu.title.tabIndex = menu === tops[0] ? 0 : -1;
    tops[0].title.focus();
  };
  const onDocumentKey = (event: KeyboardEvent) => {
    altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (options.modalOpen()) return;
    if (event.key === 'F10' && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
      event.preventDefault();
      if (bar.contains(document.activeElement)) leave();
      else focusBar();
    }
  };
  const onDocumentKeyUp = (event: KeyboardEvent) => {
    if (event.key !== 'Alt' || !altAlone || options.modalOpen()) return;
    altAlone = false;
    event.preventDefault();
    if (bar.contains(document.activeElement)) leave();
    else focusBar();
  };
  document.addEventListener('keydown', onDocumentKey);
  document.addEventListener('keyup', onDocumentKeyUp);

  const retranslate = () => {
    for (const menu of tops) {
      const title = pageText('Menu', menu.row!.title);
      menu.letter = mnemonicText(menu.title, title);
      // Named by its words, whatever the underlined letter does to them.
      menu.title.setAttribute('aria-label', withoutMnemonic(title));
      for (const entry of menu.entries) {
        if (isLanguageOpener(entry)) {
          const text = pageText('Menu', '&Language');
          entry.letter = mnemonicText(entry.label, text);
          // Its name is its own words, not the languages listed inside it.
          entry.element.setAttribute('aria-label', withoutMnemonic(text));
          continue;
        }
        const text = pageText('Menu', entry.item.text);
        entry.letter = mnemonicText(entry.label, text);
        entry.element.setAttribute('aria-label', withoutMnemonic(text));
        let tip = withoutMnemonic(text).replaceAll('…', '');
        if (entry.item.keysText) tip += ` (${entry.item.keysText})`;
        entry.element.title = tip;
      }
    }
    for (const menu of tops) refresh(menu);
    if (language) refresh(language);
  };
  retranslate();

  return {
    element: bar,
    retranslate,
    focus: focusBar,
    close,
    dispose: () => {
      document.removeEventListener('pointerdown', onPointerDown);
      document.removeEventListener('keydown', onDocumentKey);
      document.removeEventListener('keyup', onDocumentKeyUp);
      bar.remove();
    },
  };
}

// Everything around the drawn window that the desktop's frame gives it: the menu bar,
// the language (chosen at start, switched from the menu without a reload), the
// high-contrast look, presentation, Help's windows and the shortcuts of these commands.
import type { TobrinSession } from './core';
import type { WindowDrawing } from './drawing/draw_window';
import type { Layout } from './drawing/layout';
import { aboutText, KeyboardReferenceDialog } from './help_dialogs';
import { followLooks, type Looks } from './looks';
import { buildMenuBar, type MenuBar } from './menu_bar';
import { kMenuCommands, runMenuCommand, type MenuHost } from './menu_commands';
import type { MessageBox } from './message_box';
import { kShell, type MenuItemRow } from './shell_data';
import {
  chooseLanguage,
  currentLanguage,
  isLanguageCode,
  loadLanguageTable,
  onLanguageChange,
  toolkitText,
  useLanguage,
  type LanguageCode,
} from './texts';
import { applyControlTexts, controlTexts } from './window_texts';
import { shortcutFor, type Wiring } from './wiring';

const kLanguageKey = 'tobrin.language';
const kContrastKey = 'tobrin.highContrast';

// The pupil's choices, kept in the browser; storage that is refused is no choice.
function remembered(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}
function remember(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Kept for this visit only.
  }
}

// The language to start in, its table loaded, before the window is drawn.
export async function startLanguage(session: TobrinSession | null): Promise<LanguageCode> {
  const code = chooseLanguage({ query: location.search, remembered: remembered(kLanguageKey), browser: navigator.languages ?? [] });
  await switchLanguage(code, session);
  return code;
}

async function switchLanguage(code: LanguageCode, session: TobrinSession | null): Promise<void> {
  let table = {};
  try {
    table = await loadLanguageTable(code);
  } catch (error) {
    console.warn(`Tobrin speaks English: the ${code} texts could not be loaded`, error);
    code = 'en';
  }
  session?.setLanguage(code);
  document.documentElement.lang = code;
  useLanguage(code, table);
}

// The key press that asks for an entry the drawing's keys do not take.
function keysMatch(item: MenuItemRow, event: KeyboardEvent): boolean {
  for (const keys of [item.keys, item.alsoKeys]) {
    if (!keys) continue;
    const parts = keys.split('+');
    const key = keys.endsWith('++') ? '+' : parts[parts.length - 1];
    const ctrl = parts.includes('Ctrl');
    const shift = parts.includes('Shift');
    if ((event.ctrlKey || event.metaKey) === ctrl && event.shiftKey === shift && !event.altKey &&
        event.key.toLowerCase() === key.toLowerCase()) return true;
  }
  return false;
}

export interface Shell {
  readonly menuBar: MenuBar;
  readonly looks: Looks;
  readonly keyboardReference: KeyboardReferenceDialog;
  dispose(): void;
}

export function startShell(parts: {
  root: HTMLElement;
  session: TobrinSession;
  drawing: WindowDrawing;
  layout: Layout;
  wiring: Wiring;
  messages: MessageBox;
}): Shell {
  const { root, session, drawing, layout, wiring, messages } = parts;
  const cleanups: (() => void)[] = [];
  const looks = followLooks(drawing, layout);
  const reference = new KeyboardReferenceDialog(document.body, kShell.menus);
  const modalOpen = () => messages.isOpen() || reference.isOpen();

  // High contrast: the pupil's choice, else the system's wish for more contrast, which
  // is followed while it changes until the pupil chooses.
  const contrastQuery = window.matchMedia?.('(prefers-contrast: more)');
  const chosenContrast = () => remembered(kContrastKey);
  const followSystem = () => {
    if (chosenContrast() === null) looks.setLook(contrastQuery?.matches ? 'contrast' : 'design');
  };
  followSystem();
  if (chosenContrast() === 'on') looks.setLook('contrast');
  contrastQuery?.addEventListener('change', followSystem);
  cleanups.push(() => contrastQuery?.removeEventListener('change', followSystem));

  const offered = (name: string) => {
    const element = drawing.control(name);
    const target = element.matches('button, input') ? (element as HTMLButtonElement) : null;
    return !element.closest('[hidden]') && !(target?.disabled ?? false);
  };
  const host: MenuHost = {
    run: (command) => wiring.run(command),
    click: (name) => {
      if (offered(name)) drawing.control(name).click();
    },
    controlOffered: offered,
    controlUnitShown: () => drawing.controlUnitShown(),
    highContrast: () => looks.look() === 'contrast',
    setHighContrast: (on) => {
      remember(kContrastKey, on ? 'on' : 'off');
      looks.setLook(on ? 'contrast' : 'design');
    },
    narrationShown: () => false,
    setNarration: () => {},
    presentation: () => void drawing.setPresentation(document.fullscreenElement !== root).catch(() => {}),
    keyboardReference: () => reference.show(),
    about: () => void messages.tell([{ kind: 'notice', text: aboutText() }]),
  };

  const menuBar = buildMenuBar(root, kShell.menus, kShell.languages, host, {
    modalOpen,
    chooseLanguage: (code) => {
      if (!isLanguageCode(code) || code === currentLanguage()) return;
      remember(kLanguageKey, code);
      void switchLanguage(code, session);
    },
  });

  const retranslate = () => {
    applyControlTexts(drawing, layout, controlTexts(layout, kShell));
    menuBar.retranslate();
    messages.setButtonText(toolkitText('OK'));
    if (reference.isOpen()) reference.show();
  };
  cleanups.push(onLanguageChange(retranslate));
  retranslate();

  // The keys of the commands only the menu bar offers; the drawing's own are wired.
  const menuKeys = kShell.menus
    .flatMap((menu) => menu.items)
    .filter((item) => item.keys && kMenuCommands[item.name] && !('mirrors' in kMenuCommands[item.name]!));
  const onKey = (event: KeyboardEvent) => {
    if (modalOpen() || event.defaultPrevented) return;
    // Escape leaves presentation, where the browser does not take it for that itself.
    if (event.key === 'Escape' && document.fullscreenElement === root) {
      event.preventDefault();
      void drawing.setPresentation(false).catch(() => {});
      return;
    }
    if (shortcutFor(event, false)) return;
    const item = menuKeys.find((candidate) => keysMatch(candidate, event));
    if (!item) return;
    event.preventDefault();
    runMenuCommand(item.name, host, item.checkable);
  };
  document.addEventListener('keydown', onKey);
  cleanups.push(() => document.removeEventListener('keydown', onKey));

  return {
    menuBar,
    looks,
    keyboardReference: reference,
    dispose: () => {
      for (const cleanup of cleanups.splice(0)) cleanup();
      menuBar.dispose();
      looks.dispose();
    },
  };
}

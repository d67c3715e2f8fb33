// The page's start: keep the site for offline use, load the core, draw the window from
// the session's machine (as the desktop starts: empty RAM, the standard micro code),
// and let the controls drive the session.
import { Controller } from './controller';
import { loadCore } from './core';
import { drawWindow } from './drawing/draw_window';
import type { Layout } from './drawing/layout';
import layoutData from './generated/layout.json';
import { MessageBox } from './message_box';
import { keepForOffline } from './offline';
import { startLanguage, startShell } from './shell';
import { wireWindow } from './wiring';

async function start(root: HTMLElement): Promise<void> {
  keepForOffline();
  const session = __CORE_BUILT__ ? await loadCore() : null;
  document.documentElement.dataset.core = session ? 'ready' : 'absent';
  await startLanguage(session);
  if (session) {
    const layout = layoutData as unknown as Layout;
    const breakpoints = new Set<number>();
    const drawing = drawWindow(root, layout, session.state(), { breakpoints });
    const messages = new MessageBox(document.body);
    const controller = new Controller({
      session,
      drawing,
      breakpoints,
      tell: (told) => void messages.tell(told),
    });
    const modalOpen = () => document.querySelector('dialog[open]') !== null;
    const wiring = wireWindow(drawing, layout, controller, { modalOpen });
    startShell({ root, session, drawing, layout, wiring, messages });
  }
  root.removeAttribute('aria-busy');
  // The moment from which a click does something (bench/ measures up to it).
  performance.mark('tobrin-ready');
  document.documentElement.dataset.state = 'ready';
}

const root = document.getElementById('window');
if (root) {
  start(root).catch((error: unknown) => {
    document.documentElement.dataset.state = 'failed';
    console.error('Tobrin could not start:', error);
  });
}

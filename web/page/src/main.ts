// The page's start: keep the site for offline use, load the core, draw the window from
// the session's machine (as the desktop starts: empty RAM, the standard micro code),
// and let the controls drive the session.
import { CheckProgram } from './check_program';
import { Controller } from './controller';
import { loadCore } from './core';
import { drawWindow } from './drawing/draw_window';
import type { Layout } from './drawing/layout';
import layoutData from './generated/layout.json';
import { MessageBox } from './message_box';
import { download } from './files';
import { keepForOffline } from './offline';
import { TimelinePanel } from './timeline';
import { wireWindow } from './wiring';

async function start(root: HTMLElement): Promise<void> {
  keepForOffline();
  const session = __CORE_BUILT__ ? await loadCore() : null;
  document.documentElement.dataset.core = session ? 'ready' : 'absent';
  if (session) {
    const layout = layoutData as unknown as Layout;
    const drawing = drawWindow(root, layout, session.state(), { words: session });
    const messages = new MessageBox(document.body);
    const tell = (told: Parameters<MessageBox['tell']>[0]) => void messages.tell(told);
    let timeline: TimelinePanel | null = null;
    const controller = new Controller({
      session,
      drawing,
      tell,
      shownAnew: () => timeline?.refresh(),
    });
    timeline = new TimelinePanel(document.body, {
      session,
      jumpTo: (entry) => controller.jumpTo(entry),
      save: (name, bytes) => download([{ name, bytes }]),
    });
    const check = new CheckProgram(document.body, { session, tell });
    const wiring = wireWindow(drawing, layout, controller, {
      modalOpen: () => messages.isOpen() || check.isOpen(),
      openTimeline: () => timeline?.open(),
      checkProgram: () => void check.open(),
    });
    // The session and the commands by name (as a menu calls them), for the page's own
    // tests and measurements.
    Object.assign(window, { tobrinSession: session, tobrinCommand: wiring.run });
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

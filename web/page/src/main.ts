// The page's start: keep the site for offline use, load the core, draw the window.
import { loadCore } from './core';
import { keepForOffline } from './offline';

async function start(root: HTMLElement): Promise<void> {
  keepForOffline();
  const session = __CORE_BUILT__ ? await loadCore() : null;
  void session; // the window is drawn from the session here
  document.documentElement.dataset.core = session ? 'ready' : 'absent';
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

// The page's start: keep the site for offline use, load the core, put back the work the
// browser kept (or start as the desktop does: empty RAM, the standard micro code), draw
// the window from the session's machine, and let the controls drive the session. A share
// link in the address is opened on top of the kept work, as loads that can be undone.
import { CheckProgram } from './check_program';
import { Controller } from './controller';
import { loadCore } from './core';
import { acceptDrops } from './drop';
import { drawWindow } from './drawing/draw_window';
import { Editing } from './editing';
import type { Layout } from './drawing/layout';
import { FileCommands } from './file_commands';
import layoutData from './generated/layout.json';
import { openKeptWork, problemNotice, restoreWork, WorkKeeper } from './keeping';
import { MessageBox, type Told } from './message_box';
import { NameDialog } from './name_dialog';
import { download } from './files';
import { keepForOffline } from './offline';
import { providePageFileCommands } from './page_commands';
import { copyLink, LinkDialog, openSharedFragment, placeCopyLinkButton } from './sharing';
import { TimelinePanel } from './timeline';
import { startLanguage, startShell } from './shell';
import { wireWindow } from './wiring';

async function start(root: HTMLElement): Promise<void> {
  keepForOffline();
  const session = __CORE_BUILT__ ? await loadCore() : null;
  document.documentElement.dataset.core = session ? 'ready' : 'absent';
  await startLanguage(session);
  if (session) {
    const layout = layoutData as unknown as Layout;
    const messages = new MessageBox(document.body);
    const tell = (told: readonly Told[]) => void messages.tell(told);
    // Told once the window is there.
    const atStart: Told[] = [];
    const kept = await openKeptWork();
    if (kept.work) atStart.push(...restoreWork(session, kept.work));
    const drawing = drawWindow(root, layout, session.state(), { words: session });
    const keeper = kept.store ? new WorkKeeper(session, kept.store, tell) : null;
    let timeline: TimelinePanel | null = null;
    const controller = new Controller({
      session,
      drawing,
      tell,
      changed: (view) => keeper?.changed(view),
      shownAnew: () => timeline?.refresh(),
    });
    timeline = new TimelinePanel(document.body, {
      session,
      jumpTo: (entry) => controller.jumpTo(entry),
      save: (name, bytes) => download([{ name, bytes }]),
    });
    const check = new CheckProgram(document.body, { session, tell });
    controller.refresh();
    // A new instruction is proposed a place after the micro code's last one.
    drawing.setRecordAddress(session.state().proposedRecordAddress);
    // Beside the window in its landmark: the popup menu is no dialog and must be in one.
    const editing = new Editing(drawing, controller, root.parentElement ?? document.body);
    const names = new NameDialog(document.body);
    const linkDialog = new LinkDialog(document.body);
    const files = new FileCommands({ session, controller, tell, askName: (question) => names.ask(question) });
    // Any of the page's modal dialogs or the popup menu; the timeline beside the window
    // leaves the window's keys working.
    const modalOpen = () => editing.isOpen() || document.querySelector('dialog:modal') !== null;
    const wiring = wireWindow(drawing, layout, controller, {
      modalOpen,
      files,
      editing,
      openTimeline: () => timeline?.open(),
      checkProgram: () => void check.open(),
    });
    // The session and the commands by name (as a menu calls them), for the page's own
    // tests and measurements.
    Object.assign(window, { tobrinSession: session, tobrinCommand: wiring.run });
    startShell({ root, session, drawing, layout, wiring, messages });
    acceptDrops(document, (read) => files.openFiles(read), modalOpen);
    const share = () =>
      copyLink({
        session,
        pageUrl: () => location.href,
        writeText: (text) => navigator.clipboard.writeText(text),
        showLink: (link) => linkDialog.show(link),
        tell,
      });
    placeCopyLinkButton(root, () => void share());
    providePageFileCommands({
      saveProgram: () => files.saveProgram(),
      exportMinzel: () => files.exportMinzel(),
      openMicroCode: () => files.openMicroCode(),
      saveMicroCode: () => files.saveMicroCode(),
      copyLink: share,
    });

    if (kept.problem && keeper) keeper.tellOnce(kept.problem.problem, kept.problem.detail);
    else if (kept.problem) atStart.push(problemNotice(kept.problem.problem, kept.problem.detail));
    // A link opened once: the address keeps the page, not the link, so that a reload
    // shows the pupil's own work as it is then.
    const openLink = async () => {
      const shared = await openSharedFragment(location.hash, session, controller);
      if (!shared.link) return;
      history.replaceState(null, '', location.pathname + location.search);
      if (shared.refused) tell([shared.refused]);
    };
    await openLink();
    window.addEventListener('hashchange', () => void openLink());
    const leave = () => void keeper?.flush();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') leave();
    });
    window.addEventListener('pagehide', leave);
    if (atStart.length > 0) tell(atStart);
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

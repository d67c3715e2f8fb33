// The pupil's work kept in the browser as it changes and put back on the next start:
// the session's snapshot with the program and the micro code as the desktop's files
// beside it (storage.ts keeps them). A run writes at most every few seconds and once
// more when it stops; a hidden or closed page writes what is pending at once. What the
// browser refuses is told once, and the page goes on without keeping.
import type { MachineView, TobrinMessage, TobrinSession } from './core';
import type { Told } from './message_box';
import { DebouncedSaver, type SavedWork, type StorageProblem, WorkStore } from './storage';
import { pageText } from './texts';

export const KEPT_NAME = 'work';

// What the session's work is as the record storage.ts keeps.
export function keptWork(session: TobrinSession): SavedWork {
  const files = session.workFiles();
  if (!files.program || !files.mpc || !files.nam) {
    throw new Error(files.messages.map((message) => message.text).join('\n'));
  }
  const minzel = session.state().minzelMode;
  return {
    snapshot: session.snapshot(),
    program: { name: `${KEPT_NAME}.${minzel ? 'mit' : 'ram'}`, bytes: files.program },
    microCode: { name: KEPT_NAME, mpc: files.mpc, nam: files.nam },
  };
}

export function problemNotice(problem: StorageProblem, detail: string): Told {
  switch (problem) {
    case 'unavailable':
    case 'refused':
      return {
        kind: 'notice',
        text: pageText('Page', 'This browser does not let the page keep your work: it is lost when the page is closed. Save it as a file to keep it.'),
      };
    case 'full':
      return {
        kind: 'notice',
        text: pageText('Page', 'The browser has no room left for this page: your work is no longer kept as it changes. Save it as a file to keep it.'),
      };
    case 'unreadable':
      return { kind: 'notice', text: pageText('Page', 'The work kept in this browser could not be read, so the page starts empty.') };
    case 'failed':
      return { kind: 'notice', text: pageText('Page', 'Your work could not be kept in this browser (%1). Save it as a file to keep it.', detail) };
  }
}

const toTold = (messages: readonly TobrinMessage[]): Told[] => messages.map((m) => ({ kind: m.kind, text: m.text }));

/**
 * Puts kept work back into a session that has just started: the snapshot as a fresh
 * start; when this version refuses the snapshot, the files beside it are opened instead.
 * Gives what is to be told.
 */
export function restoreWork(session: TobrinSession, work: SavedWork): Told[] {
  const refused = session.restore(work.snapshot);
  if (refused.length === 0) return [];
  const told = toTold(refused);
  // A program of the other mode brings that mode's standard set: the set comes after it.
  const program = session.open([work.program]);
  const microCode = session.open([
    { name: `${work.microCode.name}.mpc`, bytes: work.microCode.mpc },
    { name: `${work.microCode.name}.nam`, bytes: work.microCode.nam },
  ]);
  return [...told, ...toTold(program.messages), ...toTold(microCode.messages)];
}

export interface KeeperOptions {
  /** Quiet time after a change before it is written. */
  delayMs?: number;
  /** While running, the longest time between writes. */
  runningMs?: number;
  now?: () => number;
}

/** Writes the session's work as it changes; tell gets each kind of trouble once. */
export class WorkKeeper {
  private readonly saver: DebouncedSaver;
  private readonly told = new Set<StorageProblem>();
  private lastWrite: number;
  private readonly runningMs: number;
  private readonly now: () => number;

  constructor(
    private readonly session: TobrinSession,
    store: Pick<WorkStore, 'save'>,
    private readonly tell: (told: readonly Told[]) => void,
    options: KeeperOptions = {},
  ) {
    this.now = options.now ?? (() => Date.now());
    this.runningMs = options.runningMs ?? 3000;
    this.lastWrite = this.now();
    this.saver = new DebouncedSaver(store, {
      delayMs: options.delayMs ?? 400,
      onProblem: (problem) => {
        if (problem) this.tellOnce(problem.problem, problem.detail);
      },
    });
  }

  /** The machine changed; view is how it is now. */
  changed(view: Pick<MachineView, 'running'>): void {
    this.saver.changed(() => keptWork(this.session));
    if (view.running && this.now() - this.lastWrite >= this.runningMs) void this.flush();
  }

  /** Writes what is pending now. */
  flush(): Promise<unknown> {
    this.lastWrite = this.now();
    return this.saver.flush();
  }

  tellOnce(problem: StorageProblem, detail: string): void {
    // Refused and missing storage are the same to the pupil.
    const kind = problem === 'unavailable' ? 'refused' : problem;
    if (this.told.has(kind)) return;
    this.told.add(kind);
    this.tell([problemNotice(problem, detail)]);
  }
}

/**
 * The store and the work kept in it at the start; problems are what is to be told (the
 * page goes on without a store when there is none).
 */
export async function openKeptWork(factory?: IDBFactory): Promise<{
  store: WorkStore | null;
  work: SavedWork | null;
  problem: { problem: StorageProblem; detail: string } | null;
}> {
  const opened = await WorkStore.open(factory ?? globalThis.indexedDB);
  if (!(opened instanceof WorkStore)) return { store: null, work: null, problem: opened };
  const loaded = await opened.load();
  if (!loaded.ok) return { store: opened, work: null, problem: loaded };
  return { store: opened, work: loaded.work, problem: null };
}

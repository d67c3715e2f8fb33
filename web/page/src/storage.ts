// The pupil's work kept in the browser (IndexedDB) as it changes, so that a reload, a
// closed tab or a crashed browser loses nothing. One record holds the latest state: the
// core's machine snapshot, and beside it the program and the micro code as the desktop's
// own files, which any later version can still open when it no longer reads an old
// snapshot. The history is not kept.
//
// Storage may be missing (an old browser), refused (private windows, a school's
// settings) or full. None of that may stop the page: every call resolves to a result
// that says what went wrong, and the page tells the pupil once and carries on.

export interface NamedBytes {
  name: string;
  bytes: Uint8Array;
}

export interface SavedWork {
  /** The core's machine snapshot (machine and breakpoints). */
  snapshot: Uint8Array;
  /** RAM as the program file the desktop writes (.ram, or .mit in Minzel mode). */
  program: NamedBytes;
  /** The micro code set as NAME.mpc and NAME.nam. */
  microCode: { name: string; mpc: Uint8Array; nam: Uint8Array };
}

export type StorageProblem =
  | 'unavailable' // the browser has no IndexedDB
  | 'refused' // the browser or its settings do not let the page keep anything
  | 'full' // no room left for the page
  | 'unreadable' // what was kept is not work this page wrote
  | 'failed'; // anything else the browser reported

export type StorageResult = { ok: true } | { ok: false; problem: StorageProblem; detail: string };
export type LoadResult = { ok: true; work: SavedWork | null } | { ok: false; problem: StorageProblem; detail: string };

const DATABASE = 'tobrin';
const STORE = 'work';
const KEY = 'latest';
const RECORD_FORMAT = 1;

function problemOf(error: unknown): { ok: false; problem: StorageProblem; detail: string } {
  const name = (error as { name?: string } | null)?.name ?? '';
  const detail = `${name}: ${(error as { message?: string } | null)?.message ?? String(error)}`;
  if (name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED') return { ok: false, problem: 'full', detail };
  if (name === 'SecurityError' || name === 'InvalidStateError' || name === 'NotAllowedError') {
    return { ok: false, problem: 'refused', detail };
  }
  return { ok: false, problem: 'failed', detail };
}

function isBytes(value: unknown): value is Uint8Array {
  return value instanceof Uint8Array;
}

// What IndexedDB gives back was written by some version of this page or by anyone with
// the browser's tools: take it only when every part has the shape this page writes.
function workOf(record: unknown): SavedWork | null {
  const r = record as Record<string, unknown> | null;
  if (!r || r.format !== RECORD_FORMAT) return null;
  const program = r.program as Record<string, unknown> | undefined;
  const micro = r.microCode as Record<string, unknown> | undefined;
  if (!isBytes(r.snapshot) || !program || typeof program.name !== 'string' || !isBytes(program.bytes)) return null;
  if (!micro || typeof micro.name !== 'string' || !isBytes(micro.mpc) || !isBytes(micro.nam)) return null;
  return {
    snapshot: r.snapshot,
    program: { name: program.name, bytes: program.bytes },
    microCode: { name: micro.name, mpc: micro.mpc, nam: micro.nam },
  };
}

function requestDone<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function transactionDone(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    // A quota error in a browser arrives as the transaction's abort.
    tx.onabort = () => reject(tx.error ?? new DOMException('the transaction was aborted', 'AbortError'));
    tx.onerror = () => reject(tx.error);
  });
}

export class WorkStore {
  private constructor(private readonly db: IDBDatabase) {}

  /** Opens the page's store; factory is the browser's indexedDB (absent in some browsers). */
  static async open(factory: IDBFactory | undefined = globalThis.indexedDB): Promise<WorkStore | { ok: false; problem: StorageProblem; detail: string }> {
    if (!factory) return { ok: false, problem: 'unavailable', detail: 'no IndexedDB' };
    try {
      const request = factory.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(STORE);
      request.onblocked = () => {};
      return new WorkStore(await requestDone(request));
    } catch (error) {
      return problemOf(error);
    }
  }

  close(): void {
    this.db.close();
  }

  async save(work: SavedWork): Promise<StorageResult> {
    try {
      const tx = this.db.transaction(STORE, 'readwrite');
      const done = transactionDone(tx);
      tx.objectStore(STORE).put({ format: RECORD_FORMAT, savedAt: Date.now(), ...work }, KEY);
      await done;
      return { ok: true };
    } catch (error) {
      return problemOf(error);
    }
  }

  /** The work kept last, null when there is none. */
  async load(): Promise<LoadResult> {
    try {
      const tx = this.db.transaction(STORE, 'readonly');
      const record = await requestDone(tx.objectStore(STORE).get(KEY));
      if (record === undefined) return { ok: true, work: null };
      const work = workOf(record);
      if (!work) return { ok: false, problem: 'unreadable', detail: 'the kept record has another shape' };
      return { ok: true, work };
    } catch (error) {
      return problemOf(error);
    }
  }

  async clear(): Promise<StorageResult> {
    try {
      const tx = this.db.transaction(STORE, 'readwrite');
      const done = transactionDone(tx);
      tx.objectStore(STORE).delete(KEY);
      await done;
      return { ok: true };
    } catch (error) {
      return problemOf(error);
    }
  }
}

export interface SaverOptions {
  /** Quiet time after the last change before the work is written. */
  delayMs?: number;
  /** A problem began (the page shows a notice), or ended with null (it may drop it). */
  onProblem?: (problem: { problem: StorageProblem; detail: string } | null) => void;
}

/**
 * Writes the work a moment after it stops changing, so that running the machine writes
 * once a pause, not at every step. The work is asked for only when it is written.
 */
export class DebouncedSaver {
  private timer: ReturnType<typeof setTimeout> | undefined;
  private pending: (() => SavedWork) | undefined;
  private writing: Promise<StorageResult> = Promise.resolve({ ok: true });
  private lastProblem: StorageProblem | null = null;

  constructor(private readonly store: Pick<WorkStore, 'save'>, private readonly options: SaverOptions = {}) {}

  changed(work: () => SavedWork): void {
    this.pending = work;
    if (this.timer !== undefined) clearTimeout(this.timer);
    this.timer = setTimeout(() => void this.flush(), this.options.delayMs ?? 500);
  }

  /** Writes a pending change now (the page calls it when it is hidden or left). */
  flush(): Promise<StorageResult> {
    if (this.timer !== undefined) clearTimeout(this.timer);
    this.timer = undefined;
    const take = this.pending;
    this.pending = undefined;
    if (!take) return this.writing;
    // One write at a time, in order, so an older state never lands after a newer one.
    this.writing = this.writing.then(async () => {
      let result: StorageResult;
      try {
        result = await this.store.save(take());
      } catch (error) {
        result = problemOf(error);
      }
      this.report(result);
      return result;
    });
    return this.writing;
  }

  private report(result: StorageResult): void {
    const problem = result.ok ? null : result.problem;
    if (problem === this.lastProblem) return;
    this.lastProblem = problem;
    this.options.onProblem?.(result.ok ? null : { problem: result.problem, detail: result.detail });
  }
}

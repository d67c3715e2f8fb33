import { IDBFactory, IDBObjectStore } from 'fake-indexeddb';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DebouncedSaver, SavedWork, StorageProblem, StorageResult, WorkStore } from './storage';

const bytes = (text: string) => new TextEncoder().encode(text);
const work = (tag: string): SavedWork => ({
  snapshot: Uint8Array.of(0x54, 0x42, 0x53, 0x4e, tag.length, 0, 255),
  program: { name: `${tag}.ram`, bytes: bytes(`1020\n3021\n${tag}\n`) },
  microCode: { name: `set ${tag}`, mpc: bytes('8\n4\n'), nam: bytes('ADD\nSUB Ä\n') },
});

async function opened(factory: IDBFactory): Promise<WorkStore> {
  const store = await WorkStore.open(factory);
  if (!(store instanceof WorkStore)) throw new Error(`not opened: ${JSON.stringify(store)}`);
  return store;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

afterEach(() => vi.restoreAllMocks());

describe('WorkStore', () => {
  it('gives back after a reload the work saved last, byte for byte', async () => {
    const factory = new IDBFactory();
    const first = await opened(factory);
    expect(await first.load()).toEqual({ ok: true, work: null });
    expect(await first.save(work('a'))).toEqual({ ok: true });
    expect(await first.save(work('b'))).toEqual({ ok: true });
    first.close();

    const again = await opened(factory);
    const loaded = await again.load();
    expect(loaded).toEqual({ ok: true, work: work('b') });
    if (loaded.ok) expect(loaded.work?.snapshot).toBeInstanceOf(Uint8Array);
    expect(await again.clear()).toEqual({ ok: true });
    expect(await again.load()).toEqual({ ok: true, work: null });
  });

  // Each a way a browser says no before anything is kept.
  it.each<[string, () => IDBFactory | undefined, StorageProblem]>([
    ['no IndexedDB at all', () => undefined, 'unavailable'],
    ['open throws, as with storage switched off', () => ({
      open: () => { throw new DOMException('denied', 'SecurityError'); },
    }) as unknown as IDBFactory, 'refused'],
    ['open fails later, as in a private window', () => ({
      open: () => {
        const request: Record<string, unknown> = {};
        setTimeout(() => {
          request.error = new DOMException('no', 'InvalidStateError');
          (request.onerror as () => void)();
        });
        return request;
      },
    }) as unknown as IDBFactory, 'refused'],
  ])('reports %s as a result, never a throw', async (_what, factory, problem) => {
    expect(await WorkStore.open(factory())).toMatchObject({ ok: false, problem });
  });

  it('says the storage is full, keeps the last work it could save, and saves again when there is room', async () => {
    const store = await opened(new IDBFactory());
    await store.save(work('kept'));
    const put = vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(() => {
      throw new DOMException('over the quota', 'QuotaExceededError');
    });
    expect(await store.save(work('lost'))).toMatchObject({ ok: false, problem: 'full' });
    expect(await store.load()).toEqual({ ok: true, work: work('kept') });
    put.mockRestore();
    expect(await store.save(work('later'))).toEqual({ ok: true });
    expect(await store.load()).toEqual({ ok: true, work: work('later') });
  });

  it.each<[string, unknown]>([
    ['a record of a later format', { ...work('x'), format: 2 }],
    ['a snapshot that is no bytes', { ...work('x'), format: 1, snapshot: 'text' }],
    ['a program without its name', { ...work('x'), format: 1, program: { bytes: bytes('1') } }],
    ['a micro code set without names', { ...work('x'), format: 1, microCode: { name: 'm', mpc: bytes('1') } }],
    ['no object at all', 42],
  ])('refuses %s as unreadable and keeps working', async (_what, record) => {
    const factory = new IDBFactory();
    (await opened(factory)).close();
    const raw = await new Promise<IDBDatabase>((resolve) => {
      const request = factory.open('tobrin', 1);
      request.onsuccess = () => resolve(request.result);
    });
    await new Promise<void>((resolve) => {
      const tx = raw.transaction('work', 'readwrite');
      tx.objectStore('work').put(record, 'latest');
      tx.oncomplete = () => resolve();
    });
    raw.close();

    const store = await opened(factory);
    expect(await store.load()).toMatchObject({ ok: false, problem: 'unreadable' });
    expect(await store.save(work('new'))).toEqual({ ok: true });
    expect(await store.load()).toEqual({ ok: true, work: work('new') });
  });
});

describe('DebouncedSaver', () => {
  function recordingStore(results: StorageResult[] = []) {
    const saved: string[] = [];
    return {
      saved,
      save: async (w: SavedWork): Promise<StorageResult> => {
        await sleep(5);
        saved.push(w.program.name);
        return results.shift() ?? { ok: true };
      },
    };
  }

  it('writes once after the changes stop, taking the newest work only then', async () => {
    const store = recordingStore();
    const saver = new DebouncedSaver(store, { delayMs: 30 });
    const asked: string[] = [];
    for (const tag of ['a', 'b', 'c']) {
      saver.changed(() => (asked.push(tag), work(tag)));
      await sleep(5);
    }
    expect(store.saved).toEqual([]);
    await sleep(80);
    expect(store.saved).toEqual(['c.ram']);
    expect(asked).toEqual(['c']);
  });

  it('writes at once on flush, in the order of the changes', async () => {
    const store = recordingStore();
    const saver = new DebouncedSaver(store, { delayMs: 10_000 });
    saver.changed(() => work('first'));
    const one = saver.flush();
    saver.changed(() => work('second'));
    const two = saver.flush();
    expect(await Promise.all([one, two])).toEqual([{ ok: true }, { ok: true }]);
    expect(store.saved).toEqual(['first.ram', 'second.ram']);
    expect(await saver.flush()).toEqual({ ok: true }); // nothing pending: nothing written
    expect(store.saved).toHaveLength(2);
  });

  it('tells of a problem once when it begins and once when it ends, and goes on saving', async () => {
    const full: StorageResult = { ok: false, problem: 'full', detail: 'quota' };
    const store = recordingStore([full, full, { ok: true }, { ok: true }]);
    const notices: (string | null)[] = [];
    const saver = new DebouncedSaver(store, { delayMs: 10_000, onProblem: (p) => notices.push(p && p.problem) });
    for (const tag of ['a', 'b', 'c', 'd']) {
      saver.changed(() => work(tag));
      await saver.flush();
    }
    expect(store.saved).toEqual(['a.ram', 'b.ram', 'c.ram', 'd.ram']);
    expect(notices).toEqual(['full', null]);
  });

  it('turns a store that throws, or work that cannot be made, into a reported failure', async () => {
    const notices: (string | null)[] = [];
    const saver = new DebouncedSaver({ save: () => Promise.reject(new Error('broken')) }, {
      onProblem: (p) => notices.push(p && p.problem),
    });
    saver.changed(() => work('a'));
    expect(await saver.flush()).toMatchObject({ ok: false, problem: 'failed' });
    saver.changed(() => { throw new DOMException('no room', 'QuotaExceededError'); });
    expect(await saver.flush()).toMatchObject({ ok: false, problem: 'full' });
    expect(notices).toEqual(['failed', 'full']);
  });
});

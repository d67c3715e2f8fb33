import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { TobrinMessage, TobrinSession } from './core';
import { keptWork, restoreWork, WorkKeeper } from './keeping';
import type { Told } from './message_box';
import type { SavedWork, StorageResult } from './storage';

const bytes = (text: string) => new TextEncoder().encode(text);
const message = (text: string): TobrinMessage => ({ kind: 'message', id: text, context: 'Message', args: [], nested: [], text });

function fakeSession(options: { minzel?: boolean; refuse?: boolean } = {}) {
  const calls: string[] = [];
  let changes = 0;
  const session = {
    state: () => ({ minzelMode: options.minzel ?? false }),
    snapshot: () => bytes(`snapshot ${changes}`),
    workFiles: () => ({ program: bytes(`program ${changes}`), mpc: bytes('mpc'), nam: bytes('nam'), messages: [] }),
    restore: (b: Uint8Array) => (calls.push(`restore ${new TextDecoder().decode(b)}`), options.refuse ? [message('newer')] : []),
    open: (files: { name: string }[]) => (calls.push(`open ${files.map((f) => f.name).join(' ')}`), { loaded: true, modeChanged: false, messages: [] }),
  } as unknown as TobrinSession;
  return { session, calls, change: () => ++changes };
}

describe('the kept work', () => {
  it.each<[boolean, string]>([
    [false, 'work.ram'],
    [true, 'work.mit'],
  ])('holds the snapshot and the desktop\'s files (Minzel %s: %s)', (minzel, name) => {
    const { session } = fakeSession({ minzel });
    const work = keptWork(session);
    expect(work.program.name).toBe(name);
    expect(new TextDecoder().decode(work.snapshot)).toBe('snapshot 0');
    expect(work.microCode).toEqual({ name: 'work', mpc: bytes('mpc'), nam: bytes('nam') });
  });

  it('restores the snapshot alone, or opens the files beside it when the snapshot is refused', () => {
    const stored: SavedWork = {
      snapshot: bytes('s'),
      program: { name: 'work.mit', bytes: bytes('p') },
      microCode: { name: 'work', mpc: bytes('m'), nam: bytes('n') },
    };
    const taken = fakeSession();
    expect(restoreWork(taken.session, stored)).toEqual([]);
    expect(taken.calls).toEqual(['restore s']);
    const refused = fakeSession({ refuse: true });
    expect(restoreWork(refused.session, stored)).toEqual([{ kind: 'message', text: 'newer' }]);
    expect(refused.calls).toEqual(['restore s', 'open work.mit', 'open work.mpc work.nam']);
  });
});

describe('WorkKeeper', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function keeper(result: StorageResult = { ok: true }) {
    const fake = fakeSession();
    const saved: string[] = [];
    const told: Told[] = [];
    const store = {
      save: (work: SavedWork) => {
        saved.push(new TextDecoder().decode(work.program.bytes));
        return Promise.resolve(result);
      },
    };
    const keep = new WorkKeeper(fake.session, store, (t) => told.push(...t), { delayMs: 400, runningMs: 3000, now: () => Date.now() });
    return { keep, saved, told, change: fake.change };
  }

  it('writes a run at most every few seconds and once more when it stops', async () => {
    const k = keeper();
    // A run ticking every 50 ms for 7 s.
    for (let t = 0; t < 7000; t += 50) {
      k.change();
      k.keep.changed({ running: true });
      await vi.advanceTimersByTimeAsync(50);
    }
    expect(k.saved.length).toBe(2);
    k.change();
    k.keep.changed({ running: false });
    await vi.advanceTimersByTimeAsync(399);
    expect(k.saved.length).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(k.saved).toHaveLength(3);
    // What was written last is the machine as it stopped.
    expect(k.saved[2]).toBe('program 141');
  });

  it('tells a storage problem once, however often it recurs', async () => {
    const k = keeper({ ok: false, problem: 'full', detail: 'QuotaExceededError: full' });
    for (let i = 0; i < 3; ++i) {
      k.keep.changed({ running: false });
      await vi.advanceTimersByTimeAsync(500);
    }
    k.keep.tellOnce('full', 'again');
    expect(k.saved).toHaveLength(3);
    expect(k.told).toHaveLength(1);
    expect(k.told[0].text).toMatch(/no room left/);
    k.keep.tellOnce('unavailable', '');
    k.keep.tellOnce('refused', '');
    expect(k.told).toHaveLength(2);
  });
});

import { describe, expect, it } from 'vitest';
import type { Controller } from './controller';
import type { TobrinSession } from './core';
import { encodeShareFragment } from './share';
import { copyLink, openSharedFragment, sharedWorkOf } from './sharing';

const bytes = (text: string) => new TextEncoder().encode(text);

function fixture(options: { standard: boolean; minzel?: boolean }) {
  const done: string[] = [];
  const session = {
    state: () => ({ minzelMode: options.minzel ?? false }),
    workFiles: () => ({ program: bytes('1007\n'), mpc: bytes('8\n'), nam: bytes('MINE\n'), messages: [] }),
    microCodeIsStandard: () => options.standard,
    openStandardMicroCode: () => (done.push('standard set'), { loaded: true, modeChanged: false, messages: [] }),
  } as unknown as TobrinSession;
  const controller = {
    open: (files: { name: string; bytes: Uint8Array }[]) =>
      done.push(files.map((f) => `${f.name}=${new TextDecoder().decode(f.bytes).trim()}`).join(' ')),
    load: (loading: () => unknown) => loading(),
  } as unknown as Controller;
  return { session, controller, done };
}

describe('share links of the page', () => {
  it.each<[boolean, boolean, string[]]>([
    // the sharer's set is standard, the opener's set is standard, what opening does
    [true, true, ['shared.ram=1007']],
    [true, false, ['shared.ram=1007', 'standard set']],
    [false, true, ['shared.ram=1007', 'shared.mpc=8 shared.nam=MINE']],
    [false, false, ['shared.ram=1007', 'shared.mpc=8 shared.nam=MINE']],
  ])('carry the micro code only when it is not the standard set (sharer %s, opener %s)', async (sharerStandard, openerStandard, wanted) => {
    const sharer = fixture({ standard: sharerStandard });
    const work = sharedWorkOf(sharer.session);
    expect(work.microCode !== undefined).toBe(!sharerStandard);
    const opener = fixture({ standard: openerStandard });
    const opened = await openSharedFragment(await encodeShareFragment(work), opener.session, opener.controller);
    expect(opened).toEqual({ link: true, refused: null });
    expect(opener.done).toEqual(wanted);
  });

  it('loads nothing from a cut or changed link and says so; a page address without a link is left alone', async () => {
    const fragment = await encodeShareFragment(sharedWorkOf(fixture({ standard: false, minzel: true }).session));
    const changed = fragment.slice(0, 20) + (fragment[20] === 'A' ? 'B' : 'A') + fragment.slice(21);
    for (const link of [fragment.slice(0, -5), changed, `${fragment}AAAA`]) {
      const opener = fixture({ standard: true });
      const opened = await openSharedFragment(link, opener.session, opener.controller);
      expect(opened.link).toBe(true);
      expect(opened.refused?.text).toMatch(/not complete or was changed/);
      expect(opener.done).toEqual([]);
    }
    const newer = fixture({ standard: true });
    expect((await openSharedFragment('#v2.AAAA', newer.session, newer.controller)).refused?.text).toMatch(/later version/);
    for (const other of ['', '#', '#section']) {
      expect(await openSharedFragment(other, newer.session, newer.controller)).toEqual({ link: false, refused: null });
    }
    expect(newer.done).toEqual([]);
  });

  it('puts the link on the clipboard, or shows it when the clipboard is refused', async () => {
    const { session } = fixture({ standard: true });
    const shown: string[] = [];
    const copied: string[] = [];
    const base = { session, pageUrl: () => 'https://school.example/tobrin/?lang=de#v1.old', showLink: (l: string) => shown.push(l), tell: () => {} };
    const link = await copyLink({ ...base, writeText: (t) => (copied.push(t), Promise.resolve()) });
    expect(link).toMatch(/^https:\/\/school\.example\/tobrin\/\?lang=de#v1\./);
    expect(link).not.toContain('old');
    expect(copied).toEqual([link]);
    expect(shown).toEqual([]);
    const again = await copyLink({ ...base, writeText: () => Promise.reject(new DOMException('denied', 'NotAllowedError')) });
    expect(shown).toEqual([again]);
  });
});

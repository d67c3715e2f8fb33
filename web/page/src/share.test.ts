import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import {
  crc32, decodeShareFragment, encodeShareFragment, fromBase64Url, isShareFragment, MAX_WORK_BYTES,
  shareLink, ShareLinkError, SharedWork, toBase64Url, type ShareErrorKind,
} from './share';

const data = join(__dirname, '..', '..', '..', 'data');
const examples = readdirSync(join(data, 'examples')).filter((n) => !n.endsWith('.md')).sort();
const file = (path: string) => new Uint8Array(readFileSync(join(data, path)));

const ownSet = {
  name: 'my set',
  mpc: file('standard.mpc').map((b) => (b === 0x31 ? 0x32 : b)),
  nam: new TextEncoder().encode('ADD\nSUBTRAHIERE ÄÖÜ\n'),
};

async function refusal(fragment: string): Promise<ShareErrorKind> {
  try {
    await decodeShareFragment(fragment);
  } catch (error) {
    if (error instanceof ShareLinkError) return error.kind;
    throw error;
  }
  throw new Error(`${fragment.slice(0, 40)}... was taken`);
}

// A fragment around payload bytes of the test's own making, framed as the page frames it.
async function fragmentOf(payload: Uint8Array, withCheck = true): Promise<string> {
  let body = payload;
  if (withCheck) {
    body = new Uint8Array(payload.length + 4);
    body.set(payload);
    new DataView(body.buffer).setUint32(payload.length, crc32(payload));
  }
  const compressed = new Uint8Array(await new Response(new Blob([new Uint8Array(body)]).stream().pipeThrough(new CompressionStream('deflate-raw'))).arrayBuffer());
  const length: number[] = [];
  for (let n = compressed.length; ; n = Math.floor(n / 128)) {
    length.push(n >= 128 ? (n & 127) | 128 : n);
    if (n < 128) break;
  }
  const frame = new Uint8Array(length.length + compressed.length);
  frame.set(length);
  frame.set(compressed, length.length);
  return `#v1.${toBase64Url(frame)}`;
}

describe('base64url', () => {
  it('agrees with Node for every length and refuses what it cannot be', () => {
    for (let n = 0; n < 40; ++n) {
      const bytes = Uint8Array.from({ length: n }, (_, i) => (i * 97 + n * 31) & 255);
      const text = toBase64Url(bytes);
      expect(text).toBe(Buffer.from(bytes).toString('base64url'));
      expect(fromBase64Url(text)).toEqual(bytes);
    }
    expect(() => fromBase64Url('AAAAA')).toThrow(expect.objectContaining({ kind: 'truncated' }));
    expect(() => fromBase64Url('AA+A')).toThrow(expect.objectContaining({ kind: 'encoding' }));
    expect(() => fromBase64Url('AA==')).toThrow(expect.objectContaining({ kind: 'encoding' }));
    expect(() => fromBase64Url('AAAA\nAAAA')).toThrow(expect.objectContaining({ kind: 'encoding' }));
  });
});

describe('share links', () => {
  it.each(examples)('carries the example %s exactly, with and without an own set', async (name) => {
    const program = { name, bytes: file(join('examples', name)) };
    for (const work of [{ program }, { program, microCode: ownSet }] as SharedWork[]) {
      const fragment = await encodeShareFragment(work);
      expect(isShareFragment(fragment)).toBe(true);
      expect(fragment).toMatch(/^#v1\.[A-Za-z0-9_-]+$/);
      expect(await decodeShareFragment(fragment)).toEqual(work);
    }
  });

  // 2000 characters is the link length that every browser and common chat program takes.
  it('keeps every example short enough for a chat message', async () => {
    for (const name of examples) {
      const link = await shareLink('https://school.example/tobrin/index.html#old', {
        program: { name, bytes: file(join('examples', name)) },
      });
      expect(link.startsWith('https://school.example/tobrin/index.html#v1.')).toBe(true);
      expect(link.length, name).toBeLessThan(2000);
    }
  });

  it.each<[string, string, ShareErrorKind]>([
    ['no fragment', '', 'not-a-link'],
    ['another fragment', '#section-2', 'not-a-link'],
    ['a later version', '#v2.AAAA', 'newer'],
    ['an earlier version', '#v0.AAAA', 'not-a-link'],
    ['a sign base64url has not', '#v1.AAA$', 'encoding'],
    ['spaces from a chat', '#v1.AA AA', 'encoding'],
    ['nothing after the tag', '#v1.', 'truncated'],
    ['a declared part longer than the link', `#v1.${toBase64Url(Uint8Array.of(100, 1, 2))}`, 'truncated'],
    ['bytes after the part', `#v1.${toBase64Url(Uint8Array.of(1, 3, 0))}`, 'damaged'],
    ['not deflate at all', `#v1.${toBase64Url(Uint8Array.of(4, 0xff, 0xff, 0xff, 0xff))}`, 'damaged'],
  ])('refuses %s', async (_what, fragment, kind) => {
    expect(await refusal(fragment)).toBe(kind);
  });

  it('tells a link cut anywhere from one that was changed', async () => {
    const work = { program: { name: 'add.ram', bytes: file('examples/add.ram') }, microCode: ownSet };
    const fragment = await encodeShareFragment(work);
    const headerEnd = '#v1.'.length + 3; // the compressed part's length takes two bytes here
    for (let end = '#v1.'.length; end < fragment.length; ++end) {
      expect(await refusal(fragment.slice(0, end)), `cut at ${end}`).toBe('truncated');
    }
    for (let at = headerEnd; at < fragment.length; ++at) {
      const other = fragment[at] === 'A' ? 'B' : 'A';
      const changed = fragment.slice(0, at) + other + fragment.slice(at + 1);
      // A few bits carry nothing (those left over in the last character, some in
      // deflate's own tables), so a change there leaves the work as it was. Any other
      // change is refused: a changed link never loads other work.
      const read = await decodeShareFragment(changed).catch((error: ShareLinkError) => error.kind);
      expect(read === 'damaged' || JSON.stringify(read) === JSON.stringify(work), `changed at ${at}: ${JSON.stringify(read).slice(0, 40)}`).toBe(true);
    }
  });

  // A program's name as the work spells it: its length, then the name.
  const named = (name: string) => [name.length, ...new TextEncoder().encode(name)];
  const ram = named('a.ram');
  it.each<[string, () => Promise<string>, ShareErrorKind]>([
    ['a check that does not match', () => fragmentOf(Uint8Array.of(...ram, 0, 0, 1, 2, 3, 4), false), 'damaged'],
    ['no check at all', () => fragmentOf(Uint8Array.of(1, 2), false), 'damaged'],
    ['a part it does not know', () => fragmentOf(Uint8Array.of(...ram, 0, 2)), 'damaged'],
    ['bytes after the work', () => fragmentOf(Uint8Array.of(...ram, 0, 0, 9)), 'damaged'],
    ['a name that is not UTF-8', () => fragmentOf(Uint8Array.of(1, 0xff, 0, 0)), 'damaged'],
    ['a name over 255 bytes', () => fragmentOf(Uint8Array.of(0x80, 0x02, ...new Uint8Array(256).fill(0x41), 0, 0)), 'too-large'],
    ['a program length past the limit', () => fragmentOf(Uint8Array.of(...ram, 0xff, 0xff, 0xff, 0x7f)), 'too-large'],
    ['a length that runs on', () => fragmentOf(Uint8Array.of(...ram, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01)), 'damaged'],
    ['a program that is no program', () => fragmentOf(Uint8Array.of(...named('a.mpc'), 0, 0)), 'damaged'],
    ['a program name with a path', () => fragmentOf(Uint8Array.of(...named('../a.ram'), 0, 0)), 'damaged'],
    ['a set name with a control character', () => fragmentOf(Uint8Array.of(...ram, 0, 1, ...named('m\n'), 0, 0)), 'damaged'],
    ['an empty set name', () => fragmentOf(Uint8Array.of(...ram, 0, 1, 0, 0, 0)), 'damaged'],
    ['a zip bomb', () => fragmentOf(new Uint8Array(64 * 1024 * 1024), false), 'too-large'],
  ])('refuses a well-formed link whose work is wrong: %s', async (_what, make, kind) => {
    const fragment = await make();
    expect(fragment.length).toBeLessThan(200 * 1024);
    expect(await refusal(fragment)).toBe(kind);
  });

  it('will not make a link it would refuse to read', async () => {
    for (const name of ['x'.repeat(252) + '.ram', 'notes.txt', 'dir/a.ram', '']) {
      await expect(encodeShareFragment({ program: { name, bytes: new Uint8Array() } }), name).rejects.toThrow(RangeError);
    }
    await expect(encodeShareFragment({ program: { name: 'a.ram', bytes: new Uint8Array() }, microCode: { ...ownSet, name: 'a/b' } })).rejects.toThrow(RangeError);
    await expect(encodeShareFragment({ program: { name: 'big.ram', bytes: new Uint8Array(MAX_WORK_BYTES) } })).rejects.toThrow(RangeError);
  });
});

// Share links: the pupil's program, and a micro code set that is not a standard one,
// carried whole in a link's fragment, so that opening the link loads exactly that work
// and nothing is kept on any server.
//
// The fragment is "#v1." followed by base64url of: the length of the compressed part
// (so that a link cut short in a chat is told apart from one that was changed), then the
// work compressed with deflate-raw. The work ends with a CRC-32 of itself, so a change
// that still inflates is refused too. Everything read from a link is bounded before it
// is used: the fragment's length, the inflated size (inflating stops at the limit, so a
// small link cannot make the page fill its memory) and every length inside.

import { fileKindOf } from './files';

export interface SharedFile {
  name: string;
  bytes: Uint8Array;
}

export interface SharedWork {
  /** The program as its file (.ram, .mit or .mma) with its name. */
  program: SharedFile;
  /** A micro code set as NAME.mpc and NAME.nam; leave it out for the standard set. */
  microCode?: { name: string; mpc: Uint8Array; nam: Uint8Array };
}

/** Why a link was not taken; the page says so and leaves the pupil's work alone. */
export type ShareErrorKind =
  | 'not-a-link' // the fragment holds no shared work
  | 'newer' // made by a later version of the page
  | 'encoding' // characters that base64url does not have
  | 'truncated' // cut short
  | 'damaged' // changed: it does not inflate, or the check does not match
  | 'too-large'; // longer than any work the page shares

export class ShareLinkError extends Error {
  constructor(readonly kind: ShareErrorKind, detail: string) {
    super(detail);
    this.name = 'ShareLinkError';
  }
}

export const SHARE_PREFIX = '#v';
export const SHARE_VERSION = 1;
/** A RAM file of 1000 commented lines and a micro code set stay far below this. */
export const MAX_WORK_BYTES = 512 * 1024;
/** Base64url of the compressed work can never be longer than this for a work that fits. */
export const MAX_FRAGMENT_CHARS = 1024 * 1024;
export const MAX_NAME_BYTES = 255;

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

export function toBase64Url(bytes: Uint8Array): string {
  let out = '';
  for (let i = 0; i < bytes.length; i += 3) {
    const n = (bytes[i] << 16) | ((bytes[i + 1] ?? 0) << 8) | (bytes[i + 2] ?? 0);
    const chars = Math.min(4, Math.ceil(((bytes.length - i) * 8) / 6));
    for (let c = 0; c < chars; ++c) out += ALPHABET[(n >> (18 - 6 * c)) & 63];
  }
  return out;
}

/**
 * Strict about characters (no padding, no line breaks a chat may add); bits left over
 * in the last character are dropped, since a cut link leaves them and the frame's own
 * length tells that apart.
 */
export function fromBase64Url(text: string): Uint8Array {
  const stray = /[^A-Za-z0-9_-]/.exec(text);
  if (stray) throw new ShareLinkError('encoding', `"${stray[0]}" at ${stray.index} is no base64url character`);
  if (text.length % 4 === 1) throw new ShareLinkError('truncated', 'a base64url text cannot end here');
  const out = new Uint8Array(Math.floor((text.length * 6) / 8));
  let bits = 0;
  let value = 0;
  let at = 0;
  for (let i = 0; i < text.length; ++i) {
    const digit = ALPHABET.indexOf(text[i]);
    value = ((value << 6) | digit) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[at++] = (value >> bits) & 0xff;
    }
  }
  return out;
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

export function crc32(bytes: Uint8Array): number {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

class Writer {
  private parts: number[] = [];
  varint(n: number): void {
    while (n >= 0x80) {
      this.parts.push((n & 0x7f) | 0x80);
      n = Math.floor(n / 0x80);
    }
    this.parts.push(n);
  }
  bytes(b: Uint8Array): void {
    this.varint(b.length);
    for (const x of b) this.parts.push(x);
  }
  text(t: string): void {
    this.bytes(new TextEncoder().encode(t));
  }
  done(): Uint8Array {
    return Uint8Array.from(this.parts);
  }
}

class Reader {
  private at = 0;
  constructor(private readonly data: Uint8Array, private readonly short: ShareErrorKind) {}
  varint(max: number): number {
    let n = 0;
    for (let shift = 0; ; shift += 7) {
      if (this.at >= this.data.length) throw new ShareLinkError(this.short, 'it ends inside a length');
      if (shift > 28) throw new ShareLinkError('damaged', 'a length runs on');
      const b = this.data[this.at++];
      n += (b & 0x7f) * 2 ** shift;
      if ((b & 0x80) === 0) break;
    }
    if (n > max) throw new ShareLinkError('too-large', `a length of ${n} where at most ${max} fits`);
    return n;
  }
  bytes(max: number): Uint8Array {
    const n = this.varint(max);
    if (this.data.length - this.at < n) throw new ShareLinkError(this.short, 'it ends inside a part');
    const part = this.data.slice(this.at, this.at + n);
    this.at += n;
    return part;
  }
  name(): string {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(this.bytes(MAX_NAME_BYTES));
    } catch (error) {
      if (error instanceof ShareLinkError) throw error;
      throw new ShareLinkError('damaged', 'a name is not UTF-8');
    }
  }
  rest(): Uint8Array {
    return this.data.subarray(this.at);
  }
}

async function pipeBytes(bytes: Uint8Array, stream: CompressionStream | DecompressionStream, limit: number): Promise<Uint8Array> {
  const writer = stream.writable.getWriter();
  // Errors surface through the reader; these promises must not reject unheard.
  writer.write(new Uint8Array(bytes)).catch(() => {});
  writer.close().catch(() => {});
  const reader = stream.readable.getReader();
  const chunks: Uint8Array[] = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > limit) {
      await reader.cancel().catch(() => {});
      throw new ShareLinkError('too-large', `it inflates past ${limit} bytes`);
    }
    chunks.push(value);
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

// A name from a link becomes a file name the core opens and the window shows: a
// program's must name a program, and no name may hold a path or a control character.
function nameFault(name: string, program: boolean): string | null {
  if (new TextEncoder().encode(name).length > MAX_NAME_BYTES) return `longer than ${MAX_NAME_BYTES} bytes`;
  if (name === '' || /[/\\\u0000-\u001f\u007f]/.test(name)) return 'not a plain file name';
  if (program && !['ram', 'minzelInstructions', 'minzelProgram'].includes(fileKindOf(name))) return 'not a program';
  return null;
}

function checkName(name: string, what: string, program: boolean): void {
  const fault = nameFault(name, program);
  if (fault) throw new RangeError(`${what} is ${fault}`);
}

/** The fragment (with its "#") that carries the work. */
export async function encodeShareFragment(work: SharedWork): Promise<string> {
  checkName(work.program.name, 'the program name', true);
  const w = new Writer();
  w.text(work.program.name);
  w.bytes(work.program.bytes);
  if (work.microCode) {
    checkName(work.microCode.name, 'the micro code name', false);
    w.varint(1);
    w.text(work.microCode.name);
    w.bytes(work.microCode.mpc);
    w.bytes(work.microCode.nam);
  } else {
    w.varint(0);
  }
  const fields = w.done();
  const payload = new Uint8Array(fields.length + 4);
  payload.set(fields);
  new DataView(payload.buffer).setUint32(fields.length, crc32(fields));
  if (payload.length > MAX_WORK_BYTES) throw new RangeError(`the work is larger than ${MAX_WORK_BYTES} bytes`);
  const compressed = await pipeBytes(payload, new CompressionStream('deflate-raw'), Infinity);
  const frame = new Writer();
  frame.bytes(compressed);
  return `${SHARE_PREFIX}${SHARE_VERSION}.${toBase64Url(frame.done())}`;
}

/** The link for the page at pageUrl (its own fragment replaced). */
export async function shareLink(pageUrl: string, work: SharedWork): Promise<string> {
  const url = new URL(pageUrl);
  url.hash = '';
  return url.href.replace(/#$/, '') + (await encodeShareFragment(work));
}

/** Whether a fragment is meant as shared work (so a page without one starts as usual). */
export function isShareFragment(fragment: string): boolean {
  return /^#v\d+\./.test(fragment);
}

/** The work in a fragment, or a ShareLinkError saying why not. */
export async function decodeShareFragment(fragment: string): Promise<SharedWork> {
  const match = /^#v(\d+)\.(.*)$/s.exec(fragment);
  if (!match) throw new ShareLinkError('not-a-link', 'the fragment holds no shared work');
  if (Number(match[1]) !== SHARE_VERSION) {
    throw new ShareLinkError(Number(match[1]) > SHARE_VERSION ? 'newer' : 'not-a-link', `version ${match[1]}`);
  }
  if (match[2].length > MAX_FRAGMENT_CHARS) throw new ShareLinkError('too-large', 'the link is too long');
  const frame = new Reader(fromBase64Url(match[2]), 'truncated');
  const compressed = frame.bytes(MAX_FRAGMENT_CHARS);
  if (frame.rest().length !== 0) throw new ShareLinkError('damaged', 'it goes on after its end');
  let payload: Uint8Array;
  try {
    payload = await pipeBytes(compressed, new DecompressionStream('deflate-raw'), MAX_WORK_BYTES);
  } catch (error) {
    if (error instanceof ShareLinkError) throw error;
    throw new ShareLinkError('damaged', 'it does not inflate');
  }
  if (payload.length < 4) throw new ShareLinkError('damaged', 'it holds no check');
  const fields = payload.subarray(0, payload.length - 4);
  const check = new DataView(payload.buffer, payload.byteOffset).getUint32(payload.length - 4);
  if (crc32(fields) !== check) throw new ShareLinkError('damaged', 'the check does not match');
  const r = new Reader(fields, 'damaged');
  const work: SharedWork = { program: { name: r.name(), bytes: r.bytes(MAX_WORK_BYTES) } };
  const hasMicroCode = r.varint(Number.MAX_SAFE_INTEGER);
  if (hasMicroCode > 1) throw new ShareLinkError('damaged', 'an unknown part');
  if (hasMicroCode === 1) {
    work.microCode = { name: r.name(), mpc: r.bytes(MAX_WORK_BYTES), nam: r.bytes(MAX_WORK_BYTES) };
  }
  if (r.rest().length !== 0) throw new ShareLinkError('damaged', 'it goes on after its end');
  const fault = nameFault(work.program.name, true) ?? (work.microCode ? nameFault(work.microCode.name, false) : null);
  if (fault) throw new ShareLinkError('damaged', `a name is ${fault}`);
  return work;
}

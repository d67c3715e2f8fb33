import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { precacheOf, serviceWorkerSource } from '../../tools/offline';

let site: string;

function write(path: string, content: string): void {
  mkdirSync(dirname(join(site, path)), { recursive: true });
  writeFileSync(join(site, path), content);
}

beforeEach(() => {
  site = mkdtempSync(join(tmpdir(), 'tobrin-site-'));
  write('index.html', '<!doctype html>');
  write('assets/index-1234.js', 'abc');
  write('assets/fonts/mono.woff2', 'font');
  write('tobrin-core.js', 'export {}');
  write('tobrin-core.wasm', '\0asm');
  write('tobrin-core.d.ts', 'export {}');
  write('assets/index-1234.js.map', '{}');
  write('sw.js', 'old worker');
});

afterEach(() => rmSync(site, { recursive: true, force: true }));

describe('the files kept for offline use', () => {
  it('are every file the page may load, nested folders too, as relative addresses in a fixed order', () => {
    expect(precacheOf(site).files.map((file) => file.url)).toEqual([
      'assets/fonts/mono.woff2',
      'assets/index-1234.js',
      'index.html',
      'tobrin-core.js',
      'tobrin-core.wasm',
    ]);
  });

  it('carry the SHA-256 of their bytes as the browser checks it', () => {
    const script = precacheOf(site).files.find((file) => file.url === 'assets/index-1234.js');
    // SHA-256 of "abc", base64, from the standard's own test vectors.
    expect(script).toEqual({
      url: 'assets/index-1234.js',
      integrity: 'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=',
      bytes: 3,
    });
  });

  it('have a version that changes with any kept byte and with nothing else', () => {
    const first = precacheOf(site).version;
    expect(precacheOf(site).version).toBe(first);
    write('sw.js', 'another worker');
    write('tobrin-core.d.ts', 'export type X = 1;');
    expect(precacheOf(site).version).toBe(first);
    write('tobrin-core.wasm', '\0asn');
    const changed = precacheOf(site).version;
    expect(changed).not.toBe(first);
    write('tobrin-core.wasm', '\0asm');
    write('assets/fonts/other.woff2', 'font');
    expect(precacheOf(site).version).not.toBe(first);
    expect(precacheOf(site).version).not.toBe(changed);
  });
});

describe('the service worker', () => {
  const template = readFileSync(new URL('../../tools/service-worker.js', import.meta.url), 'utf8');

  it('is the template with the list in place of its marker', () => {
    const precache = precacheOf(site);
    const source = serviceWorkerSource(template, precache);
    const list = JSON.parse(/const precache = (.*);/.exec(source)![1]!);
    expect(list.version).toBe(precache.version);
    expect(list.files).toEqual(precache.files.map(({ url, integrity }) => ({ url, integrity })));
    expect(source).not.toContain('PRECACHE');
  });

  it('is not built from a template that lost its marker', () => {
    expect(() => serviceWorkerSource('const precache = [];', precacheOf(site))).toThrow(/marker|PRECACHE/);
  });
});

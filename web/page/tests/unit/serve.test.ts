import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fileFor, startServer } from '../../tools/serve.mjs';

let parent: string;
let site: string;

beforeAll(() => {
  parent = mkdtempSync(join(tmpdir(), 'tobrin-serve-'));
  site = join(parent, 'site');
  mkdirSync(join(site, 'assets'), { recursive: true });
  writeFileSync(join(site, 'index.html'), '<!doctype html>');
  writeFileSync(join(site, 'assets', 'a b.js'), 'export {}');
  writeFileSync(join(site, 'tobrin-core.wasm'), '\0asm');
  writeFileSync(join(parent, 'secret.txt'), 'not for the web');
});

afterAll(() => rmSync(parent, { recursive: true, force: true }));

describe('the file a request names', () => {
  it.each([
    ['/', '/', 'index.html'],
    ['/index.html?v=2#top', '/', 'index.html'],
    ['/assets/a%20b.js', '/', 'assets/a b.js'],
    ['/class/7b/', '/class/7b/', 'index.html'],
    ['/class/7b/tobrin-core.wasm', '/class/7b/', 'tobrin-core.wasm'],
  ])('%s below %s is %s', (url, base, file) => {
    expect(fileFor(site, base, url)).toBe(join(site, file));
  });

  it.each([
    ['/../secret.txt', '/'],
    ['/..%2fsecret.txt', '/'],
    ['/%2e%2e/secret.txt', '/'],
    ['/assets/..%2f..%2fsecret.txt', '/'],
    ['/%E0%A4%A', '/'],
    ['/index.html%00.png', '/'],
    ['/missing.js', '/'],
    ['/assets', '/'],
    ['/index.html', '/class/7b/'],
    ['/class/7b/../../secret.txt', '/class/7b/'],
  ])('%s below %s is nothing', (url, base) => {
    expect(fileFor(site, base, url)).toBeNull();
  });
});

describe('the server', () => {
  let served: { url: string; close(): Promise<void> };
  const sent: Array<[string, number]> = [];

  beforeAll(async () => {
    served = await startServer({ site, onServe: (file, bytes) => sent.push([file, bytes]) });
  });
  afterAll(() => served.close());

  it('sends the module with the type a browser compiles it by, and counts what it sent', async () => {
    const response = await fetch(new URL('tobrin-core.wasm', served.url.replace('localhost', '127.0.0.1')));
    expect(response.status).toBe(200);
    expect(response.headers.get('content-type')).toBe('application/wasm');
    expect(response.headers.get('x-content-type-options')).toBe('nosniff');
    expect(new Uint8Array(await response.arrayBuffer())).toEqual(new Uint8Array([0, 0x61, 0x73, 0x6d]));
    expect(sent).toContainEqual([join(site, 'tobrin-core.wasm'), 4]);
  });

  it('answers only reading requests, and nothing outside the site', async () => {
    const at = (path: string) => served.url.replace('localhost', '127.0.0.1') + path;
    expect((await fetch(at('index.html'), { method: 'POST', body: 'x' })).status).toBe(405);
    expect((await fetch(at('..%2fsecret.txt'))).status).toBe(404);
    const head = await fetch(at('index.html'), { method: 'HEAD' });
    expect(head.status).toBe(200);
    expect(head.headers.get('content-length')).toBe('15');
    expect(await head.text()).toBe('');
  });
});

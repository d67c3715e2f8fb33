import { mkdirSync, mkdtempSync, existsSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { sitePlugin } from '../../tools/site-plugin';

describe('the page build starting in a site built before', () => {
  it('clears what an earlier page build left, never the core beside it', () => {
    const site = mkdtempSync(join(tmpdir(), 'tobrin-site-'));
    for (const folder of ['assets', 'fonts']) mkdirSync(join(site, folder));
    const left = [join(site, 'assets', 'index-old.js'), join(site, 'fonts', 'Old.ttf')];
    const core = ['tobrin-core.js', 'tobrin-core.wasm'].map((name) => join(site, name));
    for (const file of [...left, ...core]) writeFileSync(file, 'x');

    const plugin = sitePlugin({ site, iconSvg: 'unused.svg', serviceWorkerTemplate: 'unused.js' });
    (plugin.buildStart as () => void).call({});

    for (const file of left) expect(existsSync(file), file).toBe(false);
    for (const file of core) expect(existsSync(file), file).toBe(true);
  });
});

// What makes the site work offline: the list of every file the service worker keeps,
// each with its hash, and the service worker built around that list. Run at the end of
// the site's build, over the finished folder, so that the core's files (built beside
// the page, not by Vite) are kept as well.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { serviceWorkerFile } from '../src/site-files';

export interface PrecacheEntry {
  // Relative to the service worker, so that the site works below any path of a host.
  url: string;
  // Subresource integrity: a stale copy in a cache between host and browser is refused
  // rather than kept for good.
  integrity: string;
  bytes: number;
}

export interface Precache {
  // Changes whenever any kept file changes, which makes the browser take the new worker.
  version: string;
  files: PrecacheEntry[];
}

// The worker itself is fetched by the browser, never from its own cache; type
// declarations are for programs that use the core, not for the page.
function isKept(url: string): boolean {
  return url !== serviceWorkerFile && !url.endsWith('.d.ts') && !url.endsWith('.map');
}

function filesUnder(folder: string): string[] {
  const found: string[] = [];
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) found.push(...filesUnder(path));
    else found.push(path);
  }
  return found;
}

export function precacheOf(site: string): Precache {
  const files = filesUnder(site)
    .map((path) => ({ path, url: relative(site, path).split(sep).join('/') }))
    .filter(({ url }) => isKept(url))
    .sort((a, b) => (a.url < b.url ? -1 : a.url > b.url ? 1 : 0))
    .map(({ path, url }) => {
      const content = readFileSync(path);
      const digest = createHash('sha256').update(content).digest('base64');
      return { url, integrity: `sha256-${digest}`, bytes: content.length };
    });
  const version = createHash('sha256')
    .update(files.map((file) => `${file.url} ${file.integrity}`).join('\n'))
    .digest('hex')
    .slice(0, 16);
  return { version, files };
}

const placeholder = '/* PRECACHE */ null';

export function serviceWorkerSource(template: string, precache: Precache): string {
  if (!template.includes(placeholder)) {
    throw new Error(`the service worker template lacks ${placeholder}`);
  }
  const list = { version: precache.version, files: precache.files.map(({ url, integrity }) => ({ url, integrity })) };
  return template.replace(placeholder, JSON.stringify(list));
}

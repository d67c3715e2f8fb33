// Keeps every file of the site after the first visit and answers from that copy, so the
// page opens and works without a network. Built by tools/offline.ts, which puts the
// list of files with their hashes in place of the marker below.
const precache = /* PRECACHE */ null;
const cachePrefix = 'tobrin-';
const cacheName = cachePrefix + precache.version;
const scope = new URL('./', self.location.href).href;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await Promise.all(precache.files.map(async ({ url, integrity }) => {
      const request = new Request(new URL(url, scope).href, { cache: 'no-cache', integrity });
      const response = await fetch(request);
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      await cache.put(request, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

async function answer(request) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) return kept;
  // The page's address itself, however the host spells it: the folder or its index.
  if (request.mode === 'navigate' && request.url.split(/[?#]/)[0] === scope) {
    const page = await cache.match(new URL('index.html', scope).href);
    if (page) return page;
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  event.respondWith(answer(request));
});

// The offline copy of the game. The build writes its content hash and file list
// below; a new build is a new cache, and the old one goes when this one takes over.
'use strict';

const BUILD = '__BUILD__';
const CACHE = 'timeparcel-' + BUILD;
const FILES = __FILES__;
// A slow network must not hold the game back longer than this when a copy exists.
const NETWORK_WAIT_MS = 3000;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the network: the browser's HTTP cache may still hold the last build.
    await cache.addAll(FILES.map((url) => new Request(url, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('timeparcel-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page itself comes from the network when it answers in time, so that a new
// build is seen on the next visit; its files carry the build's hash and come
// from the cache first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
  } else {
    event.respondWith(file(request));
  }
});

// Only install fills the cache: a page fetched here may be a newer build than
// the files this cache holds.
async function page(request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match('./');
  const network = fetch(request);
  if (!cached) return network;
  const late = new Promise((resolve) => setTimeout(() => resolve(cached), NETWORK_WAIT_MS));
  return Promise.race([network.then((r) => (r.ok ? r : cached), () => cached), late]);
}

async function file(request) {
  const cached = await caches.match(request, { cacheName: CACHE });
  return cached || fetch(request);
}

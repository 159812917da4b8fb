// The page's service worker: every file of one version of the page, cached whole on the first
// visit and served from that cache, online or not. scripts/web.sh writes the version (a hash of
// the files) and their names. A new version installs into a cache of its own and takes over once
// no page of the old one is open, removing the old cache: a page never mixes two versions' files.
'use strict';
const VERSION = '@VERSION@';
const FILES = ['@FILES@'];
const CACHE = 'velmoran-' + VERSION;

self.addEventListener('install', (event) => {
  // Asked of the server again, not of the browser's HTTP cache, which may hold an older file.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((name) => new Request(name, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('velmoran-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Any address of the page (a link's query, a doubled slash) is its index.html; a file by its name.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const name = request.mode === 'navigate' ? 'index.html' : url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
  if (!FILES.includes(name)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name)).then((hit) => hit || fetch(request)));
});

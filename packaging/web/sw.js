// The browser version's service worker: it keeps every file of one version of the site in a
// cache of its own ("tobrisen-" and the version, which the build stamps in), and answers the
// page from there, so that the game starts and plays with the network off. A new version served
// gives a new worker, which fills a new cache, takes over and deletes the older caches; the page
// that is open plays on, and the next load is the new version. Requests the cache does not hold
// go to the network.
const VERSION = '@VERSION@';
const CACHE = `tobrisen-${VERSION}`;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // The page registers the worker once the game runs, after it has loaded every file: the
  // browser's own cache answers these requests with "not modified".
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tobrisen-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?script=, ?verbose): the files are the same.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});

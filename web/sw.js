// Offline play: the site's files are cached when the service worker installs and served
// from the cache first. A new site has a new cache name (the game's version and a digest of
// the site, written in by the site script), and the old caches are removed when it takes over.
const CACHE = "dressup-@VERSION@";
const FILES = [@FILES@];

// A compressed answer is kept as its plain body: its Content-Length (the compressed size) and
// Content-Encoding no longer describe what the cache gives back, so they are left out.
async function keep(cache, file) {
  const answer = await fetch(file, { cache: "reload" });
  if (!answer.ok) throw new Error(`${file}: ${answer.status}`);
  const headers = new Headers(answer.headers);
  headers.delete("Content-Length");
  headers.delete("Content-Encoding");
  const body = await answer.arrayBuffer();
  headers.set("Content-Length", String(body.byteLength));
  await cache.put(file, new Response(body, { status: 200, statusText: "OK", headers }));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => Promise.all(FILES.map((f) => keep(c, f)))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("dressup-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});

// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Once the page has been visited, every address of it loads from here, a
// setup in it included, with the server gone. The build fills in the list of
// the site's files and its version; a new version replaces the old cache.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = `developpements-${kVersion}`;

// The files come from the server itself, never from the browser's HTTP cache:
// a host that sends an old Last-Modified and no Cache-Control lets the
// browser keep a file for days, and the new version would keep the old files.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
                        .then((cache) => cache.addAll(
                                  kFiles.map((file) => new Request(file, {cache: 'reload'}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((keys) => Promise.all(
                                  keys.filter((key) => key.startsWith('developpements-') &&
                                                       key !== kCache)
                                      .map((key) => caches.delete(key))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    // Any address of the page is the page: its setup is in the query.
    const wanted = request.mode === 'navigate'
        ? new URL('index.html', self.registration.scope).href
        : request;
    event.respondWith(caches.open(kCache)
                          .then((cache) => cache.match(wanted, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(request)));
});

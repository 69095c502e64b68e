// The page's service worker: the page's own files kept, so that it loads
// and reads offline once it has loaded; and the downloads, each a stream the
// page writes as the sound is made, handed to the browser as a file, so
// that no download is ever held whole.
const CACHE = 'fm-lukija';
const FILES = [
    './', 'page.css', 'page.js', 'reading.js', 'chip.js', 'chip_worklet.js', 'flac_encoders.js', 'flac_worker.js',
    'ordered_workers.js', 'synthesis.js', 'synthesis_worker.js',
    'save.js', 'file_writer.js', 'file_making.js', 'text_source.js', 'strings.js', 'settings.js', 'kept_file.js',
    'fm_lukija.js', 'fm_lukija.wasm', 'chip.wasm', 'flac.wasm', 'synthesis.wasm', 'icon.svg', 'manifest.webmanifest',
];

// The downloads the page has announced and the browser has not asked for
// yet, by their id.
const downloads = new Map();

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

// { download: { id, name, type, size, body: ReadableStream }, port }: the
// port hears back once the download can be asked for. A ping keeps this
// worker running while a long download streams. { serve: { id, name, type,
// folder, lock } }: a finished file of the page's private file system, held
// by the lock from now until the browser has read it, then removed.
self.addEventListener('message', (event) => {
    const { download, serve } = event.data ?? {};
    if (download) {
        downloads.set(download.id, download);
        event.ports[0].postMessage('ready');
    }
    if (serve) {
        navigator.locks.request(serve.lock, () => new Promise((release) => {
            downloads.set(serve.id, { ...serve, release });
            event.ports[0].postMessage('ready');
        }));
    }
});

// A file of the private file system as the download's body, removed and
// let go once read to its end, or given up.
async function served({ id, name, type, folder, release }) {
    const files = await (await navigator.storage.getDirectory()).getDirectoryHandle(folder);
    const file = await (await files.getFileHandle(id)).getFile();
    const reader = file.stream().getReader();
    const done = async () => {
        await files.removeEntry(id).catch(() => {});
        release();
    };
    const body = new ReadableStream({
        async pull(controller) {
            const { value, done: ended } = await reader.read();
            if (ended) {
                controller.close();
                await done();
            } else {
                controller.enqueue(value);
            }
        },
        async cancel() {
            await reader.cancel();
            await done();
        },
    });
    return attachment({ name, type, size: file.size, body });
}

function attachment({ name, type, size, body }) {
    const ascii = name.replace(/[^\x20-\x7e]/g, '_').replace(/["\\]/g, '_');
    const headers = {
        'Content-Type': type,
        'Content-Disposition': `attachment; filename="${ascii}"; filename*=UTF-8''${encodeURIComponent(name)}`,
    };
    if (size !== null) headers['Content-Length'] = String(size);
    return new Response(body, { headers });
}

// The page's files from the server while it answers, each kept as it comes,
// and from the cache when it does not.
async function ownFile(request) {
    const cache = await caches.open(CACHE);
    try {
        const response = await fetch(request);
        if (response.ok) await cache.put(request, response.clone());
        return response;
    } catch (error) {
        const kept = await cache.match(request, { ignoreSearch: true });
        if (kept) return kept;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
    const id = url.pathname.match(/\/download\/([0-9a-f-]+)$/)?.[1];
    if (id !== undefined) {
        const download = downloads.get(id);
        downloads.delete(id);
        if (!download) event.respondWith(new Response('no such download\n', { status: 404 }));
        else event.respondWith(download.release ? served(download) : attachment(download));
        return;
    }
    event.respondWith(ownFile(event.request));
});

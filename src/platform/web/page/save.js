// A file saved as it is made: a stream through the page's service worker to
// the browser's download, or, where the page has no worker (a reload that
// bypassed it), a file chosen through the File System Access API. Either
// way the bytes go out as they come and nothing holds the file whole; a
// writer that runs ahead of the disk waits (ready()).

// A file's name from a title: the characters no file system takes, and
// the control characters, left out, and dots at either end; at most 60
// characters, cut at a word.
export function fileName(title, extension) {
    let name = title.replace(/[\x00-\x1f\x7f/\\:*?"<>|]/g, ' ').replace(/\s+/g, ' ').trim();
    name = name.replace(/^[.\s]+|[.\s]+$/g, '');
    if (name.length > 60) name = name.slice(0, 60).replace(/\s+\S*$/, '') || name.slice(0, 60);
    return `${name || 'fm-lukija'}.${extension}`;
}

// How long the worker may sit between events before the browser stops it.
const PING_MS = 10000;

// The worker that controls the page: at the first visit it takes the page
// over a moment after the page has loaded.
async function controller() {
    const workers = navigator.serviceWorker;
    if (!workers || workers.controller) return workers?.controller ?? null;
    await Promise.race([
        new Promise((resolve) => workers.addEventListener('controllerchange', resolve, { once: true })),
        new Promise((resolve) => setTimeout(resolve, 3000)),
    ]);
    return workers.controller;
}

async function streamed(worker, name, type, size) {
    const { readable, writable } = new TransformStream({}, undefined, new ByteLengthQueuingStrategy({ highWaterMark: 1 << 20 }));
    const id = crypto.randomUUID();
    const channel = new MessageChannel();
    await new Promise((resolve) => {
        channel.port1.onmessage = resolve;
        worker.postMessage({ download: { id, name, type, size, body: readable } }, [readable, channel.port2]);
    });
    const frame = document.createElement('iframe');
    frame.hidden = true;
    frame.src = `download/${id}`;
    document.body.append(frame);
    const ping = setInterval(() => worker.postMessage({ ping: true }), PING_MS);
    const writer = writable.getWriter();
    const end = () => {
        clearInterval(ping);
        setTimeout(() => frame.remove(), 1000);
    };
    return {
        write: (bytes) => writer.write(bytes),
        ready: () => writer.ready,
        async close() {
            try {
                await writer.close();
            } finally {
                end();
            }
        },
        abort() {
            end();
            return writer.abort().catch(() => {});
        },
    };
}

async function chosen(name) {
    const handle = await window.showSaveFilePicker({ suggestedName: name });
    const file = await handle.createWritable();
    let last = Promise.resolve();
    return {
        write(bytes) {
            last = file.write(bytes);
            return last;
        },
        ready: () => last,
        close: () => file.close(),
        abort: () => file.abort().catch(() => {}),
    };
}

// A writer of the file `name`: write(bytes) (the bytes are the file's once
// given), ready() resolves when the writer may go on, close() when the last
// byte is out, abort() gives the file up. size: its length in bytes, or
// null. Rejects when there is no way to save (Error.name 'NoSaving').
export async function saveFile(name, type, size) {
    const worker = await controller();
    if (worker) return streamed(worker, name, type, size);
    if (window.showSaveFilePicker) return chosen(name);
    const error = new Error('no way to save a file as it is made');
    error.name = 'NoSaving';
    throw error;
}

// A file saved as it is made. Where the browser gives the page a private
// file system with room for the file, a worker writes the bytes to a file
// there as they come, from a few buffers moved to it and back, and the
// finished file is handed to the browser's download: nothing is copied into
// JavaScript's memory on the way, so the renderer's memory stays flat (a
// stream through the service worker costs a garbage-collected copy of every
// piece in the page and another in the worker, some 170 MB at a time for a
// long file). Elsewhere a stream through the page's service worker to the
// browser's download, or, where the page has no worker (a reload that
// bypassed it), a file chosen through the File System Access API. Either
// way the bytes go out as they come and memory never holds the file whole;
// a writer that runs ahead of the disk waits (ready()).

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
        write: (bytes) => writer.write(bytes.slice()),
        ready: () => writer.ready,
        // A stream cannot go back: its header stays as it was written.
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
            last = file.write(bytes.slice());
            return last;
        },
        ready: () => last,
        async close(head) {
            await last;
            if (head) await file.write({ type: 'write', position: 0, data: head });
            await file.close();
        },
        abort: () => file.abort().catch(() => {}),
    };
}

// The private file system's folder of downloads. Each file is held by a
// lock of its name while it is written and until the browser has read it
// whole, through the service worker, which then removes it: a file that no
// one holds is left over (a closed tab, a download given up) and goes.
const FOLDER = 'downloads';
const lockName = (id) => `fm-lukija-download-${id}`;

// Resolves with a function that lets the lock go, once it is held.
function held(id) {
    return new Promise((granted) => {
        navigator.locks.request(lockName(id), () => new Promise((release) => granted(release)));
    });
}

export async function removeLeftovers() {
    try {
        const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle(FOLDER, { create: true });
        for await (const name of folder.keys()) {
            await navigator.locks.request(lockName(name), { ifAvailable: true }, async (lock) => {
                if (lock) await folder.removeEntry(name).catch(() => {});
            });
        }
    } catch {
        // no private file system: nothing was left there
    }
}

// The bytes are written a block at a time, a block going out while the next
// fills; a block is filled again once written.
const BLOCK_BYTES = 1 << 20;


// The worker's side of a file of the private file system: the file, and
// ask(message, transfer), which resolves with the worker's answer.
async function privateWriter(folder) {
    const id = crypto.randomUUID();
    const release = await held(id);
    const handle = await folder.getFileHandle(id, { create: true });
    const worker = new Worker('file_writer.js');
    const answers = [];  // what each message sent waits for, oldest first
    const answer = (data) => answers.shift()?.(data);
    worker.onmessage = ({ data }) => answer(data);
    worker.onerror = (event) => {
        event.preventDefault();
        while (answers.length > 0) answer({ failed: 'the file writer stopped' });
    };
    const ask = (message, transfer = []) => new Promise((resolve, reject) => {
        answers.push((data) => (data.failed === undefined ? resolve(data) : reject(new Error(data.failed))));
        worker.postMessage(message, transfer);
    });
    const giveUp = async () => {
        await ask({ close: true }).catch(() => {});
        worker.terminate();
        await folder.removeEntry(id).catch(() => {});
        release();
    };
    try {
        await ask({ open: id, folder: FOLDER });
    } catch (error) {
        await giveUp();
        throw error;
    }
    return { id, handle, worker, ask, giveUp, release };
}

// The finished file to the browser's download: through the service worker,
// which removes it once the browser has read it whole; where no worker
// controls the page, as a blob, the file left for the next load to remove.
async function handOver(id, handle, name, type, release) {
    const worker = navigator.serviceWorker?.controller;
    if (worker) {
        // The worker asks for the lock before this page lets it go.
        const channel = new MessageChannel();
        const ready = new Promise((resolve) => {
            channel.port1.onmessage = resolve;
        });
        worker.postMessage({ serve: { id, name, type, folder: FOLDER, lock: lockName(id) } }, [channel.port2]);
        setTimeout(release, 0);
        await ready;
        const frame = document.createElement('iframe');
        frame.hidden = true;
        frame.src = `download/${id}`;
        document.body.append(frame);
        setTimeout(() => frame.remove(), 1000);
        return;
    }
    release();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await handle.getFile());
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A writer of a file in the private file system, or null where there is
// none (a private window may refuse it), it has no room for `most` bytes or
// no worker can write to it. The blocks are moved to the worker
// (file_writer.js) and back, never copied.
async function privateFile(name, type, most) {
    if (!navigator.storage?.getDirectory || !globalThis.Worker) return null;
    let opened;
    try {
        const { quota, usage } = await navigator.storage.estimate();
        if (quota - usage < most) return null;
        const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle(FOLDER, { create: true });
        opened = await privateWriter(folder);
    } catch {
        return null;
    }
    const { id, handle, worker, ask, giveUp, release } = opened;
    const spare = [];
    const writing = [];  // the blocks out, oldest first
    let block = new Uint8Array(BLOCK_BYTES);
    let filled = 0;
    const send = () => {
        const written = ask({ write: block.buffer, length: filled }, [block.buffer]).then((data) => {
            writing.shift();
            spare.push(new Uint8Array(data.block));
        });
        writing.push(written);
        block = spare.pop() ?? new Uint8Array(BLOCK_BYTES);
        filled = 0;
        return written;
    };
    return {
        write(bytes) {
            let written = null;
            for (let at = 0; at < bytes.length;) {
                const take = Math.min(bytes.length - at, BLOCK_BYTES - filled);
                block.set(bytes.subarray(at, at + take), filled);
                filled += take;
                at += take;
                if (filled === BLOCK_BYTES) written = send();
            }
            return written ?? Promise.resolve();
        },
        // On with one block being written and the next filling.
        ready: () => (writing.length > 1 ? writing[writing.length - 2] : Promise.resolve()),
        async close(head) {
            if (filled > 0) send();
            await Promise.all(writing);
            if (head) {
                const copy = head.slice();
                await ask({ write: copy.buffer, length: copy.length, at: 0 }, [copy.buffer]);
            }
            await ask({ close: true });
            worker.terminate();
            await handOver(id, handle, name, type, release);
        },
        abort: giveUp,
    };
}

// A writer of the file `name`: write(bytes) (copied before it returns; its
// promise rejects when the write fails), ready() resolves when the writer
// may go on, close(head) when the last byte is out, head (when given)
// written over the file's first bytes where the file can be written again,
// abort() gives the file up.
// size: its length in bytes, or null; most: at most that many. Rejects when
// there is no way to save (Error.name 'NoSaving').
export async function saveFile(name, type, size, most) {
    const own = await privateFile(name, type, most);
    if (own) return own;
    const worker = await controller();
    if (worker) return streamed(worker, name, type, size);
    if (window.showSaveFilePicker) return chosen(name);
    const error = new Error('no way to save a file as it is made');
    error.name = 'NoSaving';
    throw error;
}

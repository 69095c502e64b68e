// The page's downloads written to its own file system, in a worker: only a
// worker gets a synchronous handle on a file, whose writes go straight to
// the file, with no copy held anywhere on the way. Each block comes moved
// from the page and goes back to it, to be filled again. Every message has
// one answer, in order: { block } for a block written (at the file's end,
// or at `at`: a header written over), {} for the rest, or
// { failed } when it could not be done.
let access = null;

self.onmessage = async ({ data }) => {
    try {
        if (data.open) {
            const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle(data.folder);
            access = await (await folder.getFileHandle(data.open)).createSyncAccessHandle();
            self.postMessage({});
        } else if (data.write) {
            const bytes = new Uint8Array(data.write, 0, data.length);
            const written = data.at === undefined ? access.write(bytes) : access.write(bytes, { at: data.at });
            if (written !== bytes.length) throw new Error('the disk took only part of the file');
            self.postMessage({ block: data.write }, [data.write]);
        } else if (data.close) {
            access?.flush();
            access?.close();
            access = null;
            self.postMessage({});
        }
    } catch (error) {
        self.postMessage({ failed: error.message });
    }
};

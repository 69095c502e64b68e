// The file opened, kept across a reload in the page's IndexedDB, which
// stores a File whole, as a blob of its own on disk. Where the browser
// refuses (a private window, no room), the page goes on without it.
const DATABASE = 'fm-lukija';
const STORE = 'files';
const KEY = 'chosen';

function database() {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open(DATABASE, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(STORE);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

async function withStore(mode, use) {
    const db = await database();
    try {
        return await new Promise((resolve, reject) => {
            const transaction = db.transaction(STORE, mode);
            const request = use(transaction.objectStore(STORE));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = transaction.onabort = () => reject(transaction.error);
        });
    } finally {
        db.close();
    }
}

export function keepFile(file) {
    return withStore('readwrite', (store) => store.put(file, KEY)).catch(() => {});
}

// The file kept, or null.
export function keptFile() {
    return withStore('readonly', (store) => store.get(KEY)).then((file) => file ?? null, () => null);
}

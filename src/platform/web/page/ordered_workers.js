// Work handed out to workers, its results taken back in the order it was
// handed out: the page's FLAC encoders and its synthesis over workers.
export class OrderedWorkers {
    // count workers of script (of type, as Worker takes it), each sent
    // { module } first; handOn() is called whenever a result comes, to take
    // the oldest ones that are made.
    constructor(script, count, module, handOn, { type = 'classic' } = {}) {
        this.held = [];  // what is out, in order: { made } once a result came
        this.failure = null;
        this.changed = null;  // resolves when a result comes or a worker fails
        this.workers = Array.from({ length: count }, () => {
            const worker = new Worker(script, { type });
            const waiting = [];  // its work, oldest first: it does it in order
            worker.onmessage = ({ data }) => {
                waiting.shift().made = data;
                handOn();
                this.changed?.();
            };
            worker.onerror = (event) => {
                event.preventDefault();
                this.failure ??= new Error(`${script} stopped`);
                this.changed?.();
            };
            worker.postMessage({ module });
            return { worker, waiting };
        });
    }

    // Hands out work (an object, which gets its result as made) with its
    // message, to the worker with the least waiting: the pieces may be of
    // unequal lengths, and each waits for those before it.
    send(work, message, transfer = []) {
        const { worker, waiting } = this.workers.reduce((least, one) => (one.waiting.length < least.waiting.length ? one : least));
        this.held.push(work);
        waiting.push(work);
        worker.postMessage(message, transfer);
    }

    // The oldest work, when its result has come.
    takeMade() {
        return this.held.length > 0 && this.held[0].made ? this.held.shift() : null;
    }

    // Resolves once no more than `most` are out; rejects when a worker has
    // failed.
    async heldAtMost(most) {
        while (this.failure === null && this.held.length > most) {
            await new Promise((resolve) => {
                this.changed = resolve;
            });
            this.changed = null;
        }
        if (this.failure) throw this.failure;
    }

    // Resolves once every result is taken; the workers end.
    async drain() {
        try {
            await this.heldAtMost(0);
        } finally {
            this.close();
        }
    }

    close() {
        for (const { worker } of this.workers) worker.terminate();
    }
}

// A FLAC stream of the chip's output made on workers (flac_worker.js), a
// span of whole blocks to each, the frames handed on in the order of the
// spans: the program's own encoder, so that the page's FLAC is the
// program's, byte for byte. At most two spans a worker are held, made or
// waiting, so that memory stays flat while the synthesis runs ahead.

// The workers besides the page's own thread, which makes the sound.
const WORKERS = Math.max(1, Math.min((navigator.hardwareConcurrency || 2) - 1, 8));

export class FlacEncoders {
    // module: flac.wasm, compiled; put(bytes) gets the stream's frames in
    // order.
    constructor(module, put) {
        const flac = new WebAssembly.Instance(module, {}).exports;
        flac._initialize?.();
        this.spanSamples = flac.flac_span_samples();
        this.blockSamples = flac.flac_block_samples();
        this.put = put;
        this.held = [];   // the spans in the stream's order: { made }
        this.spare = [];  // spans' sample buffers, to fill again
        this.span = new Int16Array(this.spanSamples);
        this.filled = 0;
        this.frames = 0;  // the frames of the spans handed out so far
        this.sent = 0;    // the spans handed out so far
        this.minFrameBytes = 0;
        this.maxFrameBytes = 0;
        this.failure = null;
        this.changed = null;  // resolves when a span is taken or a worker fails
        this.workers = Array.from({ length: WORKERS }, () => {
            const worker = new Worker('flac_worker.js');
            const waiting = [];  // its spans, oldest first: it makes them in order
            worker.onmessage = ({ data }) => {
                waiting.shift().made = data;
                this.handOn();
            };
            worker.onerror = (event) => {
                event.preventDefault();
                this.failure ??= new Error('a FLAC worker stopped');
                this.changed?.();
            };
            worker.postMessage({ module });
            return { worker, waiting };
        });
    }

    // Takes samples, copied.
    push(samples) {
        for (let at = 0; at < samples.length;) {
            const take = Math.min(samples.length - at, this.spanSamples - this.filled);
            this.span.set(samples.subarray(at, at + take), this.filled);
            this.filled += take;
            at += take;
            if (this.filled === this.spanSamples) this.send();
        }
    }

    send() {
        const { worker, waiting } = this.workers[this.sent++ % this.workers.length];
        const span = { made: null };
        this.held.push(span);
        waiting.push(span);
        const { buffer } = this.span;
        worker.postMessage({ samples: buffer, count: this.filled, firstFrame: this.frames }, [buffer]);
        this.frames += Math.ceil(this.filled / this.blockSamples);
        this.span = this.spare.pop() ?? new Int16Array(this.spanSamples);
        this.filled = 0;
    }

    // The oldest spans' frames, once made, to put.
    handOn() {
        while (this.held.length > 0 && this.held[0].made) {
            const { made } = this.held.shift();
            this.put(new Uint8Array(made.frames));
            this.minFrameBytes = this.minFrameBytes === 0 ? made.min : Math.min(this.minFrameBytes, made.min);
            this.maxFrameBytes = Math.max(this.maxFrameBytes, made.max);
            this.spare.push(new Int16Array(made.samples));
        }
        this.changed?.();
    }

    // Resolves once no more than `most` spans are held; rejects when a
    // worker has failed.
    async heldAtMost(most) {
        while (this.failure === null && this.held.length > most) {
            await new Promise((resolve) => {
                this.changed = resolve;
            });
            this.changed = null;
        }
        if (this.failure) throw this.failure;
    }

    // Resolves once the encoders may take more.
    ready() {
        return this.heldAtMost(2 * this.workers.length - 1);
    }

    // The last, shorter span, then every frame put; the workers end.
    async finish() {
        if (this.filled > 0) this.send();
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

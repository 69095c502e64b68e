// A FLAC stream of the chip's output made on workers (flac_worker.js), a
// span of whole blocks to each, the frames handed on in the order of the
// spans: the program's own encoder, so that the page's FLAC is the
// program's, byte for byte. At most two spans a worker are held, made or
// waiting, so that memory stays flat while the synthesis runs ahead.

import { OrderedWorkers } from './ordered_workers.js';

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
        this.spare = [];  // spans' sample buffers, to fill again
        this.span = new Int16Array(this.spanSamples);
        this.filled = 0;
        this.frames = 0;  // the frames of the spans handed out so far
        this.minFrameBytes = 0;
        this.maxFrameBytes = 0;
        this.workers = new OrderedWorkers('flac_worker.js', WORKERS, module, () => this.handOn());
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
        const { buffer } = this.span;
        this.workers.send({ made: null }, { samples: buffer, count: this.filled, firstFrame: this.frames }, [buffer]);
        this.frames += Math.ceil(this.filled / this.blockSamples);
        this.span = this.spare.pop() ?? new Int16Array(this.spanSamples);
        this.filled = 0;
    }

    // The oldest spans' frames, once made, to put.
    handOn() {
        for (let span; (span = this.workers.takeMade());) {
            const { made } = span;
            this.put(new Uint8Array(made.frames));
            this.minFrameBytes = this.minFrameBytes === 0 ? made.min : Math.min(this.minFrameBytes, made.min);
            this.maxFrameBytes = Math.max(this.maxFrameBytes, made.max);
            this.spare.push(new Int16Array(made.samples));
        }
    }

    // Resolves once the encoders may take more.
    ready() {
        return this.workers.heldAtMost(2 * WORKERS - 1);
    }

    // The last, shorter span, then every frame put; the workers end.
    async finish() {
        if (this.filled > 0) this.send();
        await this.workers.drain();
    }

    close() {
        this.workers.close();
    }
}

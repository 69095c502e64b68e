// The chip's sound for a file, rendered over workers as the host renders
// a file over its cores: synthesis.wasm, the host's own cutting of the
// reading into segments where the operators are quiet, on the page's
// thread; each segment rendered by a worker (synthesis_worker.js) from the
// state the cutting took for its start; the segments handed on in order,
// each checked against its predecessor's real end and rendered again on a
// difference, so that the samples are the single thread's, byte for byte.
import { OrderedWorkers } from './ordered_workers.js';

// The workers besides the page's own thread, which reads and cuts: at most
// five, as on the host, beyond which the page's own thread is the limit.
const WORKERS = Math.max(1, Math.min((navigator.hardwareConcurrency || 2) - 1, 5));

// An instance of synthesis.wasm, here or on a worker: its memory grows as
// a segment needs, and it exits only on a fault.
export function instantiate(module) {
    const made = new WebAssembly.Instance(module, {
        env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: {
            proc_exit(code) {
                throw new Error(`synthesis.wasm exited with ${code}`);
            },
        },
    }).exports;
    made._initialize?.();
    return made;
}

export class ParallelChip {
    // module: synthesis.wasm, compiled; gainDb: the user's gain, as the
    // host's --gain; put(samples) gets the output in order (the view valid
    // during the call only).
    constructor(module, gainDb, put) {
        this.own = instantiate(module);
        this.own.synthesis_set_gain(gainDb);
        this.startSize = this.own.synthesis_start_size();
        this.stateSize = this.own.synthesis_state_size();
        this.writeSize = this.own.synthesis_write_size();
        this.put = put;
        this.renderedAgain = 0;
        // Buffers for the segments' samples, sent to the workers to fill and
        // kept once handed on: a fresh one for each would leave gigabytes to
        // the collector over a long file.
        this.spare = [];
        this.workers = new OrderedWorkers('synthesis_worker.js', WORKERS, module, () => this.handOn(),
                                          { type: 'module' });
    }

    bytes(at, length) {
        return new Uint8Array(this.own.memory.buffer, at, length);
    }

    // Writes from the card up to the end of a wait at horizon: pairs of
    // (sample - from, reg | value << 8), as the card hands them over.
    take(pairs, from, horizon) {
        if (pairs.length > 0) {
            const count = pairs.length / 2;
            new Uint32Array(this.own.memory.buffer, this.own.synthesis_pairs(count), pairs.length).set(pairs);
            this.own.synthesis_take(count, from);
        }
        this.waitEnded(horizon, 0);
    }

    waitEnded(sample, last) {
        if (!this.own.synthesis_wait(sample, last)) return;
        const count = this.own.synthesis_cut_write_count();
        const segment = {
            start: this.bytes(this.own.synthesis_start(), this.startSize).slice(),
            writes: this.bytes(this.own.synthesis_cut_writes(), count * this.writeSize).slice(),
            count,
            end: sample,
            made: null,
        };
        this.own.synthesis_cut_taken();
        const samples = this.spare.pop() ?? new ArrayBuffer(0);
        this.workers.send(segment, { start: segment.start, writes: segment.writes, count, end: sample, samples },
                          [samples]);
    }

    // The oldest segments, once rendered, checked and put.
    handOn() {
        for (let segment; (segment = this.workers.takeMade());) {
            const { start, writes, count, end, made } = segment;
            const samples = new Int16Array(made.samples, 0, made.count);
            const own = this.own;
            const writesAt = own.synthesis_writes(count);
            const samplesAt = own.synthesis_samples(samples.length);
            this.bytes(own.synthesis_start(), this.startSize).set(start);
            this.bytes(writesAt, writes.length).set(writes);
            new Int16Array(own.memory.buffer, samplesAt, samples.length).set(samples);
            this.bytes(own.synthesis_settled(), this.stateSize).set(new Uint8Array(made.settled));
            this.bytes(own.synthesis_end_state(), this.stateSize).set(new Uint8Array(made.endState));
            this.renderedAgain += own.synthesis_hand_on(end);
            this.put(new Int16Array(own.memory.buffer, samplesAt, samples.length));
            this.spare.push(made.samples);
        }
    }

    // Resolves once the reading may go on: two segments a worker in flight.
    ready() {
        return this.workers.heldAtMost(2 * WORKERS);
    }

    // The reading has ended at the sample: resolves once every segment is
    // put; the workers end.
    async finish(sample) {
        this.waitEnded(sample, 1);
        await this.workers.drain();
    }

    close() {
        this.workers.close();
    }
}

// The chip's sound: chip.wasm (the synthesizer over the own YM3812 core,
// at the host's level) fed with register writes, each at the sample it
// landed on at the card, as the host session does. The audio worklet runs
// one live; the page runs one to make a sound file.

export const SAMPLE_RATE_HZ = 49716;  // 3.579545 MHz / 72

export class Chip {
    // module: chip.wasm, compiled; gainDb: the user's gain, as the host's
    // --gain.
    constructor(module, gainDb = 0) {
        const instance = new WebAssembly.Instance(module, {
            wasi_snapshot_preview1: {
                proc_exit(code) {
                    throw new Error(`chip.wasm exited with ${code}`);
                },
            },
        });
        this.exports = instance.exports;
        this.exports._initialize();
        this.exports.chip_set_gain(gainDb);
        this.longestRender = this.exports.chip_longest_render();
        this.position = 0;  // the next sample to render
        this.writes = [];   // { pairs, from }: Uint32Arrays of (sample - from, reg | value << 8)
        this.next = 0;      // the next pair of writes[0], times two
        this.fadeAt = Infinity; // the sample where a stop fades the output out
    }

    // A stop at the sample: the output from there faded out, as the host
    // fades a key's stop, before the writes that take effect there.
    fadeOutAt(sample) {
        this.fadeAt = sample;
    }

    // Writes from the card, in order: pairs of (sample - from, reg | value
    // << 8), the samples counted from from, so that 32 bits hold them in a
    // reading of any length.
    take(pairs, from) {
        if (pairs.length > 0) this.writes.push({ pairs, from });
    }

    // Renders up to, not including, sample `end`, each write taking effect at
    // its sample; put(samples) gets the signed 16-bit output in order (the
    // view is valid during the call only).
    renderTo(end, put) {
        while (this.position < end) {
            if (this.position >= this.fadeAt) {
                this.exports.chip_fade_out();
                this.fadeAt = Infinity;
            }
            let until = Math.min(end, this.fadeAt);
            while (this.writes.length > 0) {
                const { pairs, from } = this.writes[0];
                const due = from + pairs[this.next];
                if (due > this.position) {
                    until = Math.min(until, due);
                    break;
                }
                this.exports.chip_write(pairs[this.next + 1] & 0xff, pairs[this.next + 1] >> 8);
                this.next += 2;
                if (this.next === pairs.length) {
                    this.writes.shift();
                    this.next = 0;
                }
            }
            const count = Math.min(until - this.position, this.longestRender);
            const at = this.exports.chip_render(count);
            put(new Int16Array(this.exports.memory.buffer, at, count));
            this.position += count;
        }
    }
}

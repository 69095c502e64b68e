// The chip sounding live, in the audio thread, at the chip's own 49716 Hz
// (the page's AudioContext runs at that rate; the browser resamples to the
// device). The page sends the card's register writes and how far the card's
// clock has come; nothing is rendered past that horizon, so every write
// takes effect at its own sample however late a message arrives. Should the
// page fall behind, the output pauses (silence) rather than guess.
import { Chip } from './chip.js';

class ChipProcessor extends AudioWorkletProcessor {
    constructor(options) {
        super();
        this.chip = new Chip(new WebAssembly.Module(options.processorOptions.chipWasm), options.processorOptions.gain);
        this.horizon = 0;      // the card's clock, in samples: rendered up to here at most
        this.started = false;  // the first writes have come
        this.ended = false;    // the reading is over: the horizon is its end
        this.endAt = Infinity; // a stopped reading's end, before its horizon
        this.origin = 0;       // the context frame that plays card sample 0
        this.capture = null;   // for the tests: the first samples rendered, kept
        this.port.onmessage = (event) => this.receive(event.data);
    }

    receive(message) {
        if (message.writes) this.chip.take(message.writes, message.from);
        if (message.horizon !== undefined) this.horizon = message.horizon;
        if (message.capture) this.capture = { samples: new Int16Array(message.capture), length: 0 };
        if (message.ended) this.ended = true;
        if (message.endAt !== undefined) this.endAt = message.endAt;
        // A stop comes inside a vowel at full level, and the speech's
        // silencing (total level 63) steps from it to near nothing.
        if (message.fadeFrom !== undefined) this.chip.fadeOutAt(message.fadeFrom);
        // A reading that ended before its first write (no such start point
        // in the book) has nothing to play.
        if (this.ended && this.horizon === 0) this.port.postMessage({ played: true });
        if (!this.started && this.horizon > 0) {
            this.started = true;
            this.origin = currentFrame;
            this.port.postMessage({ origin: this.origin });
        }
    }

    process(inputs, outputs) {
        const out = outputs[0][0];
        if (!this.started) return true;
        const count = Math.min(out.length, Math.min(this.horizon, this.endAt) - this.chip.position);
        let at = 0;
        this.chip.renderTo(this.chip.position + Math.max(count, 0), (samples) => {
            for (let i = 0; i < samples.length; ++i) out[at + i] = samples[i] / 32768;
            this.keep(samples);
            at += samples.length;
        });
        if (at < out.length) {
            if (this.ended) {
                const capture = this.capture;
                if (capture && capture.length < capture.samples.length) {
                    this.port.postMessage({ captured: capture.samples.slice(0, capture.length) });
                }
                this.port.postMessage({ played: true });
                return false;
            }
            // Behind the page: the samples not rendered now play later.
            this.origin += out.length - at;
            this.port.postMessage({ origin: this.origin });
        }
        return true;
    }

    keep(samples) {
        const capture = this.capture;
        if (!capture || capture.length === capture.samples.length) return;
        const taken = Math.min(samples.length, capture.samples.length - capture.length);
        capture.samples.set(samples.subarray(0, taken), capture.length);
        capture.length += taken;
        if (capture.length === capture.samples.length) this.port.postMessage({ captured: capture.samples });
    }
}

registerProcessor('chip', ChipProcessor);

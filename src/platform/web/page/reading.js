// One run of the program: a fresh instance of fm_lukija.wasm (the core, the
// web platform and the emulated card), live through the audio worklet or as
// fast as it goes for a file.
import createReading from './fm_lukija.js';
import { Chip, SAMPLE_RATE_HZ } from './chip.js';

// How far the card's clock may run ahead of the audio clock after each wait
// (the host's live sink keeps 20 ms in its device queue): enough that the
// worklet never waits for the page, small enough that a key silences soon
// after the step that is sounding ends.
const BACKLOG_SAMPLES = Math.round(SAMPLE_RATE_HZ * 0.03);

const files = {};
function compiled(name) {
    files[name] ??= fetch(name).then((response) => {
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        return response.arrayBuffer();
    }).then((bytes) => ({ bytes, module: new WebAssembly.Module(bytes) }));
    return files[name];
}

// Loads what a reading needs, so that Read sounds at once.
export function preload() {
    return Promise.all([compiled('fm_lukija.wasm'), compiled('chip.wasm')]);
}

async function instance(hooks) {
    const { module } = await compiled('fm_lukija.wasm');
    return createReading({
        ...hooks,
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(module, imports).then((made) => receive(made));
            return {};
        },
    });
}

// The options of a run: rate (percent, 50-400), and text (the user's text
// as UTF-8 bytes, or null for the stored book).
function run(program, live, options, logVgm) {
    return program.ccall('web_read', 'number', ['number', 'number', 'number', 'number'],
                         [options.text ? 1 : 0, live ? 1 : 0, options.rate, logVgm ? 1 : 0], { async: true });
}

// The text's bytes a chunk at a time, as the core asks for them.
function textChunks(options) {
    let at = 0;
    return (size) => {
        const chunk = options.text.subarray(at, at + size);
        at += chunk.length;
        return chunk;
    };
}

// A reading aloud. onEcho(text) is called with each piece of the echo when
// its sound plays. stop() makes a key waiting, as a key does.
export class LiveReading {
    constructor(context, options, onEcho) {
        this.context = context;
        this.options = options;
        this.onEcho = onEcho;
        this.keys = 0;
        // When a key was made waiting, on the audio clock; and when the core
        // first saw it: its waits so far (the clock of speak-trace's
        // --key-at) and the card's clock, in samples.
        this.keyMadeAtSample = null;
        this.keySeenAtMs = null;
        this.keySeenAtSample = null;
        this.origin = null;       // the context frame of card sample 0
        this.echoes = [];         // [card sample, text], not yet shown
        this.echoTimer = null;
        this.wakeUp = null;
        this.captured = null;
    }

    stop() {
        this.keyMadeAtSample ??= this.audioPosition();
        this.keys += 1;
    }

    // The card sample playing now, or -1 before the chip has started.
    audioPosition() {
        if (this.origin === null) return -1;
        return this.context.currentTime * SAMPLE_RATE_HZ - this.origin;
    }

    // What the listener hears now: the audio clock less the output's latency.
    heardPosition() {
        const latency = this.context.outputLatency || 0;
        return this.audioPosition() - latency * SAMPLE_RATE_HZ;
    }

    // Runs the reading to its end; resolves with the exit code once the
    // sound has played out. captureSamples: keep that many samples for the
    // tests (this.captured).
    async play(captureSamples = 0) {
        const { bytes } = await compiled('chip.wasm');
        let node = null;
        const program = await instance({
            takeWrites: (writes, horizon) => node.port.postMessage({ writes: writes.slice(), horizon }),
            pace: (clockSample) => this.pace(clockSample),
            echo: (clockSample, text) => {
                this.echoes.push([clockSample, text]);
                this.scheduleEcho();
            },
            keyWaiting: (waitedMs, clockSample) => {
                if (this.keys > 0 && this.keySeenAtMs === null) {
                    this.keySeenAtMs = waitedMs;
                    this.keySeenAtSample = clockSample;
                }
                return this.keys > 0;
            },
            keyRead: () => {
                this.keys -= 1;
            },
            textChunk: textChunks(this.options),
        });
        node = new AudioWorkletNode(this.context, 'chip', {
            numberOfInputs: 0,
            outputChannelCount: [1],
            processorOptions: { chipWasm: bytes },
        });
        try {
            node.connect(this.context.destination);
            const played = new Promise((resolve) => {
                node.port.onmessage = ({ data }) => {
                    if (data.origin !== undefined) {
                        this.origin = data.origin;
                        this.wakeUp?.();
                        this.scheduleEcho();
                    }
                    if (data.captured) this.captured = data.captured;
                    if (data.played) resolve();
                };
            });
            if (captureSamples > 0) node.port.postMessage({ capture: captureSamples });
            const code = await run(program, true, this.options, false);
            node.port.postMessage({ ended: true });
            await played;
            this.showEcho(Infinity);
            return code;
        } finally {
            node.disconnect();
        }
    }

    // Resolves when the audio clock is within the backlog of clockSample.
    // The clock moves a device buffer at a time, so a timer that has waited
    // for it is trusted rather than checked against it; the next wait
    // measures afresh.
    async pace(clockSample) {
        while (this.origin === null) {
            await new Promise((resolve) => {
                this.wakeUp = resolve;
            });
            this.wakeUp = null;
        }
        const ahead = clockSample - BACKLOG_SAMPLES - this.audioPosition();
        if (ahead > 0) await new Promise((resolve) => setTimeout(resolve, (ahead * 1000) / SAMPLE_RATE_HZ));
    }

    showEcho(upTo) {
        let text = '';
        while (this.echoes.length > 0 && this.echoes[0][0] <= upTo) text += this.echoes.shift()[1];
        if (text) this.onEcho(text);
    }

    // Shows what is due and sets a timer for the next piece; as in pace(),
    // the timer is trusted to have waited for the piece's sound, unless the
    // sound has paused meanwhile (the origin moved).
    scheduleEcho(dueSample = -Infinity) {
        if (this.echoTimer !== null || this.origin === null) return;
        this.showEcho(Math.max(dueSample, this.heardPosition()));
        if (this.echoes.length === 0) return;
        const next = this.echoes[0][0];
        const origin = this.origin;
        this.echoTimer = setTimeout(() => {
            this.echoTimer = null;
            this.scheduleEcho(this.origin === origin ? next : -Infinity);
        }, Math.max(((next - this.heardPosition()) * 1000) / SAMPLE_RATE_HZ, 0));
    }
}

// Resolves in a task of its own, so that the browser can handle input and
// draw in between; a message, since a timer nested this deep waits 4 ms.
function nextTask() {
    const channel = new MessageChannel();
    return new Promise((resolve) => {
        channel.port1.onmessage = () => {
            channel.port1.close();
            resolve();
        };
        channel.port2.postMessage(null);
    });
}

// The reading as fast as it goes, for a file. With sound, resolves with
// { samples: [Int16Array...], count }; else with { vgm: Uint8Array }.
// onProgress(seconds of the reading done) now and then.
export async function renderReading(options, withSound, onProgress) {
    const chip = withSound ? new Chip((await compiled('chip.wasm')).module) : null;
    const chunks = [];
    let count = 0;
    const program = await instance({
        takeWrites: (writes, horizon) => {
            if (!chip) return;
            chip.take(writes.slice());
            chip.renderTo(horizon, (samples) => {
                chunks.push(samples.slice());
                count += samples.length;
            });
        },
        pace: (clockSample) => {
            onProgress?.(clockSample / SAMPLE_RATE_HZ);
            return nextTask();
        },
        echo: () => {},
        keyWaiting: () => false,
        keyRead: () => {},
        textChunk: textChunks(options),
    });
    await run(program, false, options, !withSound);
    if (chip) return { samples: chunks, count };
    const at = program._web_vgm_data();
    return { vgm: program.HEAPU8.slice(at, at + program._web_vgm_size()) };
}

// One run of the program: a fresh instance of fm_lukija.wasm (the core, the
// web platform and the emulated card), live through the audio worklet or as
// fast as it goes for a file.
import createReading from './fm_lukija.js';
import { SAMPLE_RATE_HZ } from './chip.js';
import { ParallelChip } from './synthesis.js';

// How far the card's clock may run ahead of the audio clock after each wait
// (the host's live sink keeps 20 ms in its device queue): enough that the
// worklet never waits for the page, small enough that a key silences soon
// after the step that is sounding ends.
const BACKLOG_SAMPLES = Math.round(SAMPLE_RATE_HZ * 0.03);

const files = {};
export function compiled(name) {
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

// Whether a file is text at all, as the core's text layer tells from its
// first bytes: 0 when it is, else why not (1: NUL bytes and no UTF-16
// mark, 2: mostly control bytes).
export async function textKind(file) {
    const program = await instance({});
    const size = program._web_first_bytes_size();
    const head = new Uint8Array(await file.slice(0, size).arrayBuffer());
    program.HEAPU8.set(head, program._web_first_bytes());
    return program._web_text_kind(head.length);
}

// The options of a run: rate (percent, 50-400), gain (dB), from ({ chapter,
// verse }, 0 for the start) and text (a function giving a fresh reader of
// the user's text, from text_source.js, or null for the stored book).
function run(program, live, options, logVgm) {
    return program.ccall('web_read', 'number', ['number', 'number', 'number', 'number', 'number', 'number'],
                         [options.text ? 1 : 0, live ? 1 : 0, options.rate, logVgm ? 1 : 0,
                          options.from?.chapter ?? 0, options.from?.verse ?? 0], { async: true });
}

// The text's title, as far as the text has been read: Latin-1.
function titleOf(program, size) {
    return String.fromCharCode(...program.HEAPU8.subarray(program._web_title_data(), program._web_title_data() + size));
}

// Where a run is, as a start point names it: { chapter, verse, prose }.
function placeOf(program) {
    const packed = program._web_place();
    const whole = Math.abs(packed);
    return { chapter: Math.floor(whole / 65536), verse: whole % 65536, prose: packed < 0 };
}

// What a run made, besides its sound: the exit code, how many bytes it
// printed, whether it found its start point (0), the text's title, where
// it ended, and whether it was longer than a VGM log counts.
function outcome(program, code) {
    return {
        code,
        vgmFull: program._web_vgm_full() === 1,
        printed: program._web_printed(),
        startFound: program._web_start_found(),
        title: titleOf(program, program._web_title_size()),
        place: placeOf(program),
    };
}

// The VGM bytes the program has just put aside, `size` of them (a view,
// valid until the program runs on).
function vgmPiece(program, size) {
    const at = program._web_vgm_data();
    return program.HEAPU8.subarray(at, at + size);
}

// How far a run has come through its text, 0 to 1.
function progressOf(program, reader) {
    return () => (reader ? reader.share() : program._web_book_read() / program._web_book_size());
}

// How long the sound plays on after the core has seen a key: the voice's
// release, which the core's silence leaves sounding for some tens of
// milliseconds. The rest of the line is walked without waiting, in
// silence, so that the reading is over at once.
const TAIL_SAMPLES = Math.round(SAMPLE_RATE_HZ * 0.15);

// A reading aloud. onEcho(text) is called with each piece of the echo when
// its sound plays. stop() makes a key waiting, as a key does; pause() holds
// the sound and the reading, resume() goes on from the very sample.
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
        this.wake = null;         // ends the wait of pace()
        this.paused = false;
        this.captured = null;
        this.pauses = 0;          // how often the sound paused, the page behind
        this.program = null;
        this.node = null;
        this.stoppedAt = null;    // where the core saw the key: { chapter, verse, prose }
    }

    // A rate for the reading from its next line on.
    setRate(percent) {
        this.program?._web_set_rate(percent);
    }

    // Where the reading is, as a start point names it, or null before it
    // has begun; its title so far.
    place() {
        return this.program ? placeOf(this.program) : null;
    }

    title() {
        return this.program ? titleOf(this.program, this.program._web_title_now()) : '';
    }

    stop() {
        this.keyMadeAtSample ??= this.audioPosition();
        this.keys += 1;
        this.wake?.();
    }

    // The audio clock stops, and with it the sound and the echo; the core
    // waits at its next step.
    pause() {
        if (this.paused || this.keys > 0) return;
        this.paused = true;
        clearTimeout(this.echoTimer);
        this.echoTimer = null;
        this.context.suspend();
    }

    async resume() {
        if (!this.paused) return;
        this.paused = false;
        await this.context.resume();
        this.wake?.();
        this.scheduleEcho();
    }

    // The sound of a reading that has ended, cut off where it is.
    cut() {
        this.node?.disconnect();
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
    // sound has played out, or at once once the core has seen a key.
    // captureSamples: keep that many samples for the tests (this.captured).
    async play(captureSamples = 0) {
        const { bytes } = await compiled('chip.wasm');
        let node = null;
        const reader = this.options.text?.();
        const program = await instance({
            takeWrites: (writes, from, horizon) => node.port.postMessage({ writes: writes.slice(), from, horizon }),
            pace: (clockSample) => this.pace(clockSample),
            echo: (clockSample, text) => {
                this.echoes.push([clockSample, text]);
                this.scheduleEcho();
            },
            // Where the reading is when the core first sees the key is
            // where it stopped: the core reads on a little before it ends.
            keyWaiting: (waitedMs, clockSample) => {
                if (this.keys > 0 && this.keySeenAtMs === null) {
                    this.keySeenAtMs = waitedMs;
                    this.keySeenAtSample = clockSample;
                    node.port.postMessage({ fadeFrom: clockSample });
                    this.stoppedAt = placeOf(program);
                }
                return this.keys > 0;
            },
            keyRead: () => {
                this.keys -= 1;
            },
            textChunk: (size) => reader.read(size),
        });
        this.program = program;
        node = new AudioWorkletNode(this.context, 'chip', {
            numberOfInputs: 0,
            outputChannelCount: [1],
            processorOptions: { chipWasm: bytes, gain: this.options.gain ?? 0 },
        });
        this.node = node;
        let played = null;
        try {
            node.connect(this.context.destination);
            played = new Promise((resolve) => {
                node.port.onmessage = ({ data }) => {
                    if (data.origin !== undefined) {
                        if (this.origin !== null) this.pauses += 1;
                        this.origin = data.origin;
                        this.wake?.();
                        this.scheduleEcho();
                    }
                    if (data.captured) this.captured = data.captured;
                    if (data.played) resolve();
                };
            });
            if (captureSamples > 0) node.port.postMessage({ capture: captureSamples });
            const code = await run(program, true, this.options, false);
            const stopped = this.keySeenAtSample !== null;
            // Stopped while paused: nothing more is heard.
            if (stopped && this.paused) {
                node.disconnect();
                this.paused = false;
                this.context.resume();
            }
            node.port.postMessage({ ended: true, ...(stopped ? { endAt: this.keySeenAtSample + TAIL_SAMPLES } : {}) });
            if (!stopped) await played;
            this.showEcho(Infinity);
            return outcome(program, code);
        } finally {
            played?.then(() => node.disconnect());
        }
    }

    // Resolves when the audio clock is within the backlog of clockSample,
    // at once from Stop on. The clock moves a device buffer at a time, so a
    // timer that has waited for it is trusted rather than checked against
    // it; the next wait measures afresh.
    async pace(clockSample) {
        const waitFor = (ms) => new Promise((resolve) => {
            const timer = ms === null ? null : setTimeout(resolve, ms);
            this.wake = () => {
                clearTimeout(timer);
                resolve();
            };
        }).finally(() => {
            this.wake = null;
        });
        while (this.keys === 0 && (this.origin === null || this.paused)) await waitFor(null);
        if (this.keys > 0) return;
        const ahead = clockSample - BACKLOG_SAMPLES - this.audioPosition();
        if (ahead > 0) await waitFor((ahead * 1000) / SAMPLE_RATE_HZ);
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
        if (this.echoTimer !== null || this.origin === null || this.paused) return;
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
// draw in between: scheduler.yield() where the browser has it, which makes
// no event; else a message, since a timer nested this deep waits 4 ms, on
// one channel for them all: a channel each would leave thousands of ports
// and their messages to the garbage collector over a long file.
const tasks = new MessageChannel();
const taskWaiters = [];
tasks.port1.onmessage = () => taskWaiters.shift()();

function nextTask() {
    if (globalThis.scheduler?.yield) return scheduler.yield();
    return new Promise((resolve) => {
        taskWaiters.push(resolve);
        tasks.port2.postMessage(null);
    });
}

// How often at least the page's timers get their turn: a yield's
// continuation goes before them, so that a long run of yields would leave
// a timer waiting until the reading is over.
const TIMER_TURN_MS = 50;

// The reading as fast as it goes, for a file. sound(samples), when given,
// gets the chip's output in order (the view valid during the call only);
// echo(text), when given, what the program prints, in pieces, in order;
// vgm(bytes), when given, gets the VGM log's bytes after its header, in
// order, now and then. pace(clock sample, share of the text done), at each
// slice of the reading, may return a promise to wait for; stopped() true
// ends the reading as a key does. Resolves with what outcome() says, the
// reading's length in samples, the header of its WAV (the host's), its
// FLAC header (flacHeader(samples, smallest frame, largest frame)), and with
// vgm the log's header (vgmHeader).
export async function renderReading(options, { sound = null, vgm = null, echo = null, pace = null, stopped = () => false } = {}) {
    const chip = sound ? new ParallelChip((await compiled('synthesis.wasm')).module, options.gain ?? 0, sound) : null;
    const reader = options.text?.();
    let samples = 0;
    let share = null;
    let keyMade = false;
    let keyWaiting = false;
    let timerTurnAt = performance.now();
    const timersDue = () => performance.now() - timerTurnAt >= TIMER_TURN_MS;
    const turn = async () => {
        if (!timersDue()) return nextTask();
        await new Promise((resolve) => setTimeout(resolve, 0));
        timerTurnAt = performance.now();
        return undefined;
    };
    const program = await instance({
        takeWrites: (writes, from, horizon) => {
            samples = horizon;
            chip?.take(writes, from, horizon);
        },
        pace: async (clockSample) => {
            if (vgm) vgm(vgmPiece(program, program._web_vgm_take()));
            await pace?.(clockSample, share());
            await chip?.ready();
            await turn();
        },
        echo: (clockSample, text) => echo?.(text),
        // Stopping makes one key waiting, as a key pressed once does.
        keyWaiting: () => {
            if (!keyMade && stopped()) keyMade = keyWaiting = true;
            return keyWaiting;
        },
        keyRead: () => {
            keyWaiting = false;
        },
        // A text that speaks little moves the card's clock little: its
        // reads give the page its turns too.
        textChunk: async (size) => {
            const chunk = await reader.read(size);
            if (timersDue()) {
                await pace?.(samples, share());
                await turn();
            }
            return chunk;
        },
    });
    share = progressOf(program, reader);
    let code;
    try {
        code = await run(program, false, options, vgm !== null);
        await chip?.finish(samples);
    } finally {
        chip?.close();
    }
    const made = { ...outcome(program, code), samples };
    const header = program._web_wav_header_data(samples);
    made.wavHeader = program.HEAPU8.slice(header, header + program._web_wav_header_size());
    made.flacHeader = (total, minFrameBytes, maxFrameBytes) => {
        const at = program._web_flac_header_data(total, minFrameBytes, maxFrameBytes);
        return program.HEAPU8.slice(at, at + program._web_flac_header_size());
    };
    if (vgm && made.code !== 1) {
        vgm(vgmPiece(program, program._web_vgm_take()));
        made.vgmHeader = vgmPiece(program, program._web_vgm_header()).slice();
    }
    return made;
}

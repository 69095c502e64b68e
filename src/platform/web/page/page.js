// The page: Read and Stop, any key as a key to the program, the echo on the
// text screen, the rate, and the downloads.
import { LiveReading, preload, renderReading } from './reading.js';
import { SAMPLE_RATE_HZ } from './chip.js';
import { wavFile } from './wav.js';

const $ = (id) => document.getElementById(id);
const ui = {
    read: $('read'),
    stop: $('stop'),
    wav: $('wav'),
    vgm: $('vgm'),
    rate: $('rate'),
    own: $('own'),
    rateShown: $('rate-shown'),
    text: $('text'),
    status: $('status'),
    screen: $('screen'),
    echo: $('echo'),
};

// Keys that make no character on their own, as on a PC keyboard: they do not
// stop the reading.
const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock', 'ScrollLock']);

let context = null;    // the AudioContext, made at the first Read
let starting = false;  // Read was pressed, the sound is being started
let reading = null;    // the LiveReading under way
let rendering = false;

// The rate, and the text to read: the stored book, or what is typed or
// pasted into the page, as UTF-8.
function options() {
    const text = ui.own.checked ? new TextEncoder().encode(ui.text.value) : null;
    return { rate: Number(ui.rate.value), text };
}

function say(text) {
    ui.status.textContent = text;
}

function showRate() {
    const text = `${ui.rate.value} %`;
    ui.rateShown.value = text;
    ui.rate.setAttribute('aria-valuetext', text);
}

const busy = () => starting || reading !== null || rendering;

function setBusy() {
    for (const control of [ui.read, ui.wav, ui.vgm, ui.rate]) control.disabled = busy();
    ui.stop.disabled = reading === null;
}

// The screen shows what the program writes, a block for each line, so that
// a letter lays out and repaints its own line alone, and the lines in
// blocks of a screenful, which the browser passes over whole once they are
// full; the cursor follows the last line's end.
const SCREEN_ROWS = 25;
let screenful = null;
let line = null;

function newLine() {
    if (screenful === null || screenful.childElementCount === SCREEN_ROWS) {
        screenful = document.createElement('div');
        ui.echo.append(screenful);
    }
    line = document.createElement('div');
    screenful.append(line);
}

function clearScreen() {
    ui.echo.replaceChildren();
    screenful = null;
    newLine();
}

function echo(text) {
    lastEcho = performance.now();
    ui.echo.classList.remove('cursor-off');
    for (const piece of text.split(/(?<=\n)/)) {
        line.append(piece);
        if (piece.endsWith('\n')) newLine();
    }
}

// The context keeps the device's small buffers: larger ones ('playback')
// would wake the audio threads half as often, but a key's silence would
// then be heard some 30 ms later.
async function audioContext() {
    context ??= new AudioContext({ sampleRate: SAMPLE_RATE_HZ, latencyHint: 'interactive' });
    // Browsers give audio worklets only to pages from https or localhost.
    if (!context.audioWorklet) throw new Error('the sound needs the page from https or from localhost');
    if (context.sampleRate !== SAMPLE_RATE_HZ) throw new Error(`the browser runs audio at ${context.sampleRate} Hz only`);
    context.chipLoaded ??= context.audioWorklet.addModule('chip_worklet.js');
    await context.chipLoaded;
    // Without an audio device some browsers never start the context.
    const started = await Promise.race([
        context.resume().then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 3000)),
    ]);
    if (!started) throw new Error('no audio device answers');
    return context;
}

// A typed text that is empty or blank gives nothing to read.
function nothingToRead() {
    if (!ui.own.checked || ui.text.value.trim() !== '') return false;
    say('Type or paste a text first.');
    ui.text.focus();
    return true;
}

async function read() {
    if (busy() || nothingToRead()) return;
    starting = true;
    setBusy();
    say('Starting the sound…');
    let live;
    try {
        live = new LiveReading(await audioContext(), options(), echo);
    } catch (error) {
        say(`No sound: ${error.message}. The downloads still work.`);
        return;
    } finally {
        starting = false;
        setBusy();
    }
    reading = live;
    window.fmLukija.reading = live;
    clearScreen();
    setBusy();
    ui.stop.focus();
    say('Reading. Any key stops it.');
    try {
        const code = await live.play(window.fmLukija.captureSamples);
        say(code === 0 ? (live.keySeenAtMs === null ? 'The reading is over.' : 'Stopped.') : 'No chip answered.');
    } catch (error) {
        say(`The reading failed: ${error.message}`);
    } finally {
        reading = null;
        setBusy();
        if (document.activeElement === ui.stop || document.activeElement === document.body) ui.read.focus();
        live.ended = true;
    }
}

function stop() {
    reading?.stop();
}

function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function render(withSound) {
    if (busy() || nothingToRead()) return;
    rendering = true;
    setBusy();
    const kind = withSound ? 'WAV' : 'VGM';
    say(`Making the ${kind} file…`);
    try {
        const made = await renderReading(options(), withSound, (seconds) =>
            say(`Making the ${kind} file… ${Math.floor(seconds)} s of the reading`));
        const blob = withSound ? wavFile(made.samples, made.count)
                               : new Blob([made.vgm], { type: 'application/octet-stream' });
        window.fmLukija.lastDownload = blob;
        download(blob, withSound ? 'fm-lukija.wav' : 'fm-lukija.vgm');
        say(`The ${kind} file is ready: ${Math.round(blob.size / 1024)} KiB.`);
    } catch (error) {
        say(`Making the ${kind} file failed: ${error.message}`);
    } finally {
        rendering = false;
        setBusy();
    }
}

// Any key while the program reads is a key to the program, and only to it.
document.addEventListener('keydown', (event) => {
    if (!reading || MODIFIERS.has(event.key)) return;
    event.preventDefault();
    reading.stop();
}, true);

// The text mode's cursor blinks at about 2 Hz, and stands still while the
// letters come, as a terminal's does; a timer, not a CSS animation, which
// would keep the browser drawing frames all the while.
let lastEcho = 0;
setInterval(() => {
    if (performance.now() - lastEcho > 500) ui.echo.classList.toggle('cursor-off');
}, 267);

ui.read.addEventListener('click', read);
ui.stop.addEventListener('click', stop);
ui.wav.addEventListener('click', () => render(true));
ui.vgm.addEventListener('click', () => render(false));
ui.rate.addEventListener('input', showRate);
ui.text.addEventListener('input', () => {
    ui.own.checked = true;
});

// For the tests and the curious: the last reading (its `ended` set once the
// page is done with it), the last download, and how many samples a reading
// keeps of its sound (its `captured`).
window.fmLukija = { reading: null, lastDownload: null, captureSamples: 0 };
clearScreen();

preload().then(
    () => {
        say('Ready.');
        setBusy();
    },
    (error) => say(`The page could not load: ${error.message}`));

// The page: Read and Stop, any key as a key to the program, the echo on the
// text screen, the text (the book, the box or a file), the settings, and
// the downloads.
import { LiveReading, preload, textKind } from './reading.js';
import { SAMPLE_RATE_HZ } from './chip.js';
import { FORMATS, NotMade, makeFile } from './file_making.js';
import { removeLeftovers } from './save.js';
import { fileText, typedText } from './text_source.js';
import { loadSettings, saveSettings } from './settings.js';
import { keepFile, keptFile } from './kept_file.js';
import { putWords, size, words } from './strings.js';

const $ = (id) => document.getElementById(id);
const ui = {
    controls: $('controls'),
    read: $('read'),
    goOn: $('go-on'),
    pause: $('pause'),
    stop: $('stop'),
    cancel: $('cancel'),
    rate: $('rate'),
    gain: $('gain'),
    from: $('from'),
    book: $('book'),
    own: $('own'),
    fileSource: $('file-source'),
    fileName: $('file-name'),
    open: $('open'),
    file: $('file'),
    rateNumber: $('rate-number'),
    text: $('text'),
    status: $('status'),
    progress: $('progress'),
    screen: $('screen'),
    echo: $('echo'),
};
const downloadButtons = Object.keys(FORMATS).map((format) => $(format));

// Keys that make no character on their own, as on a PC keyboard: they do not
// stop the reading.
const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock', 'ScrollLock']);

let context = null;    // the AudioContext, made at the first Read
let starting = false;  // Read was pressed, the sound is being started
let reading = null;    // the LiveReading under way
let making = null;     // the file being made: { cancelled }
let chosenFile = null; // the file opened, a File

// The status region is a live region: it changes at most once a second, so
// that a screen reader says each message whole; a message that comes
// sooner waits for its second, and a newer one takes its place.
const STATUS_GAP_MS = 1000;
let statusShownAt = -Infinity;
let statusTimer = null;
let statusNext = null;

function say(text) {
    statusNext = text;
    if (statusTimer !== null) return;
    const wait = statusShownAt + STATUS_GAP_MS - performance.now();
    const show = () => {
        statusTimer = null;
        if (ui.status.textContent !== statusNext) {
            ui.status.textContent = statusNext;
            statusShownAt = performance.now();
        }
    };
    if (wait <= 0) show();
    else statusTimer = setTimeout(show, wait);
}

// "2" or "2:5": { chapter, verse }; "" the start; else null.
function startPoint(text) {
    const match = text.trim().match(/^(\d{1,4})(?::(\d{1,4}))?$/);
    if (text.trim() === '') return { chapter: 0, verse: 0 };
    if (!match || Number(match[1]) === 0 || match[2] === '0') return null;
    return { chapter: Number(match[1]), verse: Number(match[2] ?? 0) };
}

// The fields' values as the program takes them (the rate 50-400 %, the
// gain -40..+20 dB, with a decimal point or comma, empty for 0; the start
// point), each null when it is not one; a field with such a value is marked
// invalid, as the browser marks a number out of its range.
const FIELDS = {
    rate: (text) => (/^\d{1,3}$/.test(text.trim()) && Number(text) >= 50 && Number(text) <= 400 ? Number(text) : null),
    gain: (text) => {
        const number = text.trim().replace(',', '.');
        if (number === '') return 0;
        if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(number)) return null;
        return Number(number) >= -40 && Number(number) <= 20 ? Number(number) : null;
    },
    from: startPoint,
};

// A number field holds no text the browser cannot read as a number: such
// text reads as ''. The user's own text, and not the browser's, is judged.
function fieldText(name) {
    const field = name === 'rate' ? ui.rateNumber : ui[name];
    return field.validity?.badInput ? '?' : field.value;
}

function fieldValue(name) {
    const value = FIELDS[name](fieldText(name));
    const field = name === 'rate' ? ui.rateNumber : ui[name];
    field.setCustomValidity(value === null ? words.invalid : '');
    field.setAttribute('aria-invalid', String(value === null));
    return value;
}

// The reading's options, or null (and a word why) when there is nothing to
// read or a field holds a value the program does not take: the rate, the
// gain, the start point and the text, a function giving a fresh reader of
// it (null for the stored book).
function options() {
    for (const name of ['rate', 'gain', 'from']) {
        if (fieldValue(name) !== null) continue;
        say(words.bad[name](fieldText(name).trim()));
        (name === 'rate' ? ui.rateNumber : ui[name]).focus();
        return null;
    }
    const common = { rate: fieldValue('rate'), gain: fieldValue('gain'), from: fieldValue('from') };
    if (ui.book.checked) return { ...common, text: null };
    if (ui.fileSource.checked) {
        const file = chosenFile;
        return { ...common, text: () => fileText(file) };
    }
    const text = ui.text.value;
    if (text.trim() === '') {
        say(words.typeFirst);
        ui.text.focus();
        return null;
    }
    return { ...common, text: () => typedText(text) };
}

// What a file is named after: the file's own name for an opened file, the
// text's title else.
function nameFrom(title) {
    return ui.fileSource.checked ? chosenFile.name.replace(/\.[^.]*$/, '') : title;
}

// A start point as the Start field takes it: "2" or "2:5".
const placeText = ({ chapter, verse }) => (verse > 0 ? `${chapter}:${verse}` : `${chapter}`);

// Why a reading read nothing, or null when it read.
function unread(made, from) {
    if (made.code === 1 || made.startFound === 1) return words.noStart(placeText(from));
    if (made.startFound === 2) return words.noParagraph(placeText(from));
    if (made.printed === 0) return words.nothingReadable;
    return null;
}

// Where a reading stopped by Stop or a key was, to go on from at the next
// Read: the text it was (the book, the box's text, the file by its name,
// size and date) and its place. Kept across a reload; a reading that ends
// or a text that changes forgets it.
let stoppedAt = loadSettings().stoppedAt ?? null;

function textIdentity() {
    if (ui.book.checked) return 'book';
    if (ui.fileSource.checked) return `file:${chosenFile.name}:${chosenFile.size}:${chosenFile.lastModified}`;
    return 'text';
}

function showGoOn() {
    const place = stoppedAt?.text === textIdentity() ? stoppedAt.place : null;
    ui.goOn.hidden = place === null;
    if (place) ui.goOn.textContent = words.goOn(placeText(place));
}

function rememberStop(place) {
    stoppedAt = place && place.chapter > 0 ? { text: textIdentity(), place } : null;
    keepSettings();
    showGoOn();
}

function showRate() {
    ui.rate.setAttribute('aria-valuetext', `${ui.rate.value} %`);
}

const busy = () => starting || reading !== null || making !== null;

// While reading, the rate stays free: it takes effect from the next line.
function setBusy() {
    for (const control of [ui.read, ui.goOn, ui.gain, ui.from, ui.open, ...downloadButtons]) control.disabled = busy();
    ui.rate.disabled = ui.rateNumber.disabled = starting || making !== null;
    ui.stop.disabled = ui.pause.disabled = reading === null;
    ui.pause.textContent = reading?.paused ? words.resume : words.pause;
    ui.cancel.hidden = making === null;
    ui.progress.hidden = making === null;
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

let lastReading = null;  // its sound may still play out

// Reads from the Start field's point, or from `from` ({ chapter, verse })
// when given; resolves with what the reading made, or null.
async function read(from = null) {
    if (busy()) return null;
    const chosen = options();
    if (chosen === null) return null;
    if (from) chosen.from = from;
    lastReading?.cut();
    // The screen whole in the window, so that the line being spoken is in
    // view from the first to the last.
    ui.screen.scrollIntoView({ block: 'nearest' });
    starting = true;
    setBusy();
    say(words.starting);
    let live;
    try {
        live = new LiveReading(await audioContext(), chosen, echo);
    } catch (error) {
        say(words.noSound(error.message));
        return null;
    } finally {
        starting = false;
        setBusy();
    }
    reading = live;
    lastReading = live;
    window.fmLukija.reading = live;
    clearScreen();
    setBusy();
    ui.stop.focus({ preventScroll: true });
    say(words.reading);
    mediaPlaying(live);
    let made = null;
    try {
        made = await live.play(window.fmLukija.captureSamples);
        if (made.code !== 0 && made.code !== 1) say(words.noChip);
        else say(unread(made, chosen.from) ?? (live.keySeenAtMs === null ? words.over : words.stopped));
        if (made.code === 0 && made.startFound === 0) rememberStop(live.stoppedAt);
    } catch (error) {
        say(words.readFailed(error.message));
    } finally {
        reading = null;
        setBusy();
        if (navigator.mediaSession) navigator.mediaSession.playbackState = 'none';
        if ([ui.stop, ui.pause, document.body].includes(document.activeElement)) ui.read.focus();
        live.ended = true;
    }
    return made;
}

// The phone's lock screen, a headset's buttons and the media keys: the
// reading's title once the text has begun, play and pause, stop, and the
// previous and the next paragraph (in a text laid out as the book, verse).
function mediaPlaying(live) {
    const session = navigator.mediaSession;
    if (!session) return;
    session.playbackState = 'playing';
    const titled = setInterval(() => {
        const title = live.title();
        if (!title && !live.ended) return;
        clearInterval(titled);
        if (title) session.metadata = new MediaMetadata({ title: nameFrom(title), artist: 'fm-lukija' });
    }, 100);
}

// The place `step` paragraphs or verses on from where the reading is, or
// where it stopped.
async function seek(step) {
    const place = reading?.place() ?? (stoppedAt?.text === textIdentity() ? stoppedAt.place : null);
    if (!place || place.chapter === 0) return;
    if (reading) {
        reading.stop();
        await new Promise((resolve) => {
            const wait = setInterval(() => {
                if (reading === null) resolve(clearInterval(wait));
            }, 10);
        });
    }
    const { chapter, verse, prose } = place;
    if (prose) {
        await read({ chapter: Math.max(1, chapter + step), verse: 0 });
    } else if (step > 0) {
        const made = await read({ chapter, verse: verse + 1 });
        if (made?.startFound === 1 || made?.code === 1) await read({ chapter: chapter + 1, verse: 0 });
    } else {
        await read(verse > 1 ? { chapter, verse: verse - 1 } : { chapter: Math.max(1, chapter - (verse === 0 ? 1 : 0)), verse: 0 });
    }
}

function playOrResume() {
    if (reading?.paused) return pauseOrResume();
    if (reading) return null;
    return stoppedAt?.text === textIdentity() ? read(stoppedAt.place) : read();
}

if (navigator.mediaSession) {
    const actions = {
        play: playOrResume,
        pause: () => reading && !reading.paused && pauseOrResume(),
        stop: () => reading?.stop(),
        previoustrack: () => seek(-1),
        nexttrack: () => seek(1),
    };
    for (const [action, handler] of Object.entries(actions)) {
        try {
            navigator.mediaSession.setActionHandler(action, handler);
        } catch {
            // an action this browser does not know
        }
    }
}

function stop() {
    reading?.stop();
}

async function pauseOrResume() {
    if (!reading) return;
    if (reading.paused) {
        await reading.resume();
        say(words.reading);
    } else {
        reading.pause();
        say(words.paused);
    }
    if (navigator.mediaSession) navigator.mediaSession.playbackState = reading.paused ? 'paused' : 'playing';
    setBusy();
}

function timeLeft(seconds) {
    const whole = Number.isFinite(seconds) ? Math.ceil(seconds) : 0;
    return words.minutes(Math.floor(whole / 60), whole % 60);
}

async function download(format) {
    if (busy()) return;
    const chosen = options();
    if (chosen === null) return;
    const job = { cancelled: false };
    making = job;
    setBusy();
    ui.cancel.focus();
    const kind = format.toUpperCase();
    ui.progress.value = 0;
    say(words.measuring(kind, 0));
    try {
        const made = await makeFile(format, chosen, {
            name: nameFrom,
            cancelled: () => job.cancelled,
            onProgress: ({ stage, share, secondsLeft, name }) => {
                const percent = Math.floor(share * 100);
                if (stage === 'measuring') {
                    ui.progress.removeAttribute('value');
                    say(words.measuring(kind, percent));
                } else {
                    ui.progress.value = share;
                    say(words.making(name, percent, timeLeft(secondsLeft)));
                }
            },
        });
        window.fmLukija.lastDownload = made;
        say(words.saved(made.name, size(made.bytes)));
    } catch (error) {
        if (error instanceof NotMade) {
            const said = { cancelled: words.cancelled, vgmFull: words.vgmFull };
            say(said[error.reason] ?? unread(error.made, chosen.from));
        } else if (error.name === 'NoSaving') {
            say(words.noSaving);
        } else {
            say(words.saveFailed(error.message));
        }
    } finally {
        making = null;
        setBusy();
        if (document.activeElement === ui.cancel || document.activeElement === document.body) $(format).focus();
    }
}

// A file opened or dropped becomes the text, once the core has found its
// first bytes to be text: its bytes go to the core as they are, read as a
// stream at each reading.
async function chooseFile(file, kept = false) {
    if (!file || busy()) return;
    let kind;
    try {
        kind = await textKind(file);
    } catch (error) {
        say(words.fileFailed(file.name, error.message));
        return;
    }
    if (kind !== 0) {
        say(words.notText(file.name, kind));
        return;
    }
    chosenFile = file;
    ui.fileName.textContent = file.name;
    ui.fileSource.disabled = false;
    ui.fileSource.checked = true;
    if (!kept) keepFile(file);
    keepSettings();
    showGoOn();
}

// The settings and the box's text, kept at each change; the text once
// typing pauses.
const TEXT_KEPT_AFTER_MS = 500;
let textTimer = null;

// A field's value is kept only when the program takes it.
function keepSettings() {
    const source = ui.book.checked ? 'book' : ui.fileSource.checked ? 'file' : 'text';
    const kept = { source, text: ui.text.value, stoppedAt };
    for (const name of ['rate', 'gain', 'from']) {
        if (fieldValue(name) !== null) kept[name] = fieldText(name);
    }
    saveSettings(kept);
}

function restoreSettings() {
    const kept = loadSettings();
    if (typeof kept.text === 'string') ui.text.value = kept.text;
    if (kept.source === 'text') ui.own.checked = true;
    // The file kept comes a moment later; till then the box's text is chosen.
    if (kept.source === 'file') {
        ui.own.checked = true;
        keptFile().then((file) => {
            if (file && !ui.fileSource.checked && !busy()) chooseFile(file, true);
        });
    }
    for (const name of ['rate', 'gain', 'from']) {
        if (typeof kept[name] === 'string' && FIELDS[name](kept[name]) !== null) {
            (name === 'rate' ? ui.rateNumber : ui[name]).value = kept[name];
        }
    }
    ui.rate.value = ui.rateNumber.value;
    showRate();
}

// Keys that the focused control takes: Tab moves between them, the slider
// takes its arrows, a button Space and Enter, a field every key. Any other
// key while the program reads is a key to the program, and only to it; but
// a combination with Ctrl, Alt or Meta, the function keys and the media
// keys are the browser's (reload, close, switch, the media session) and do
// not stop the reading. AltGr makes characters, and stops it.
const SLIDER_KEYS = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown']);

function controlsKey(event) {
    if (event.key === 'Tab') return true;
    const target = event.target;
    if (!(target instanceof Element) || !ui.controls.contains(target)) return false;
    if (target.matches('textarea, input[type="text"], input[type="number"]')) return true;
    if (target.matches('input[type="range"]')) return SLIDER_KEYS.has(event.key);
    if (target.matches('input[type="radio"]')) return SLIDER_KEYS.has(event.key) || event.key === ' ';
    return target.matches('button') && (event.key === ' ' || event.key === 'Enter');
}

function browsersKey(event) {
    const combination = (event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph');
    return combination || /^F\d{1,2}$/.test(event.key) || /^(Media|Audio)/.test(event.key);
}

document.addEventListener('keydown', (event) => {
    if (!reading || MODIFIERS.has(event.key) || browsersKey(event) || controlsKey(event)) return;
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

ui.read.addEventListener('click', () => read());
ui.goOn.addEventListener('click', () => read(stoppedAt.place));
ui.stop.addEventListener('click', stop);
ui.pause.addEventListener('click', pauseOrResume);
ui.cancel.addEventListener('click', () => {
    if (making) making.cancelled = true;
});
for (const button of downloadButtons) button.addEventListener('click', () => download(button.id));
ui.rate.addEventListener('input', () => {
    ui.rateNumber.value = ui.rate.value;
    showRate();
    fieldValue('rate');
    reading?.setRate(Number(ui.rate.value));
});
ui.rateNumber.addEventListener('input', () => {
    const rate = fieldValue('rate');
    if (rate === null) return;
    ui.rate.value = rate;
    showRate();
    reading?.setRate(rate);
});
for (const name of ['gain', 'from']) ui[name].addEventListener('input', () => fieldValue(name));
for (const control of [ui.rate, ui.rateNumber, ui.gain, ui.from]) control.addEventListener('change', keepSettings);
for (const control of [ui.book, ui.own, ui.fileSource]) {
    control.addEventListener('change', () => {
        keepSettings();
        showGoOn();
    });
}
ui.text.addEventListener('input', () => {
    ui.own.checked = true;
    if (stoppedAt?.text === 'text') rememberStop(null);
    clearTimeout(textTimer);
    textTimer = setTimeout(keepSettings, TEXT_KEPT_AFTER_MS);
});
ui.open.addEventListener('click', () => ui.file.click());
ui.file.addEventListener('change', () => chooseFile(ui.file.files[0]));
document.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) event.preventDefault();
});
document.addEventListener('drop', (event) => {
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    chooseFile(event.dataTransfer.files[0]);
});

// For the tests and the curious: the last reading (its `ended` set once the
// page is done with it), the last file made, and how many samples a
// reading keeps of its sound (its `captured`).
window.fmLukija = { reading: null, lastDownload: null, captureSamples: 0 };
putWords(document);
restoreSettings();
showGoOn();
clearScreen();
setBusy();
navigator.serviceWorker?.register('sw.js').catch(() => {});
removeLeftovers();

preload().then(
    () => {
        say(words.ready);
        setBusy();
    },
    (error) => say(words.loadFailed(error.message)));

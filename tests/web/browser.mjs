// The page in Debian's chromium, headless, driven by playwright-core: the
// page served from build/web by the project's own static server, every
// request the page makes recorded, and the tools of the host build beside
// it (speak-trace, fm-lukija).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import assert from 'node:assert/strict';

import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { chromium } from 'playwright-core';

import { serve } from '../../tools/web_serve.mjs';

const TREE = fileURLToPath(new URL('../..', import.meta.url));
export const BUILD = resolve(process.env.FM_LUKIJA_BUILD ?? join(TREE, 'build'));
export const SAMPLE_RATE_HZ = 49716;

// Debian's chromium-headless-shell on PATH, never a browser download: the
// headless build of chromium, which is what playwright runs headless by
// default; the same engine as the browser, without the browser's window
// and its own pages (the full browser, headless, keeps a renderer of its
// omnibox popup, some 70 MB, and a spare one).
function chromiumPath() {
    return execFileSync('sh', ['-c', 'command -v chromium-headless-shell'], { encoding: 'utf8' }).trim();
}

// Lighthouse's audit of the page, on its default (mobile) profile, in a
// chromium of its own with a fresh profile: the report's results (lhr).
export async function lighthouseReport() {
    const { server, url } = await serve(join(BUILD, 'web'));
    const browser = await launch({ chromePath: chromiumPath(), chromeFlags: ['--no-sandbox', '--disable-gpu'] });
    try {
        return (await lighthouse(url, { port: browser.port, output: 'json', logLevel: 'error' })).lhr;
    } finally {
        browser.kill();
        server.close();
    }
}

// Starts the server and the browser (settings: playwright's for the
// browser's context, e.g. a locale). Every request any page makes is kept
// in `requests`.
export async function openBrowser(settings = {}) {
    const { server, url } = await serve(join(BUILD, 'web'));
    const profile = mkdtempSync(join(tmpdir(), 'fm-lukija-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath(),
        headless: true,
        acceptDownloads: true,
        ...settings,
        // The machine's closed network refuses chromium's own connections;
        // these keep it from trying. The autoplay policy lets a test start
        // the audio without a real gesture.
        args: [
            '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
        ],
    });
    const requests = [];
    const failures = [];
    context.on('request', (request) => requests.push(request.url()));
    context.on('response', (response) => {
        if (response.status() >= 400) failures.push(`${response.status()} ${response.url()}`);
    });
    return {
        url,
        server,
        context,
        profile,
        requests,
        failures,
        // A new page, once it says it is ready (in the browser's language).
        // The first is the tab the browser opened with, so that no renderer
        // stays behind with an empty page.
        async newPage(ready = 'Ready.') {
            const blank = context.pages().find((open) => open.url() === 'about:blank' && !open.taken);
            const page = blank ?? await context.newPage();
            page.taken = true;
            // The pages before it are closed: a page keeps its text in the
            // storage that all of them share half a second after the text's
            // last change, which would come after this page's clearing.
            for (const open of context.pages()) if (open !== page && open.taken) await open.close();
            const errors = [];
            page.on('pageerror', (error) => errors.push(error.message));
            page.errors = errors;
            await page.goto(url);
            // Each page starts afresh, without what an earlier one kept.
            if (await page.evaluate(() => localStorage.length > 0)) {
                await page.evaluate(() => localStorage.clear());
                await page.reload();
            }
            await page.getByRole('status').filter({ hasText: ready }).waitFor();
            return page;
        },
        async close() {
            await context.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// speak-trace program [--key-at MS], read back; with text (UTF-8 bytes),
// speak-trace text over it.
export function traceProgram(keyAtMs = null, text = null) {
    const args = [text === null ? 'program' : 'text', ...(keyAtMs === null ? [] : ['--key-at', String(keyAtMs)])];
    const env = { ...process.env };
    delete env.BLASTER;  // the page's card is an AdLib at 0x388
    const trace = execFileSync(join(BUILD, 'tests', 'speak-trace'), args,
                               { env, input: text ?? '', encoding: 'latin1', maxBuffer: 1 << 26 });
    return parseTrace(trace);
}

// A trace's screen bytes ({ cardSample, byte }), register writes
// ({ cardSample, reg, value }) and end (endMs), with their times on the emulated card's
// clock: the trace's clock counts the waits alone, the card's also 1 us for
// every port access (43 for each register write: two writes and 41 reads).
export function parseTrace(text) {
    const screen = [];
    const writes = [];
    let endMs = null;
    for (const line of text.split('\n')) {
        const [ms, kind, first, second] = line.split(' ');
        if (ms === 'end') endMs = Number(kind);
        if (kind !== 'W' && kind !== 'O' && kind !== 'C') continue;
        const cardSample = ((Number(ms) + writes.length * 0.043) * SAMPLE_RATE_HZ) / 1000;
        if (kind === 'W') writes.push({ cardSample, reg: parseInt(first, 16), value: parseInt(second, 16) });
        else screen.push({ cardSample, byte: parseInt(first, 16) });
    }
    return { screen, writes, endMs };
}

// The screen's text: the bytes as code page 437, of which the speech prints
// only ASCII, Ä (0x8E) and Ö (0x99).
export function screenText(events) {
    return events.map(({ byte }) => {
        if (byte === 0x8e) return 'Ä';
        if (byte === 0x99) return 'Ö';
        if (byte >= 0x80 || (byte < 0x20 && byte !== 0x0a)) throw new Error(`unexpected byte ${byte}`);
        return String.fromCharCode(byte);
    }).join('');
}

// Where a WAV's samples begin: after its data chunk's header, the chunks
// before it (the format, the INFO tags) walked from the first.
export function wavSamplesAt(wav) {
    const view = new DataView(wav.buffer, wav.byteOffset, wav.byteLength);
    let at = 12;
    while (String.fromCharCode(...wav.subarray(at, at + 4)) !== 'data') {
        const size = view.getUint32(at + 4, true);
        at += 8 + size + (size % 2);
    }
    return at + 8;
}

// The bytes of a WAV's samples.
export function wavSamples(wav) {
    return wav.subarray(wavSamplesAt(wav));
}

// fm-lukija with the options in `extra`, in a scratch folder, of the stored
// book or of text (UTF-8 bytes, read from a file): the bytes of the files
// it was told to write, by their names ({ 'x.wav': 'x.wav' } gives --wav
// x.wav as args(folder) makes them).
function hostRun(outputs, extra, text) {
    const dir = mkdtempSync(join(tmpdir(), 'fm-lukija-host-'));
    try {
        const env = { ...process.env };
        delete env.BLASTER;
        const args = [...Object.entries(outputs).flatMap(([name, option]) => [option, join(dir, name)]), ...extra];
        if (text !== null) {
            writeFileSync(join(dir, 'text.txt'), text);
            args.push(join(dir, 'text.txt'));
        }
        execFileSync(join(BUILD, 'fm-lukija'), args, { env, stdio: ['ignore', 'ignore', 'inherit'] });
        return Object.fromEntries(Object.keys(outputs).map((name) => [name, readBytes(join(dir, name))]));
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// fm-lukija --wav X --vgm Y: both files' bytes.
export function hostFiles(extra = [], text = null) {
    const made = hostRun({ 'x.wav': '--wav', 'x.vgm': '--vgm' }, extra, text);
    return { wav: made['x.wav'], vgm: made['x.vgm'] };
}

// fm-lukija -o x.flac: its bytes.
export function hostFlac(extra = [], text = null) {
    return hostRun({ 'x.flac': '-o' }, extra, text)['x.flac'];
}

export function readBytes(path) {
    return new Uint8Array(readFileSync(path));
}

// The status region, once it says `text` (it changes at most once a second).
export async function statusSays(page, text) {
    await page.getByRole('status').filter({ hasText: text }).waitFor();
}

// A page that reads once: waits until the page is done with the reading.
export async function readingOver(page) {
    await page.waitForFunction(() => window.fmLukija.reading?.ended === true, null, { polling: 50 });
}

// What a download button gives, whole.
export async function download(page, name) {
    const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name }).click()]);
    // The file is written as it is made: its path comes once it is whole.
    return readBytes(await file.path());
}

export function assertBytesEqual(actual, expected) {
    assert.equal(actual.length, expected.length, 'the lengths differ');
    const first = actual.findIndex((byte, i) => byte !== expected[i]);
    assert.equal(first, -1, `first difference at byte ${first}`);
}

// A FLAC file decoded by flac: the bytes of its samples, as a WAV holds them.
export function decodedFlac(bytes) {
    return wavSamples(new Uint8Array(execFileSync('flac', ['--decode', '--silent', '--stdout', '-'],
                                                  { input: bytes, maxBuffer: 1 << 30 })));
}

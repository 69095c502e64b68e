// The page in a real browser: the stored book read live against speak-trace
// and the host's sound, Stop and a key, the downloads, and the page asking
// for nothing outside its own files.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    BUILD, SAMPLE_RATE_HZ, assertBytesEqual, download, hostFiles, openBrowser, readingOver, screenText, statusSays,
    traceProgram, wavSamplesAt,
} from './browser.mjs';

const ms = (count) => Math.round((count * SAMPLE_RATE_HZ) / 1000);

// The echo shows each letter within 40 ms of its sound.
const ECHO_SLACK = ms(40);

// The bytes of trace events up to card sample `at`, as the screen shows them.
const screenUpTo = (events, at) => screenText(events.filter((event) => event.cardSample <= at));

// A live reading's record, from the page.
async function readingState(page) {
    return page.evaluate(() => {
        const r = window.fmLukija.reading;
        return {
            echo: document.getElementById('echo').textContent,
            keyMadeAtSample: r.keyMadeAtSample,
            keySeenAtMs: r.keySeenAtMs,
            keySeenAtSample: r.keySeenAtSample,
            captured: r.captured ? Array.from(r.captured) : null,
            status: document.getElementById('status').textContent,
        };
    });
}

// Waits in the page until the audio clock has played `sample` card samples,
// looking at the screen and where the listener is every few milliseconds;
// returns what it saw, the last look at or past `sample`. Where the listener
// is, the test reads off the audio context itself: the card sample playing,
// less the output's latency, which the listener hears that much later.
async function screenUpToSample(page, sample) {
    return page.evaluate(async ([target, rate]) => {
        const looks = [];
        await new Promise((done) => {
            const look = () => {
                const reading = window.fmLukija.reading;
                if (reading?.origin !== null && reading?.origin !== undefined) {
                    const { currentTime, outputLatency } = reading.context;
                    const playing = currentTime * rate - reading.origin;
                    looks.push({ echo: document.getElementById('echo').textContent,
                                 heard: playing - (outputLatency || 0) * rate });
                    if (playing >= target) return done();
                }
                setTimeout(look, 7);
            };
            look();
        });
        return looks;
    }, [sample, SAMPLE_RATE_HZ]);
}

// The level of a run of samples, without its DC.
function rms(samples) {
    const mean = samples.reduce((sum, x) => sum + x, 0) / samples.length;
    return Math.sqrt(samples.reduce((sum, x) => sum + (x - mean) ** 2, 0) / samples.length);
}

// Samples the page kept against a WAV file's, from its start.
function assertSamplesEqual(samples, wav) {
    const start = wav.byteOffset + wavSamplesAt(wav);
    const expected = new Int16Array(wav.buffer.slice(start, start + samples.length * 2));
    assert.equal(samples.length, expected.length, 'the lengths differ');
    const first = samples.findIndex((sample, i) => sample !== expected[i]);
    assert.equal(first, -1, `first difference at sample ${first}`);
}

let browser;
let host;
const book = traceProgram().screen;

before(async () => {
    host = hostFiles();
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
});

describe('the stored book read live, stopped by the Stop button', () => {
    let page;
    let looks;
    let state;
    const captureSamples = ms(10000);

    before(async () => {
        page = await browser.newPage();
        await page.evaluate((count) => {
            window.fmLukija.captureSamples = count;
        }, captureSamples);
        await page.getByRole('button', { name: 'Read' }).click();
        looks = await screenUpToSample(page, ms(5000));
        // doc/page.md shows the page as the test sees it.
        await page.screenshot({ path: join(BUILD, 'web-page.png') });
        await screenUpToSample(page, captureSamples + ms(200));
        await page.getByRole('button', { name: 'Stop' }).click();
        await readingOver(page);
        await statusSays(page, 'Stopped.');
        state = await readingState(page);
    });

    // Every look at the screen on the way, the last after 5 s: each letter
    // shows within 40 ms of its sound.
    test('after 5 s of the audio clock the screen holds what speak-trace has printed by then', () => {
        assert.ok(looks.length > 100, `${looks.length} looks`);
        const last = looks.at(-1);
        assert.ok(last.heard > ms(4900), `the listener is at ${last.heard} samples`);
        assert.ok(screenUpTo(book, last.heard - ECHO_SLACK).length > 40, 'the first verse has begun');
        for (const { echo, heard } of looks) {
            const early = screenUpTo(book, heard - ECHO_SLACK);
            const late = screenUpTo(book, heard + ECHO_SLACK);
            const at = `at sample ${heard.toFixed(0)}`;
            assert.ok(echo.startsWith(early), `${at} shown ${JSON.stringify(echo)}, due ${JSON.stringify(early)}`);
            assert.ok(late.startsWith(echo), `${at} shown ${JSON.stringify(echo)}, at most ${JSON.stringify(late)}`);
        }
    });

    test("the first 10 s of the worklet's samples are the host's WAV", () => {
        assert.equal(state.captured.length, captureSamples);
        assertSamplesEqual(state.captured, host.wav);
    });

    test('Stop ends the reading as speak-trace program --key-at says', () => {
        assert.ok(state.keySeenAtMs > 10000, `the key seen at ${state.keySeenAtMs} ms`);
        assert.equal(state.echo, screenText(traceProgram(state.keySeenAtMs).screen));
        assert.equal(state.status, 'Stopped.');
    });
});

describe('keyboard alone', () => {
    let page;
    let state;
    let focusWhileReading;
    let focusAfter;

    before(async () => {
        page = await browser.newPage();
        await page.evaluate(() => {
            window.fmLukija.captureSamples = 4 * 49716;
        });
        const focused = [];
        while (focused.at(-1) !== 'read' && focused.length < 10) {
            await page.keyboard.press('Tab');
            focused.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(focused, ['book', 'text', 'open', 'rate', 'rate-number', 'gain', 'from', 'read']);
        await page.keyboard.press('Enter');
        await screenUpToSample(page, ms(2500));
        focusWhileReading = await page.evaluate(() => document.activeElement.id);
        await page.keyboard.press('j');
        await readingOver(page);
        focusAfter = await page.evaluate(() => document.activeElement.id);
        // The sound plays out its last few milliseconds after the reading is over.
        await page.waitForFunction(() => window.fmLukija.reading.captured !== null);
        state = await readingState(page);
    });

    test('Enter on Read reads, and a key ends the reading as speak-trace program --key-at says', () => {
        assert.ok(state.keySeenAtMs > 2000, `the key seen at ${state.keySeenAtMs} ms`);
        assert.equal(state.echo, screenText(traceProgram(state.keySeenAtMs).screen));
    });

    // The step that sounds when the key comes ends when the core sees the
    // key; the voice's release follows, then the sound ends: the rest of the
    // line is walked in silence without waiting.
    test('silence follows the step that sounds within 100 ms, and the sound ends 150 ms after it', () => {
        const { keyMadeAtSample, keySeenAtSample, captured } = state;
        assert.ok(keySeenAtSample - keyMadeAtSample < ms(300), `${keyMadeAtSample} -> ${keySeenAtSample}`);
        const voice = rms(captured.slice(ms(1000), keyMadeAtSample));
        const quietFrom = keySeenAtSample + ms(100);
        const end = keySeenAtSample + ms(150);
        assert.ok(captured.length >= end - 1 && captured.length <= end + 1, `${captured.length} samples, the end at ${end}`);
        for (let at = quietFrom; at + ms(5) <= captured.length; at += ms(5)) {
            const level = rms(captured.slice(at, at + ms(5)));
            assert.ok(level < voice / 100, `at sample ${at}: ${level} against the voice's ${voice}`);
        }
    });

    test('the controls have their names; Stop has the focus while reading, Read after', async () => {
        for (const name of ['Read', 'Pause', 'Stop', 'Download WAV', 'Download FLAC', 'Download VGM (chip log)', 'Open a file…']) {
            assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
        }
        assert.equal(await page.getByRole('slider', { name: 'Rate' }).count(), 1);
        assert.equal(await page.getByRole('textbox', { name: 'Text to read' }).count(), 1);
        assert.equal(await page.getByRole('radio', { name: 'The stored book, Joona' }).count(), 1);
        assert.deepEqual([focusWhileReading, focusAfter], ['stop', 'read']);
    });
});

// A text of this project's own, with numbers the text layer reads out.
const TYPED_TEXT = 'Torilla oli 7 myyjää ja 12 kojua.';
const TYPED_BYTES = Buffer.from(TYPED_TEXT, 'utf8');

describe('a typed text', () => {
    let page;
    let state;
    let typedHost;

    before(async () => {
        typedHost = hostFiles([], TYPED_BYTES);
        page = await browser.newPage();
        await page.evaluate(() => {
            window.fmLukija.captureSamples = 49716 * 60;
        });
        await page.getByRole('textbox', { name: 'Text to read' }).fill(TYPED_TEXT);
        await page.getByRole('button', { name: 'Read' }).click();
        await readingOver(page);
        await statusSays(page, 'The reading is over.');
        state = await readingState(page);
    });

    test('reads as speak-trace text says, and sounds as the host reads it', () => {
        const { screen } = traceProgram(null, TYPED_BYTES);
        assert.match(state.echo, /SEITSEMÄN.*KAKSITOISTA/);
        assert.equal(state.echo, screenText(screen));
        assert.equal(state.status, 'The reading is over.');
        assert.equal(state.captured.length, (typedHost.wav.length - wavSamplesAt(typedHost.wav)) / 2, 'the whole reading was kept');
        assertSamplesEqual(state.captured, typedHost.wav);
    });

    test("the downloads are the host's --wav and --vgm files of the text", async () => {
        assertBytesEqual(await download(page, 'Download WAV'), typedHost.wav);
        assertBytesEqual(await download(page, 'Download VGM'), typedHost.vgm);
    });
});

// Thirty short lines of this project's own, more than a screenful of 25.
const WORDS = ['Kala', 'Puu', 'Talo', 'Kivi', 'Vesi', 'Lumi', 'Kuu', 'Tie', 'Suo', 'Maa'];
const LONG_TEXT = Array.from({ length: 30 }, (_, i) => `${WORDS[i % 10]} ${i + 1}.\n`).join('');

test('a text longer than the screen is all on it, as speak-trace text says, and the view follows its end', async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Text to read' }).fill(LONG_TEXT);
    await page.getByRole('slider', { name: 'Rate' }).fill('400');
    await page.getByRole('button', { name: 'Read' }).click();
    await readingOver(page);
    const { echo, screen, first, last } = await page.evaluate(() => {
        const lines = document.createRange();
        lines.selectNodeContents(document.getElementById('echo'));
        const boxes = [...lines.getClientRects()].filter((box) => box.width > 0);
        return {
            echo: document.getElementById('echo').textContent,
            screen: document.getElementById('screen').getBoundingClientRect().toJSON(),
            first: boxes[0].toJSON(),
            last: boxes.at(-1).toJSON(),
        };
    });
    assert.equal(echo, screenText(traceProgram(null, Buffer.from(LONG_TEXT, 'utf8')).screen));
    assert.ok(first.top < screen.top, 'the first line has scrolled out of view');
    assert.ok(last.top >= screen.top && last.bottom <= screen.bottom, 'the last line is in view');
});

describe('the downloads of the stored book', () => {
    let page;
    before(async () => {
        page = await browser.newPage();
    });

    test("are the host's --wav and --vgm files", async () => {
        assertBytesEqual(await download(page, 'Download WAV'), host.wav);
        assertBytesEqual(await download(page, 'Download VGM'), host.vgm);
    });

    // 150 % leaves a third of a nanosecond to round in most waits.
    test("at a rate of 150 % are the host's with --rate 150", async () => {
        const faster = hostFiles(['--rate', '150']);
        await page.getByRole('slider', { name: 'Rate' }).fill('150');
        assertBytesEqual(await download(page, 'Download WAV'), faster.wav);
        assertBytesEqual(await download(page, 'Download VGM'), faster.vgm);
        assert.ok(faster.wav.length < (host.wav.length * 3) / 4, 'the reading is faster');
    });
});

test('the page asks for nothing outside its own files, and all of them are there', () => {
    assert.ok(browser.requests.length > 5);
    for (const url of browser.requests) assert.ok(url.startsWith(browser.url), url);
    assert.deepEqual(browser.failures, []);
});

// The page as a reading app: values the program does not take refused;
// Pause and Resume going on from the very sample; Read again at once after
// Stop; the controls' own keys while reading.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    SAMPLE_RATE_HZ, hostFiles, openBrowser, readingOver, statusSays, wavSamplesAt,
} from './browser.mjs';

const ms = (count) => Math.round((count * SAMPLE_RATE_HZ) / 1000);

let browser;

before(async () => {
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
});

// Waits until the audio clock of the reading has played `sample` samples.
async function playedTo(page, sample) {
    await page.waitForFunction((at) => window.fmLukija.reading?.audioPosition() >= at, sample, { polling: 10 });
}

const echoLength = (page) => page.evaluate(() => document.getElementById('echo').textContent.length);

test('a gain or a rate the program does not take is marked, refused with a word why, sounds nothing and is not kept', async () => {
    const page = await browser.newPage();
    const cases = [
        ['textbox', 'Gain (dB)', '99', 'The gain "99" is not one: write decibels from -40 to +20', '0'],
        ['textbox', 'Gain (dB)', '-99', 'The gain "-99" is not one', '0'],
        ['textbox', 'Gain (dB)', '3 dB', 'The gain "3 dB" is not one', '0'],
        ['spinbutton', 'Rate in percent', '1000', 'The rate "1000" is not one: write a whole number from 50 to 400.', '100'],
        ['spinbutton', 'Rate in percent', '49', 'The rate "49" is not one', '100'],
    ];
    for (const [role, name, value, said, valid] of cases) {
        const field = page.getByRole(role, { name, exact: true });
        await field.fill(value);
        await page.getByRole('button', { name: 'Read' }).click();
        await statusSays(page, said);
        assert.equal(await field.getAttribute('aria-invalid'), 'true', `${name} ${value}`);
        assert.ok(await field.evaluate((element) => element.matches(':invalid') && element === document.activeElement));
        assert.equal(await page.evaluate(() => window.fmLukija.reading), null, `${name} ${value}: nothing read`);
        await field.fill(valid);
        assert.equal(await field.getAttribute('aria-invalid'), 'false');
    }
    await page.getByRole('textbox', { name: 'Gain (dB)' }).fill('99');
    await page.getByRole('textbox', { name: 'Gain (dB)' }).press('Tab');
    await page.reload();
    await statusSays(page, 'Ready.');
    assert.equal(await page.getByRole('textbox', { name: 'Gain (dB)' }).inputValue(), '0');
});

test('a gain with a decimal comma is taken as the program takes it with a point', async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Gain (dB)' }).fill('-2,5');
    await page.getByRole('button', { name: 'Read' }).click();
    await statusSays(page, 'Reading.');
    assert.equal(await page.evaluate(() => window.fmLukija.reading.options.gain), -2.5);
    await page.getByRole('button', { name: 'Stop' }).click();
    await readingOver(page);
});

describe('Pause and Resume', () => {
    let page;
    let host;
    let held;
    const captureSamples = ms(6000);

    before(async () => {
        host = hostFiles();
        page = await browser.newPage();
        await page.evaluate((count) => {
            window.fmLukija.captureSamples = count;
        }, captureSamples);
        await page.getByRole('button', { name: 'Read' }).click();
        await playedTo(page, ms(2000));
        await page.getByRole('button', { name: 'Pause' }).click();
        await statusSays(page, 'Paused.');
        const look = () => page.evaluate(() => ({
            at: window.fmLukija.reading.audioPosition(),
            echo: document.getElementById('echo').textContent.length,
        }));
        const first = await look();
        await page.waitForTimeout(1000);
        held = [first, await look()];
        await page.getByRole('button', { name: 'Resume' }).click();
        await page.waitForFunction(() => window.fmLukija.reading.captured !== null, null, { timeout: 20000 });
        await page.getByRole('button', { name: 'Stop' }).click();
        await readingOver(page);
    });

    test('hold the sound, its clock and the echo while paused', () => {
        assert.equal(held[1].at, held[0].at);
        assert.equal(held[1].echo, held[0].echo);
        assert.ok(held[0].at >= ms(2000), `paused at ${held[0].at}`);
    });

    test("go on from the very sample: the first 6 s are the host's WAV", async () => {
        const captured = await page.evaluate(() => Array.from(window.fmLukija.reading.captured));
        const start = host.wav.byteOffset + wavSamplesAt(host.wav);
        const expected = new Int16Array(host.wav.buffer.slice(start, start + captureSamples * 2));
        assert.equal(captured.length, captureSamples);
        assert.equal(captured.findIndex((sample, i) => sample !== expected[i]), -1);
    });
});

// How soon Read is usable again is a timing: it is in the bench.
test('Read is usable again after Stop, and reads from the start', async () => {
    const page = await browser.newPage();
    await page.getByRole('button', { name: 'Read' }).click();
    await playedTo(page, ms(3000));
    await page.getByRole('button', { name: 'Stop' }).click();
    await page.waitForFunction(() => !document.getElementById('read').disabled);
    await page.getByRole('button', { name: 'Read' }).click();
    await page.waitForFunction(() => document.getElementById('echo').textContent.length >= 3);
    await page.getByRole('button', { name: 'Stop' }).click();
    await readingOver(page);
});

test("while reading, Tab moves the focus and the slider takes its arrows without stopping; another key on it stops", async () => {
    const page = await browser.newPage();
    await page.getByRole('button', { name: 'Read' }).click();
    await playedTo(page, ms(1000));
    const focused = [];
    for (let i = 0; i < 3; ++i) {
        await page.keyboard.press('Shift+Tab');
        focused.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(focused, ['pause', 'rate-number', 'rate']);
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
    await page.waitForTimeout(200);
    const state = await page.evaluate(() => ({
        keys: window.fmLukija.reading.keys,
        ended: window.fmLukija.reading.ended ?? false,
        rate: document.getElementById('rate').value,
        shown: document.getElementById('rate-number').value,
    }));
    assert.deepEqual(state, { keys: 0, ended: false, rate: '105', shown: '105' });
    const before = await echoLength(page);
    await page.keyboard.press('j');
    await readingOver(page);
    await statusSays(page, 'Stopped.');
    assert.ok(await echoLength(page) >= before);
});

// Three paragraphs of this project's own, the second of two sentences.
const PROSE = 'Kevät tuli aikaisin.\n\nJää lähti järvestä toukokuussa. Lapset uivat jo kesäkuussa.\n\n'
    + 'Syksyllä marjat kypsyivät metsässä.\n';
const PROSE_BYTES = Buffer.from(PROSE, 'utf8');

describe('Stop, then Go on', () => {
    let page;
    let offered;
    let state;
    const captureSamples = ms(2000);

    before(async () => {
        page = await browser.newPage();
        await page.getByRole('textbox', { name: 'Text to read' }).fill(PROSE);
        await page.getByRole('button', { name: 'Read' }).click();
        await page.waitForFunction(() => document.getElementById('echo').textContent.includes('LAPSET'));
        await page.getByRole('button', { name: 'Stop' }).click();
        await readingOver(page);
        await page.reload();
        await statusSays(page, 'Ready.');
        offered = await page.getByRole('button', { name: /^Go on from/ }).textContent();
        await page.evaluate((count) => {
            window.fmLukija.captureSamples = count;
        }, captureSamples);
        await page.getByRole('button', { name: offered }).click();
        await page.waitForFunction(() => (window.fmLukija.reading?.captured ?? null) !== null, null, { timeout: 20000 });
        state = await page.evaluate(() => ({
            from: window.fmLukija.reading.options.from,
            captured: Array.from(window.fmLukija.reading.captured),
        }));
        await page.getByRole('button', { name: 'Stop' }).click();
        await readingOver(page);
    });

    test('is offered after a reload, at the sentence that was being spoken', () => {
        assert.equal(offered, 'Go on from 2:2');
        assert.deepEqual([state.from.chapter, state.from.verse], [2, 2]);
    });

    test("goes on as the program with --from 2:2 reads the text", () => {
        const host = hostFiles(['--from', '2:2'], PROSE_BYTES);
        const start = host.wav.byteOffset + wavSamplesAt(host.wav);
        const expected = new Int16Array(host.wav.buffer.slice(start, start + captureSamples * 2));
        assert.equal(state.captured.findIndex((sample, i) => sample !== expected[i]), -1);
    });

    test('is forgotten once the text changes', async () => {
        await page.getByRole('textbox', { name: 'Text to read' }).fill(`${PROSE}Talvi.\n`);
        assert.equal(await page.getByRole('button', { name: /^Go on from/ }).isVisible(), false);
    });
});

test("a prose text's start point is its paragraph, or its sentence, as the program takes it", async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Text to read' }).fill(PROSE);
    const start = page.getByRole('textbox', { name: 'Start (chapter:verse or paragraph:sentence)' });
    for (const [from, first] of [['3', 'SYKSYLLÄ'], ['2:2', 'LAPSET']]) {
        await start.fill(from);
        await page.getByRole('button', { name: 'Read', exact: true }).click();
        await readingOver(page);
        assert.match(await page.locator('#echo').textContent(), new RegExp(`^${first}`), from);
    }
    await start.fill('4');
    await page.getByRole('button', { name: 'Read', exact: true }).click();
    await readingOver(page);
    await statusSays(page, 'The text has no paragraph 4.');
});

test("the media session's actions play, pause, resume, step to the next verse and stop, with the title shown", async () => {
    const page = await browser.newPage();
    await page.addInitScript(() => {
        window.mediaActions = {};
        const set = navigator.mediaSession.setActionHandler.bind(navigator.mediaSession);
        navigator.mediaSession.setActionHandler = (action, handler) => {
            window.mediaActions[action] = handler;
            set(action, handler);
        };
    });
    await page.reload();
    await statusSays(page, 'Ready.');
    const act = (action) => page.evaluate((name) => {
        window.mediaActions[name]();
    }, action);
    const session = () => page.evaluate(() => ({
        state: navigator.mediaSession.playbackState,
        title: navigator.mediaSession.metadata?.title ?? null,
        paused: window.fmLukija.reading?.paused ?? null,
    }));
    await act('play');
    await page.waitForFunction(() => window.fmLukija.reading?.place()?.verse >= 1, null, { timeout: 20000 });
    assert.deepEqual(await session(), { state: 'playing', title: 'JOONA', paused: false });
    await act('pause');
    await statusSays(page, 'Paused.');
    assert.equal((await session()).state, 'paused');
    await act('play');
    await page.waitForFunction(() => navigator.mediaSession.playbackState === 'playing' && !window.fmLukija.reading.paused);
    const place = await page.evaluate(() => window.fmLukija.reading.place());
    await act('nexttrack');
    await page.waitForFunction((verse) => window.fmLukija.reading?.options.from?.verse === verse, place.verse + 1);
    assert.equal(await page.evaluate(() => window.fmLukija.reading.options.from.chapter), place.chapter);
    await act('stop');
    await readingOver(page);
    await statusSays(page, 'Stopped.');
});

test('a file opened is kept across a reload', async () => {
    const page = await browser.newPage();
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                         page.getByRole('button', { name: 'Open a file…' }).click()]);
    await chooser.setFiles({ name: 'kevät.txt', mimeType: 'text/plain', buffer: PROSE_BYTES });
    // Once the page has it in its IndexedDB.
    await page.waitForFunction(() => new Promise((resolve) => {
        const open = indexedDB.open('fm-lukija', 1);
        open.onsuccess = () => {
            const got = open.result.transaction('files').objectStore('files').get('chosen');
            got.onsuccess = () => resolve(got.result?.name === 'kevät.txt');
            got.onerror = () => resolve(false);
        };
        open.onerror = () => resolve(false);
    }), null, { polling: 100 });
    await page.reload();
    await statusSays(page, 'Ready.');
    await page.getByRole('radio', { name: 'The file: kevät.txt' }).waitFor();
    assert.ok(await page.getByRole('radio', { name: 'The file: kevät.txt' }).isChecked());
    await page.getByRole('button', { name: 'Read', exact: true }).click();
    await readingOver(page);
    assert.match(await page.locator('#echo').textContent(), /^KEVÄT TULI/);
});

test('Stop fades the voice out: no step larger than the voice\'s own, then silence', async () => {
    const page = await browser.newPage();
    await page.evaluate((count) => {
        window.fmLukija.captureSamples = count;
    }, ms(5000));
    await page.getByRole('textbox', { name: 'Text to read' }).fill('Aamu oli kaunis ja lämmin, ja linnut lauloivat pihan koivuissa koko päivän.\n');
    await page.getByRole('button', { name: 'Read' }).click();
    await playedTo(page, ms(1200));
    await page.getByRole('button', { name: 'Stop' }).click();
    await readingOver(page);
    await page.waitForFunction(() => (window.fmLukija.reading?.captured ?? null) !== null, null, { timeout: 20000 });
    const { captured, from } = await page.evaluate(() => ({
        captured: Array.from(window.fmLukija.reading.captured),
        from: window.fmLukija.reading.keySeenAtSample,
    }));
    const largestStep = (first, end) => {
        let largest = 0;
        for (let i = first + 1; i < end; ++i) largest = Math.max(largest, Math.abs(captured[i] - captured[i - 1]));
        return largest;
    };
    assert.ok(from > ms(500) && from < captured.length, `stopped at ${from} of ${captured.length}`);
    assert.ok(largestStep(from - 1, captured.length) <= largestStep(from - ms(500), from), 'a step at the stop');
    const loudestAfter = Math.max(...captured.slice(from + ms(10)).map(Math.abs));
    assert.ok(loudestAfter <= 32, `${loudestAfter} after the fade`);
});

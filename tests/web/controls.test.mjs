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
        assert.ok(held[0].at > ms(2000) && held[0].at < ms(2500), `paused at ${held[0].at}`);
    });

    test("go on from the very sample: the first 6 s are the host's WAV", async () => {
        const captured = await page.evaluate(() => Array.from(window.fmLukija.reading.captured));
        const start = host.wav.byteOffset + wavSamplesAt(host.wav);
        const expected = new Int16Array(host.wav.buffer.slice(start, start + captureSamples * 2));
        assert.equal(captured.length, captureSamples);
        assert.equal(captured.findIndex((sample, i) => sample !== expected[i]), -1);
    });
});

test('Read can be pressed again within 150 ms of Stop, and reads from the start', async () => {
    const page = await browser.newPage();
    await page.getByRole('button', { name: 'Read' }).click();
    await playedTo(page, ms(3000));
    await page.evaluate(() => {
        const read = document.getElementById('read');
        window.readAgain = new Promise((resolve) => {
            let stopped = null;
            document.getElementById('stop').addEventListener('click', () => {
                stopped = performance.now();
            }, { capture: true, once: true });
            new MutationObserver(() => {
                if (stopped !== null && !read.disabled) resolve(performance.now() - stopped);
            }).observe(read, { attributes: true });
        });
    });
    await page.getByRole('button', { name: 'Stop' }).click();
    const after = await page.evaluate(() => window.readAgain);
    assert.ok(after < 150, `Read usable ${after.toFixed(0)} ms after Stop`);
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

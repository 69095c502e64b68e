// The page as an app: the browser's keys left to it while reading, the rate
// changed while reading, a large text in the box, the settings and the text
// kept across a reload, Finnish for a Finnish browser, the icon and the
// manifest, and the page reloading and reading with its server gone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    SAMPLE_RATE_HZ, hostFiles, openBrowser, readingOver, screenText, statusSays, traceProgram, wavSamplesAt,
} from './browser.mjs';

let browser;

before(async () => {
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
});

// Waits until the screen shows at least `count` characters.
async function screenHolds(page, count) {
    await page.waitForFunction((least) => document.getElementById('echo').textContent.length >= least, count);
}

test("while reading, F-keys and Ctrl, Alt or Meta combinations are the browser's; another key stops", async () => {
    const page = await browser.newPage();
    await page.evaluate(() => {
        window.passed = [];
        window.addEventListener('keydown', (event) => {
            if (!event.defaultPrevented) window.passed.push(event.key);
        });
    });
    await page.getByRole('button', { name: 'Read' }).click();
    await screenHolds(page, 3);
    for (const key of ['F9', 'Alt+j', 'Control+Shift+KeyY', 'Meta+k']) await page.keyboard.press(key);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.fmLukija.reading.keys), 0);
    await page.keyboard.press('j');
    await readingOver(page);
    await statusSays(page, 'Stopped.');
    const passed = await page.evaluate(() => window.passed);
    for (const key of ['F9', 'j', 'Y', 'k']) assert.ok(passed.includes(key), `${key} in ${passed}`);
    assert.equal(passed.filter((key) => key === 'j').length, 1, 'the j that stopped the reading was the program\'s');
});

// Two lines of this project's own; the first long enough to change the
// rate in.
const TWO_LINES = 'Sataman laiturilla istui kolme lokkia ja katseli merta.\nYksi lensi pois.\n';

test('the rate changed while reading takes effect from the next line', async () => {
    const bytes = Buffer.from(TWO_LINES, 'utf8');
    const host = hostFiles([], bytes);
    const lineEnd = traceProgram(null, bytes).screen.find(({ byte }) => byte === 0x0a).cardSample;
    const page = await browser.newPage();
    await page.evaluate((count) => {
        window.fmLukija.captureSamples = count;
    }, (host.wav.length - wavSamplesAt(host.wav)) / 2);
    await page.getByRole('textbox', { name: 'Text to read' }).fill(TWO_LINES);
    await page.getByRole('button', { name: 'Read' }).click();
    await screenHolds(page, 5);
    const slider = await page.getByRole('slider', { name: 'Rate' }).boundingBox();
    await page.mouse.click(slider.x + slider.width - 1, slider.y + slider.height / 2);
    await readingOver(page);
    const { captured, rate, echo } = await page.evaluate(() => ({
        captured: Array.from(window.fmLukija.reading.captured),
        rate: Number(document.getElementById('rate').value),
        echo: document.getElementById('echo').textContent,
    }));
    assert.ok(rate > 350, `the rate ${rate}`);
    assert.equal(echo, screenText(traceProgram(null, bytes).screen));
    const expected = new Int16Array(host.wav.buffer.slice(host.wav.byteOffset + wavSamplesAt(host.wav)));
    const first = captured.findIndex((sample, i) => sample !== expected[i]);
    assert.ok(first >= lineEnd, `the sound differs from sample ${first}, before the line's end at ${lineEnd}`);
    assert.ok(captured.length < expected.length - SAMPLE_RATE_HZ / 2, `${captured.length} samples`);
});

test('with 5 MB in the box the book reads as it does with the box empty', async () => {
    const page = await browser.newPage();
    await page.evaluate(() => {
        document.getElementById('text').value = 'Pitkä teksti laatikossa. '.repeat(200000);
    });
    await page.getByRole('button', { name: 'Read' }).click();
    await screenHolds(page, 12);
    await page.getByRole('button', { name: 'Stop' }).click();
    await readingOver(page);
    const { keySeenAtMs } = await page.evaluate(() => window.fmLukija.reading);
    assert.equal(await page.locator('#echo').textContent(), screenText(traceProgram(keySeenAtMs).screen));
    assert.equal(await page.locator('#text').evaluate((box) => box.value.length), 5000000);
});

test('the text, its choice and the settings are kept across a reload', async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Text to read' }).click();
    await page.keyboard.type('Koira haukkuu.');
    await page.getByRole('slider', { name: 'Rate' }).fill('150');
    await page.getByRole('textbox', { name: 'Gain (dB)' }).fill('-3');
    await page.getByRole('textbox', { name: 'Start (chapter:verse or paragraph:sentence)' }).fill('1:2');
    await page.getByRole('textbox', { name: 'Start (chapter:verse or paragraph:sentence)' }).press('Tab');
    await page.waitForTimeout(700);
    await page.reload();
    await statusSays(page, 'Ready.');
    const kept = await page.evaluate(() => ({
        text: document.getElementById('text').value,
        own: document.getElementById('own').checked,
        rate: document.getElementById('rate').value,
        shown: document.getElementById('rate-number').value,
        gain: document.getElementById('gain').value,
        from: document.getElementById('from').value,
    }));
    assert.deepEqual(kept, { text: 'Koira haukkuu.', own: true, rate: '150', shown: '150', gain: '-3', from: '1:2' });
});

test('the icon and the manifest are the page\'s own files', async () => {
    const page = await browser.newPage();
    const found = await page.evaluate(async () => {
        const icon = await fetch(document.querySelector('link[rel=icon]').href);
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        const iconOfManifest = await fetch(new URL(manifest.icons[0].src, location.href));
        return { icon: icon.ok && icon.headers.get('content-type'), name: manifest.name, iconOfManifest: iconOfManifest.ok };
    });
    assert.deepEqual(found, { icon: 'image/svg+xml', name: 'fm-lukija', iconOfManifest: true });
    assert.deepEqual(browser.failures, []);
});

describe('a browser that asks for Finnish', () => {
    let finnish;
    after(async () => {
        await finnish?.close();
    });

    test('has the page in Finnish', async () => {
        finnish = await openBrowser({ locale: 'fi-FI' });
        const page = await finnish.newPage('Valmis.');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'fi');
        for (const name of ['Lue', 'Pysäytä', 'Lataa WAV', 'Lataa FLAC', 'Lataa VGM (piirin loki)', 'Avaa tiedosto…']) {
            assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
        }
        await page.getByRole('textbox', { name: 'Luettava teksti' }).fill('!!!');
        await page.getByRole('button', { name: 'Lue' }).click();
        await readingOver(page);
        await statusSays(page, 'Tekstissä ei ole mitään luettavaa');
        await page.getByRole('radio', { name: 'Tallennettu kirja, Joona' }).check();
        await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Lataa WAV' }).click()]);
        await statusSays(page, 'JOONA.wav on tallennettu:');
        assert.match(await page.getByRole('status').textContent(), /^JOONA\.wav on tallennettu: \d+,\d MiB\.$/);
    });
});

// Last: the server goes.
test('with the server gone, the page reloads and reads', async () => {
    const page = await browser.newPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    browser.server.closeAllConnections();
    await new Promise((resolve) => browser.server.close(resolve));
    await page.reload();
    await statusSays(page, 'Ready.');
    await page.getByRole('button', { name: 'Read' }).click();
    await screenHolds(page, 12);
    await page.keyboard.press('Escape');
    await readingOver(page);
    assert.equal(await page.locator('#echo').textContent(), screenText(traceProgram(
        await page.evaluate(() => window.fmLukija.reading.keySeenAtMs)).screen));
});

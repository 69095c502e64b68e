// The screen in the window: the line being spoken in view at every moment
// of a long reading, at a desktop's and a phone's size, nothing scrolling
// sideways, lines wrapped only where a word ends; the screen reached with
// Tab and scrolled with the keys.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { openBrowser, readingOver } from './browser.mjs';

let browser;

before(async () => {
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
});

// Sixty lines of this project's own, every tenth long enough to wrap on a
// phone.
const WORDS = ['Kala', 'Puu', 'Talo', 'Kivi', 'Vesi', 'Lumi', 'Kuu', 'Tie', 'Suo', 'Maa'];
const LONG_LINE = 'Vanha kalastaja souti hitaasti saaren ohi kohti kotirantaa, jossa odotti lämmin sauna.';
const TEXT = Array.from({ length: 60 }, (_, i) => (i % 10 === 5 ? `${LONG_LINE}\n` : `${WORDS[i % 10]} ${i + 1}.\n`)).join('');

// Looks at every frame while the page reads, until it is done: where the
// last line of the screen is against the window, and how wide the page is.
function watch(page) {
    return page.evaluate(() => new Promise((done) => {
        const faults = [];
        let frames = 0;
        const look = () => {
            const lines = document.querySelectorAll('#echo > div > div');
            const last = [...lines].reverse().find((line) => line.textContent !== '') ?? lines[lines.length - 1];
            const box = last.getBoundingClientRect();
            const width = document.documentElement.scrollWidth;
            frames += 1;
            if (box.top < 0 || box.bottom > innerHeight) faults.push(`line ${lines.length} at ${box.top}-${box.bottom}`);
            if (width > innerWidth) faults.push(`the page ${width} px wide`);
            if (window.fmLukija.reading?.ended) done({ faults, frames, lines: lines.length });
            else requestAnimationFrame(look);
        };
        look();
    }));
}

// Where the screen's lines wrap: the text around each wrap, a bar at it.
function wraps(page) {
    return page.evaluate(() => {
        const found = [];
        for (const line of document.querySelectorAll('#echo > div > div')) {
            line.normalize();  // the line's pieces, as they came, in one text
            const text = line.firstChild;
            if (!text) continue;
            const range = document.createRange();
            let top = null;
            for (let i = 0; i < text.length; ++i) {
                range.setStart(text, i);
                range.setEnd(text, i + 1);
                const rect = range.getBoundingClientRect();
                if (top !== null && rect.top > top + 1 && text.data[i] !== '\n') {
                    found.push(`${text.data.slice(Math.max(i - 12, 0), i)}|${text.data.slice(i, i + 12)}`);
                }
                top = rect.top;
            }
        }
        return found;
    });
}

for (const [width, height] of [[1280, 800], [390, 844]]) {
    describe(`a reading of 60 lines at ${width}x${height}`, () => {
        let page;
        let seen;

        before(async () => {
            page = await browser.newPage();
            await page.setViewportSize({ width, height });
            await page.getByRole('textbox', { name: 'Text to read' }).fill(TEXT);
            await page.getByRole('slider', { name: 'Rate' }).fill('400');
            await page.getByRole('button', { name: 'Read' }).click();
            seen = await watch(page);
            await readingOver(page);
        });

        test('the line being spoken is in the window at every frame, and nothing scrolls sideways', () => {
            assert.ok(seen.lines >= 60, `${seen.lines} lines`);
            assert.ok(seen.frames > 100, `${seen.frames} frames`);
            assert.deepEqual(seen.faults, []);
        });

        test('lines wrap where a word ends, never inside one', async () => {
            const found = await wraps(page);
            if (width < 800) assert.ok(found.length >= 6, 'the long lines wrap on a phone');
            for (const around of found) assert.match(around, / \|\S/, JSON.stringify(around));
        });

        test('Tab reaches the screen, and the keys scroll it back', async () => {
            await page.getByRole('button', { name: 'Download VGM' }).focus();
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
            const scrolled = () => page.evaluate(() => document.getElementById('screen').scrollTop);
            const before = await scrolled();
            await page.keyboard.press('PageUp');
            await page.waitForFunction((at) => document.getElementById('screen').scrollTop !== at, before);
            assert.ok((await scrolled()) < before);
        });
    });
}

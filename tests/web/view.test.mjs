// The screen in the window: the line being spoken in view at every moment
// of a long reading, at a desktop's and a phone's size, nothing scrolling
// sideways, lines wrapped only where a word ends; the screen reached with
// Tab and scrolled with the keys; the first paint; the audits of
// accessibility; and the page on a phone.
import { createRequire } from 'node:module';

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { lighthouseReport, openBrowser, readingOver } from './browser.mjs';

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

// What the page shows at its first paint, and how it settles: the layout
// shifts and the largest paint, as the browser reports them.
async function firstPaint(browserOf, settings) {
    const page = await browserOf.context.newPage();
    if (settings.viewport) await page.setViewportSize(settings.viewport);
    await page.addInitScript(() => {
        window.painted = { shifts: 0, largest: null, firstRead: null };
        new PerformanceObserver((list) => {
            for (const shift of list.getEntries()) if (!shift.hadRecentInput) window.painted.shifts += shift.value;
        }).observe({ type: 'layout-shift', buffered: true });
        new PerformanceObserver((list) => {
            window.painted.largest = list.getEntries().at(-1).startTime;
        }).observe({ type: 'largest-contentful-paint', buffered: true });
        const look = () => {
            const read = document.getElementById('read');
            if (read) window.painted.firstRead = read.innerText;
            else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
    await page.goto(browserOf.url);
    await page.getByRole('status').filter({ hasText: settings.ready }).waitFor();
    await page.waitForTimeout(1000);
    return { page, painted: await page.evaluate(() => window.painted) };
}

for (const [width, height] of [[1280, 800], [390, 844]]) {
    test(`at ${width}x${height} the first paint has the page's words, nothing shifts after it, and the largest paint comes`, async () => {
        const { page, painted } = await firstPaint(browser, { viewport: { width, height }, ready: 'Ready.' });
        assert.equal(painted.firstRead, 'Read');
        assert.ok(painted.shifts < 0.05, `layout shifts ${painted.shifts}`);
        assert.ok(painted.largest !== null, 'no largest paint');
        assert.ok((await page.locator('meta[name=description]').getAttribute('content')).length > 50);
        await page.close();
    });
}

// axe-core, the engine Lighthouse's accessibility audit runs, over the page
// as it loads and while it reads.
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
for (const [width, height] of [[1280, 800], [390, 844]]) {
    test(`at ${width}x${height} axe-core finds nothing to fault, idle or reading`, async () => {
        const page = await browser.newPage();
        await page.setViewportSize({ width, height });
        await page.addScriptTag({ path: AXE });
        const faults = () => page.evaluate(async () => (await window.axe.run()).violations.map(({ id }) => id));
        const idle = await faults();
        await page.getByRole('button', { name: 'Read' }).click();
        await page.waitForFunction(() => document.getElementById('echo').textContent.length >= 3);
        const reading = await faults();
        await page.getByRole('button', { name: 'Stop' }).click();
        await readingOver(page);
        assert.deepEqual({ idle, reading }, { idle: [], reading: [] });
    });
}

// Its performance score and largest paint are timings: they are in the
// bench.
test("Lighthouse's audit on a phone: accessibility and best practices 100, SEO 95 or more, no layout shift to speak of", async () => {
    const report = await lighthouseReport();
    const score = (name) => Math.round(report.categories[name].score * 100);
    const failed = Object.entries(report.audits)
        .filter(([, audit]) => audit.scoreDisplayMode === 'binary' && audit.score === 0).map(([name]) => name);
    assert.deepEqual({ accessibility: score('accessibility'), 'best-practices': score('best-practices'), failed },
                     { accessibility: 100, 'best-practices': 100, failed: [] });
    assert.equal(report.configSettings.formFactor, 'mobile');
    assert.ok(score('seo') >= 95, `SEO ${score('seo')}`);
    const shift = report.audits['cumulative-layout-shift'].numericValue;
    assert.ok(shift < 0.05, `layout shift ${shift}`);
});

describe('on a phone', () => {
    let phone;
    let page;

    before(async () => {
        phone = await openBrowser({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, locale: 'fi-FI' });
        page = await phone.newPage('Valmis.');
    });

    after(async () => {
        await phone?.close();
    });

    test('every control is at least 44 px high, and Read is the primary one', async () => {
        const heights = await page.evaluate(() => [...document.querySelectorAll('button:not([hidden]), input:not([hidden]):not([type=radio]), label.choice')]
            .map((element) => [element.id || element.textContent.trim(), element.getBoundingClientRect().height]));
        for (const [name, height] of heights) assert.ok(height >= 44, `${name}: ${height} px`);
        const colours = await page.evaluate(() => ['read', 'wav'].map((id) => getComputedStyle(document.getElementById(id)).backgroundColor));
        assert.notEqual(colours[0], colours[1]);
    });

    test("each label is beside or right above its field, and no word breaks at its hyphen", async () => {
        const apart = await page.evaluate(() => [...document.querySelectorAll('.setting label')].map((label) => {
            const field = document.getElementById(label.htmlFor).getBoundingClientRect();
            const box = label.getBoundingClientRect();
            return [label.htmlFor, Math.max(field.top - box.bottom, 0), Math.abs(field.top - box.top)];
        }));
        for (const [field, gap, rowDifference] of apart) assert.ok(gap < 10 || rowDifference < 10, `${field}: ${gap} px apart`);
        const broken = await page.evaluate(() => {
            const found = [];
            const walker = document.createTreeWalker(document.querySelector('.about'), NodeFilter.SHOW_TEXT);
            for (let text = walker.nextNode(); text; text = walker.nextNode()) {
                for (const match of text.data.matchAll(/\S*-\S*/g)) {
                    const range = document.createRange();
                    range.setStart(text, match.index);
                    range.setEnd(text, match.index + match[0].length);
                    const tops = new Set([...range.getClientRects()].filter((box) => box.width > 0).map((box) => Math.round(box.top)));
                    if (tops.size > 1) found.push(match[0]);
                }
            }
            return found;
        });
        assert.deepEqual(broken, []);
    });

    test('the words are a phone\'s: a tap, and no file to drop', async () => {
        assert.match(await page.locator('.about').innerText(), /Napauta Pysäytä/);
        assert.doesNotMatch(await page.locator('#text').getAttribute('placeholder'), /pudota/);
    });
});

// The page's files against the host's: the downloads of a typed text, of
// the book from a chapter and with a gain, of a file opened or dropped,
// their names; Cancel; a text with nothing to read; the status region's
// pace while a file is made.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    assertBytesEqual, decodedFlac, download, hostFiles, hostFlac, openBrowser, readBytes, readingOver, statusSays, wavSamples,
} from './browser.mjs';

let browser;

before(async () => {
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
});

// The download a button gives: its name and bytes.
async function namedDownload(page, name) {
    const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name }).click()]);
    return { name: file.suggestedFilename(), bytes: readBytes(await file.path()) };
}

const TYPED_TEXT = 'Sataman laiturilla istui 3 lokkia.\nYksi lensi pois.';
const TYPED_BYTES = Buffer.from(TYPED_TEXT, 'utf8');

describe('the downloads of a typed text', () => {
    let page;
    let host;

    before(async () => {
        host = hostFiles([], TYPED_BYTES);
        page = await browser.newPage();
        await page.getByRole('textbox', { name: 'Text to read' }).fill(TYPED_TEXT);
    });

    test("WAV, FLAC and VGM are the host's, byte for byte, each named from the text's title", async () => {
        const wav = await namedDownload(page, 'Download WAV');
        assert.equal(wav.name, 'Sataman laiturilla istui 3 lokkia.wav');
        assertBytesEqual(wav.bytes, host.wav);
        const flac = await namedDownload(page, 'Download FLAC');
        assert.equal(flac.name, 'Sataman laiturilla istui 3 lokkia.flac');
        assertBytesEqual(flac.bytes, hostFlac([], TYPED_BYTES));
        assertBytesEqual(decodedFlac(flac.bytes), wavSamples(host.wav));
        const vgm = await namedDownload(page, 'Download VGM');
        assert.equal(vgm.name, 'Sataman laiturilla istui 3 lokkia.vgm');
        assertBytesEqual(vgm.bytes, host.vgm);
        await statusSays(page, 'Sataman laiturilla istui 3 lokkia.vgm is saved');
    });
});

test("where the page's own file system is refused, as a private window may, the WAV streams through the service worker, is the host's and is announced at its length", async () => {
    const host = hostFiles([], TYPED_BYTES);
    const page = await browser.newPage();
    await page.addInitScript(() => {
        StorageManager.prototype.getDirectory = () => Promise.reject(new DOMException('refused', 'SecurityError'));
    });
    await page.reload();
    await statusSays(page, 'Ready.');
    await page.getByRole('textbox', { name: 'Text to read' }).fill(TYPED_TEXT);
    const downloadsBefore = browser.requests.filter((url) => url.includes('/download/')).length;
    const announced = page.waitForResponse((response) => response.url().includes('/download/'));
    const wav = await namedDownload(page, 'Download WAV');
    assert.equal(wav.name, 'Sataman laiturilla istui 3 lokkia.wav');
    assertBytesEqual(wav.bytes, host.wav);
    assert.equal((await announced).headers()['content-length'], String(host.wav.length));
    assert.equal(browser.requests.filter((url) => url.includes('/download/')).length, downloadsBefore + 1);
});

test("the book from 1:3 at -6 dB, typed into the page, is the host's with --from 1:3 --gain -6", async () => {
    const host = hostFiles(['--from', '1:3', '--gain', '-6']);
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Start (chapter:verse or paragraph:sentence)' }).click();
    await page.keyboard.type('1:3');
    await page.getByRole('textbox', { name: 'Gain (dB)' }).fill('');
    await page.getByRole('textbox', { name: 'Gain (dB)' }).click();
    await page.keyboard.type('-6');
    const wav = await namedDownload(page, 'Download WAV');
    assert.equal(wav.name, 'JOONA.wav');
    assertBytesEqual(wav.bytes, host.wav);
});

test('a start point the book has not is said, and nothing is read or saved', async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Start (chapter:verse or paragraph:sentence)' }).fill('9:99');
    await page.getByRole('button', { name: 'Read' }).click();
    await readingOver(page);
    await statusSays(page, 'The text has no 9:99.');
    assert.equal(await page.locator('#echo').textContent(), '');
});

// Of this project's own: Windows-1252 (ä is E4) and UTF-16 with its mark.
const LATIN_FILE = Buffer.from('Järven rannalla kasvaa kaksi mäntyä.\n', 'latin1');
const UTF16_FILE = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('Kuusi kuusta kuuli kuusen alla.\n', 'utf16le')]);

test("a file opened with the button is read as the host reads the file, and named after it", async () => {
    const host = hostFiles([], LATIN_FILE);
    const page = await browser.newPage();
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                         page.getByRole('button', { name: 'Open a file…' }).click()]);
    await chooser.setFiles({ name: 'männyt.txt', mimeType: 'text/plain', buffer: LATIN_FILE });
    assert.ok(await page.getByRole('radio', { name: 'The file: männyt.txt' }).isChecked());
    const wav = await namedDownload(page, 'Download WAV');
    assert.equal(wav.name, 'männyt.wav');
    assertBytesEqual(wav.bytes, host.wav);
});

// The start of a PNG image: its signature and the length and type of its
// first chunk, the length's zero bytes the NULs that no text holds.
const PNG_START = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 0x49, 0x48, 0x44, 0x52]);

test('a file that is not text is refused with a word why, and is not chosen', async () => {
    const page = await browser.newPage();
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                         page.getByRole('button', { name: 'Open a file…' }).click()]);
    await chooser.setFiles({ name: 'kuva.png', mimeType: 'image/png', buffer: Buffer.concat([PNG_START, Buffer.alloc(4096, 7)]) });
    await statusSays(page, 'kuva.png is not a text: it holds NUL bytes.');
    assert.equal(await page.getByRole('radio', { name: 'The file: kuva.png' }).count(), 0);
});

test("a file dropped on the page is read as the host reads the file", async () => {
    const host = hostFiles([], UTF16_FILE);
    const page = await browser.newPage();
    const dataTransfer = await page.evaluateHandle((bytes) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(bytes)], 'kuuset.txt', { type: 'text/plain' }));
        return transfer;
    }, [...UTF16_FILE]);
    await page.getByRole('textbox', { name: 'Text to read' }).dispatchEvent('drop', { dataTransfer });
    const vgm = await namedDownload(page, 'Download VGM');
    assert.equal(vgm.name, 'kuuset.vgm');
    assertBytesEqual(vgm.bytes, host.vgm);
});

// The files in the page's own storage.
const keptFiles = (page) => page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('downloads', { create: true });
    const names = [];
    for await (const name of folder.keys()) names.push(name);
    return names.sort();
});

test("a download's copy leaves the page's storage once the browser has it, and one left over goes at the next load", async () => {
    const page = await browser.newPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.getByRole('textbox', { name: 'Text to read' }).fill(TYPED_TEXT);
    for (const name of ['Download WAV', 'Download FLAC']) {
        await namedDownload(page, name);
        await page.waitForFunction(async () => {
            const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('downloads');
            for await (const _ of folder.keys()) return false;
            return true;
        }, null, { polling: 50, timeout: 5000 });
    }
    await page.evaluate(async () => {
        const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('downloads');
        const file = await (await folder.getFileHandle('left-over', { create: true })).createWritable();
        await file.write(new Uint8Array(1000));
        await file.close();
    });
    assert.deepEqual(await keptFiles(page), ['left-over']);
    await page.reload();
    await statusSays(page, 'Ready.');
    await page.waitForFunction(async () => {
        const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('downloads');
        for await (const _ of folder.keys()) return false;
        return true;
    }, null, { polling: 50, timeout: 5000 });
});

// Some ten hours of reading, of this project's own.
const LONG_TEXT = `Pitkä teksti\n\n${'Joen varrella kasvoi koivuja, ja niiden alla kulki polku kylään. '.repeat(6000)}`;

describe('a long download, cancelled', () => {
    let page;
    let downloads;
    let statuses;
    let keptBefore;

    const kept = () => keptFiles(page);

    before(async () => {
        page = await browser.newPage();
        await page.evaluate(() => {
            window.statuses = [];
            new MutationObserver(() => {
                window.statuses.push([performance.now(), document.getElementById('status').textContent]);
            }).observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
        });
        await page.getByRole('textbox', { name: 'Text to read' }).fill(LONG_TEXT);
        downloads = [];
        page.on('download', (file) => downloads.push(file));
        keptBefore = await kept();
        await page.getByRole('button', { name: 'Download WAV' }).click();
        await statusSays(page, 'Making Pitkä teksti.wav:');
        await page.waitForTimeout(1500);
        await page.getByRole('button', { name: 'Cancel' }).click();
        await statusSays(page, 'The download was cancelled.');
        statuses = await page.evaluate(() => window.statuses);
    });

    test('the progress says how much is done and the time left; Cancel ends it, and no file is saved or kept', async () => {
        assert.ok(statuses.some(([, text]) => /^Making Pitkä teksti\.wav: \d+ % done, .*\d s left\.$/.test(text)),
                  JSON.stringify(statuses));
        assert.ok(!statuses.some(([, text]) => text.includes('saved')));
        // A file written in the page's own storage is handed over only whole;
        // a streamed one is handed over at once, and fails.
        for (const file of downloads) assert.notEqual(await file.failure(), null);
        assert.deepEqual(await kept(), keptBefore);
        assert.ok(await page.getByRole('button', { name: 'Download WAV' }).isEnabled());
    });

    test('the status region changes at most once a second', () => {
        assert.ok(statuses.length >= 3, JSON.stringify(statuses));
        for (let i = 1; i < statuses.length; ++i) {
            const gap = statuses[i][0] - statuses[i - 1][0];
            assert.ok(gap >= 990, `${gap.toFixed(0)} ms before ${JSON.stringify(statuses[i][1])}`);
        }
    });
});

test("the pass that measures a text which speaks little leaves the page's timers their turns", async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Text to read' }).fill('Kala ui.\n');
    await page.evaluate(() => {
        const box = document.getElementById('text');
        box.value += '😀 😀 — …\n'.repeat(500000);
        box.dispatchEvent(new Event('input'));
        window.ticks = [];
        window.ticking = setInterval(() => window.ticks.push(performance.now()), 50);
    });
    await namedDownload(page, 'Download VGM');
    const gaps = await page.evaluate(() => {
        clearInterval(window.ticking);
        return window.ticks.slice(1).map((at, i) => at - window.ticks[i]);
    });
    // How long the timer waited at most is a timing: it is in the bench.
    assert.ok(gaps.length > 10, `${gaps.length} ticks`);
});

// Emoji, Cyrillic and punctuation alone.
const UNREADABLE = '😀🎉 Привет, мир! — … ?!';

test('a text with nothing to read is said to be one, for Read and for a download, and nothing is saved', async () => {
    const page = await browser.newPage();
    await page.getByRole('textbox', { name: 'Text to read' }).fill(UNREADABLE);
    await page.getByRole('button', { name: 'Read' }).click();
    await readingOver(page);
    const said = 'Nothing in the text can be read: only Latin letters and numbers are read.';
    await statusSays(page, said);
    assert.equal(await page.locator('#echo').textContent(), '');
    let downloads = 0;
    page.on('download', () => ++downloads);
    await page.evaluate(() => {
        document.getElementById('status').textContent = '';
    });
    await page.getByRole('button', { name: 'Download WAV' }).click();
    await statusSays(page, said);
    assert.equal(downloads, 0);
});

test('a reading longer than a VGM log counts, 27 hours, makes no log and says so', async () => {
    const page = await browser.newPage();
    await page.evaluate(() => {
        const box = document.getElementById('text');
        box.value = '7777777.\n'.repeat(5300);
        box.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await page.getByRole('slider', { name: 'Rate' }).fill('50');
    await page.getByRole('button', { name: 'Download VGM' }).click();
    await statusSays(page, 'A VGM log counts 27 hours at most, and this reading is longer: no log was made.');
});

// The text case files (tests/text/cases) read by the page's own core, as
// the host's tests and the DOS program read them: each file's texts, each
// a paragraph, make the page print what speak-trace text prints for them.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openBrowser, screenText, traceProgram } from './browser.mjs';

const CASES = fileURLToPath(new URL('../text/cases', import.meta.url));

let browser;
let page;
before(async () => {
    browser = await openBrowser();
    page = await browser.newPage();
});
after(() => browser.close());

for (const name of readdirSync(CASES).filter((file) => file.endsWith('.tsv')).sort()) {
    test(`the page reads ${name} as the host does`, async () => {
        const texts = readFileSync(join(CASES, name), 'utf8').split('\n')
            .filter((row) => row !== '' && !row.startsWith('#')).map((row) => row.split('\t')[0]);
        const text = texts.map((one) => `${one}\n\n`).join('');
        const printed = await page.evaluate(async (typed) => {
            const { renderReading } = await import('./reading.js');
            const { typedText } = await import('./text_source.js');
            let echoed = '';
            await renderReading({ rate: 100, text: () => typedText(typed) }, { echo: (piece) => (echoed += piece) });
            return echoed;
        }, text);
        assert.ok(printed.length > text.length / 2, `${printed.length} characters printed`);
        assert.equal(printed, screenText(traceProgram(null, Buffer.from(text, 'utf8')).screen));
    });
}

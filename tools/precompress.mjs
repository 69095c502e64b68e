#!/usr/bin/env node
// Writes each text file of a folder (the page's HTML, style, scripts,
// WebAssembly, icon and manifest) beside its Brotli (.br) and gzip (.gz)
// forms, at their best compression, for tools/web_serve.mjs to send to a
// browser that takes them. A form newer than its file is left as it is.
//   node tools/precompress.mjs FOLDER
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const TEXT = new Set(['.html', '.css', '.js', '.mjs', '.wasm', '.svg', '.webmanifest']);

const FORMS = {
    '.br': (bytes) => brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }),
    '.gz': (bytes) => gzipSync(bytes, { level: 9 }),
};

const folder = process.argv[2];
for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (!TEXT.has(extname(name))) continue;
    const made = statSync(path).mtimeMs;
    for (const [suffix, compress] of Object.entries(FORMS)) {
        const form = path + suffix;
        let formMade = -Infinity;
        try {
            formMade = statSync(form).mtimeMs;
        } catch {
            // not made yet
        }
        if (formMade > made) continue;
        writeFileSync(form, compress(readFileSync(path)));
    }
}

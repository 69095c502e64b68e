// The static server serves the files of its folder and nothing outside it,
// a file's compressed form to a browser that takes it.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../../tools/web_serve.mjs';

let scratch;
let server;
let url;

before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'fm-lukija-serve-'));
    mkdirSync(join(scratch, 'site', 'sub'), { recursive: true });
    writeFileSync(join(scratch, 'site', 'index.html'), '<p>page</p>');
    writeFileSync(join(scratch, 'site', 'sub', 'chip.wasm'), 'wasm');
    writeFileSync(join(scratch, 'site', 'page.js'), 'let page;');
    writeFileSync(join(scratch, 'site', 'page.js.br'), 'brotli form');
    writeFileSync(join(scratch, 'site', 'page.js.gz'), 'gzip form');
    writeFileSync(join(scratch, 'secret.txt'), 'secret');
    symlinkSync(join(scratch, 'secret.txt'), join(scratch, 'site', 'link.txt'));
    ({ server, url } = await serve(join(scratch, 'site')));
});

after(() => {
    server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// The raw path goes out as written: no client-side normalising of "..".
function get(path, method = 'GET', headers = {}) {
    return new Promise((done, fail) => {
        const req = request(new URL(url), { method, path, headers }, (response) => {
            let body = '';
            response.on('data', (chunk) => (body += chunk));
            response.on('end', () => done({
                status: response.statusCode,
                type: response.headers['content-type'],
                encoding: response.headers['content-encoding'],
                body,
            }));
        });
        req.on('error', fail);
        req.end();
    });
}

test('files of the folder, with their types and no special headers', async () => {
    const page = await get('/');
    assert.deepEqual([page.status, page.type, page.body], [200, 'text/html; charset=utf-8', '<p>page</p>']);
    const wasm = await get('/sub/chip.wasm?v=1');
    assert.deepEqual([wasm.status, wasm.type, wasm.body], [200, 'application/wasm', 'wasm']);
});

test("a file's Brotli or gzip form to a browser that takes it, the file itself to one that does not", async () => {
    const cases = [
        ['gzip, deflate, br', 'br', 'brotli form'],
        ['gzip;q=1.0', 'gzip', 'gzip form'],
        ['identity', undefined, 'let page;'],
        ['', undefined, 'let page;'],
    ];
    for (const [accepted, encoding, body] of cases) {
        const got = await get('/page.js', 'GET', { 'Accept-Encoding': accepted });
        assert.deepEqual([got.status, got.type, got.encoding, got.body],
                         [200, 'text/javascript; charset=utf-8', encoding, body], accepted);
    }
    assert.equal((await get('/sub/chip.wasm', 'GET', { 'Accept-Encoding': 'br' })).body, 'wasm');
});

test('nothing outside the folder, however the path is written', async () => {
    for (const path of ['/../secret.txt', '/sub/../../secret.txt', '/%2e%2e/secret.txt', '/%2E%2E%2Fsecret.txt',
                        '/..%5csecret.txt', '/link.txt', '/sub', '/missing.js', '/%00', '/%zz']) {
        const { status, body } = await get(path);
        assert.equal(status, 404, path);
        assert.ok(!body.includes('secret'), path);
    }
});

test('only GET and HEAD', async () => {
    assert.equal((await get('/', 'HEAD')).status, 200);
    assert.equal((await get('/', 'POST')).status, 405);
});

#!/usr/bin/env node
// A plain static file server for build/web, on localhost only: no special
// headers, nothing but GET and HEAD of files inside the folder it serves. A
// file's Brotli or gzip form made beside it (tools/precompress.mjs) goes to
// a browser that says it takes it.
//   node tools/web_serve.mjs [FOLDER] [--port N]   (port 0: any free port)
// Prints the page's address on its first line. Used by `make web-serve` and
// by the browser tests, which import serve().
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

// The file inside root that a request's path names, or null: a path that
// leaves the folder, by .. or %2e%2e or a link that points out, is refused.
async function fileFor(root, urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
        return null;
    }
    if (path.includes('\0')) return null;
    if (path.endsWith('/')) path += 'index.html';
    const wanted = resolve(root, '.' + path);
    if (wanted !== root && !wanted.startsWith(root + sep)) return null;
    try {
        const real = await realpath(wanted);
        if (!real.startsWith(root + sep)) return null;
        return (await stat(real)).isFile() ? real : null;
    } catch {
        return null;
    }
}

// The form of file that the request's Accept-Encoding takes, Brotli first,
// as { path, encoding }, or null.
const FORMS = [['br', '.br'], ['gzip', '.gz']];

async function compressedForm(file, accepted) {
    const taken = new Set(accepted.split(',').map((item) => item.split(';')[0].trim().toLowerCase()));
    for (const [encoding, suffix] of FORMS) {
        if (!taken.has(encoding)) continue;
        try {
            if ((await stat(file + suffix)).isFile()) return { path: file + suffix, encoding };
        } catch {
            // no such form
        }
    }
    return null;
}

// Resolves with { server, url } once listening on 127.0.0.1.
export async function serve(folder, port = 0) {
    const root = await realpath(resolve(folder));
    const server = createServer(async (request, response) => {
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' }).end();
            return;
        }
        const file = await fileFor(root, request.url);
        if (file === null) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        const type = TYPES[extname(file)] ?? 'application/octet-stream';
        const form = await compressedForm(file, request.headers['accept-encoding'] ?? '');
        const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
        if (form) headers['Content-Encoding'] = form.encoding;
        response.writeHead(200, headers);
        if (request.method === 'HEAD') response.end();
        else createReadStream(form?.path ?? file).pipe(response);
    });
    await new Promise((done, fail) => server.listen(port, '127.0.0.1', done).on('error', fail));
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const args = process.argv.slice(2);
    const at = args.indexOf('--port');
    const port = at >= 0 ? Number(args.splice(at, 2)[1]) : 8080;
    const folder = args[0] ?? join(fileURLToPath(new URL('..', import.meta.url)), 'build', 'web');
    try {
        const { url } = await serve(folder, port);
        console.log(url);
        console.log(`serving ${folder}; Ctrl-C ends it`);
    } catch (error) {
        const reason = error.code === 'EADDRINUSE' ? `port ${port} is in use (--port N takes another)` : error.message;
        console.error(`web_serve: ${reason}`);
        process.exit(2);
    }
}

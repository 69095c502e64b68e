// The page's figures for `make bench`, as JSON rows { what, figure, goal } on
// standard output: its size, a real click on Read to the first sound in a
// fresh browser, the in-page render to WAV against the host's in the same
// run, the CPU share of a live reading (all of chromium's processes, and
// where it goes among them), a 300 KB text downloaded as WAV and FLAC
// against the host's with chromium's memory meanwhile, and what 5 MB in the
// text box costs a live reading and a download.
//   node bench/web_bench.mjs HOST_BUILD       (the page from build/web)
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
    closeSync, createReadStream, openSync, readFileSync, readSync, readdirSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { BUILD, SAMPLE_RATE_HZ, lighthouseReport, openBrowser, wavSamplesAt } from '../tests/web/browser.mjs';

const BENCH = new URL('.', import.meta.url).pathname;

// The samples of a WAV file: its size less the header before them.
function wavSampleCount(path) {
    const head = new Uint8Array(4096);
    const fd = openSync(path, 'r');
    readSync(fd, head, 0, head.length, 0);
    closeSync(fd);
    return (statSync(path).size - wavSamplesAt(head)) / 2;
}

const hostBuild = process.argv[2] ?? 'build-release';
const RUNS = 5;
const LIVE_SPAN_S = 30;
const LIVE_RUNS = 3;
const CLOCK_TICKS_HZ = 100;  // /proc's unit of CPU time

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const rows = [];
const row = (what, figure, goal = '') => {
    rows.push({ what, figure, goal });
    console.error(`  ${what}: ${figure}`);
};

// A thread's CPU time in ticks, and its name.
function threadTicks(pid, tid) {
    const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, 'latin1');
    const fields = stat.slice(stat.lastIndexOf(') ') + 2).split(' ');
    return { name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')), ticks: Number(fields[11]) + Number(fields[12]) };
}

// Where a thread's time goes: the page's own code (each renderer's main
// thread and its audio worklet), the drawing (the renderer's compositor and
// raster threads, and the GPU process, which composites the frames), the
// sound's way out (the renderer's audio output thread and the audio
// service, which resamples to the device), the browser process, the rest.
function part(command, pid, tid, name) {
    const type = command.match(/--type=([a-z-]+)/)?.[1] ?? 'browser';
    if (type === 'renderer') {
        if (tid === pid) return 'main thread';
        if (name.startsWith('Realtime AudioW')) return 'audio worklet';
        if (name.startsWith('AudioOutputDevi')) return 'audio out';
        if (name === 'Compositor' || name.startsWith('ThreadPoolForeg')) return 'drawing';
        return 'other';
    }
    if (type === 'gpu-process') return 'drawing';
    if (command.includes('--utility-sub-type=audio.')) return 'audio out';
    return type === 'browser' ? 'browser' : 'other';
}
const PARTS = ['main thread', 'audio worklet', 'drawing', 'audio out', 'browser', 'other'];

// Every process of the browser: the one whose command line names its
// profile folder, and all that descend from it (the headless build's
// children do not name the folder), as { pid, command }.
function browserProcesses(profile) {
    const all = [];
    for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
            const parent = stat.slice(stat.lastIndexOf(') ') + 2).split(' ')[1];
            all.push({ pid, parent, command: readFileSync(`/proc/${pid}/cmdline`, 'latin1') });
        } catch {
            // the process ended meanwhile
        }
    }
    const ours = new Set(all.filter(({ command }) => command.includes(profile)).map(({ pid }) => pid));
    for (let grown = true; grown;) {
        grown = false;
        for (const { pid, parent } of all) {
            if (!ours.has(pid) && ours.has(parent)) {
                ours.add(pid);
                grown = true;
            }
        }
    }
    return all.filter(({ pid }) => ours.has(pid));
}

// The CPU time, in seconds, of every process of the browser, by part.
function browserCpuSeconds(profile) {
    const seconds = Object.fromEntries(PARTS.map((name) => [name, 0]));
    for (const { pid, command } of browserProcesses(profile)) {
        try {
            for (const tid of readdirSync(`/proc/${pid}/task`)) {
                const { name, ticks } = threadTicks(pid, tid);
                seconds[part(command, pid, tid, name)] += ticks / CLOCK_TICKS_HZ;
            }
        } catch {
            // the process ended meanwhile
        }
    }
    return seconds;
}

// The memory of every process of the browser, in MB: the sum of their
// proportional set sizes (pss: each shared page counted once, in shares)
// and of their private memory (uss: what ending them would free).
function browserMemoryMb(profile) {
    const kb = { pss: 0, uss: 0 };
    for (const { pid } of browserProcesses(profile)) {
        try {
            const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'latin1');
            const field = (name) => Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+)`, 'm'))[1]);
            kb.pss += field('Pss');
            kb.uss += field('Private_Clean') + field('Private_Dirty');
        } catch {
            // the process ended meanwhile, or has no memory of its own
        }
    }
    return { pss: kb.pss / 1024, uss: kb.uss / 1024 };
}

// How often the memory is sampled while a file is made.
const SAMPLE_MS = 250;

// The memory around a download, as a row says it: PSS with the page idle,
// before the click, at most while the file was made and handed over, and
// after; USS at most.
function memoryFigure({ idleMb, beforeMb, mostMb, afterMb }) {
    const mb = (value) => `${value.toFixed(0)} MB`;
    return `PSS idle ${mb(idleMb.pss)}, before the click ${mb(beforeMb.pss)}, at most ${mb(mostMb.pss)}, `
        + `after ${mb(afterMb.pss)}; USS at most ${mb(mostMb.uss)}`;
}

// A file's SHA-256 and length, read as a stream.
function fileDigest(path) {
    return new Promise((done, fail) => {
        const hash = createHash('sha256');
        let length = 0;
        createReadStream(path).on('data', (chunk) => {
            hash.update(chunk);
            length += chunk.length;
        }).on('end', () => done({ digest: hash.digest('hex'), length })).on('error', fail);
    });
}

// The samples a FLAC file decodes to, by flac, counted as they stream.
function flacSamples(path) {
    return new Promise((done, fail) => {
        const flac = spawn('flac', ['--decode', '--silent', '--stdout', '--force-raw-format', '--endian=little',
                                    '--sign=signed', path]);
        let bytes = 0;
        flac.stdout.on('data', (chunk) => {
            bytes += chunk.length;
        });
        flac.on('close', (code) => (code === 0 ? done(bytes / 2) : fail(new Error(`flac exited with ${code}`))));
    });
}

// What a download button gives: its file's path once whole, the seconds it
// took from the click, and chromium's memory before and at most meanwhile,
// sampled every SAMPLE_MS.
async function timedDownload(page, name, profile) {
    const beforeMb = browserMemoryMb(profile);
    const most = { ...beforeMb };
    const sampler = setInterval(() => {
        const now = browserMemoryMb(profile);
        for (const kind of ['pss', 'uss']) most[kind] = Math.max(most[kind], now[kind]);
    }, SAMPLE_MS);
    try {
        const start = performance.now();
        const [file] = await Promise.all([page.waitForEvent('download', { timeout: 0 }),
                                          page.getByRole('button', { name }).click()]);
        const path = await file.path();
        return { file, path, seconds: (performance.now() - start) / 1000, beforeMb, mostMb: most };
    } finally {
        clearInterval(sampler);
    }
}

const sum = (seconds, names = PARTS) => names.reduce((total, name) => total + seconds[name], 0);
const share = (seconds) => `${((100 * seconds) / LIVE_SPAN_S).toFixed(1)} %`;

// A text of some 300 KB, the prose text three times, in a fresh page:
// downloaded as WAV and as FLAC, their bytes and times against the host's
// --wav and -o x.flac (within twice the host's time); chromium's memory with the page loaded
// and idle, with the text in the box, while each file is made and handed
// over, and SETTLE_MS after.
const SETTLE_MS = 2000;
async function bigText(page, profile) {
    const prose = readFileSync(join(BENCH, 'finnish_prose.txt'), 'utf8');
    const text = [prose, prose, prose].join('\n');
    const textPath = join(tmpdir(), `fm-lukija-bench-${process.pid}.txt`);
    const hostWav = join(tmpdir(), `fm-lukija-bench-${process.pid}-300k.wav`);
    const hostFlac = join(tmpdir(), `fm-lukija-bench-${process.pid}-300k.flac`);
    writeFileSync(textPath, text);
    const hostRun = (args) => {
        const start = process.hrtime.bigint();
        execFileSync(join(hostBuild, 'fm-lukija'), args, { stdio: 'ignore' });
        return Number(process.hrtime.bigint() - start) / 1e9;
    };
    try {
        const hostSeconds = hostRun(['--wav', hostWav, textPath]);
        const hostFlacSeconds = hostRun(['-q', '-o', hostFlac, textPath]);
        const hostFlacDigest = await fileDigest(hostFlac);
        rmSync(hostFlac);
        const host = await fileDigest(hostWav);
        const hostSamples = wavSampleCount(hostWav);
        rmSync(hostWav);
        const readingSeconds = hostSamples / SAMPLE_RATE_HZ;
        await page.waitForTimeout(SETTLE_MS);
        const idleMb = browserMemoryMb(profile);
        await page.evaluate((value) => {
            const box = document.getElementById('text');
            box.value = value;
            box.dispatchEvent(new Event('input'));
        }, text);
        await page.waitForTimeout(SETTLE_MS);
        const wav = await timedDownload(page, 'Download WAV', profile);
        const made = await fileDigest(wav.path);
        await wav.file.delete();
        await page.waitForTimeout(SETTLE_MS);
        const wavMemory = { ...wav, idleMb, afterMb: browserMemoryMb(profile) };
        row(`the page, a ${(Buffer.byteLength(text) / 1024).toFixed(0)} KB text to WAV, ${(readingSeconds / 3600).toFixed(1)} h of reading`,
            `${(made.length / 2 ** 30).toFixed(2)} GiB, ${made.digest === host.digest ? 'byte-identical to' : 'DIFFERENT from'} `
            + `fm-lukija --wav; ${wav.seconds.toFixed(1)} s (${(readingSeconds / wav.seconds).toFixed(0)} x real time; `
            + `the host ${hostSeconds.toFixed(1)} s, ${(wav.seconds / hostSeconds).toFixed(1)} x)`, 'identical, < 2 x');
        row(`the page, chromium's memory around it: every process of the browser, sampled every ${SAMPLE_MS} ms`,
            memoryFigure(wavMemory), '< 300 MB throughout');
        const flac = await timedDownload(page, 'Download FLAC', profile);
        const flacBytes = statSync(flac.path).size;
        const flacMade = await fileDigest(flac.path);
        const decoded = await flacSamples(flac.path);
        await flac.file.delete();
        await page.waitForTimeout(SETTLE_MS);
        const flacMemory = { ...flac, idleMb, afterMb: browserMemoryMb(profile) };
        const offMs = (Math.abs(decoded - hostSamples) * 1000) / SAMPLE_RATE_HZ;
        row('the page, the same text to FLAC',
            `${(flacBytes / 2 ** 20).toFixed(0)} MiB (${((100 * flacBytes) / host.length).toFixed(0)} % of the WAV), `
            + `${flacMade.digest === hostFlacDigest.digest ? 'byte-identical to' : 'DIFFERENT from'} fm-lukija -o x.flac; `
            + `${flac.seconds.toFixed(1)} s (the host ${hostFlacSeconds.toFixed(1)} s, `
            + `${(flac.seconds / hostFlacSeconds).toFixed(1)} x); decoded, ${offMs.toFixed(3)} ms from the WAV's length; `
            + `memory: ${memoryFigure(flacMemory)}`, 'identical, < 2 x, < 1 ms');
    } finally {
        rmSync(textPath, { force: true });
        rmSync(hostWav, { force: true });
        rmSync(hostFlac, { force: true });
    }
}

// 5 MB in the text box, as a paste puts it there, against the box empty: a
// live reading of the book over BOX_SPAN_S (the sound's pauses, the page
// behind, and chromium's CPU), and the book's WAV downloaded.
const BOX_SPAN_S = 20;
const BOX_TEXT = 'Pitkä teksti laatikossa odottaa lukijaansa. '.repeat(120000);

async function fullBox(page, profile, spent) {
    const results = {};
    // The box filled as a paste fills it, and laid out once, as after a paste.
    const setBox = async (text) => {
        await page.evaluate((value) => {
            document.getElementById('text').value = value;
            return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        }, text);
        await page.waitForTimeout(500);
    };
    const boxes = [['empty', ''], ['5 MB', BOX_TEXT]];
    for (const [name, text] of boxes) {
        await page.evaluate(() => localStorage.clear());
        await page.reload();
        await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
        await setBox(text);
        await page.getByRole('button', { name: 'Read' }).click();
        await page.waitForTimeout(1000);
        const cpu = await spent(() => page.waitForTimeout(BOX_SPAN_S * 1000));
        const pauses = await page.evaluate(() => window.fmLukija.reading.pauses);
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => window.fmLukija.reading?.ended === true, null, { polling: 50 });
        results[name] = { cpu: sum(cpu), pauses, downloads: [] };
    }
    // The downloads in turns, the box filled and emptied between them.
    for (let run = 0; run < RUNS; ++run) {
        for (const [name, text] of boxes) {
            await setBox(text);
            const { file, seconds } = await timedDownload(page, 'Download WAV', profile);
            await file.delete();
            results[name].downloads.push(seconds);
        }
    }
    for (const result of Object.values(results)) result.download = median(result.downloads);
    const full = results['5 MB'];
    const empty = results.empty;
    const cpuShare = (seconds) => `${((100 * seconds) / BOX_SPAN_S).toFixed(1)} %`;
    row(`the page, 5 MB in the box: a live reading over ${BOX_SPAN_S} s, the sound's pauses`,
        `${full.pauses} (the box empty: ${empty.pauses})`, '0');
    row('the page, 5 MB in the box: the same, chromium\'s CPU against the box empty',
        `${cpuShare(full.cpu)} against ${cpuShare(empty.cpu)}: ${(full.cpu / empty.cpu).toFixed(2)} x`, '<= 1.2 x');
    row('the page, 5 MB in the box: the book to WAV, against the box empty',
        `${full.download.toFixed(2)} s against ${empty.download.toFixed(2)} s: ${(full.download / empty.download).toFixed(2)} x`,
        '<= 1.2 x');
}

// The page's files as they are, beside the Brotli forms the server sends
// in their place to a browser that takes them.
const web = join(BUILD, 'web');
const own = readdirSync(web).filter((name) => !/\.(br|gz)$/.test(name));
const size = (names) => names.reduce((sum, name) => sum + statSync(join(web, name)).size, 0);
const brotli = own.reduce((sum, name) => sum + statSync(join(web, readdirSync(web).includes(`${name}.br`) ? `${name}.br` : name)).size, 0);
row('the page, all its files', `${(size(own) / 1024).toFixed(0)} KiB, of which WebAssembly `
    + `${(size(own.filter((name) => name.endsWith('.wasm'))) / 1024).toFixed(0)} KiB; `
    + `${(brotli / 1024).toFixed(0)} KiB as served in Brotli`, '< 1 MB');

// Lighthouse on its mobile profile (a slow phone's CPU and network
// simulated): the performance score and the largest paint; the other
// categories and the layout shift are checked by the tests.
const report = await lighthouseReport();
row('the page, Lighthouse (mobile): performance', `${Math.round(report.categories.performance.score * 100)}`, '>= 95');
row('the page, Lighthouse (mobile): largest contentful paint',
    `${(report.audits['largest-contentful-paint'].numericValue / 1000).toFixed(2)} s`, '< 1.5 s');

// The big text first, in a browser of its own with no other open: the
// processes of another would share the same files' pages, and so lower
// this one's PSS.
const alone = await openBrowser();
try {
    await bigText(await alone.newPage(), alone.profile);
} finally {
    await alone.close();
}

const browser = await openBrowser();
try {
    const page = await browser.newPage();

    // A real click on Read to the first sound, each in a fresh browser: a
    // trusted press and release of the mouse at the button's middle, as
    // chromium's input takes a user's (CDP Input.dispatchMouseEvent), from
    // the click's event to the moment the device plays the first sample of
    // the first letter, by the context's output clock.
    const firsts = [];
    for (let run = 0; run < RUNS; ++run) {
        const fresh = await openBrowser();
        try {
            const first = await fresh.newPage();
            await first.evaluate((rate) => {
                window.fmLukija.captureSamples = rate;
                document.getElementById('read').addEventListener('click', (event) => {
                    window.clickedAt = event.isTrusted ? event.timeStamp : NaN;
                }, { capture: true });
            }, SAMPLE_RATE_HZ);
            const box = await first.getByRole('button', { name: 'Read' }).boundingBox();
            const input = await fresh.context.newCDPSession(first);
            const at = { x: box.x + box.width / 2, y: box.y + box.height / 2, button: 'left', clickCount: 1 };
            await input.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
            await input.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
            firsts.push(await first.evaluate(async () => {
                await new Promise((done) => {
                    const look = () => (window.fmLukija.reading?.captured ? done() : setTimeout(look, 5));
                    look();
                });
                const reading = window.fmLukija.reading;
                const sample = reading.captured.findIndex((value) => value !== 0);
                const stamp = reading.context.getOutputTimestamp();
                const playsAt = (reading.origin + sample) / reading.context.sampleRate;
                reading.stop();
                return stamp.performanceTime + (playsAt - stamp.contextTime) * 1000 - window.clickedAt;
            }));
        } finally {
            await fresh.close();
        }
    }
    row('the page, a real click on Read to the first sound, in a fresh browser', `${median(firsts).toFixed(0)} ms`,
        '< 300 ms');

    // Stop, then Pause, each clicked 3 s into a reading: how long Read
    // takes to be usable again after Stop, and how far the sound goes on
    // after Pause before it holds.
    const usable = [];
    const pausedAfter = [];
    for (let run = 0; run < RUNS; ++run) {
        await page.reload();
        await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
        await page.getByRole('button', { name: 'Read' }).click();
        const playedTo = (seconds) => page.waitForFunction(
            (sample) => window.fmLukija.reading?.audioPosition() >= sample, seconds * SAMPLE_RATE_HZ, { polling: 20 });
        await playedTo(3);
        const clickedAt = await page.evaluate(() => new Promise((done) => {
            document.getElementById('pause').addEventListener('click', () => {
                done(window.fmLukija.reading.audioPosition());
            }, { capture: true, once: true });
            document.getElementById('pause').click();
        }));
        await page.getByRole('status').filter({ hasText: 'Paused.' }).waitFor();
        const heldAt = await page.evaluate(() => window.fmLukija.reading.audioPosition());
        pausedAfter.push(((heldAt - clickedAt) * 1000) / SAMPLE_RATE_HZ);
        await page.getByRole('button', { name: 'Resume' }).click();
        await playedTo(4);
        usable.push(await page.evaluate(() => new Promise((done) => {
            const read = document.getElementById('read');
            let stopped = null;
            new MutationObserver(() => {
                if (!read.disabled) done(performance.now() - stopped);
            }).observe(read, { attributes: true });
            stopped = performance.now();
            document.getElementById('stop').click();
        })));
        await page.waitForFunction(() => window.fmLukija.reading?.ended === true, null, { polling: 50 });
    }
    row('the page, Read usable again after Stop', `${median(usable).toFixed(0)} ms`, '< 150 ms');
    row('the page, the sound held after Pause', `${median(pausedAfter).toFixed(0)} ms of it played on`, '< 500 ms');

    // The measuring pass of a download whose text speaks little: the longest
    // a 50 ms timer of the page waited meanwhile.
    await page.reload();
    await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
    await page.evaluate(() => {
        const box = document.getElementById('text');
        box.value = `Kala ui.\n${'😀 😀 — …\n'.repeat(500000)}`;
        box.dispatchEvent(new Event('input'));
        window.ticks = [];
        window.ticking = setInterval(() => window.ticks.push(performance.now()), 50);
    });
    const vgm = await timedDownload(page, 'Download VGM', browser.profile);
    await vgm.file.delete();
    const longestTick = await page.evaluate(() => {
        clearInterval(window.ticking);
        return Math.max(...window.ticks.slice(1).map((at, i) => at - window.ticks[i]));
    });
    row('the page, a download of a text that speaks little: the longest wait of a 50 ms timer',
        `${longestTick.toFixed(0)} ms`, '< 1000 ms');
    await page.evaluate(() => localStorage.clear());

    // The whole book to WAV in the page, and on the host, in turn.
    const pageSpeeds = [];
    const hostSpeeds = [];
    const hostWav = join(tmpdir(), `fm-lukija-bench-${process.pid}.wav`);
    for (let run = 0; run < RUNS; ++run) {
        pageSpeeds.push(await page.evaluate(async (rate) => {
            const { renderReading } = await import('./reading.js');
            const start = performance.now();
            const { samples } = await renderReading({ rate: 100, text: null }, { sound: () => {} });
            return samples / rate / ((performance.now() - start) / 1000);
        }, SAMPLE_RATE_HZ));
        const start = process.hrtime.bigint();
        execFileSync(join(hostBuild, 'fm-lukija'), ['--wav', hostWav], { stdio: 'ignore' });
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        hostSpeeds.push(wavSampleCount(hostWav) / SAMPLE_RATE_HZ / seconds);
    }
    execFileSync('rm', ['-f', hostWav]);
    const pageX = median(pageSpeeds);
    const hostX = median(hostSpeeds);
    row('the page, the book to WAV in the page (wall clock)', `${pageX.toFixed(0)} x real time`);
    row('the host, the book to WAV (wall clock, same run)', `${hostX.toFixed(0)} x real time`);
    row('the page\'s render against the host\'s', `${(pageX / hostX).toFixed(2)}`, '>= 0.33');

    // A live reading: the browser's CPU time over its first seconds, the
    // run of median total of a few, against the same page idle for as long.
    const spent = async (wait) => {
        const start = browserCpuSeconds(browser.profile);
        await wait();
        const end = browserCpuSeconds(browser.profile);
        return Object.fromEntries(PARTS.map((name) => [name, end[name] - start[name]]));
    };
    const lives = [];
    for (let run = 0; run < LIVE_RUNS; ++run) {
        await page.reload();
        await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
        await page.getByRole('button', { name: 'Read' }).click();
        await page.waitForTimeout(1000);
        lives.push(await spent(() => page.waitForTimeout(LIVE_SPAN_S * 1000)));
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => window.fmLukija.reading?.ended === true, null, { polling: 50 });
    }
    lives.sort((a, b) => sum(a) - sum(b));
    const live = lives[Math.floor(lives.length / 2)];
    await page.reload();
    await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
    const idle = await spent(() => page.waitForTimeout(LIVE_SPAN_S * 1000));
    const own = ['main thread', 'audio worklet'];
    row(`the page, live reading, CPU share of one core over ${LIVE_SPAN_S} s, all of chromium`,
        `${share(sum(live))} (runs ${lives.map((run) => share(sum(run))).join(', ')}); idle ${share(sum(idle))}`,
        '< 5 %');
    row('the page, the same, its main thread and audio worklet alone',
        `${share(sum(live, own))}; idle ${share(sum(idle, own))}`);
    row('the page, the same, by part', PARTS.map((name) => `${name} ${share(live[name])}`).join(', '));

    await fullBox(page, browser.profile, spent);
} finally {
    await browser.close();
}
console.log(JSON.stringify(rows));

// The page's figures for `make bench`, as JSON rows { what, figure, goal } on
// standard output: its size, Read to the first sound, the in-page render to
// WAV against the host's in the same run, and the CPU share of a live
// reading (all of chromium's processes, and where it goes among them).
//   node bench/web_bench.mjs HOST_BUILD       (the page from build/web)
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { BUILD, SAMPLE_RATE_HZ, openBrowser } from '../tests/web/browser.mjs';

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

// The CPU time, in seconds, of every process whose command line names the
// browser's profile folder, by part.
function browserCpuSeconds(profile) {
    const seconds = Object.fromEntries(PARTS.map((name) => [name, 0]));
    for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const command = readFileSync(`/proc/${pid}/cmdline`, 'latin1');
            if (!command.includes(profile)) continue;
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

const sum = (seconds, names = PARTS) => names.reduce((total, name) => total + seconds[name], 0);
const share = (seconds) => `${((100 * seconds) / LIVE_SPAN_S).toFixed(1)} %`;

const web = join(BUILD, 'web');
const bytes = readdirSync(web).reduce((sum, name) => sum + statSync(join(web, name)).size, 0);
const wasm = readdirSync(web).filter((name) => name.endsWith('.wasm'))
    .reduce((sum, name) => sum + statSync(join(web, name)).size, 0);
row('the page, all its files', `${(bytes / 1024).toFixed(0)} KiB, of which WebAssembly ${(wasm / 1024).toFixed(0)} KiB`,
    '< 1 MB');

const browser = await openBrowser();
try {
    const page = await browser.newPage();

    // Read to the first sound: from the click to the moment the device plays
    // the first sample of the first letter, by the context's output clock.
    const firsts = [];
    for (let run = 0; run < RUNS; ++run) {
        await page.reload();
        await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
        firsts.push(await page.evaluate(async (rate) => {
            window.fmLukija.captureSamples = rate;
            const clicked = performance.now();
            document.getElementById('read').click();
            await new Promise((done) => {
                const look = () => (window.fmLukija.reading?.captured ? done() : setTimeout(look, 5));
                look();
            });
            const reading = window.fmLukija.reading;
            const first = reading.captured.findIndex((sample) => sample !== 0);
            const stamp = reading.context.getOutputTimestamp();
            const playsAt = (reading.origin + first) / rate;
            const heard = stamp.performanceTime + (playsAt - stamp.contextTime) * 1000;
            reading.stop();
            return heard - clicked;
        }, SAMPLE_RATE_HZ));
        await page.waitForFunction(() => window.fmLukija.reading?.ended === true, null, { polling: 50 });
    }
    row('the page, Read to the first sound', `${median(firsts).toFixed(0)} ms`, '< 300 ms');

    // The whole book to WAV in the page, and on the host, in turn.
    const pageSpeeds = [];
    const hostSpeeds = [];
    const hostWav = join(tmpdir(), `fm-lukija-bench-${process.pid}.wav`);
    for (let run = 0; run < RUNS; ++run) {
        pageSpeeds.push(await page.evaluate(async (rate) => {
            const { renderReading } = await import('./reading.js');
            const start = performance.now();
            const { count } = await renderReading({ rate: 100 }, true);
            return count / rate / ((performance.now() - start) / 1000);
        }, SAMPLE_RATE_HZ));
        const start = process.hrtime.bigint();
        execFileSync(join(hostBuild, 'fm-lukija'), ['--wav', hostWav], { stdio: 'ignore' });
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        hostSpeeds.push((statSync(hostWav).size - 44) / 2 / SAMPLE_RATE_HZ / seconds);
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
} finally {
    await browser.close();
}
console.log(JSON.stringify(rows));

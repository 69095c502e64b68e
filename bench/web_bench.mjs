// The page's figures for `make bench`, as JSON rows { what, figure, goal } on
// standard output: its size, Read to the first sound, the in-page render to
// WAV against the host's in the same run, and the CPU share of a live
// reading (all of chromium's processes).
//   node bench/web_bench.mjs HOST_BUILD       (the page from build/web)
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { BUILD, SAMPLE_RATE_HZ, openBrowser } from '../tests/web/browser.mjs';

const hostBuild = process.argv[2] ?? 'build-release';
const RUNS = 5;
const LIVE_SPAN_S = 30;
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

// The CPU time, in seconds, of every process whose command line names the
// browser's profile folder (all), and of the threads that run the page's
// own code (page): each renderer's main thread and its audio worklet.
function browserCpuSeconds(profile) {
    let all = 0;
    let page = 0;
    for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const command = readFileSync(`/proc/${pid}/cmdline`, 'latin1');
            if (!command.includes(profile)) continue;
            for (const tid of readdirSync(`/proc/${pid}/task`)) {
                const { name, ticks } = threadTicks(pid, tid);
                all += ticks;
                if (command.includes('--type=renderer') && (tid === pid || name.startsWith('Realtime AudioW'))) {
                    page += ticks;
                }
            }
        } catch {
            // the process ended meanwhile
        }
    }
    return { all: all / CLOCK_TICKS_HZ, page: page / CLOCK_TICKS_HZ };
}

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

    // A live reading: the browser's CPU time over its first seconds, against
    // the same page idle for as long.
    await page.reload();
    await page.getByRole('status').filter({ hasText: 'Ready.' }).waitFor();
    const idleStart = browserCpuSeconds(browser.profile);
    await page.waitForTimeout(LIVE_SPAN_S * 1000);
    const idleEnd = browserCpuSeconds(browser.profile);
    await page.getByRole('button', { name: 'Read' }).click();
    await page.waitForTimeout(1000);
    const liveStart = browserCpuSeconds(browser.profile);
    await page.waitForTimeout(LIVE_SPAN_S * 1000);
    const liveEnd = browserCpuSeconds(browser.profile);
    await page.keyboard.press('Escape');
    row(`the page, live reading, CPU share of one core over ${LIVE_SPAN_S} s, all of chromium`,
        `${share(liveEnd.all - liveStart.all)}; idle ${share(idleEnd.all - idleStart.all)}`, '< 5 %');
    row('the page, the same, its main thread and audio worklet alone',
        `${share(liveEnd.page - liveStart.page)}; idle ${share(idleEnd.page - idleStart.page)}`);
} finally {
    await browser.close();
}
console.log(JSON.stringify(rows));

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

// The CPU time, in seconds, of every process whose command line names the
// browser's profile folder.
function browserCpuSeconds(profile) {
    let ticks = 0;
    for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            if (!readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes(profile)) continue;
            const fields = readFileSync(`/proc/${pid}/stat`, 'latin1').split(') ')[1].split(' ');
            ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
        } catch {
            // the process ended meanwhile
        }
    }
    return ticks / CLOCK_TICKS_HZ;
}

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
        await page.getByRole('button', { name: 'Read' }).and(page.locator(':enabled')).waitFor();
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
    const idle = browserCpuSeconds(browser.profile) - idleStart;
    await page.getByRole('button', { name: 'Read' }).click();
    await page.waitForTimeout(1000);
    const liveStart = browserCpuSeconds(browser.profile);
    await page.waitForTimeout(LIVE_SPAN_S * 1000);
    const live = browserCpuSeconds(browser.profile) - liveStart;
    await page.keyboard.press('Escape');
    row(`the page, live reading, CPU share of one core over ${LIVE_SPAN_S} s (all chromium)`,
        `${((100 * live) / LIVE_SPAN_S).toFixed(1)} %; idle ${((100 * idle) / LIVE_SPAN_S).toFixed(1)} %`, '< 5 %');
} finally {
    await browser.close();
}
console.log(JSON.stringify(rows));

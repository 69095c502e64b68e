import { readFileSync, readdirSync } from 'node:fs';
import { openBrowser } from './browser.mjs';
function mem(profile) {
  const out = [];
  for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'latin1');
      if (!cmd.includes(profile)) continue;
      const pss = Number(readFileSync(`/proc/${pid}/smaps_rollup`, 'latin1').match(/^Pss:\s+(\d+)/m)[1]);
      const rss = Number(readFileSync(`/proc/${pid}/smaps_rollup`, 'latin1').match(/^Rss:\s+(\d+)/m)[1]);
      out.push([(cmd.match(/--type=([a-z-]+)/)?.[1] ?? 'browser') + (cmd.match(/--utility-sub-type=([\w.]+)/)?.[1] ?? ''), Math.round(pss/1024), Math.round(rss/1024)]);
    } catch {}
  }
  return out;
}
const b = await openBrowser();
try {
  const page = await b.newPage();
  await page.waitForTimeout(2000);
  const m = mem(b.profile);
  console.log(m, 'total pss', m.reduce((s, x) => s + x[1], 0));
} finally { await b.close(); }

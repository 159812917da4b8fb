// The page's speed in Debian's Chromium, as the figures to report (not a test): what the page
// loads, navigation to the first exact answer, an input change to the updated answer and
// picture at 1000 against 1000, the core's time for 1000 against 1000 in the page's worker, and
// 100000 against 100000 exact in the page against the native program.
//   node bench/web/page_speed.js   (after bash scripts/web.sh and the desktop build)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve } = require('../../tests/web/serve.js');
const { launch } = require('../../tests/web/browser.js');
const { SITE } = require('../../tests/web/core.js');

const PROGRAM = process.env.VELMORAN_PROGRAM || path.join(__dirname, '../../build/app/velmoran');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const server = await serve(SITE);
  const { context, close } = await launch({ viewport: { width: 360, height: 740 } });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.answersShown >= 1, null, { timeout: 60000 });
  const first = await page.evaluate(() => window.firstAnswerAt);
  const loaded = [...new Set(server.asked)].map((name) => (name === '/' ? 'index.html' : name.slice(1)));
  const bytes = loaded.reduce((sum, name) => sum + fs.statSync(path.join(SITE, name)).size, 0);
  console.log(`loaded: ${loaded.length} files, ${(bytes / 1024).toFixed(1)} KB (${loaded.join(' ')})`);
  console.log(`navigation to the first exact answer: ${first.toFixed(0)} ms`);

  // Each change waits for its answer: the time from the input event to the answer and picture.
  const change = async (id, value) => page.evaluate(async ([field, text]) => {
    const shown = window.answersShown;
    const input = document.getElementById(field);
    input.value = text;
    const started = performance.now();
    input.dispatchEvent(new Event('input'));
    while (window.answersShown === shown) await new Promise((r) => setTimeout(r, 1));
    // Until the next frame is drawn: the answer's layout and painting included.
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    return [performance.now() - started, window.lastAnswerMs];
  }, [id, value]);
  await change('attacker-armies', '1000');
  const changes = [];
  for (let i = 0; i < 15; ++i) changes.push(await change('defender-armies', String(1000 - (i % 2))));
  console.log(`1000 v 1000, an input change to the answer and picture: median ${median(changes.map((c) => c[0])).toFixed(1)} ms ` +
              `(first ${changes[0][0].toFixed(1)} ms)`);
  console.log(`1000 v 1000 exact in the page's worker: median ${median(changes.map((c) => c[1])).toFixed(1)} ms ` +
              `(first ${changes[0][1].toFixed(1)} ms)`);

  await change('attacker-armies', '100000');
  const big = [];
  for (let i = 0; i < 3; ++i) big.push((await change('defender-armies', String(100000 - (i % 2))))[1]);
  const started = process.hrtime.bigint();
  execFileSync(PROGRAM, ['-a', '3', '-d', '2', '-A', '100000', '-D', '100000', '-n', '0', '-s', '1', '-f', 'json', '-q'],
               { maxBuffer: 1 << 28 });
  const native = Number(process.hrtime.bigint() - started) / 1e6;
  console.log(`100000 v 100000 exact: page ${big.map((x) => x.toFixed(0)).join(', ')} ms; native program ${native.toFixed(0)} ms; ` +
              `ratio ${(Math.min(...big) / native).toFixed(2)}`);
  await close();
  server.close();
}

main();

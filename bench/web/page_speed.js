// The page's speed in Debian's Chromium, as the figures to report (not a test): what the page
// loads, navigation to the first exact answer, an input change to the updated answer and
// picture at 1000 against 1000 on a phone and a desktop, the core's time for 1000 against 1000
// in the page's worker, 1000000 against 1000000 in the page, and 100000 against 100000 exact in
// the page against the native program; and a slow phone: a link's first exact answer with the
// page's CPU slowed four times (Chromium's throttling), from the start of navigation.
//   node bench/web/page_speed.js [--quick|--slow-phone]   (after bash scripts/web.sh and the
//   desktop build; --quick leaves out the big battles, --slow-phone measures the slow phone alone)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve } = require('../../tests/web/serve.js');
const { launch } = require('../../tests/web/browser.js');
const { SITE } = require('../../tests/web/core.js');

const PROGRAM = process.env.VELMORAN_PROGRAM || path.join(__dirname, '../../build/app/velmoran');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// One viewport: its first answer, input changes at 1000 v 1000, and (once, on the phone) the
// big battles against the native program.
async function measure(server, viewport, big) {
  const { context, close } = await launch({ viewport });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.answersShown >= 1, null, { timeout: 60000 });
  const first = await page.evaluate(() => window.firstAnswerAt);
  const size = `${viewport.width}x${viewport.height}`;
  console.log(`${size}: navigation to the first exact answer: ${first.toFixed(0)} ms`);

  // Each change waits for its answer: the time from the input event to the answer and picture.
  const change = async (id, value) => page.evaluate(async ([field, text]) => {
    const shown = window.answersShown;
    const input = document.getElementById(field);
    input.value = text;
    const started = performance.now();
    input.dispatchEvent(new Event('input'));
    // The page notes when the frame with the answer and picture is drawn: the answer's layout
    // and painting included. The table of ends below the picture follows in a task of its own.
    while (window.answersShown === shown || window.tablesPending()) await new Promise((r) => setTimeout(r, 1));
    return [window.drawnAt - started, window.lastAnswerMs, window.tablesShownAt - started];
  }, [id, value]);
  await change('attacker-armies', '1000');
  const changes = [];
  for (let i = 0; i < 15; ++i) changes.push(await change('defender-armies', String(1000 - (i % 2))));
  const times = changes.map((c) => c[0]);
  console.log(`${size}: 1000 v 1000, an input change to the answer and picture: median ${median(times).toFixed(1)} ms ` +
              `(fastest ${Math.min(...times).toFixed(1)}, first ${times[0].toFixed(1)})`);
  console.log(`${size}: 1000 v 1000, the table of ends after it: median ${median(changes.map((c) => c[2])).toFixed(1)} ms from the input`);
  console.log(`${size}: 1000 v 1000 exact in the page's worker: median ${median(changes.map((c) => c[1])).toFixed(1)} ms`);
  if (big) {
    await change('attacker-armies', '1000000');
    const million = await change('defender-armies', '1000000');
    console.log(`${size}: 1000000 v 1000000 exact in the page: ${million[0].toFixed(0)} ms to the answer (core ${million[1].toFixed(0)} ms)`);
    await change('attacker-armies', '100000');
    const hundred = [];
    for (let i = 0; i < 3; ++i) hundred.push((await change('defender-armies', String(100000 - (i % 2))))[1]);
    if (fs.existsSync(PROGRAM)) {
      const started = process.hrtime.bigint();
      execFileSync(PROGRAM, ['-a', '3', '-d', '2', '-A', '100000', '-D', '100000', '-n', '0', '-s', '1', '-f', 'json', '-q'],
                   { maxBuffer: 1 << 28 });
      const native = Number(process.hrtime.bigint() - started) / 1e6;
      console.log(`100000 v 100000 exact: page ${hundred.map((x) => x.toFixed(0)).join(', ')} ms; native program ${native.toFixed(0)} ms; ` +
                  `ratio ${(Math.min(...hundred) / native).toFixed(2)}`);
    } else {
      console.log(`100000 v 100000 exact: page ${hundred.map((x) => x.toFixed(0)).join(', ')} ms (no native program at ${PROGRAM})`);
    }
  }
  await close();
}

// A link's first exact answer on a phone four times slower than this machine: each run in a
// fresh browser (nothing cached, no service worker yet), then again in the same browser
// (files from the service worker's cache, as a player's second visit).
async function slowPhone(server) {
  const link = '?attacker=3&defender=2&advantage&attacker-armies=10&defender-armies=8';
  const first = [], again = [];
  for (let run = 0; run < 5; ++run) {
    const { context, close } = await launch({ viewport: { width: 360, height: 740 } });
    const page = context.pages()[0] || await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    for (const times of [first, again]) {
      await page.goto(server.url + link);
      await page.waitForFunction(() => window.answersShown >= 1, null, { timeout: 60000 });
      times.push(await page.evaluate(() => window.firstAnswerAt));
      // The service worker's files cached before the second visit.
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && navigator.serviceWorker.ready));
    }
    await close();
  }
  const line = (xs) => `median ${median(xs).toFixed(0)} ms (${xs.map((x) => x.toFixed(0)).join(', ')})`;
  console.log(`360x740, CPU slowed 4 times: a link's first exact answer: ${line(first)}; on a second visit: ${line(again)}`);
}

async function main() {
  const server = await serve(SITE);
  await slowPhone(server);
  if (process.argv.includes('--slow-phone')) {
    server.close();
    return;
  }
  await measure(server, { width: 390, height: 844 }, !process.argv.includes('--quick'));
  const loaded = [...new Set(server.asked)].map((name) => (name === '/' ? 'index.html' : name.slice(1)));
  const bytes = loaded.reduce((sum, name) => sum + fs.statSync(path.join(SITE, name)).size, 0);
  console.log(`loaded: ${loaded.length} files, ${(bytes / 1024).toFixed(1)} KB (${loaded.join(' ')})`);
  await measure(server, { width: 1280, height: 900 }, false);
  server.close();
}

main();

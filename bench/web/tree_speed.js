// The page's speed with a tree of territories in Debian's Chromium, as the figures to report (not
// a test): an input change to the updated answer, picture and plan for a 10-territory tree with
// 100 attacker armies, on a phone's width and a desk's, and the core's time in the page's worker.
//   node bench/web/tree_speed.js   (after bash scripts/web.sh)
'use strict';
const { serve } = require('../../tests/web/serve.js');
const { launch } = require('../../tests/web/browser.js');
const { SITE } = require('../../tests/web/core.js');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// Ten territories: branches from home and from the territories taken, a capital and a fortress.
const TREE = '4(3+2(2+1))+5d3(3+2h)+3(2)';

async function measure(server, viewport) {
  const { context, close } = await launch({ viewport });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(`${server.url}?attacker=3&defender=2&advantage&attacker-armies=100&defender-armies=${encodeURIComponent(TREE)}`);
  await page.waitForFunction(() => window.answersShown >= 1, null, { timeout: 60000 });
  const territories = await page.evaluate(() => document.querySelectorAll('svg.tree-picture .tree-box').length);
  const change = async (id, value) => page.evaluate(async ([field, text]) => {
    const shown = window.answersShown;
    const input = document.getElementById(field);
    input.value = text;
    const started = performance.now();
    input.dispatchEvent(new Event('input'));
    while (window.answersShown === shown || window.tablesPending()) await new Promise((r) => setTimeout(r, 1));
    return [window.drawnAt - started, window.lastAnswerMs];
  }, [id, value]);
  const changes = [];
  for (let i = 0; i < 15; ++i) changes.push(await change('attacker-armies', String(100 - (i % 2))));
  const times = changes.map((c) => c[0]);
  const size = `${viewport.width}x${viewport.height}`;
  console.log(`${size}: ${territories}-territory tree, 100 armies, an input change to the answer, picture and plan: ` +
              `median ${median(times).toFixed(1)} ms (slowest ${Math.max(...times).toFixed(1)}); ` +
              `core in the worker: median ${median(changes.map((c) => c[1])).toFixed(1)} ms`);
  await close();
}

async function main() {
  const server = await serve(SITE);
  await measure(server, { width: 360, height: 740 });
  await measure(server, { width: 1280, height: 900 });
  server.close();
}

main().catch((e) => { console.error(e); process.exit(1); });

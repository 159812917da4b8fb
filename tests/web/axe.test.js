// axe-core on every view of the page (a battle, a chain with its simulation, a goal, a single
// throw, a tree and a bad one, stale figures after bad input), light and dark, at a phone's width and a desktop's:
// no violations.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve } = require('./serve.js');
const { SITE } = require('./core.js');
const driver = require('./driver.js');
const { retype } = driver;

const AXE = require.resolve('axe-core/axe.min.js');
const VIEWS = [
  ['a battle', '?attacker=3&defender=2&advantage&attacker-armies=10&defender-armies=8', null],
  ['a chain', '?attacker=3&defender=2&attacker-armies=20&defender-armies=5,3,2&leave=1', null],
  ['a goal', '?attacker=3&defender=2&goal=0.8&defender-armies=5,3,2&leave=1', null],
  ['a single throw', '?attacker=3&defender=2&attacker-faces=8', null],
  ['a tree', '?attacker=3&defender=2&attacker-armies=20&defender-armies=5%2C3%282%2B1d3%29%2B4h&leave=1', null],
  ['a bad tree', '?attacker=3&defender=2&attacker-armies=20&defender-armies=5%2C3%282%2B1d3%29%2B4h&leave=1',
    async (page) => retype(page, 'defender-armies', '4(2+)+3')],
  ['stale figures', '?attacker=3&defender=2&attacker-armies=10&defender-armies=8', async (page) => retype(page, 'defender-armies', '8,,3')],
  ['a field in focus', '?attacker=3&defender=2&attacker-armies=10&defender-armies=8', async (page) => {
    await retype(page, 'attacker', '0');
    await page.focus('#attacker-armies');
  }],
];

let server;
test.before(async () => { server = await serve(SITE); });
test.after(() => server.close());

for (const colorScheme of ['light', 'dark']) {
  for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
    test(`no violations, ${colorScheme}, ${viewport.width} by ${viewport.height}`, async (t) => {
      const { page } = await driver.open(t, server.url, { viewport, colorScheme });
      for (const [view, query, then] of VIEWS) {
        await page.goto(server.url + query);
        await driver.answered(page, 1);
        if (then) await then(page);
        await page.addScriptTag({ path: AXE });
        const { violations } = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
        const found = violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join('; ')}`);
        assert.deepStrictEqual(found, [], `${view}, ${colorScheme}, ${viewport.width} wide`);
      }
    });
  }
}

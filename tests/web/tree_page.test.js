// A tree of territories on the page in Debian's Chromium: its figures, words, picture and plan;
// a bad tree marked at its place; a link with a tree's '+' and parentheses that survives being
// shared, and one written by hand.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve } = require('./serve.js');
const { launch } = require('./browser.js');
const { SITE } = require('./core.js');

let server;
test.before(async () => { server = await serve(SITE); });
test.after(() => server.close());

async function open(t, query, options = {}) {
  const { context, close } = await launch({ viewport: { width: 1280, height: 800 }, locale: 'en-GB', ...options });
  t.after(close);
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url + query);
  await page.waitForFunction(() => window.replies >= 1, null, { timeout: 60000 });
  return { page, errors };
}
async function retype(page, id, text) {
  const before = await page.evaluate(() => window.replies);
  await page.fill('#' + id, text);
  await page.waitForFunction((k) => window.replies > k, before, { timeout: 60000 });
}

test('a tree\'s chance, words, picture and plan, and its link shared and opened again', async (t) => {
  const { page, errors } = await open(t, '?attacker=3&defender=2&advantage&attacker-armies=12&defender-armies=3%282%2B2%29%2B4');
  assert.strictEqual(await page.inputValue('#defender-armies'), '3(2+2)+4');
  assert.strictEqual(await page.textContent('#chance strong'), '46.38 %');
  assert.strictEqual(await page.textContent('#note-defender-armies'), '4 territories: 3, then 2 and 2 from it; 4 from home');
  assert.strictEqual(await page.locator('svg.tree-picture .tree-box').count(), 4);
  assert.ok(await page.isVisible('#plan'));
  assert.ok((await page.locator('#plan li').count()) > 0);
  assert.match(await page.textContent('#plan li'), /^100\.00 %: with 12 at home \(#1 \(3\) and #4 \(4\) still to take\), attack #[14] \([34]\) next\.$/);
  // The counts with one decision in one line each, as the command line groups them: a handful
  // of lines, ranges among them.
  const lines = await page.locator('#plan li').allTextContents();
  assert.ok(lines.length <= 8, lines.join('\n'));
  assert.ok(lines.some((l) => /with \d+ to \d+ (left|at #1)/.test(l)), lines.join('\n'));

  // A tree typed in goes into the address with its '+' and parentheses encoded: the link read
  // elsewhere gives the same tree.
  await retype(page, 'defender-armies', '5,3(2+1)+4');
  const query = await page.evaluate(() => location.search);
  assert.match(query, /defender-armies=5,3%282%2B1%29%2B4/);
  const shared = await open(t, query);
  assert.strictEqual(await shared.page.inputValue('#defender-armies'), '5,3(2+1)+4');
  assert.deepStrictEqual(errors, []);
});

test('a "+" written into a link by hand stays a "+", and a bad tree is marked at its place', async (t) => {
  const { page } = await open(t, '?attacker-armies=9&defender-armies=4+3');
  assert.strictEqual(await page.inputValue('#defender-armies'), '4+3');
  assert.strictEqual(await page.textContent('#note-defender-armies'), '2 territories: 4; 3 from home');

  await retype(page, 'defender-armies', '4(2+)');
  assert.strictEqual(await page.getAttribute('#defender-armies', 'aria-invalid'), 'true');
  assert.match(await page.textContent('#problem'), /an empty branch at character 5: 4\(2\+\)/);
  assert.strictEqual(await page.textContent('#problem mark'), ')');
  assert.match(await page.textContent('#note-defender-armies'), /an empty branch at character 5/);
  assert.strictEqual(await page.textContent('#note-defender-armies mark'), ')');

  await page.selectOption('#language', 'de');
  await page.waitForFunction(() => /Zeichen/.test(document.getElementById('problem').textContent), null, { timeout: 60000 });
  assert.match(await page.textContent('#problem'), /ein leerer Zweig bei Zeichen 5/);
});

test('a tree whose throws have too many pairs of dice says why beside n/a, in English and German', async (t) => {
  const query = '?attacker=12&defender=12&attacker-armies=30&defender-armies=15%2812%29%2B4';
  for (const [locale, words] of [['en-GB', /at most 10 pairs of dice in a throw; here a throw can have 12\.$/],
    ['de-DE', /höchstens 10 Würfelpaare in einem Wurf; hier kann ein Wurf 12 haben\.$/]]) {
    const { page, errors } = await open(t, query, { locale });
    await page.waitForSelector('#tree-no-exact', { timeout: 60000 });
    assert.match(await page.textContent('#tree-no-exact'), words);
    assert.deepStrictEqual(errors, []);
  }
});

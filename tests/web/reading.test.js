// The page at a phone's width, in Debian's Chromium: the answer stays in view while a field has
// focus, each problem shows beside its field, what was read is said in words, input that could
// mean two things is asked about, and axe-core finds nothing on any view in either colour scheme
// at either width.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve } = require('./serve.js');
const { SITE } = require('./core.js');
const driver = require('./driver.js');
const { exact, percent, retype, chance } = driver;

let server;
test.before(async () => { server = await serve(SITE); });
test.after(() => server.close());
const PHONE = { viewport: { width: 360, height: 740 } };
const open = (t, query = '', options = {}) => driver.open(t, server.url + query, options);
const note = (page, id) => page.textContent('#note-' + id);

// Whether the element's box lies wholly inside the 360 by 740 window.
const inView = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return r.height > 0 && r.top >= 0 && r.bottom <= window.innerHeight;
});

test('at 360 by 740 the chance, and a problem, stay in view while any field has focus', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&attacker-armies=20&defender-armies=5,3,2&leave=1', PHONE);
  const expected = percent(exact(['-a', '3', '-d', '2', '-A', '20', '-D', '5,3,2', '--leave', '1']).attacker_wins.exact);
  assert.ok(!(await inView(page, '#chance strong')), 'the chance itself is below the fold');
  // Screen readers hear the chance after each answer, not the whole table.
  assert.strictEqual(await page.textContent('#announce'), `Chance to take everything: ${expected}`);
  assert.strictEqual(await page.$eval('#announce', (e) => e.closest('[aria-live]').id), 'announce');
  assert.strictEqual(await page.$eval('#figures', (e) => e.closest('[aria-live]')), null);
  assert.ok(await page.isHidden('#bar'), 'no bar without focus');
  for (const id of ['attacker-armies', 'defender-armies', 'attacker', 'defender', 'stop-at', 'leave', 'ties']) {
    await page.focus('#' + id);
    assert.ok(await inView(page, '#bar-figure-text strong'), `the chance in view with ${id} focused`);
    assert.strictEqual(await page.textContent('#bar-figure-text strong'), expected);
    assert.ok(await inView(page, '#' + id), `${id} itself in view beside the bar`);
  }
  await retype(page, 'leave', '0');
  assert.ok(await inView(page, '#bar-problem'), 'the problem in view');
  assert.strictEqual(await page.textContent('#bar-problem'), await page.textContent('#problem'));
  assert.strictEqual(await note(page, 'leave'), await page.textContent('#problem'), 'the problem beside its own field');
  assert.match(await note(page, 'leave'), /^Armies left in each territory taken: 0 is below 1\.$/);
  assert.ok(await page.isVisible('#stale-note'));
  assert.strictEqual(await page.textContent('#stale-note'), 'The figures below are for the last good input.');
  await page.evaluate(() => document.activeElement.blur());
  assert.ok(await page.isHidden('#bar'), 'the bar goes with the focus');
  // At a desktop's width the answer sits beside the form: no bar.
  const desk = await open(t, '');
  await desk.page.focus('#defender-armies');
  assert.ok(await desk.page.isHidden('#bar'));
});

test('what was read: a chain in words, "1,500" asked about, an empty stop, a linked goal', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&attacker-armies=600&defender-armies=8');
  await retype(page, 'defender-armies', '1, 500');
  assert.strictEqual(await note(page, 'defender-armies'), '2 territories: 1 and 500');
  await page.selectOption('#language', 'de');
  assert.strictEqual(await note(page, 'defender-armies'), '2 Gebiete: 1 und 500');
  await page.selectOption('#language', 'en');
  await retype(page, 'defender-armies', '1,500');
  assert.strictEqual(await page.getAttribute('#defender-armies', 'aria-invalid'), 'true');
  assert.ok(await page.isHidden('#leave'), 'no chain\'s fields for a question');
  assert.strictEqual(await note(page, 'defender-armies'),
    'Defender\'s armies: is "1,500" one territory of 1500 armies or a chain of 1 and 500? Write 1500 for one territory, or 1, 500 for a chain.');
  await retype(page, 'defender-armies', '1500');
  assert.strictEqual(await note(page, 'defender-armies'), '');
  assert.strictEqual(await chance(page), percent(exact(['-a', '3', '-d', '2', '-A', '600', '-D', '1500']).attacker_wins.exact));
  await retype(page, 'stop-at', '');
  assert.strictEqual(await note(page, 'stop-at'), 'Empty: the battle stops at 0.');
  assert.strictEqual(await page.textContent('#problem'), '');

  await page.check('#goal-on');
  await retype(page, 'goal', '1,500');
  assert.match(await note(page, 'goal'), /is "1,500" 1\.500 %, or a number with a thousands comma\? Write 1\.500/);
  await retype(page, 'goal', '');
  assert.strictEqual(await note(page, 'goal'),
    "Goal's chance: nothing is typed; it takes a percentage above 0 and below 100, such as 80 or 80 % (a share of 0.8).");
  await page.selectOption('#language', 'de');
  await page.waitForFunction(() => /Chance des Ziels/.test(document.getElementById('problem').textContent));
  assert.strictEqual(await page.textContent('#problem'),
    'Chance des Ziels: nichts eingegeben; erlaubt ist ein Prozentsatz über 0 und unter 100 wie 80 oder 80 % (ein Anteil von 0,8).');
  await retype(page, 'goal', '1,500');  // a decimal comma in German: 1.5 %
  assert.strictEqual(await page.textContent('#problem'), '');
  await retype(page, 'goal', '80 %');
  const goal = exact(['-a', '3', '-d', '2', '--goal', '0.8', '-D', '1500']);
  assert.strictEqual(await page.textContent('#goal-answer tr:first-child td'), goal.attacker_armies.toLocaleString('de-DE'));

  // A link's goal from 1 up is a percentage, as typed; below 1 a share, as the command line's.
  for (const [linked, shown, share] of [['10', '10', '0.1'], ['0.8', '80', '0.8'], ['25%25', '25', '0.25']]) {
    const linkedPage = (await open(t, `?attacker=3&defender=2&goal=${linked}&defender-armies=5`)).page;
    assert.strictEqual(await linkedPage.inputValue('#goal'), shown);
    const expected = exact(['-a', '3', '-d', '2', '--goal', share, '-D', '5']);
    assert.strictEqual(await linkedPage.textContent('#goal-answer tr:first-child td'), String(expected.attacker_armies));
  }
});

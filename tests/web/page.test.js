// The page end to end in Debian's Chromium, served on 127.0.0.1: typed inputs give the command
// line's exact figures, a chain, a goal, bad input, a link, Simulate, German, a phone's width,
// and nothing asked of any other address.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve } = require('./serve.js');
const { SITE } = require('./core.js');
const driver = require('./driver.js');
const { exact, percent, answered, retype, chance, choose } = driver;

let server;
test.before(async () => { server = await serve(SITE); });
test.after(() => server.close());

const open = (t, query = '', options = {}) => driver.open(t, server.url + query, options);

test('typed inputs give the exact figures, and nothing leaves 127.0.0.1', async (t) => {
  const { page, context, requests, errors } = await open(t);
  await page.selectOption('#ties', 'defender');
  await answered(page, 2);  // the first answer came with the page
  await retype(page, 'attacker-armies', '12');
  await retype(page, 'defender-armies', '9');
  const expected = exact(['-a', '3', '-d', '2', '--advantage', '-A', '12', '-D', '9']);
  assert.strictEqual(await chance(page), percent(expected.attacker_wins.exact));
  assert.match(await page.textContent('#attacker-left'), new RegExp(expected.attacker_left.exact.toFixed(2).replace('.', '\\.')));
  assert.match(await page.textContent('#throws'), new RegExp(expected.throws.exact.toFixed(2).replace('.', '\\.')));
  // Every end that shows at two decimals, and one line for the rest.
  const listed = expected.ends.filter((e) => e.exact >= 0.00005).length;
  assert.strictEqual(await page.locator('#ends tbody tr').count(), listed + (listed < expected.ends.length ? 1 : 0));
  assert.ok(await page.locator('#picture svg rect.bar').count() > 5, 'the picture has its bars');
  // The plus button, and the address following the inputs.
  const shown = await page.evaluate(() => window.answersShown);
  await page.click('.step[data-for=attacker-armies][data-by="1"]');
  await answered(page, shown + 1);
  assert.strictEqual(await page.inputValue('#attacker-armies'), '13');
  assert.match(await page.evaluate(() => location.search), /attacker-armies=13/);
  // Offline now: another question is still answered.
  await context.setOffline(true);
  await retype(page, 'defender-armies', '10');
  assert.strictEqual(await chance(page), percent(exact(['-a', '3', '-d', '2', '--advantage', '-A', '13', '-D', '10']).attacker_wins.exact));
  await context.setOffline(false);
  assert.deepStrictEqual(await context.cookies(), []);
  assert.deepStrictEqual(requests.filter((u) => !u.startsWith(server.url) && !u.startsWith('blob:')), []);
  assert.deepStrictEqual(errors, []);
});

test('a chain, a goal and bad input', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&attacker-armies=20&defender-armies=8');
  await retype(page, 'defender-armies', '5, 3, 2');
  assert.ok(await page.isVisible('#leave'));
  await retype(page, 'leave', '2');
  const chain = exact(['-a', '3', '-d', '2', '-A', '20', '-D', '5,3,2', '--leave', '2']);
  assert.strictEqual(await chance(page), percent(chain.attacker_wins.exact));
  assert.match(await page.textContent('#figures'), new RegExp(percent(chain.conquered[1].exact).replace('.', '\\.')));

  const shown = await page.evaluate(() => window.answersShown);
  await page.check('#goal-on');
  await answered(page, shown + 1);
  await retype(page, 'goal', '90');
  const goal = exact(['-a', '3', '-d', '2', '--goal', '0.9', '-D', '5,3,2', '--leave', '2']);
  assert.strictEqual(await page.textContent('#goal-answer tr:first-child td'), String(goal.attacker_armies));
  assert.strictEqual(await chance(page), percent(goal.attacker_wins.exact));

  // Bad input: the field marked, one line, the last answer kept and greyed.
  const before = await chance(page);
  await retype(page, 'defender-armies', '5,,3');
  assert.strictEqual(await page.getAttribute('#defender-armies', 'aria-invalid'), 'true');
  assert.match(await page.textContent('#problem'), /its entry 2 is empty\.$/);
  assert.ok(await page.evaluate(() => document.body.classList.contains('stale')));
  assert.strictEqual(await chance(page), before);
  await retype(page, 'defender-armies', '5,3');
  assert.strictEqual(await page.getAttribute('#defender-armies', 'aria-invalid'), null);
  assert.strictEqual(await page.textContent('#problem'), '');
});

test('a link opens its question, and Simulate runs beside the exact figures', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&advantage&attacker-armies=10&defender-armies=5,3,2&leave=1&attacker-faces=8');
  assert.strictEqual(await page.inputValue('#defender-armies'), '5,3,2');
  assert.strictEqual(await page.inputValue('#ties'), 'defender');
  assert.strictEqual(await page.inputValue('#attacker-faces'), '8');
  const expected = exact(['-a', '3', '-d', '2', '--advantage', '-A', '10', '-D', '5,3,2', '--leave', '1', '--attacker-faces', '8']);
  assert.strictEqual(await chance(page), percent(expected.attacker_wins.exact));
  const length = await page.evaluate(() => history.length);
  await retype(page, 'attacker-armies', '11');
  assert.strictEqual(await page.evaluate(() => history.length), length, 'the address replaced, not a new entry');

  await page.click('#simulate');
  await page.waitForFunction(() => /Simulated battles: /.test(document.getElementById('sim-status').textContent), null, { timeout: 60000 });
  assert.match(await page.textContent('#figures'), /Simulated \(95 %\)/);
  assert.match(await page.textContent('#figures'), /95 %: \d/);
  // Cancel stops a long one; the page answers on.
  await retype(page, 'attacker-armies', '2000');
  await retype(page, 'defender-armies', '1900');
  await page.click('#simulate');
  await page.waitForFunction(() => document.getElementById('sim-progress').value > 0, null, { timeout: 60000 });
  await page.click('#cancel');
  assert.ok(await page.isHidden('#sim-progress'));
  await retype(page, 'defender-armies', '1800');
});

test('whom ties go to and the defender\'s best play, from the lists and from a link', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&ties=attacker&attacker-armies=10&defender-armies=8');
  assert.strictEqual(await page.inputValue('#ties'), 'attacker');
  assert.strictEqual(await page.inputValue('#defender-choice'), 'most');
  assert.strictEqual(await chance(page), percent(exact(['-a', '3', '-d', '2', '--ties', 'attacker', '-A', '10', '-D', '8']).attacker_wins.exact));
  await choose(page, 'ties', 'nobody');
  await choose(page, 'defender-choice', 'best');
  const best = exact(['-a', '3', '-d', '2', '--defender-choice', 'best', '-A', '10', '-D', '8']);
  assert.strictEqual(await chance(page), percent(best.attacker_wins.exact));
  assert.match(await page.textContent('#attacker-left'), new RegExp(best.attacker_left.exact.toFixed(2).replace('.', '\\.')));
  assert.strictEqual(await page.evaluate(() => location.search), '?attacker=3&defender=2&defender-choice=best&attacker-armies=10&defender-armies=8');
  // A single throw has no battle to win: refused in the command line's words, the list marked.
  await page.check('input[name=kind][value=throw]');
  await page.waitForFunction(() => document.getElementById('problem').textContent !== '', null, { timeout: 60000 });
  assert.strictEqual(await page.getAttribute('#defender-choice', 'aria-invalid'), 'true');
  assert.match(await page.textContent('#problem'), /^The defender throws: "the best number after seeing the attack" is for whole battles and chains, which a single throw is not:/);
  await choose(page, 'defender-choice', 'most');
  assert.strictEqual(await page.textContent('#problem'), '');
  await choose(page, 'ties', 'defender');
  assert.strictEqual(await page.evaluate(() => location.search), '?attacker=3&defender=2&advantage');

  const linked = await open(t, '?attacker=3&defender=2&advantage&defender-choice=best&attacker-armies=20&defender-armies=5,3,2&leave=1');
  assert.strictEqual(await linked.page.inputValue('#defender-choice'), 'best');
  const chain = exact(['-a', '3', '-d', '2', '--advantage', '--defender-choice', 'best', '-A', '20', '-D', '5,3,2', '--leave', '1']);
  assert.strictEqual(await chance(linked.page), percent(chain.attacker_wins.exact));
});

test('German, and a phone: no horizontal scrolling at 360 by 740', async (t) => {
  const { page } = await open(t, '?attacker=3&defender=2&advantage&attacker-armies=10&defender-armies=8',
    { viewport: { width: 360, height: 740 }, locale: 'de-DE' });
  assert.match(await page.textContent('#figures'), /Chance zu siegen/);
  const expected = exact(['-a', '3', '-d', '2', '--advantage', '-A', '10', '-D', '8']);
  assert.strictEqual(await chance(page), percent(expected.attacker_wins.exact, true));
  const wide = () => page.evaluate(() => [document.documentElement.scrollWidth,
    ...[...document.querySelectorAll('#tables, #picture, #figures')].map((e) => e.scrollWidth - e.clientWidth + 360)]);
  for (const width of await wide()) assert.ok(width <= 360, `${width} pixels wide`);
  await retype(page, 'defender-armies', '5,3,2');
  await page.click('#house-rules summary');
  for (const width of await wide()) assert.ok(width <= 360, `${width} pixels wide with a chain`);
  await page.selectOption('#language', 'en');
  assert.match(await page.textContent('#figures'), /Chance to take everything/);
});

// Pairs of the picture's words whose boxes overlap (legend, axis figures, the unit, the labels),
// and words that run past the picture's right edge.
const crowdedWords = (page) => page.evaluate(() => {
  const svg = document.querySelector('#picture svg');
  const width = svg.viewBox.baseVal.width;
  const boxes = [...svg.querySelectorAll('text')].map((t) => [t.textContent, t.getBBox()]);
  const found = boxes.filter(([, b]) => b.x + b.width > width).map(([w]) => `${w} past the edge`);
  boxes.forEach(([a, p], i) => boxes.slice(i + 1).forEach(([b, q]) => {
    if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height) found.push(`${a} / ${b}`);
  }));
  return found;
});

test('at 360 px, light and dark, English and German: the picture\'s words apart, the curve\'s swatch its colour, headers whole', async (t) => {
  for (const [locale, colorScheme] of [['en-GB', 'dark'], ['de-DE', 'light']]) {
    const { page } = await open(t, '?attacker=3&defender=2&attacker-armies=20&defender-armies=8',
      { viewport: { width: 360, height: 740 }, locale, colorScheme });
    assert.deepStrictEqual(await crowdedWords(page), [], `a battle, ${locale}`);
    assert.strictEqual(await page.$eval('#picture rect.curve-fill', (r) => getComputedStyle(r).fill),
                       await page.$eval('#picture polyline.curve', (l) => getComputedStyle(l).stroke), 'the swatch is the curve\'s colour');
    await page.check('input[name=kind][value=throw]');
    await page.waitForFunction(() => document.querySelector('#split'));
    assert.deepStrictEqual(await crowdedWords(page), [], `a single throw, ${locale}`);
    await page.check('input[name=kind][value=battle]');
    await retype(page, 'defender-armies', '5,3,2');
    // Each header at least as wide as its longest word: no word broken inside.
    const broken = await page.evaluate(() => [...document.querySelectorAll('#ends th')].filter((th) => {
      const probe = th.appendChild(document.createElement('span'));
      probe.style.whiteSpace = 'nowrap';
      probe.style.position = 'absolute';
      const longest = Math.max(...th.textContent.split(/\s+/).map((word) => {
        probe.textContent = word;
        return probe.getBoundingClientRect().width;
      }));
      probe.remove();
      const style = getComputedStyle(th);
      return th.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) + 0.5 < longest;
    }).map((th) => th.textContent));
    assert.deepStrictEqual(broken, [], `the chain's ends, ${locale}`);
    assert.ok(await page.$eval('#tables', (e) => e.scrollWidth <= e.clientWidth), 'the ends within the width');
  }
});

test('an address with a doubled slash opens its question', async (t) => {
  const { page, errors } = await open(t, '/index.html?attacker=3&defender=2&attacker-armies=12&defender-armies=9');
  assert.strictEqual(await chance(page), percent(exact(['-a', '3', '-d', '2', '-A', '12', '-D', '9']).attacker_wins.exact));
  await retype(page, 'defender-armies', '10');
  assert.match(await page.evaluate(() => location.href), /\/\/index\.html\?.*defender-armies=10/);
  assert.deepStrictEqual(errors, []);
});

// The page installed and offline, in Debian's Chromium: once loaded, it reloads offline with the
// same answer, opens offline in a new tab and from a link with its question, passes Chromium's
// install check, and a new version of the page replaces the old one's cache whole.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve } = require('./serve.js');
const { SITE } = require('./core.js');
const { exact, percent, open, answered, chance } = require('./driver.js');

// Waits until the service worker has cached the page's files and answers for the page.
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
const cacheNames = (page) => page.evaluate(() => caches.keys());
async function until(condition, tries = 120) {
  for (let i = 0; i < tries; ++i) {
    if (await condition()) return;
    await new Promise((r) => setTimeout(r, 250));
  }
  assert.fail('waited 30 s in vain');
}

test('loaded once, the page works offline: reload, a new tab, a link', async (t) => {
  const server = await serve(SITE);
  t.after(() => server.close());
  const link = '?attacker=3&defender=2&advantage&attacker-armies=12&defender-armies=9';
  const { page, context, errors } = await open(t, server.url + link);
  await controlled(page);
  const online = await chance(page);
  assert.strictEqual(online, percent(exact(['-a', '3', '-d', '2', '--advantage', '-A', '12', '-D', '9']).attacker_wins.exact));

  await context.setOffline(true);
  const asked = server.asked.length;
  await page.reload();
  await answered(page, 1);
  assert.strictEqual(await chance(page), online, 'reloaded offline: the same answer');
  assert.strictEqual(await page.inputValue('#defender-armies'), '9');

  const tab = await context.newPage();
  await tab.goto(server.url);
  await answered(tab, 1);
  assert.match(await tab.textContent('#chance'), /Chance to win/, 'a new tab offline: the page');

  const chain = await context.newPage();
  await chain.goto(server.url + '?attacker=3&defender=2&attacker-armies=20&defender-armies=5,3,2&leave=2');
  await answered(chain, 1);
  assert.strictEqual(await chance(chain), percent(exact(['-a', '3', '-d', '2', '-A', '20', '-D', '5,3,2', '--leave', '2']).attacker_wins.exact),
                     'a link with its question, offline: its answer');
  assert.strictEqual(server.asked.length, asked, 'nothing reached the server while offline');
  assert.deepStrictEqual(errors, []);
});

test('Chromium finds the page installable: its manifest and icons', async (t) => {
  const server = await serve(SITE);
  t.after(() => server.close());
  const { page, context } = await open(t, server.url);
  await controlled(page);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, []);
  const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
  assert.strictEqual(manifest.display, 'standalone');
  assert.deepStrictEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    const png = fs.readFileSync(path.join(SITE, icon.src));
    // The PNG's own width and height (its IHDR chunk) are the size the manifest names.
    assert.strictEqual(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes);
  }
});

test('a new version replaces the old cache, and an open page keeps its own version', async (t) => {
  // A copy of the page that the test can change as a new version would.
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velmoran-site-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  fs.cpSync(SITE, root, { recursive: true });
  const server = await serve(root);
  t.after(() => server.close());
  const { page, context } = await open(t, server.url);
  await controlled(page);
  const [oldCache] = await cacheNames(page);
  assert.match(oldCache, /^velmoran-[0-9a-f]{16}$/);

  // The new version: another index.html, and the worker's version with it.
  const index = path.join(root, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<main>', '<main data-version="new">'));
  const worker = path.join(root, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(oldCache.slice(9), 'feedfacefeedface'));
  await page.reload();
  await answered(page, 1);
  // The browser looks for a new worker a moment after the navigation.
  await until(() => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
  assert.strictEqual(await page.getAttribute('main', 'data-version'), null, 'the open page keeps the old version');
  assert.ok((await cacheNames(page)).includes(oldCache));

  // Once no page of the old version is open, the new one takes over, and the old cache goes.
  // (The browser hands over a moment after the last page closes: opened again until then.)
  await page.close();
  let fresh = null;
  for (let tries = 0; tries < 40 && !fresh; ++tries) {
    const tab = await context.newPage();
    await tab.goto(server.url);
    await answered(tab, 1);
    if (await tab.getAttribute('main', 'data-version') === 'new') fresh = tab;
    else await tab.close().then(() => new Promise((r) => setTimeout(r, 250)));
  }
  assert.ok(fresh, 'the new version is served once the old one is closed');
  assert.deepStrictEqual(await cacheNames(fresh), ['velmoran-feedfacefeedface']);
});

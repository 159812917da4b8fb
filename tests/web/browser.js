// Debian's Chromium, driven by playwright-core: never a browser of its own, never a download,
// nothing but the page's own address reached.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const CHROMIUM = '/usr/bin/chromium';

// A browser of its own profile (a fresh folder, removed on closing) with the context's options:
// viewport, locale, colour scheme.
async function launch(options = {}) {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: scripts/web.sh --test installs it`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmoran-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    bypassCSP: true,  // the page's own policy forbids the evaluation the tests drive it with
    ...options,
  });
  return { context, close: async () => { await context.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

module.exports = { launch };

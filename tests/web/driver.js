// What the page's tests share: the command line's exact record to compare with, a chance as the
// page writes it, and the page driven in Debian's Chromium (opened, typed into, waited for).
'use strict';
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { launch } = require('./browser.js');

const PROGRAM = process.env.VELMORAN_PROGRAM || path.join(__dirname, '../../build/app/velmoran');
const ENV = { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '' };

function exact(args) {
  return JSON.parse(execFileSync(PROGRAM, [...args, '-n', '0', '-s', '1', '-f', 'json', '-q'], { env: ENV, encoding: 'utf8' }));
}
// A chance as the page writes it: two decimals, a point in English, a comma in German.
function percent(p, comma = false) {
  const text = (100 * p).toFixed(2) + ' %';
  return comma ? text.replace('.', ',') : text;
}

// A page in a browser of its own at the address; every request it makes and every error noted.
async function open(t, address, options = {}) {
  const { context, close } = await launch({ viewport: { width: 1280, height: 800 }, locale: 'en-GB', ...options });
  t.after(close);
  const page = context.pages()[0] || await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(address);
  await answered(page, 1);
  return { page, context, requests, errors };
}
// Waits for the count of good answers shown to reach n, and the table below the picture to follow.
function answered(page, n) {
  return page.waitForFunction((k) => window.answersShown >= k && !window.tablesPending(), n, { timeout: 60000 });
}
// Types into a field and waits for the reply to it: an answer, or the problem's line.
async function retype(page, id, text) {
  const before = await page.evaluate(() => window.replies);
  await page.fill('#' + id, text);
  await page.waitForFunction((k) => window.replies > k && !window.tablesPending(), before, { timeout: 60000 });
}
const chance = (page) => page.textContent('#chance strong');
// Chooses in a list and waits for the reply to it.
async function choose(page, id, value) {
  const before = await page.evaluate(() => window.replies);
  await page.selectOption('#' + id, value);
  await page.waitForFunction((k) => window.replies > k && !window.tablesPending(), before, { timeout: 60000 });
}

module.exports = { exact, percent, open, answered, retype, chance, choose };

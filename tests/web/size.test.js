// What a phone loads: every file of the built page together stays within 400 KB (counted as
// 400,000 bytes, to leave no doubt over the kilobyte).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { SITE } = require('./core.js');

const MOST_BYTES = 400000;

function filesUnder(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const where = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(where) : [where];
  });
}

test('the page and all its files together are at most 400 KB', () => {
  const files = filesUnder(SITE);
  for (const name of ['index.html', 'velmoran.js', 'velmoran.wasm'])
    assert.ok(files.includes(path.join(SITE, name)), `${name} is built into ${SITE}`);
  const sizes = files.map((file) => [path.relative(SITE, file), fs.statSync(file).size]);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  assert.ok(total <= MOST_BYTES,
            `${total} bytes in all, more than ${MOST_BYTES}: ${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}`);
});

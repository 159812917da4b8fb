// What a phone loads, judged as a server sends it: every file of the built page compressed with
// gzip -9, together within 250 KB (counted as 250,000 bytes, to leave no doubt over the kilobyte).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { SITE } = require('./core.js');

const MOST_BYTES = 250000;

function filesUnder(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const where = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(where) : [where];
  });
}

test('the page and all its files, compressed, are at most 250 KB', () => {
  const files = filesUnder(SITE);
  for (const name of ['index.html', 'velmoran.js', 'velmoran.wasm', 'sw.js', 'manifest.webmanifest'])
    assert.ok(files.includes(path.join(SITE, name)), `${name} is built into ${SITE}`);
  const sizes = files.map((file) => [path.relative(SITE, file), zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length]);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  assert.ok(total <= MOST_BYTES,
            `${total} bytes compressed in all, more than ${MOST_BYTES}: ${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}`);
});

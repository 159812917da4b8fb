// The page's module loaded in Node, as the page's worker loads it: the bytes handed over, since
// this Emscripten's loader would fetch a file path.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const SITE = process.env.VELMORAN_SITE || path.join(__dirname, '../../build-web/site');

async function loadCore() {
  const factory = require(path.join(SITE, 'velmoran.js'));
  const core = await factory({ wasmBinary: fs.readFileSync(path.join(SITE, 'velmoran.wasm')) });
  return (request) => JSON.parse(core.ccall('velmoran_answer', 'string', ['string'], [JSON.stringify(request)]));
}

module.exports = { loadCore, SITE };

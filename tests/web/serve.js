// A small static server for the built page on 127.0.0.1 (a free port), for the tests: it
// notes every path asked for, so a test can tell what the page loaded.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

function serve(root) {
  const asked = [];
  const server = http.createServer((request, response) => {
    // The path as sent, a doubled slash kept ("//index.html" is no other host's).
    const name = decodeURIComponent(request.url.split('?')[0]);
    asked.push(name);
    const file = path.join(root, /^\/+$/.test(name) ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, asked, close: () => server.close() });
  }));
}

module.exports = { serve };

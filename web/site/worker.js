// The page's worker: the core's module, compiled once by the page and handed over, answers the
// page's requests here, off the page's thread. A simulation is worked on in slices, its progress
// posted between them. The page starts it from its own copy of this file and the module's
// loader, so that new workers need no network once the page is loaded.
'use strict';
if (typeof VelmoranModule === 'undefined') importScripts('velmoran.js');

let ask = null;
const waiting = [];

function answer(message) {
  const started = performance.now();
  if (!message.simulate) {
    postMessage({ id: message.id, answer: ask(JSON.stringify(message.request)), ms: performance.now() - started });
    return;
  }
  let text = ask(JSON.stringify({ ...message.request, run: 'start', slice: 100 }));
  const next = () => {
    const reply = JSON.parse(text);
    if (!reply.running) {
      postMessage({ id: message.id, answer: text, ms: performance.now() - started });
      return;
    }
    postMessage({ id: message.id, progress: reply.done });
    setTimeout(() => {
      text = ask(JSON.stringify({ run: 'continue', slice: 100 }));
      next();
    }, 0);
  };
  next();
}

onmessage = (event) => {
  const message = event.data;
  if (message.module) {
    VelmoranModule({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(message.module, imports).then((instance) => done(instance));
        return {};
      },
    }).then((core) => {
      ask = (request) => core.ccall('velmoran_answer', 'string', ['string'], [request]);
      postMessage({ ready: true });
      for (const m of waiting.splice(0)) answer(m);
    });
    return;
  }
  if (ask) answer(message);
  else waiting.push(message);
};

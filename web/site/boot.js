// Run from the page's head, before the rest of the page is parsed: the core's download and
// compilation, and the first worker with the module's loader, so that the first answer waits for
// little more than the page's own setup (page.js takes them over).
'use strict';
const BOOT = (() => {
  const compile = async () => {
    try {
      return await WebAssembly.compileStreaming(fetch('velmoran.wasm'));
    } catch (e) {  // a server that sends the module as another type
      return WebAssembly.compile(await (await fetch('velmoran.wasm')).arrayBuffer());
    }
  };
  const module = compile();
  // The worker's script and the module's loader, fetched once: a worker started later (a new
  // question, Simulate) needs nothing from the network.
  const source = Promise.all(['velmoran.js', 'worker.js'].map(async (name) => (await fetch(name)).text()))
    .then((parts) => URL.createObjectURL(new Blob(parts, { type: 'text/javascript' })));
  const worker = source.then((url) => {
    const first = new Worker(url);
    module.then((compiled) => first.postMessage({ module: compiled }));
    return first;
  });
  return { module, source, worker };
})();

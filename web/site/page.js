// The page's wiring: inputs to the worker and answers back (the newest only), the busy mark,
// the picture, Simulate, the link, the language.
'use strict';

const $ = (id) => document.getElementById(id);
let lang = 'en';
let moduleReady = null;        // the core's module, compiled once for every worker
let workerSource = null;       // the worker's script with the module's loader, held by the page
let exactWorker = null;
let exactBusy = false;
let latest = 0;                // the number of the newest request: older answers are dropped
let busyTimer = null;
let shown = null;              // the exact record on show, for the current or the last good input
let simulated = null;          // a simulation's record for the input on show
let simWorker = null;
let simId = 0;

const t = () => TEXTS[lang];

function newWorker() {
  const worker = new Worker(workerSource);
  moduleReady.then((module) => worker.postMessage({ module }));
  return worker;
}

// ---- Language ---------------------------------------------------------------------------

function chooseLanguage() {
  let kept = null;
  try { kept = localStorage.getItem('velmoran-language'); } catch (e) { kept = null; }
  const wanted = kept || (navigator.languages || [navigator.language]).find((l) => /^(de|en)/i.test(l)) || 'en';
  return /^de/i.test(wanted) ? 'de' : 'en';
}

function applyLanguage() {
  NUMBERS.lang = lang;
  document.documentElement.lang = lang;
  $('language').value = lang;
  for (const node of document.querySelectorAll('[data-text]')) {
    const words = t()[node.dataset.text];
    if (typeof words === 'string') node.textContent = words;
  }
  labelDice();
  for (const b of document.querySelectorAll('.step'))
    b.setAttribute('aria-label', `${t()[b.dataset.label]}: ${t()[b.dataset.for]}`);
  document.title = 'VELMORAN';
}

// The dice's labels name a single throw's dice or a battle's most dice; written only when they
// change, so that typing lays out none of the form again.
function labelDice() {
  const single = !INPUTS.battle();
  for (const [id, throwWords, battleWords] of [['attacker', 'attackerThrow', 'attacker'], ['defender', 'defenderThrow', 'defender']]) {
    const label = $(id).previousElementSibling;
    const words = t()[single ? throwWords : battleWords];
    if (label.textContent !== words) label.textContent = words;
  }
}

// ---- Inputs -----------------------------------------------------------------------------

function arrange() {
  const battle = INPUTS.battle();
  for (const node of document.querySelectorAll('.armies')) node.hidden = !battle;
  $('row-leave').hidden = !battle || !INPUTS.chain();
  $('goal').disabled = !INPUTS.goalOn();
  $('attacker-armies').disabled = INPUTS.goalOn();
  for (const b of document.querySelectorAll('.step[data-for=attacker-armies]')) b.disabled = INPUTS.goalOn();
}

// The worker is asked first: it works while the page notes the inputs.
function changed() {
  arrange();
  stopSimulation();
  simulated = null;
  ask();
  labelDice();
  INPUTS.remember();
}

// Plus and minus: the count (or a chain's last territory) one up or down, within 1..10^6.
function step(id, by) {
  const field = $(id);
  const parts = field.value.split(',');
  const last = parts[parts.length - 1].trim();
  if (!/^\d+$/.test(last)) return;
  const value = Math.min(1000000, Math.max(1, Number(last) + by));
  parts[parts.length - 1] = (parts.length > 1 ? ' ' : '') + value;
  field.value = parts.join(',');
  changed();
}

// ---- Exact answers ----------------------------------------------------------------------

function ask() {
  if (!workerSource) return;  // asked once the worker's script is loaded, with the inputs then
  const id = ++latest;
  // A worker still at an older question is dropped with it: the page never waits for it.
  if (exactWorker && exactBusy) {
    exactWorker.terminate();
    exactWorker = null;
  }
  if (!exactWorker) {
    exactWorker = newWorker();
    exactWorker.onmessage = (event) => answered(event.data);
  }
  exactBusy = true;
  exactWorker.postMessage({ id, request: { ...INPUTS.request(), seed: '0', iterations: '0' } });
  clearTimeout(busyTimer);
  busyTimer = setTimeout(() => {
    $('busy').hidden = false;
    $('answer').setAttribute('aria-busy', 'true');
  }, 100);
}

function answered(message) {
  if (message.ready || message.id !== latest) return;  // an answer to an older question
  exactBusy = false;
  window.replies = (window.replies || 0) + 1;  // answered, well or with a problem (for the tests)
  clearTimeout(busyTimer);
  $('busy').hidden = true;
  $('answer').setAttribute('aria-busy', 'false');
  const reply = JSON.parse(message.answer);
  for (const field of document.querySelectorAll('[aria-invalid]')) field.removeAttribute('aria-invalid');
  if (reply.problems || reply.failure) {
    if (reply.problems) {
      for (const p of reply.problems) $(p.field).setAttribute('aria-invalid', 'true');
      const first = reply.problems[0];
      const typed = $(first.field).value;
      if (first.position !== undefined) TREE.problem($('problem'), first, typed, labelOf(first.field), t());
      else $('problem').textContent = problemLine(lang, { ...first, text: typed }, labelOf(first.field));
      $('defender-words').textContent = '';
    } else {
      $('problem').textContent = t().failure(reply.failure);
    }
    document.body.classList.add('stale');
    $('simulate').disabled = true;
    return;
  }
  $('problem').textContent = '';
  document.body.classList.remove('stale');
  $('simulate').disabled = TREE.is(reply);  // simulated attacks on a tree: the command line's -n
  shown = reply;
  window.lastAnswerMs = message.ms;  // the core's time in the worker (for the page's benchmark)
  showAnswer();
  window.lastShownAt = performance.now();
  window.answersShown = (window.answersShown || 0) + 1;
  if (window.firstAnswerAt === undefined) window.firstAnswerAt = performance.now();
}

function labelOf(field) {
  const words = t()[field] || field;
  return words.replace(/ \(.*\)$/, '');
}

// The picture's width is read before anything is rebuilt: reading it after would lay out the
// new figures once more. The table below the picture comes after the answer and the picture are
// drawn, in a task of its own: a long battle's hundreds of rows take longer to lay out than all
// the rest, and a newer answer makes it wait for its own.
let tablesFor = 0;
function showAnswer() {
  if (!shown) return;
  const width = pictureWidth();
  const tree = TREE.is(shown);
  // A tree's words under its field, its plan in a section of its own.
  $('defender-words').textContent = tree ? TREE.words(shown, t()) : '';
  $('plan').hidden = !tree;
  if (tree) {
    TREE.figures($('figures'), shown, t());
    TREE.plan($('plan'), shown, t());
  } else {
    FIGURES.show($('figures'), shown, simulated, t());
  }
  drawPicture(width);
  const answer = ++tablesFor;
  requestAnimationFrame(() => setTimeout(() => {
    // The frame with the answer and the picture is drawn by now (for the page's benchmark).
    window.drawnAt = performance.now();
    if (answer !== tablesFor || !shown) return;
    if (TREE.is(shown)) $('tables').textContent = '';
    else FIGURES.tables($('tables'), shown, simulated, t());
    window.tablesShown = answer;  // for the tests and the page's benchmark
    window.tablesShownAt = performance.now();
  }, 0));
}
window.tablesPending = () => window.tablesShown !== tablesFor;

function pictureWidth() { return Math.max(300, Math.floor($('picture').clientWidth || 600)); }

function drawPicture(width = pictureWidth()) {
  if (!shown) return;
  const box = $('picture');
  const caption = $('bar-figure');
  if (shown.outcomes !== undefined || shown.exact_a_per_d !== undefined) PICTURE.throw(box, caption, width, shown, t());
  else if (shown.attacker_armies === null) box.textContent = '';
  else if (TREE.is(shown)) TREE.picture(box, caption, width, shown, t());
  else if (Array.isArray(shown.defender_armies)) PICTURE.chain(box, caption, width, shown, t());
  else if (shown.ends) PICTURE.battle(box, caption, width, shown, t());
}

// ---- Simulation -------------------------------------------------------------------------

function randomSeed() {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

function simulate() {
  stopSimulation();
  const id = ++simId;
  const seed = randomSeed();
  simWorker = newWorker();
  simWorker.onmessage = (event) => {
    const m = event.data;
    if (m.ready || m.id !== simId) return;
    if (m.progress !== undefined) {
      $('sim-progress').value = m.progress;
      return;
    }
    const reply = JSON.parse(m.answer);
    stopSimulation();
    if (reply.failure) {
      $('sim-status').textContent = t().failure(reply.failure);
      return;
    }
    simulated = reply;
    const all = NUMBERS.whole(reply.iterations);
    $('sim-status').textContent = (reply.outcomes !== undefined || reply.exact_a_per_d !== undefined
      ? t().simulatedThrows(all, all) : t().simulatedBattles(all, all)) + ` ${t().seed}: ${seed}.`;
    showAnswer();
  };
  simWorker.postMessage({ id, simulate: true, request: { ...INPUTS.request(), seed } });
  $('simulate').disabled = true;
  $('cancel').disabled = false;
  $('sim-progress').hidden = false;
  $('sim-progress').value = 0;
  $('sim-status').textContent = '';
}

function stopSimulation() {
  if (simWorker) simWorker.terminate();
  simWorker = null;
  ++simId;
  $('cancel').disabled = true;
  $('simulate').disabled = document.body.classList.contains('stale') || Boolean(shown && TREE.is(shown));
  $('sim-progress').hidden = true;
}

// ---- Start ------------------------------------------------------------------------------

async function compileCore() {
  const response = fetch('velmoran.wasm');
  try {
    return await WebAssembly.compileStreaming(response);
  } catch (e) {
    return WebAssembly.compile(await (await fetch('velmoran.wasm')).arrayBuffer());
  }
}

// The worker's script and the module's loader, fetched once: a worker started later (a new
// question, Simulate) needs nothing from the network.
async function loadWorkerSource() {
  const parts = await Promise.all(['velmoran.js', 'worker.js'].map(async (name) => (await fetch(name)).text()));
  workerSource = URL.createObjectURL(new Blob(parts, { type: 'text/javascript' }));
}

async function start() {
  lang = chooseLanguage();
  moduleReady = compileCore();
  const workerLoaded = loadWorkerSource();
  INPUTS.recall();
  arrange();
  applyLanguage();
  for (const id of INPUTS.texts) $(id).addEventListener('input', changed);
  for (const id of INPUTS.choices) $(id).addEventListener('change', changed);
  $('goal-on').addEventListener('change', changed);
  for (const radio of document.querySelectorAll('input[name=kind]')) radio.addEventListener('change', changed);
  for (const b of document.querySelectorAll('.step')) b.addEventListener('click', () => step(b.dataset.for, Number(b.dataset.by)));
  $('language').addEventListener('change', () => {
    lang = $('language').value;
    try { localStorage.setItem('velmoran-language', lang); } catch (e) { /* nothing kept */ }
    applyLanguage();
    showAnswer();
    if (document.body.classList.contains('stale')) ask();  // the problem's line in the new language
  });
  $('simulate').addEventListener('click', simulate);
  $('cancel').addEventListener('click', () => { stopSimulation(); $('sim-status').textContent = ''; });
  $('copy-link').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      $('sim-status').textContent = t().linkCopied;
    } catch (e) {
      $('sim-status').textContent = t().linkShown;
    }
  });
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== width) drawPicture();
    width = window.innerWidth;
  });
  INPUTS.remember();
  await workerLoaded;
  ask();
}

start();

// The page's wiring: inputs to the worker and answers back (the newest only), the busy mark,
// the picture, Simulate, the link, the language.
'use strict';

const $ = (id) => document.getElementById(id);
let lang = 'en';
let moduleReady = null;        // the core's module, compiled once for every worker (boot.js)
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
    exactBusy = false;
  }
  // Input the page asks about itself ("1,500"): no question for the core.
  const doubts = INPUTS.doubts(lang);
  if (doubts.length) {
    answered({ id, answer: JSON.stringify({ problems: doubts }) });
    return;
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
  noteFields(reply.problems || [], reply);
  if (reply.problems || reply.failure) {
    if (reply.problems) {
      for (const p of reply.problems) $(p.field).setAttribute('aria-invalid', 'true');
      showProblem($('problem'), reply.problems[0]);
    } else {
      $('problem').textContent = t().failure(reply.failure);
    }
    $('bar-problem').textContent = $('problem').textContent;
    document.body.classList.add('stale');
    $('simulate').disabled = true;
    return;
  }
  $('problem').textContent = '';
  $('bar-problem').textContent = '';
  document.body.classList.remove('stale');
  $('simulate').disabled = TREE.is(reply);  // simulated attacks on a tree: the command line's -n
  shown = reply;
  clearLuck();  // the end tapped was one of the last answer's
  window.lastAnswerMs = message.ms;  // the core's time in the worker (for the page's benchmark)
  showAnswer();
  window.lastShownAt = performance.now();
  window.answersShown = (window.answersShown || 0) + 1;
  if (window.firstAnswerAt === undefined) window.firstAnswerAt = performance.now();
}

function problemText(p) {
  return problemLine(lang, { ...p, text: $(p.field).value }, labelOf(p.field));
}

// A problem's line; a bad tree's with the text as typed, its place marked.
function showProblem(node, p) {
  if (p.position !== undefined) TREE.problem(node, p, $(p.field).value, labelOf(p.field), t());
  else node.textContent = problemText(p);
}

// Each field's own note: its problem, or what was read from it (a chain in words, an empty
// "Stop at" as 0).
function noteFields(problems, reply) {
  for (const id of [...INPUTS.texts, ...INPUTS.choices]) {
    const note = $('note-' + id);
    const problem = problems.find((p) => p.field === id);
    note.classList.toggle('bad', Boolean(problem));
    if (problem) showProblem(note, problem);
    else if (problems.length || reply.failure) continue;  // what was read stays that of the last good input
    else if (id === 'defender-armies' && TREE.is(reply)) note.textContent = TREE.words(reply, t());
    else if (id === 'defender-armies' && Array.isArray(reply.defender_armies)) note.textContent = t().chainRead(reply.defender_armies);
    else if (id === 'stop-at' && INPUTS.battle() && INPUTS.value('stop-at').trim() === '') note.textContent = t().stopEmpty;
    else note.textContent = '';
  }
}

function labelOf(field) {
  const words = t()[field] || field;
  return words.replace(/ \(.*\)$/, '');
}

// The main figure in the bar kept in view while typing, and in words for screen readers: the
// chance alone, not the whole table.
function headline() {
  const big = $('chance');
  const goal = document.querySelector('#goal-answer tr');
  const [label, value] = big ? [big.firstChild.textContent, big.lastChild.textContent]
    : goal ? [goal.cells[0].textContent, goal.cells[1].textContent] : ['', ''];
  const bar = $('bar-figure-text');
  bar.textContent = label + ' ';
  bar.appendChild(document.createElement('strong')).textContent = value;
  $('announce').textContent = label ? `${label}: ${value}` : '';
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
  // A tree's plan in a section of its own.
  $('plan').hidden = !tree;
  if (tree) {
    TREE.figures($('figures'), shown, t());
    TREE.plan($('plan'), shown, t());
  } else {
    FIGURES.show($('figures'), shown, simulated, t());
  }
  headline();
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

// ---- How lucky an end was ----------------------------------------------------------------

// A tap on an end asks the core, beside the exact answers, for the chances of an end as bad or
// worse and as good or better; a newer answer or tap drops an older one's reply.
let luckWorker = null;
let luckAsked = 0;
function askLuck(end) {
  if (!shown || !workerSource) return;
  const request = { ...INPUTS.request(), seed: '0', iterations: '0', run: 'luck', ended: end };
  if (request.goal !== undefined) {  // the goal's armies, as the figures shown found them
    delete request.goal;
    request['attacker-armies'] = String(shown.attacker_armies);
  }
  if (!luckWorker) {
    luckWorker = newWorker();
    luckWorker.onmessage = (event) => {
      if (!event.data.ready && event.data.id === luckAsked) showLuck(JSON.parse(event.data.answer));
    };
  }
  luckWorker.postMessage({ id: ++luckAsked, request });
}
let lastLuck = null;  // said again in a new language
function showLuck(reply) {
  lastLuck = reply;
  const words = t();
  if (reply.problems || reply.failure) {
    $('luck').textContent = words.luckNone;
    return;
  }
  const of = Array.isArray(reply.defender_armies) ? reply.defender_armies.length : 1;
  const chain = of > 1;
  $('luck').textContent = [words.luckEnd(NUMBERS.whole(reply.territories_taken ?? 1), NUMBERS.whole(of),
                                         NUMBERS.whole(reply.attacker_left), NUMBERS.whole(reply.defender_left)),
                           words.luckWorse(NUMBERS.luckPercent(reply.at_most_as_good), chain),
                           words.luckBetter(NUMBERS.luckPercent(reply.at_least_as_good), chain)].join(' ');
}
function clearLuck() {
  ++luckAsked;
  lastLuck = null;
  $('luck').textContent = '';
}
PICTURE.onEnd = askLuck;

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

async function start() {
  lang = chooseLanguage();
  moduleReady = BOOT.module;
  // Each field's note, below it, which the field names as its description.
  for (const id of [...INPUTS.texts, ...INPUTS.choices]) {
    const note = document.createElement('p');
    note.className = 'note';
    note.id = 'note-' + id;
    $(id).closest('.field').appendChild(note);
    $(id).setAttribute('aria-describedby', note.id);
  }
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
    if (lastLuck) showLuck(lastLuck);
    // The problems' lines in the new language; what was read, in its words.
    if (document.body.classList.contains('stale')) ask();
    else if (shown) noteFields([], shown);
  });
  $('tables').addEventListener('click', (event) => {
    const row = event.target.closest('tr[data-end]');
    if (row) askLuck(row.dataset.end);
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
  // Installable and offline: the service worker caches the page's files once they are loaded.
  if ('serviceWorker' in navigator)
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  // A small first question is answered here, by the module that boot.js compiled, while the
  // first worker is still starting (on a slow phone, most of the wait); every later one by the
  // worker, started from the page's head.
  const here = smallQuestion() && await answerHere(INPUTS.request());
  if (here) answered({ id: ++latest, answer: here });
  workerSource = await BOOT.source;
  exactWorker = await BOOT.worker;
  exactWorker.onmessage = (event) => answered(event.data);
  if (!here) ask();
}

// A whole battle or a throw of a few dice, with few armies: answered in milliseconds.
function smallQuestion() {
  const r = INPUTS.request();
  const armies = (text) => (text || '0').split(',').reduce((sum, part) => sum + Number(part), 0);
  return typeof VelmoranModule !== 'undefined' && !r.goal && !r['defender-choice'] && INPUTS.doubts(lang).length === 0 &&
    Number(r.attacker) <= 3 && Number(r.defender) <= 3 && armies(r['attacker-armies']) + armies(r['defender-armies']) <= 200;
}

async function answerHere(request) {
  try {
    const module = await BOOT.module;
    const core = await VelmoranModule({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then((instance) => done(instance));
        return {};
      },
    });
    return core.ccall('velmoran_answer', 'string', ['string'], [JSON.stringify({ ...request, seed: '0', iterations: '0' })]);
  } catch (e) {
    return null;  // the worker answers it
  }
}

start();

// The page's module against the command line: for each request, the answer equals the record
// that `velmoran` prints with the same options and -f json, to the last digit; bad input is
// refused by both, field by field, in the same words for a chain, best play and the tie rules.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { loadCore } = require('./core.js');
const { problemLine } = require(path.join(__dirname, '../../web/site/texts.js'));

const PROGRAM = process.env.VELMORAN_PROGRAM || path.join(__dirname, '../../build/app/velmoran');
const ENV = { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '' };

// The request's inputs as the command line's options.
function options(request) {
  const args = [];
  for (const [key, value] of Object.entries(request)) {
    if (key === 'run' || key === 'slice') continue;
    if (value === true) args.push('--' + key);
    else args.push('--' + key, value);
  }
  return args;
}

function commandLine(args) {
  return execFileSync(PROGRAM, [...args, '-f', 'json', '-q'], { env: ENV, encoding: 'utf8' })
    .trim().split('\n').map((line) => JSON.parse(line));
}

// The page's simulation: started, then continued slice by slice until its record comes.
function simulated(ask, request, slice = 5) {
  let answer = ask({ ...request, run: 'start', slice });
  let slices = 1;
  while (answer.running) {
    assert.ok(answer.done >= 0 && answer.done < 1);
    answer = ask({ run: 'continue', slice });
    ++slices;
  }
  return { answer, slices };
}

// The defender's best play sums its attacker's patterns in long double, which has 80 bits on the
// native program and 128 in WebAssembly: its figures agree to 1 part in 10^14 (tens of units in the last place),
// and everything else (keys, counts, choices, the simulated tallies) exactly.
function assertClose(actual, expected, where = 'the record') {
  if (typeof expected === 'number' && typeof actual === 'number' && !Number.isInteger(expected)) {
    assert.ok(Math.abs(actual - expected) <= 1e-14 * Math.max(1, Math.abs(expected)), `${where}: ${actual} against ${expected}`);
  } else if (expected !== null && typeof expected === 'object') {
    assert.deepStrictEqual(Object.keys(actual ?? {}).sort(), Object.keys(expected).sort(), where);
    for (const key of Object.keys(expected)) assertClose(actual[key], expected[key], `${where}.${key}`);
  } else {
    assert.strictEqual(actual, expected, where);
  }
}
const bestPlay = (request) => request['defender-choice'] === 'best';

const plain = { attacker: '3', defender: '2' };
const EXACT = [
  ['a single throw', { ...plain, advantage: true }],
  ['a single throw of ten dice a side', { attacker: '10', defender: '10' }],
  ['a single throw under house rules', { ...plain, 'attacker-faces': '8', 'defender-bonus': 'high' }],
  ['a whole battle', { ...plain, advantage: true, 'attacker-armies': '10', 'defender-armies': '8' }],
  ['a whole battle with a stop', { ...plain, 'attacker-armies': '12', 'defender-armies': '9', 'stop-at': '3' }],
  ['a whole battle of 1000 against 1000', { ...plain, 'attacker-armies': '1000', 'defender-armies': '1000' }],
  ['a whole battle under house rules', { ...plain, 'attacker-armies': '10', 'defender-armies': '8',
    'attacker-faces': '8', 'defender-faces': '6', 'defender-bonus': 'all', 'attacker-bonus': 'high' }],
  ['a whole battle beyond the exact figures', { attacker: '12', defender: '11', 'attacker-armies': '30', 'defender-armies': '25' }],
  ['a chain', { ...plain, advantage: true, 'attacker-armies': '20', 'defender-armies': '5,3,2', leave: '1' }],
  ['a chain leaving two, with a stop', { ...plain, 'attacker-armies': '30', 'defender-armies': '5, 3, 2', leave: '2', 'stop-at': '1' }],
  ['a chain of one territory', { ...plain, 'attacker-armies': '9', 'defender-armies': '5', leave: '1' }],
  ['a goal against a chain', { ...plain, advantage: true, goal: '0.8', 'defender-armies': '5,3,2', leave: '1' }],
  ['a goal for one territory', { ...plain, goal: '80%', 'defender-armies': '8' }],
  ['a goal met exactly', { attacker: '1', defender: '1', goal: '0.5', 'defender-armies': '45' }],
  ['a goal under house rules', { ...plain, goal: '0.9', 'defender-armies': '6', 'defender-bonus': 'high' }],
  ['a single throw, ties to the attacker', { ...plain, ties: 'attacker' }],
  ['a whole battle, ties to the attacker', { ...plain, ties: 'attacker', 'attacker-armies': '10', 'defender-armies': '8' }],
  ['a whole battle against the best defender', { ...plain, ties: 'defender', 'defender-choice': 'best',
    'attacker-armies': '10', 'defender-armies': '8', 'stop-at': '2' }],
  ['a chain against the best defender', { ...plain, advantage: true, 'defender-choice': 'best',
    'attacker-armies': '20', 'defender-armies': '5,3,2', leave: '1' }],
  ['a goal against the best defender, ties to nobody', { ...plain, ties: 'nobody', 'defender-choice': 'best',
    goal: '0.8', 'defender-armies': '6' }],
  ['a goal out of the best defender\'s reach', { ...plain, 'defender-choice': 'best', goal: '0.99', 'stop-at': '9990',
    'defender-armies': '20' }],
];

const SEEDED = [
  ['simulated single throws', { ...plain, iterations: '3000', seed: '11' }],
  ['simulated whole battles', { ...plain, advantage: true, 'attacker-armies': '10', 'defender-armies': '8', iterations: '400', seed: '3' }],
  ['simulated battles by the work budget', { attacker: '1', defender: '1', 'attacker-armies': '60', 'defender-armies': '60', seed: '19' }],
  ['a simulated chain under house rules', { ...plain, 'attacker-armies': '20', 'defender-armies': '5,3,2', leave: '1',
    'attacker-faces': '8', iterations: '300', seed: '5' }],
  ['a simulated goal', { ...plain, goal: '0.7', 'defender-armies': '6', iterations: '200', seed: '23' }],
  ['simulated battles against the best defender', { ...plain, ties: 'attacker', 'defender-choice': 'best',
    'attacker-armies': '10', 'defender-armies': '8', iterations: '300', seed: '8' }],
  ['a simulated chain against the best defender', { ...plain, 'defender-choice': 'best', 'attacker-armies': '15',
    'defender-armies': '4,3', leave: '1', iterations: '200', seed: '6' }],
];

// Bad inputs: the field the page marks, and the command line's refusal of the same option; where
// given, the words the command line's refusal and the page's line share, each ending a sentence
// or a clause.
const best = { ...plain, 'defender-choice': 'best' };
const BAD = [
  ['a chain with an empty entry', { ...plain, 'attacker-armies': '10', 'defender-armies': '5,,3' }, 'defender-armies', ': its entry 2 is empty'],
  ['a chain with a word', { ...plain, 'attacker-armies': '10', 'defender-armies': '5, x' }, 'defender-armies', ': its entry 2 is not a whole number'],
  ['a chain with no armies', { ...plain, 'attacker-armies': '10', 'defender-armies': '5,0' }, 'defender-armies', ': its entry 2 is not from 1 to 1000000'],
  ['best play for a single throw', best, 'defender-choice', ' is for whole battles and chains, which a single throw is not'],
  ['best play beyond its attacker armies', { ...best, 'attacker-armies': '20000', 'defender-armies': '8' }, 'defender-choice',
    " works out the defender's play for at most 10000 attacker armies, not 20000"],
  ['best play beyond its defender armies', { ...best, 'attacker-armies': '10', 'defender-armies': '6000,5000', leave: '1' },
    'defender-choice', " works out the defender's play for at most 10000 defender armies in all, not 11000"],
  ['best play beyond its dice', { attacker: '3', defender: '11', 'defender-choice': 'best', 'attacker-armies': '10', 'defender-armies': '8' },
    'defender-choice', ' lets the defender throw at most 10 dice, not 11'],
  ['best play beyond its patterns', { ...best, attacker: '4', defender: '4', 'attacker-faces': '100', 'attacker-armies': '10', 'defender-armies': '8' },
    'defender-choice', " tables the defender's play by the attacker's 4 highest dice, which with 100 faces show more than 5050 patterns: fewer faces or dice"],
  ['the advantage with ties to the attacker', { ...plain, advantage: true, ties: 'attacker' }, 'ties', ' gives ties to the defender and'],
  ['no such tie rule', { ...plain, ties: 'both' }, 'ties'],
  ['no such choice', { ...plain, 'defender-choice': 'fewest', 'attacker-armies': '10', 'defender-armies': '8' }, 'defender-choice'],
  ['no armies', { ...plain, 'attacker-armies': '0', 'defender-armies': '8' }, 'attacker-armies'],
  ['armies in floating point', { ...plain, 'attacker-armies': '1e1', 'defender-armies': '8' }, 'attacker-armies'],
  ['armies with a point', { ...plain, 'attacker-armies': '10.0', 'defender-armies': '8' }, 'attacker-armies'],
  ['too many armies', { ...plain, 'attacker-armies': '1000001', 'defender-armies': '8' }, 'attacker-armies'],
  ['no dice', { attacker: '0', defender: '2' }, 'attacker'],
  ['a stop at the armies', { ...plain, 'attacker-armies': '10', 'defender-armies': '8', 'stop-at': '10' }, 'stop-at'],
  ['a goal of nothing', { ...plain, goal: '0', 'defender-armies': '8' }, 'goal'],
  ['a goal beyond certainty', { ...plain, goal: '1.5', 'defender-armies': '8' }, 'goal'],
  ['a goal beyond the exact figures', { attacker: '11', defender: '11', goal: '0.5', 'defender-armies': '20' }, 'goal'],
  ['a die of one face', { ...plain, 'attacker-faces': '1' }, 'attacker-faces'],
  ['nothing left in a territory', { ...plain, 'attacker-armies': '10', 'defender-armies': '5,3', leave: '0' }, 'leave'],
];

test('the module answers as the command line does', async (t) => {
  assert.ok(fs.existsSync(PROGRAM), `the command line ${PROGRAM} is built first (scripts/test.sh builds it)`);
  const ask = await loadCore();

  for (const [name, request] of EXACT) {
    await t.test(name, () => {
      const [expected] = commandLine([...options(request), '-n', '0', '-s', '7']);
      const answer = ask({ ...request, iterations: '0', seed: '7' });
      if (bestPlay(request)) assertClose(answer, expected);
      else assert.deepStrictEqual(answer, expected);
    });
  }
  for (const [name, request] of SEEDED) {
    await t.test(name, () => {
      const [expected] = commandLine(options(request));
      const { answer, slices } = simulated(ask, request);
      if (bestPlay(request)) assertClose(answer, expected);
      else assert.deepStrictEqual(answer, expected);
      assert.ok(answer.iterations > 0 && slices >= 1);
    });
  }
  for (const [name, request, field, reason] of BAD) {
    await t.test(name, () => {
      const answer = ask({ ...request, iterations: '0' });
      assert.ok(answer.problems, JSON.stringify(answer));
      assert.deepStrictEqual(answer.problems.map((p) => p.field), [field]);
      const run = spawnSync(PROGRAM, [...options(request), '-n', '0'], { env: ENV, encoding: 'utf8' });
      assert.strictEqual(run.status, 2, run.stderr);
      if (reason) {
        // The command line's words, in the page's line too.
        const words = reason.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
        assert.match(run.stderr, new RegExp(`${words}(\\.\\n$|[:.] |"? )`));
        assert.match(problemLine('en', answer.problems[0], 'Label'), new RegExp(`${words}(\\.$|[:.] |"? )`));
      }
    });
  }
});

// The defender's choice and the tie rules, against figures worked out apart from this program:
// 10 v 8, 3 dice against 2.
test('the defender\'s choice and the tie rules give the published chances', async () => {
  const ask = await loadCore();
  const battle = { ...plain, 'attacker-armies': '10', 'defender-armies': '8', iterations: '0' };
  for (const [ties, choice, chance] of [['defender', 'most', 0.7239699784664874], ['defender', 'best', 0.635376798548798],
                                        ['attacker', 'most', 0.9850633074371303],
                                        ['nobody', 'most', 0.942587946525605], ['nobody', 'best', 0.899105208743546]]) {
    const answer = ask({ ...battle, ties, 'defender-choice': choice });
    assert.strictEqual(answer.ties, ties);
    assert.strictEqual(answer.defender_choice, choice);
    // To 15 significant digits: the published figures were summed in another order.
    assert.ok(Math.abs(answer.attacker_wins.exact - chance) < 1e-15, `${ties} ${choice}: ${answer.attacker_wins.exact}`);
  }
});

test('a simulation in slices gives the record of one run', async () => {
  const ask = await loadCore();
  for (const request of [{ ...plain, 'attacker-armies': '30', 'defender-armies': '30', iterations: '2000', seed: '9' },
                         { ...plain, 'attacker-armies': '30', 'defender-armies': '5,3', leave: '2', iterations: '500', seed: '4' },
                         { ...plain, iterations: '5000', seed: '2' }]) {
    // Sliced as finely as it goes: every slice fights a few battles (or throws) and stops.
    const { answer: sliced, slices } = simulated(ask, request, 0);
    const whole = ask({ ...request, run: 'start', slice: 1e9 });
    assert.ok(slices > 3, `sliced ${slices} times`);
    assert.deepStrictEqual(sliced, whole);
  }
});


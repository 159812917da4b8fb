// Trees of territories in the page's module and in the page's words: every bad tree refused at
// its place with a line in both languages, the reference chances, a chain written as a
// tree of one branch, the plan's decisions within their bounds, and the tree read back in words.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { loadCore } = require('./core.js');

const PROGRAM = process.env.VELMORAN_PROGRAM || path.join(__dirname, '../../build/app/velmoran');
const ENV = { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '' };
function commandLine(args) {
  return JSON.parse(execFileSync(PROGRAM, [...args, '-n', '0', '-f', 'json', '-q'], { env: ENV, encoding: 'utf8' }));
}
const { TEXTS } = require(path.join(__dirname, '../../web/site/texts.js'));
const { TREE } = require(path.join(__dirname, '../../web/site/tree.js'));

// The defender's best play sums in long double, 80 bits natively and 128 in WebAssembly: its
// figures agree to a few units in the last place, everything else exactly.
function assertClose(actual, expected, where) {
  if (typeof expected === 'number' && typeof actual === 'number' && !Number.isInteger(expected)) {
    assert.ok(Math.abs(actual - expected) <= 1e-14 * Math.max(1, Math.abs(expected)), `${where}: ${actual} against ${expected}`);
  } else if (expected !== null && typeof expected === 'object') {
    assert.deepStrictEqual(Object.keys(actual), Object.keys(expected), where);
    for (const key of Object.keys(expected)) assertClose(actual[key], expected[key], `${where} ${key}`);
  } else {
    assert.strictEqual(actual, expected, where);
  }
}

let ask;
test.before(async () => { ask = await loadCore(); });

const tree = (defenders, more = {}) => ({ attacker: '3', defender: '2', advantage: true, 'attacker-armies': '12', 'defender-armies': defenders, ...more });

test('every bad tree is refused at its place, with a line in English and German', () => {
  const many = '1' + ',1'.repeat(100) + '(1)';
  const cases = [
    ['4(2+3', 'tree_unbalanced', 1], ['4(2+3))', 'tree_unbalanced', 6], ['4(+2)', 'tree_empty', 2], ['4+', 'tree_empty', 2],
    ['4(0)', 'tree_out_of_range', 2], ['4+8d0', 'tree_out_of_range', 4], ['4+8q', 'tree_unknown_defence', 3],
    ['(4)+1', 'tree_not_a_number', 0], ['1(1+1+1+1+1+1+1+1+1)', 'tree_too_many_branches', 18],
    ['600000+600000', 'tree_too_many_armies', 7], ['4*2+1', 'tree_unexpected', 1], [many, 'tree_too_many', 200],
  ];
  for (const [text, problem, position] of cases) {
    const answer = ask(tree(text));
    assert.ok(answer.problems, `${text} is refused`);
    assert.deepStrictEqual(answer.problems.map((p) => [p.field, p.problem, p.position]), [['defender-armies', problem, position]], text);
    for (const [lang, word] of [['en', 'character'], ['de', 'Zeichen']]) {
      const line = TEXTS[lang].problem[problem]("Defender's armies", { ...answer.problems[0], at: position + 1 });
      assert.ok(line.includes(`${word} ${position + 1}`), `${lang}: ${line}`);
    }
  }
  // A stop with a tree of branches, at the stop's field.
  const stop = ask(tree('3(2+2)+4', { 'stop-at': '2' }));
  assert.deepStrictEqual(stop.problems.map((p) => [p.field, p.problem]), [['stop-at', 'tree_stop']]);
  // Beyond the armies a tree's plan is worked out for.
  const armies = ask(tree('3(2+2)+4', { 'attacker-armies': '2001' }));
  assert.deepStrictEqual(armies.problems.map((p) => [p.field, p.problem, p.high]), [['attacker-armies', 'tree_attackers', 2000]]);
  for (const lang of ['en', 'de'])
    for (const p of [...stop.problems, ...armies.problems])
      assert.ok(TEXTS[lang].problem[p.problem]('X', p, '', TEXTS[lang]).length > 10);
  assert.ok(TEXTS.de.problem.tree_stop('Halt bei').includes('bitte 0'));
});

test('the issue\'s reference chances, and a chain as a tree of one branch', () => {
  const branches = ask(tree('3(2+2)+4'));
  assert.ok(Math.abs(branches.attacker_wins.exact - 0.46377058535737975) <= 1e-14, String(branches.attacker_wins.exact));
  // 1+1+1 from home with 3 armies, leave 1: the chain 1,1,1's chance.
  const home = ask(tree('1+1+1', { 'attacker-armies': '3', leave: '1' }));
  const chain = ask(tree('1,1,1', { 'attacker-armies': '3', leave: '1' }));
  assert.ok(Math.abs(home.attacker_wins.exact - 0.15907653892318244) <= 1e-14, String(home.attacker_wins.exact));
  assert.strictEqual(home.attacker_wins.exact, chain.attacker_wins.exact);
  // A chain with a territory's own defence goes the tree's way: with "d2", which changes nothing
  // against two dice, its chances are the chain's (to rounding).
  const plain = ask(tree('5,3,2', { 'attacker-armies': '20' }));
  const written = ask(tree('5,3d2,2', { 'attacker-armies': '20' }));
  const near = (a, b) => assert.ok(Math.abs(a - b) <= 1e-14, `${a} against ${b}`);
  near(written.attacker_wins.exact, plain.attacker_wins.exact);
  written.territories.forEach((c, k) => near(c.taken.exact, plain.conquered[k].exact));
});

test('the module\'s record of a tree is the command line\'s, its keys and figures', () => {
  for (const [args, request] of [
    [['-a', '3', '-d', '2', '--advantage', '-A', '12', '-D', '3(2+2)+4'], tree('3(2+2)+4')],
    [['-a', '3', '-d', '2', '-A', '25', '-D', '5,3(2+1d3)+4h', '--leave', '2'],
      { attacker: '3', defender: '2', 'attacker-armies': '25', 'defender-armies': '5,3(2+1d3)+4h', leave: '2' }],
    [['-a', '3', '-d', '2', '--advantage', '--goal', '0.6', '-D', '3(2+2)+4'],
      { attacker: '3', defender: '2', advantage: true, goal: '0.6', 'defender-armies': '3(2+2)+4' }],
    // Under the defender's best play.
    [['-a', '3', '-d', '2', '--advantage', '--defender-choice', 'best', '-A', '12', '-D', '3(2+2)+4'],
      tree('3(2+2)+4', { 'defender-choice': 'best' })],
  ]) {
    const expected = commandLine(args);
    const actual = ask(request);
    delete expected.seed;
    delete actual.seed;
    // The page's own: the plan's groups, which it words (tested below).
    assert.ok(Array.isArray(actual.plan_groups), args.join(' '));
    delete actual.plan_groups;
    if (request['defender-choice'] === 'best') assertClose(actual, expected, args.join(' '));
    else assert.deepStrictEqual(actual, expected, args.join(' '));
  }
});

test('the plan\'s decisions stay within their bounds, the territories in the tree\'s order', () => {
  const r = ask(tree('3(2+2)+4', { leave: '2' }));
  assert.deepStrictEqual(r.territories.map((c) => [c.defenders, c.from]), [[3, 'home'], [2, '1'], [2, '1'], [4, 'home']]);
  assert.ok(r.plan.length > 0);
  assert.deepStrictEqual([r.plan[0].from, r.plan[0].armies, r.plan[0].probability], ['home', 12, 1]);
  for (const p of r.plan) {
    assert.ok(p.probability > 0 && p.probability <= 1);
    const territory = p.move_in !== undefined ? p.taken : p.attack;
    assert.ok(territory >= 1 && territory <= 4);
    // At least the leave moves in, or all there are when fewer are left.
    if (p.move_in !== undefined) assert.ok(p.move_in <= p.armies && (p.move_in >= 2 || p.move_in === p.armies), JSON.stringify(p));
    else assert.ok(p.remaining.includes(p.attack), JSON.stringify(p));
  }
  // Each territory's chance is at most its parent's, and taking everything at most each's.
  r.territories.forEach((c) => {
    assert.ok(r.attacker_wins.exact <= c.taken.exact + 1e-15);
    if (c.from !== 'home') assert.ok(c.taken.exact <= r.territories[Number(c.from) - 1].taken.exact + 1e-15);
  });
});

test('a goal with a tree gives the fewest armies, and the chance with one fewer falls short', () => {
  const r = ask({ attacker: '3', defender: '2', advantage: true, goal: '0.5', 'defender-armies': '3(2+2)+4' });
  assert.ok(r.attacker_armies > 1);
  assert.ok(r.attacker_wins.exact >= 0.5 && r.exact_with_one_fewer < 0.5);
  const fewer = ask(tree('3(2+2)+4', { 'attacker-armies': String(r.attacker_armies - 1) }));
  assert.strictEqual(fewer.attacker_wins.exact, r.exact_with_one_fewer);
});

test('a tree read back in words, in English and German', () => {
  const cases = [
    ['5(3+2)+4', '4 territories: 5, then 3 and 2 from it; 4 from home', '4 Gebiete: 5, dann 3 und 2 von dort; 4 von zu Hause'],
    ['5(3+2(1+1))+4', '6 territories: 5, then 3 and (2, then 1 and 1 from it) from it; 4 from home',
      '6 Gebiete: 5, dann 3 und (2, dann 1 und 1 von dort) von dort; 4 von zu Hause'],
    ['5, 3d3, 2', '3 territories: 5, then 3 (3 dice), then 2', '3 Gebiete: 5, dann 3 (3 Würfel), dann 2'],
    ['8d3h', '1 territory: 8 (3 dice, highest die +1)', '1 Gebiet: 8 (3 Würfel, höchster Würfel +1)'],
  ];
  for (const [text, english, german] of cases) {
    const r = ask(tree(text, { 'attacker-armies': '30' }));
    assert.strictEqual(TREE.words(r, TEXTS.en), english);
    const { NUMBERS } = require(path.join(__dirname, '../../web/site/numbers.js'));
    NUMBERS.lang = 'de';
    assert.strictEqual(TREE.words(r, TEXTS.de), german);
    NUMBERS.lang = 'en';
  }
});

// The plan's groups against its rows: each group one decision over a run of counts, its chance
// their sum, no two neighbours that could be one, and no move where nothing is left to choose.
test('the plan\'s groups gather the counts with one decision, moves without a choice left out', () => {
  for (const [defenders, armies, leave] of [['3(2+2)+4', '12', 2], ['5,3(2+1)+4', '20', 2], ['2(1+1)+1', '5', 1], ['3(2+2)+4', '8', 2]]) {
    const r = ask(tree(defenders, { 'attacker-armies': armies, leave: String(leave) }));
    const where = `${defenders} with ${armies}`;
    const key = (p) => JSON.stringify([p.from, p.remaining, p.attack, p.taken]);
    const decision = (p) => (p.move_in === undefined ? 'attack' : p.move_in === p.armies ? 'all' : p.move_in);
    const covered = new Set();
    assert.ok(r.plan_groups.length > 0 && r.plan_groups.length < r.plan.length, where);
    r.plan_groups.forEach((g, k) => {
      const rows = r.plan.filter((p) => key(p) === key(g) && p.armies >= g.armies && p.armies <= g.most_armies);
      assert.strictEqual(rows.length, g.most_armies - g.armies + 1, `${where}: ${JSON.stringify(g)}`);
      const kind = g.move_in === undefined ? 'attack' : g.all_in ? 'all' : g.move_in;
      for (const p of rows) assert.strictEqual(decision(p), kind, `${where}: ${JSON.stringify(p)}`);
      const sum = rows.reduce((a, p) => a + p.probability, 0);
      assert.ok(Math.abs(sum - g.probability) <= 1e-15, where);
      if (g.move_in !== undefined) assert.ok(g.most_armies > leave, `${where}: a move without a choice ${JSON.stringify(g)}`);
      rows.forEach((p) => covered.add(p));
      const next = r.plan_groups[k + 1];
      if (next && key(next) === key(g) && next.armies === g.most_armies + 1)
        assert.notStrictEqual(next.move_in === undefined ? 'attack' : next.all_in ? 'all' : next.move_in, kind, where);
    });
    // Every row left out is a move with no more armies left than the leave.
    for (const p of r.plan)
      if (!covered.has(p)) assert.ok(p.move_in !== undefined && p.armies <= leave, `${where}: ${JSON.stringify(p)}`);
  }
});

test('a tree whose throws have too many pairs of dice says why it has no exact figures, in both languages', () => {
  const r = ask({ attacker: '12', defender: '12', 'attacker-armies': '30', 'defender-armies': '15(12)+4' });
  assert.strictEqual(r.attacker_wins.exact, null);
  assert.deepStrictEqual([r.most_pairs, r.max_pairs], [12, 10]);
  assert.deepStrictEqual(r.plan_groups, []);
  assert.match(TEXTS.en.treeNoExact('10', '12'), /at most 10 pairs of dice in a throw; here a throw can have 12\.$/);
  assert.match(TEXTS.de.treeNoExact('10', '12'), /höchstens 10 Würfelpaare .* 12 haben\.$/);
});

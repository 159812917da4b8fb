// A tree of territories on the page: read back in words, a bad one marked at its place, its
// figures under the attacker's best plan, its picture (boxes joined by arrows from the
// attacker's territory, each coloured by its chance on the chance scale of the program's other
// pictures) and the plan's likely decisions.
'use strict';

// In the page the scripts share one scope; in Node's tests each is a module of its own.
const TREE_TEXTS = typeof TEXTS !== 'undefined' ? TEXTS : require('./texts.js').TEXTS;
const TREE_NUMBERS = typeof NUMBERS !== 'undefined' ? NUMBERS : require('./numbers.js').NUMBERS;

Object.assign(TREE_TEXTS.en, {
  'defender-armies': "Defender's armies (one count, a chain 5, 3, 2 or a tree 5(3+2)+4)",
  treeTerritories: (n, words) => `${n} ${n === 1 ? 'territory' : 'territories'}: ${words}`,
  treeThen: (first, next) => `${first}, then ${next}`,
  treeFromIt: (first, list) => `${first}, then ${list} from it`,
  treeFromHome: (last) => `${last} from home`,
  treeDice: (n) => `${n} ${n === 1 ? 'die' : 'dice'}`,
  treeHigh: 'highest die +1',
  treeAll: 'every die +1',
  and: 'and',
  treeName: (k, label) => `#${k} (${label})`,
  atHome: 'at home',
  atPlace: (name) => `at ${name}`,
  homeBox: (armies) => `Home: ${armies} attacking`,
  chanceUnderPlan: 'Chance to take everything under the best plan',
  attackerLeftAll: "Attacker's armies left in all",
  treeTaken: (name) => `Chance to take ${name}`,
  pictureTree: 'Picture of the tree: each territory with its defenders, its own defence and the chance to take it',
  legendChance: 'Chance to take the territory',
  plan: 'Plan',
  planIntro: 'The decisions the attack most likely meets, in the order it meets them: which territory to attack next for the armies there, and after each conquest how many armies to move in for the armies left.',
  planNothing: 'The attacker has nothing to decide: one way leads through the tree.',
  planAttack: (chance, where, armies, rest, target) => `${chance}: with ${armies} ${where} (${rest} still to take), attack ${target} next.`,
  planMove: (chance, target, left, moveIn, keep) => `${chance}: having taken ${target} with ${left} left, move ${moveIn} in and keep ${keep} behind.`,
  planMoveRest: (chance, target, left, moveIn) => `${chance}: having taken ${target} with ${left} left, move ${moveIn} in and keep the rest behind.`,
  planAllIn: (chance, target, left) => `${chance}: having taken ${target} with ${left} left, move all in.`,
  planRange: (low, high) => `${low} to ${high}`,
  treeNoExact: (most, pairs) => `A tree's best plan needs exact figures, which need at most ${most} pairs of dice in a throw; here a throw can have ${pairs}.`,
});
Object.assign(TREE_TEXTS.en.problem, {
  tree_empty: (label, p) => `${label}: an empty branch at character ${p.at}: `,
  tree_not_a_number: (label, p) => `${label}: a territory that does not start with its count at character ${p.at}: `,
  tree_out_of_range: (label, p) => `${label}: a count not from 1 to ${p.high}, or dice not from 1, at character ${p.at}: `,
  tree_unknown_defence: (label, p) => `${label}: a defence other than d and a number of dice, h or a at character ${p.at}: `,
  tree_unbalanced: (label, p) => `${label}: a parenthesis without its partner at character ${p.at}: `,
  tree_too_many: (label, p) => `${label}: more than 100 territories at character ${p.at}: `,
  tree_too_many_branches: (label, p) => `${label}: more than 8 territories attacked from one at character ${p.at}: `,
  tree_too_many_armies: (label, p) => `${label}: more than 1000000 armies in all at character ${p.at}: `,
  tree_unexpected: (label, p) => `${label}: a character out of place at character ${p.at}: `,
  tree_stop: (label) => `${label}: a tree with branches or defences of its own is attacked to its end; give 0.`,
  tree_attackers: (label, p) => `${label}: the best plan over a tree is worked out for at most ${p.high} armies, not ${p.text}.`,
});
Object.assign(TREE_TEXTS.de, {
  'defender-armies': 'Verteidigerarmeen (eine Zahl, eine Kette 5, 3, 2 oder ein Baum 5(3+2)+4)',
  treeTerritories: (n, words) => `${n} ${n === 1 ? 'Gebiet' : 'Gebiete'}: ${words}`,
  treeThen: (first, next) => `${first}, dann ${next}`,
  treeFromIt: (first, list) => `${first}, dann ${list} von dort`,
  treeFromHome: (last) => `${last} von zu Hause`,
  treeDice: (n) => `${n} Würfel`,
  treeHigh: 'höchster Würfel +1',
  treeAll: 'jeder Würfel +1',
  and: 'und',
  treeName: (k, label) => `#${k} (${label})`,
  atHome: 'zu Hause',
  atPlace: (name) => `in ${name}`,
  homeBox: (armies) => `Zu Hause: ${armies} greifen an`,
  chanceUnderPlan: 'Chance, alles zu erobern, mit dem besten Plan',
  attackerLeftAll: 'Übrige Armeen des Angreifers insgesamt',
  treeTaken: (name) => `Chance, ${name} zu erobern`,
  pictureTree: 'Bild des Baums: jedes Gebiet mit seinen Verteidigern, seiner eigenen Verteidigung und der Chance, es zu erobern',
  legendChance: 'Chance, das Gebiet zu erobern',
  plan: 'Plan',
  planIntro: 'Die Entscheidungen, auf die der Angriff am wahrscheinlichsten trifft, in der Reihenfolge, in der er auf sie trifft: welches Gebiet als Nächstes mit den Armeen dort anzugreifen ist und wie viele der übrigen Armeen nach jeder Eroberung nachrücken.',
  planNothing: 'Der Angreifer hat nichts zu entscheiden: ein einziger Weg führt durch den Baum.',
  planAttack: (chance, where, armies, rest, target) => `${chance}: mit ${armies} ${where} (${rest} noch zu erobern) als Nächstes ${target} angreifen.`,
  planMove: (chance, target, left, moveIn, keep) => `${chance}: ${target} mit ${left} übrig erobert: ${moveIn} nachrücken, ${keep} zurücklassen.`,
  planMoveRest: (chance, target, left, moveIn) => `${chance}: ${target} mit ${left} übrig erobert: ${moveIn} nachrücken, den Rest zurücklassen.`,
  planAllIn: (chance, target, left) => `${chance}: ${target} mit ${left} übrig erobert: alle nachrücken.`,
  planRange: (low, high) => `${low} bis ${high}`,
  treeNoExact: (most, pairs) => `Der beste Plan eines Baums braucht exakte Werte, und die höchstens ${most} Würfelpaare in einem Wurf; hier kann ein Wurf ${pairs} haben.`,
});
Object.assign(TREE_TEXTS.de.problem, {
  tree_empty: (label, p) => `${label}: ein leerer Zweig bei Zeichen ${p.at}: `,
  tree_not_a_number: (label, p) => `${label}: ein Gebiet, das nicht mit seiner Zahl beginnt, bei Zeichen ${p.at}: `,
  tree_out_of_range: (label, p) => `${label}: eine Zahl nicht von 1 bis ${p.high} oder Würfel nicht ab 1 bei Zeichen ${p.at}: `,
  tree_unknown_defence: (label, p) => `${label}: eine andere Verteidigung als d mit einer Zahl von Würfeln, h oder a bei Zeichen ${p.at}: `,
  tree_unbalanced: (label, p) => `${label}: eine Klammer ohne ihr Gegenstück bei Zeichen ${p.at}: `,
  tree_too_many: (label, p) => `${label}: mehr als 100 Gebiete bei Zeichen ${p.at}: `,
  tree_too_many_branches: (label, p) => `${label}: mehr als 8 Gebiete von einem aus angegriffen bei Zeichen ${p.at}: `,
  tree_too_many_armies: (label, p) => `${label}: mehr als 1000000 Armeen insgesamt bei Zeichen ${p.at}: `,
  tree_unexpected: (label, p) => `${label}: ein Zeichen fehl am Platz bei Zeichen ${p.at}: `,
  tree_stop: (label) => `${label}: ein Baum mit Zweigen oder eigener Verteidigung wird bis zum Ende angegriffen; bitte 0.`,
  tree_attackers: (label, p) => `${label}: der beste Plan für einen Baum wird für höchstens ${p.high} Armeen berechnet, nicht ${p.text}.`,
});

// Chances from 0 to 1 on the program's scale for them (viridis), as its pictures colour them.
const VIRIDIS = ['#440154', '#482475', '#414487', '#355f8d', '#2a788e', '#21918c', '#22a884', '#44bf70', '#7ad151',
  '#bddf26', '#fde725'];

const TREE = {
  // A tree's record from the page's module, as against a battle's or a chain's: its territories
  // written as the tree's text.
  is(record) { return typeof record.defender_armies === 'string'; },
  // Where a territory is attacked from: 0 home, k territory k (the record names them "home", "k").
  from(c) { return c.from === 'home' ? 0 : Number(c.from); },
  childrenOf(record, place) {
    const children = [];
    record.territories.forEach((c, k) => { if (this.from(c) === place) children.push(k); });
    return children;
  },
  list(items, t) {
    return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} ${t.and} ${items[items.length - 1]}`;
  },
  label(c, t) {
    const defence = [];
    const dice = /d(\d+)/.exec(c.defence || '');
    if (dice) defence.push(t.treeDice(Number(dice[1])));
    if (/h/.test(c.defence)) defence.push(t.treeHigh);
    if (/a/.test(c.defence)) defence.push(t.treeAll);
    const count = TREE_NUMBERS.whole(c.defenders);
    return defence.length ? `${count} (${defence.join(', ')})` : count;
  },
  name(record, k, t) { return t.treeName(k + 1, this.label(record.territories[k], t)); },

  // "6 territories: 5, then 3 and 2 from it; 4 from home", as the whole-battle window says it.
  words(record, t) {
    if (!Array.isArray(record.territories)) return '';
    const describe = (k) => {
      const children = this.childrenOf(record, k + 1);
      const first = this.label(record.territories[k], t);
      if (children.length === 1) return t.treeThen(first, describe(children[0]));
      if (!children.length) return first;
      return t.treeFromIt(first, this.list(children.map((c) => (this.childrenOf(record, c + 1).length ? `(${describe(c)})` : describe(c))), t));
    };
    const branches = this.childrenOf(record, 0).map(describe);
    const last = branches.pop();
    const words = branches.length ? `${branches.join('; ')}; ${t.treeFromHome(last)}` : last;
    return t.treeTerritories(record.territories.length, words);
  },

  // The problem's line with the text as typed, the place marked: the reader counts bytes, the
  // mark characters.
  problem(node, p, typed, label, t) {
    const bytes = new TextEncoder().encode(typed);
    const at = new TextDecoder().decode(bytes.slice(0, Math.min(p.position, bytes.length))).length;
    node.textContent = t.problem[p.problem](label, { ...p, at: at + 1 });
    const shown = document.createElement('span');
    shown.className = 'typed';
    const from = Math.max(0, at - 12);
    const mark = document.createElement('mark');
    mark.textContent = at < typed.length ? typed[at] : '\u25B8';
    shown.append((from > 0 ? '\u2026' : '') + typed.slice(from, at), mark,
      typed.slice(at + 1, at + 13) + (at + 13 < typed.length ? '\u2026' : ''));
    node.appendChild(shown);
  },

  figures(box, r, t) {
    box.textContent = '';
    if (!Array.isArray(r.territories)) {
      // A goal out of reach: the chance with the most armies a tree's plan is worked out for.
      const { table, row } = FIGURES.figuresTable(null, t);
      table.id = 'goal-answer';
      row(t.goalArmies, t.moreThan(NUMBERS.whole(r.attacker_armies)));
      row(t.goalChance, NUMBERS.percent(r.attacker_wins.exact));
      box.appendChild(table);
      return;
    }
    if (r.goal !== undefined) FIGURES.showGoal(box, r, t);
    FIGURES.bigFigure(box, t.chanceUnderPlan, NUMBERS.percent(r.attacker_wins.exact) ?? t.na);
    if (r.most_pairs > r.max_pairs) {
      const note = document.createElement('p');
      note.id = 'tree-no-exact';
      note.textContent = t.treeNoExact(NUMBERS.whole(r.max_pairs), NUMBERS.whole(r.most_pairs));
      box.appendChild(note);
    }
    const { table, row } = FIGURES.figuresTable(null, t);
    row(t.attackerLeftAll, NUMBERS.armies(r.attacker_left.exact), '', 'attacker-left');
    row(t.throws, NUMBERS.armies(r.throws.exact), '', 'throws');
    r.territories.forEach((c, k) => row(t.treeTaken(this.name(r, k, t)), NUMBERS.percent(c.taken.exact)));
    box.appendChild(table);
  },

  colour(p) {
    const x = Math.min(1, Math.max(0, p || 0)) * (VIRIDIS.length - 1);
    const i = Math.min(VIRIDIS.length - 2, Math.floor(x));
    const mix = (a, b, f) => Math.round(a + (b - a) * f);
    const [c0, c1] = [VIRIDIS[i], VIRIDIS[i + 1]].map((h) => [1, 3, 5].map((o) => parseInt(h.slice(o, o + 2), 16)));
    return `rgb(${c0.map((v, j) => mix(v, c1[j], x - i)).join(',')})`;
  },

  // One row a territory, indented by its depth under the one it is attacked from, an arrow from
  // that one to it: as readable on a phone as on a desk, whatever the tree's shape.
  picture(box, caption, width, r, t) {
    box.textContent = '';
    if (!Array.isArray(r.territories)) return;
    const rowH = 34, boxH = 26, indent = Math.min(28, Math.max(16, width / 16)), top = 30;
    const order = [];
    const visit = (place, depth) => this.childrenOf(r, place).forEach((k) => { order.push([k, depth]); visit(k + 1, depth + 1); });
    visit(0, 1);
    const height = top + rowH * (order.length + 1) + 44;
    const svg = PICTURE.node('svg', { viewBox: `0 0 ${width} ${height}`, width, height, role: 'img', 'aria-label': t.pictureTree, class: 'tree-picture' });
    const defs = PICTURE.node('defs', {}, svg);
    const arrow = PICTURE.node('marker', { id: 'tree-arrow', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto' }, defs);
    PICTURE.node('path', { d: 'M0,0 L10,5 L0,10 z', class: 'tree-arrow' }, arrow);
    PICTURE.text(svg, 4, 16, t.pictureTree.split(':')[0], { class: 'ink' });
    const rowOf = new Map();
    const y = (i) => top + rowH * i;
    const x = (depth) => 4 + depth * indent;
    // Home first, then each territory in the order the tree is walked.
    const home = PICTURE.node('rect', { x: 4, y: y(0), width: width - 8, height: boxH, rx: 4, class: 'tree-home' }, svg);
    PICTURE.node('title', {}, home).textContent = t.homeBox(NUMBERS.whole(r.attacker_armies));
    PICTURE.text(svg, 10, y(0) + 17, t.homeBox(NUMBERS.whole(r.attacker_armies)), { class: 'ink' });
    order.forEach(([k, depth], i) => {
      rowOf.set(k, i + 1);
      const c = r.territories[k];
      const from = this.from(c);
      const parentRow = from === 0 ? 0 : rowOf.get(from - 1);
      const parentDepth = from === 0 ? 0 : order[parentRow - 1][1];
      const lineX = x(parentDepth) + indent / 2;
      const boxX = x(depth), boxY = y(i + 1);
      PICTURE.node('path', { d: `M${lineX},${y(parentRow) + boxH} V${boxY + boxH / 2} H${boxX - 1}`, class: 'tree-link', 'marker-end': 'url(#tree-arrow)' }, svg);
      const taken = c.taken.exact;
      const fill = this.colour(taken);
      const g = PICTURE.node('g', { class: 'tree-box' }, svg);
      PICTURE.node('rect', { x: boxX, y: boxY, width: Math.max(60, width - boxX - 4), height: boxH, rx: 4, fill }, g);
      const light = (taken ?? 0) > 0.6;
      const chance = NUMBERS.percent(taken) ?? t.na;
      const figure = t.barFigure(this.name(r, k, t), chance);
      PICTURE.node('title', {}, g).textContent = figure;
      PICTURE.text(g, boxX + 6, boxY + 17, this.name(r, k, t), { class: light ? 'tree-dark' : 'tree-light' });
      PICTURE.text(g, width - 10, boxY + 17, chance, { 'text-anchor': 'end', class: light ? 'tree-dark' : 'tree-light' });
      g.addEventListener('mouseenter', () => { caption.textContent = figure; });
      g.addEventListener('click', () => { caption.textContent = figure; });
    });
    // The scale: 0 to 100 %.
    const scaleY = y(order.length + 1) + 8, scaleW = Math.min(240, width - 100);
    const gradient = PICTURE.node('linearGradient', { id: 'tree-scale' }, defs);
    VIRIDIS.forEach((c, i) => PICTURE.node('stop', { offset: `${(100 * i) / (VIRIDIS.length - 1)}%`, 'stop-color': c }, gradient));
    PICTURE.node('rect', { x: 40, y: scaleY, width: scaleW, height: 10, fill: 'url(#tree-scale)' }, svg);
    PICTURE.text(svg, 36, scaleY + 9, '0 %', { 'text-anchor': 'end', class: 'ink small' });
    PICTURE.text(svg, 44 + scaleW, scaleY + 9, '100 %', { class: 'ink small' });
    PICTURE.text(svg, 40, scaleY + 26, t.legendChance, { class: 'ink small' });
    box.appendChild(svg);
    caption.textContent = '';
  },

  // The plan's likely decisions, as lines a player reads at the table.
  plan(section, r, t) {
    const list = section.querySelector('ol');
    const intro = section.querySelector('p');
    list.textContent = '';
    intro.textContent = '';
    if (!Array.isArray(r.territories)) return;
    // Counts in a row with the same decision come grouped by the module, as the command line's.
    const rows = r.plan_groups || [];
    intro.textContent = rows.length ? t.planIntro : t.planNothing;
    const where = (from) => (from === 'home' ? t.atHome : t.atPlace(this.name(r, Number(from) - 1, t)));
    for (const p of rows) {
      const item = document.createElement('li');
      const chance = NUMBERS.percent(p.probability);
      const target = this.name(r, (p.move_in !== undefined ? p.taken : p.attack) - 1, t);
      const armies = p.most_armies === p.armies ? NUMBERS.whole(p.armies) : t.planRange(NUMBERS.whole(p.armies), NUMBERS.whole(p.most_armies));
      if (p.move_in === undefined) {
        const rest = this.list(p.remaining.map((k) => this.name(r, k - 1, t)), t);
        item.textContent = t.planAttack(chance, where(p.from), armies, rest, target);
      } else if (p.all_in) {
        item.textContent = t.planAllIn(chance, target, armies);
      } else if (p.most_armies !== p.armies) {
        item.textContent = t.planMoveRest(chance, target, armies, NUMBERS.whole(p.move_in));
      } else {
        item.textContent = t.planMove(chance, target, armies, NUMBERS.whole(p.move_in), NUMBERS.whole(p.armies - p.move_in));
      }
      list.appendChild(item);
    }
  },
};

if (typeof module !== 'undefined')
  module.exports = { TREE };

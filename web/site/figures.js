// The answer in words and figures, as the whole-battle window shows it: the chance to win
// (large), armies left, throws, each territory, the goal, and the table of ends; the simulated
// figures, where a simulation has run, in a column of their own.
'use strict';

function escapeHtml(text) {
  return String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

const FIGURES = {
  cell(row, text, tag = 'td') {
    const c = document.createElement(tag);
    c.textContent = text;
    row.appendChild(c);
    return c;
  },
  // A simulated figure with its interval, or nothing.
  simulatedShare(t, f) {
    if (!f || f.share === null || f.share === undefined) return '';
    return f.ci95 ? t.simulated(NUMBERS.percent(f.share), NUMBERS.percent(f.ci95[0]), NUMBERS.percent(f.ci95[1])) : NUMBERS.percent(f.share);
  },
  simulatedMean(t, f, format) {
    if (!f || f.mean === null || f.mean === undefined) return '';
    return f.ci95 ? t.simulated(format(f.mean), format(f.ci95[0]), format(f.ci95[1])) : format(f.mean);
  },

  // exact: the record of the exact answer; simulated: a record with simulated figures for the
  // same question, or null.
  show(box, exact, simulated, t) {
    box.textContent = '';
    const s = simulated;
    if (exact.outcomes !== undefined || exact.exact_a_per_d !== undefined) return this.showThrow(box, exact, s, t);
    const chain = Array.isArray(exact.defender_armies);
    const win = exact.attacker_wins;
    if (exact.goal !== undefined) this.showGoal(box, exact, t);
    if (exact.attacker_armies === null) return;  // a goal that even the most armies miss
    this.bigFigure(box, chain ? t.chanceToTakeAll : t.chanceToWin, win.exact === null ? t.na : NUMBERS.percent(win.exact));
    if (win.exact === null) {
      const note = document.createElement('p');
      note.textContent = t.noExact(10);
      box.appendChild(note);
    }
    const { table, row } = this.figuresTable(s, t);
    if (s) row(chain ? t.chanceToTakeAll : t.chanceToWin, NUMBERS.percent(win.exact), this.simulatedShare(t, s.attacker_wins));
    row(t.attackerLeft, NUMBERS.armies(exact.attacker_left.exact), s && this.simulatedMean(t, s.attacker_left, (x) => NUMBERS.armies(x)), 'attacker-left');
    row(t.defenderLeft, NUMBERS.armies(exact.defender_left.exact), s && this.simulatedMean(t, s.defender_left, (x) => NUMBERS.armies(x)), 'defender-left');
    row(t.throws, NUMBERS.armies(exact.throws.exact), s && this.simulatedMean(t, s.throws, (x) => NUMBERS.armies(x)), 'throws');
    if (chain) {
      row(t.territories, NUMBERS.armies(exact.territories.exact), s && this.simulatedMean(t, s.territories, (x) => NUMBERS.armies(x)));
      exact.conquered.forEach((c, k) => row(t.territoryChance(k + 1, NUMBERS.whole(exact.defender_armies[k])),
        NUMBERS.percent(c.exact), s && this.simulatedShare(t, s.conquered[k])));
    }
    box.appendChild(table);
  },

  // The table below the picture: a battle's or chain's ends, or a throw's splits.
  tables(tables, exact, simulated, t) {
    if (exact.outcomes !== undefined || exact.exact_a_per_d !== undefined) this.splitTable(tables, exact, simulated, t);
    else if (exact.attacker_armies === null || !exact.ends || !exact.ends.length) tables.textContent = '';
    else this.endsTable(tables, exact, simulated, t, Array.isArray(exact.defender_armies));
  },

  showGoal(box, r, t) {
    const table = document.createElement('table');
    table.className = 'figures goal';
    table.id = 'goal-answer';
    const body = table.createTBody();
    const row = (label, text) => {
      const line = body.insertRow();
      this.cell(line, label, 'th').scope = 'row';
      this.cell(line, text ?? t.na);
    };
    row(t.goalArmies, r.attacker_armies === null ? t.moreThan(NUMBERS.whole(1000000)) : NUMBERS.whole(r.attacker_armies));
    row(t.goalChance, NUMBERS.percent(r.attacker_wins.exact));
    if (r.exact_with_one_fewer !== null) row(t.goalFewer, NUMBERS.percent(r.exact_with_one_fewer));
    box.appendChild(table);
  },

  // Written as one piece of HTML: a long battle's table has hundreds of rows, which the
  // browser's parser builds far faster than as many calls.
  endsTable(tables, r, s, t, chain) {
    const atLeast = new Map(r.at_least.map((k) => [k.attacker_left, k.exact]));
    const simulated = s ? new Map(s.ends.map((e) => [`${e.territories}:${e.attacker_left}:${e.defender_left}`, e.share])) : null;
    const heads = [...(chain ? [t.endTerritories] : []), t.endAttacker, t.endDefender, t.endChance, t.endAtLeast,
                   ...(s ? [t.simulatedHead] : [])];
    const html = [`<table class="ends" id="ends"><caption id="ends-caption">${escapeHtml(chain ? t.endsChainCaption : t.endsCaption)}</caption>`,
                  `<thead><tr>${heads.map((h) => `<th>${escapeHtml(h)}</th>`).join('')}</tr></thead><tbody>`];
    // Most likely first would lose the order of the ends; the window's order, rising to the
    // attacker's best, is kept.
    // Ends too unlikely to show at two decimals are summed in one line: a long battle has
    // hundreds of them.
    let rest = 0, restCount = 0;
    for (const e of r.ends) {
      if (e.exact !== null && e.exact < 0.00005) {
        rest += e.exact;
        ++restCount;
        continue;
      }
      const won = e.defender_left === 0 && (!chain || e.territories === r.defender_armies.length);
      const cells = [...(chain ? [NUMBERS.whole(e.territories)] : []), NUMBERS.whole(e.attacker_left),
                     NUMBERS.whole(e.defender_left), NUMBERS.percent(e.exact) ?? t.na,
                     won ? NUMBERS.percent(atLeast.get(e.attacker_left)) ?? '' : ''];
      if (s) {
        const share = simulated.get(`${e.territories}:${e.attacker_left}:${e.defender_left}`);
        cells.push(share === undefined || share === null ? '' : NUMBERS.percent(share));
      }
      html.push(`<tr>${cells.map((c) => `<td>${escapeHtml(c)}</td>`).join('')}</tr>`);
    }
    if (restCount) {
      html.push(`<tr><td colspan="${heads.length}" class="rest">` +
                `${escapeHtml(t.otherEnds(NUMBERS.whole(restCount), NUMBERS.percent(rest)))}</td></tr>`);
    }
    html.push('</tbody></table>');
    tables.innerHTML = html.join('');
  },

  // The question's main figure, large, with its name.
  bigFigure(box, label, text) {
    const big = document.createElement('p');
    big.className = 'chance';
    big.id = 'chance';
    const name = document.createElement('span');
    name.textContent = label;
    const value = document.createElement('strong');
    value.textContent = text;
    big.append(name, ' ', value);
    box.appendChild(big);
  },

  // A table of figures, exact and (with a simulation) simulated, and its row maker.
  figuresTable(s, t) {
    const table = document.createElement('table');
    table.className = 'figures';
    const head = table.createTHead().insertRow();
    this.cell(head, '');  // the corner: a header without words is none
    this.cell(head, t.exact, 'th');
    if (s) this.cell(head, t.simulatedHead, 'th');
    const body = table.createTBody();
    const row = (label, exactText, simulatedText, id) => {
      const line = body.insertRow();
      if (id) line.id = id;
      this.cell(line, label, 'th').scope = 'row';
      this.cell(line, exactText ?? t.na);
      if (s) this.cell(line, simulatedText || '');
    };
    return { table, row };
  },

  showThrow(box, r, s, t) {
    const { table, row } = this.figuresTable(s, t);
    this.bigFigure(box, t.dPerA, NUMBERS.ratio(r.exact_d_per_a) ?? t.na);
    row(t.aPerD, NUMBERS.ratio(r.exact_a_per_d), s && s.a_per_d !== null ? NUMBERS.ratio(s.a_per_d) : '');
    row(t.perThrowAttacker, NUMBERS.ratio(r.attacker_losses_per_throw.exact), s && this.simulatedMean(t, s.attacker_losses_per_throw, (x) => NUMBERS.ratio(x)));
    row(t.perThrowDefender, NUMBERS.ratio(r.defender_losses_per_throw.exact), s && this.simulatedMean(t, s.defender_losses_per_throw, (x) => NUMBERS.ratio(x)));
    box.appendChild(table);
  },

  splitTable(tables, r, s, t) {
    tables.textContent = '';
    if (!r.outcomes) return;
    const split = document.createElement('table');
    split.className = 'ends';
    split.id = 'split';
    split.createCaption().textContent = t.splitCaption;
    split.caption.id = 'ends-caption';
    const h = split.createTHead().insertRow();
    for (const words of [t.splitAttacker, t.splitDefender, t.endChance]) this.cell(h, words, 'th');
    if (s) this.cell(h, t.simulatedHead, 'th');
    const b = split.createTBody();
    r.outcomes.forEach((o, i) => {
      const line = b.insertRow();
      this.cell(line, String(o.attacker_losses));
      this.cell(line, String(o.defender_losses));
      this.cell(line, NUMBERS.percent(o.exact) ?? t.na);
      if (s) this.cell(line, this.simulatedShare(t, s.outcomes[i]));
    });
    tables.appendChild(split);
  },
};

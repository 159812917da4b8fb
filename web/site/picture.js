// The picture, drawn as SVG in the page's own width with the whole-battle window's colours: a
// battle's ends with the at-least curve, a chain's territories, or a throw's splits. Hovering
// or tapping a bar shows its figure.
'use strict';

const COLOURS = {
  attacker: '#d6604d', defender: '#4393c3', curve: '#5e3c99', simulated: '#6b8eb8',
};
const SVG_NS = 'http://www.w3.org/2000/svg';

const PICTURE = {
  node(name, attributes, parent) {
    const n = document.createElementNS(SVG_NS, name);
    for (const [k, v] of Object.entries(attributes)) n.setAttribute(k, v);
    if (parent) parent.appendChild(n);
    return n;
  },
  text(parent, x, y, words, attributes = {}) {
    const t = this.node('text', { x, y, class: 'ink', ...attributes }, parent);
    t.textContent = words;
    return t;
  },

  // bars: [{value, colour, label, figure}] in order; curve: [{x (bar index), value}] on a
  // 0..1 axis of its own at the right; ticks: which bar labels to write.
  draw(box, caption, width, { title, bars, curve, xTitle, legend }) {
    box.textContent = '';
    const height = Math.round(Math.min(420, Math.max(260, width * 0.55)));
    const svg = this.node('svg', { viewBox: `0 0 ${width} ${height}`, width, height, role: 'img', 'aria-label': title }, box);
    // The legend first, its entries measured and set in lines across the picture's width, so
    // that long words (German) start a line of their own rather than run into the next entry.
    let x = 8, line = 0;
    for (const [colour, words, kind] of legend) {
      const label = this.text(svg, 0, 0, words, { class: 'ink small' });
      const w = 16 + label.getComputedTextLength();
      if (x > 8 && x + w > width - 4) {
        x = 8;
        ++line;
      }
      const y = 14 + 18 * line;
      this.node('rect', { x, y: y - 9, width: 12, height: 10, fill: colour, ...(kind ? { class: kind } : {}) }, svg);
      label.setAttribute('x', x + 16);
      label.setAttribute('y', y);
      x += w + 16;
    }
    const left = 48, right = curve ? 44 : 12, top = 14 + 18 * (line + 1) + 16, bottom = 48;
    const plotW = width - left - right, plotH = height - top - bottom;
    const most = Math.max(1e-300, ...bars.map((b) => b.value));
    const yMax = this.niceTop(most);
    // Grid and the left axis: the chance of each bar.
    for (let i = 0; i <= 4; ++i) {
      const y = top + plotH - (plotH * i) / 4;
      this.node('line', { x1: left, x2: left + plotW, y1: y, y2: y, class: 'grid' }, svg);
      this.text(svg, left - 4, y + 4, NUMBERS.percent((yMax * i) / 4).replace(' %', ''), { 'text-anchor': 'end', class: 'ink small' });
      if (curve) this.text(svg, left + plotW + 4, y + 4, String(25 * i), { class: 'small curve-ink' });
    }
    // The axis's unit above its top figure, clear of it.
    this.text(svg, left - 4, top - 10, '%', { 'text-anchor': 'end', class: 'ink small' });
    const step = plotW / Math.max(1, bars.length);
    const show = (figure) => { caption.textContent = figure; };
    bars.forEach((b, i) => {
      const h = (plotH * b.value) / yMax;
      const r = this.node('rect', { x: left + i * step + (step > 4 ? step * 0.1 : 0), y: top + plotH - h,
        width: Math.max(1, step > 4 ? step * 0.8 : step), height: Math.max(0, h), fill: b.colour, class: 'bar' }, svg);
      this.node('title', {}, r).textContent = b.figure;
      r.addEventListener('mouseenter', () => show(b.figure));
      r.addEventListener('click', () => show(b.figure));
    });
    // Labels under the bars, thinned to fit.
    const every = Math.max(1, Math.ceil(bars.length / Math.max(1, Math.floor(plotW / 34))));
    bars.forEach((b, i) => {
      if (i % every === 0 && b.label !== undefined)
        this.text(svg, left + (i + 0.5) * step, top + plotH + 17, b.label, { 'text-anchor': 'middle', class: 'ink small' });
    });
    this.node('line', { x1: left, x2: left + plotW, y1: top + plotH, y2: top + plotH, class: 'axis' }, svg);
    this.text(svg, left + plotW / 2, height - 8, xTitle, { 'text-anchor': 'middle', class: 'ink' });
    if (curve && curve.length) {
      const points = curve.map((c) => `${left + (c.x + 0.5) * step},${top + plotH - plotH * c.value}`).join(' ');
      this.node('polyline', { points, fill: 'none', stroke: COLOURS.curve, 'stroke-width': 2.5, class: 'curve' }, svg);
    }
  },

  niceTop(x) {
    const power = Math.pow(10, Math.floor(Math.log10(x)));
    for (const m of [1, 2, 2.5, 5, 10]) if (m * power >= x) return m * power;
    return 10 * power;
  },

  // Consecutive entries of the same kind binned so that at most `most` bars are drawn.
  binned(entries, most, kind, sum) {
    if (entries.length <= most) return entries.map((e) => [e]);
    const size = Math.ceil(entries.length / most);
    const bins = [];
    for (const e of entries) {
      const last = bins[bins.length - 1];
      if (last && last.length < size && kind(last[0]) === kind(e)) last.push(e);
      else bins.push([e]);
    }
    return bins;
  },

  battle(box, caption, width, record, t) {
    const ends = record.ends.filter((e) => e.exact !== null);
    const most = Math.max(20, Math.floor(width / 5));
    const wins = (e) => e.defender_left === 0;
    const atLeast = new Map(record.at_least.map((k) => [k.attacker_left, k.exact]));
    const bins = this.binned(ends, most, wins);
    const range = (bin, f) => (bin.length === 1 ? NUMBERS.whole(f(bin[0])) : `${NUMBERS.whole(f(bin[0]))}–${NUMBERS.whole(f(bin[bin.length - 1]))}`);
    const bars = bins.map((bin) => {
      const value = bin.reduce((s, e) => s + e.exact, 0);
      const won = wins(bin[0]);
      const what = won ? t.endWins(range(bin, (e) => e.attacker_left)) : t.endHolds(range(bin, (e) => e.defender_left), range(bin, (e) => e.attacker_left));
      return { value, colour: won ? COLOURS.attacker : COLOURS.defender,
               label: won ? range(bin, (e) => e.attacker_left).split('–')[0] : range(bin, (e) => e.defender_left).split('–')[0],
               figure: t.barFigure(what, NUMBERS.percent(value)) };
    });
    const curve = [];
    bins.forEach((bin, i) => { if (wins(bin[0])) curve.push({ x: i, value: atLeast.get(bin[0].attacker_left) ?? 0 }); });
    this.draw(box, caption, width, { title: t.pictureBattle, bars, curve, xTitle: t.axisLeft,
      legend: [[COLOURS.defender, t.legendDefender], [COLOURS.attacker, t.legendAttacker], [COLOURS.curve, t.legendAtLeast + ' (%)', 'curve-fill']] });
  },

  chain(box, caption, width, record, t) {
    const bars = record.conquered.map((c, k) => ({
      value: c.exact ?? 0, colour: COLOURS.attacker, label: String(k + 1),
      figure: t.barFigure(t.territoryChance(k + 1, NUMBERS.whole(record.defender_armies[k])), NUMBERS.percent(c.exact)),
    }));
    this.draw(box, caption, width, { title: t.pictureChain, bars, curve: null, xTitle: t.axisTerritory,
      legend: [[COLOURS.attacker, t.legendTerritory]] });
  },

  throw(box, caption, width, record, t) {
    const bars = (record.outcomes || []).map((o) => ({
      value: o.exact ?? 0, colour: o.defender_losses > o.attacker_losses ? COLOURS.attacker : COLOURS.defender,
      label: `${o.attacker_losses}:${o.defender_losses}`,
      figure: t.barFigure(`${t.splitAttacker} ${o.attacker_losses}, ${t.splitDefender} ${o.defender_losses}`, NUMBERS.percent(o.exact)),
    }));
    this.draw(box, caption, width, { title: t.pictureThrow, bars, curve: null, xTitle: `${t.splitAttacker} : ${t.splitDefender}`,
      legend: [[COLOURS.attacker, t.legendDefenderLosesMore], [COLOURS.defender, t.legendAttackerLosesMore]] });
  },
};

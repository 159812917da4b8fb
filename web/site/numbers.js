// Figures as the page shows them, in the page's language (decimal commas in German), and the
// goal's percentage turned into the share the command line takes.
'use strict';

const NUMBERS = {
  lang: 'en',
  locale() { return this.lang === 'de' ? 'de-DE' : 'en-GB'; },
  formats: new Map(),  // made once each: a long table writes thousands of figures
  format(digits) {
    const key = this.lang + digits;
    if (!this.formats.has(key))
      this.formats.set(key, new Intl.NumberFormat(this.locale(), { minimumFractionDigits: digits, maximumFractionDigits: digits }));
    return this.formats.get(key);
  },
  fixed(x, digits) { return this.format(digits).format(x); },
  whole(n) { return this.format(0).format(n); },
  // A chance in percent: two decimals, "> 99.99 %" and "< 0.01 %" for a chance that is not 1 or 0.
  percent(p) {
    if (p === null || p === undefined || Number.isNaN(p)) return null;
    if (p < 0.00005 && p > 0) return '< ' + this.fixed(0.01, 2) + ' %';
    if (p >= 0.99995 && p < 1) return '> ' + this.fixed(99.99, 2) + ' %';
    return this.fixed(100 * p, 2) + ' %';
  },
  armies(x) { return x === null || x === undefined ? null : this.fixed(x, 2); },
  ratio(x) { return x === null || x === undefined ? null : this.fixed(x, 4); },
};

// "80" or "72,5" (percent, as typed) to the share "0.8" or "0.725", by moving the point: no
// rounding on the way. Text that is not digits with one point or comma is passed on as it is,
// with a percent sign, for the core's reader to refuse.
function percentToShare(text) {
  const t = text.trim().replace(/\s*%$/, '').replace(',', '.');
  if (!/^(\d+\.?\d*|\.\d+)$/.test(t)) return t + '%';
  let [whole, part = ''] = t.split('.');
  whole = whole.padStart(3, '0');
  const digits = (whole.slice(-2) + part).replace(/0+$/, '');
  const lead = whole.slice(0, -2).replace(/^0+(?=\d)/, '');
  return digits ? lead + '.' + digits : lead;
}

// The share of a link ("0.8", or "80%") as the percent field shows it ("80").
function shareToPercent(text) {
  if (/%$/.test(text)) return text.slice(0, -1);
  if (!/^(\d+\.?\d*|\.\d+)$/.test(text)) return text;
  let [whole, part = ''] = text.split('.');
  part = part.padEnd(2, '0');
  const lead = (whole + part.slice(0, 2)).replace(/^0+(?=\d)/, '');
  const rest = part.slice(2).replace(/0+$/, '');
  return rest ? lead + '.' + rest : lead;
}

// A link's goal as the field shows it: a share below 1 as the command line writes it ("0.8"),
// a percentage ("80%") and a number from 1 up as typed in the field ("10" is 10 %).
function linkedGoal(text) {
  const t = text.trim();
  return /^(0?\.\d+|0)$/.test(t) ? shareToPercent(t) : t.replace(/\s*%$/, '');
}

if (typeof module !== 'undefined')
  module.exports = { NUMBERS, percentToShare, shareToPercent, linkedGoal };

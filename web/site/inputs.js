// The page's inputs: read into a request for the core (the command line's long option names,
// the values as typed), written into the address and the browser's storage, and read back.
'use strict';

// A number with thousands commas ("1,500"), which could also be meant as a chain.
const GROUPED = /^\d{1,3}(,\d{3})+$/;

const INPUTS = {
  texts: ['attacker-armies', 'defender-armies', 'attacker', 'defender', 'stop-at', 'leave', 'goal',
          'attacker-faces', 'defender-faces'],
  choices: ['ties', 'defender-choice', 'attacker-bonus', 'defender-bonus'],
  defaults: { 'attacker-armies': '10', 'defender-armies': '8', attacker: '3', defender: '2', 'stop-at': '0',
              leave: '1', goal: '80', 'attacker-faces': '6', 'defender-faces': '6', ties: 'nobody',
              'defender-choice': 'most', 'attacker-bonus': 'none', 'defender-bonus': 'none' },
  storageKey: 'velmoran-inputs',

  el(id) { return document.getElementById(id); },
  value(id) { return this.el(id).value; },
  battle() { return document.querySelector('input[name=kind]:checked').value === 'battle'; },
  goalOn() { return this.el('goal-on').checked; },
  // A chain has a comma, a tree branches or has a territory's own defence: the leave applies to
  // both. "1,500" is asked about first (doubts), and shows no chain's fields.
  chain() {
    const text = this.value('defender-armies').trim();
    return /[()+]|\d\s*[dha]/.test(text) || (text.includes(',') && !GROUPED.test(text));
  },

  // What the core is asked, the values as typed.
  request() {
    const r = { attacker: this.value('attacker').trim(), defender: this.value('defender').trim() };
    if (this.value('ties') === 'defender') r.advantage = true;
    else if (this.value('ties') !== 'nobody') r.ties = this.value('ties');
    if (this.value('defender-choice') !== 'most') r['defender-choice'] = this.value('defender-choice');
    if (this.battle()) {
      if (this.goalOn()) r.goal = percentToShare(this.value('goal'));
      else r['attacker-armies'] = this.value('attacker-armies').trim();
      r['defender-armies'] = this.value('defender-armies').trim();
      r['stop-at'] = this.value('stop-at').trim();
      if (this.chain()) r.leave = this.value('leave').trim();
    }
    for (const side of ['attacker', 'defender']) {
      if (this.value(side + '-faces').trim() !== '6') r[side + '-faces'] = this.value(side + '-faces').trim();
      if (this.value(side + '-bonus') !== 'none') r[side + '-bonus'] = this.value(side + '-bonus');
    }
    return r;
  },

  // Input the page asks about rather than guess: "1,500" in the defender's armies (1500 armies, or
  // a chain of 1 and 500?) and, in English, in the goal (1.5 %, or 1500 with a thousands comma?).
  doubts(lang) {
    const grouped = GROUPED;
    const doubts = [];
    const defenders = this.value('defender-armies').trim();
    if (this.battle() && grouped.test(defenders)) {
      const parts = defenders.split(',');
      doubts.push({ field: 'defender-armies', problem: 'grouped_chain', whole: parts.join(''), parts, spaced: parts.join(', ') });
    }
    const goal = this.value('goal').trim();
    if (this.battle() && this.goalOn() && lang === 'en' && grouped.test(goal))
      doubts.push({ field: 'goal', problem: 'grouped_goal', point: goal.replace(',', '.') });
    return doubts;
  },

  // The address's query: every input that differs from what the command line assumes, under
  // its long option name; the goal as a share (goal=0.8).
  query() {
    const r = this.request();
    const parts = [];
    // A tree's '+' as %2B (a '+' in a query reads as a space) and its parentheses encoded too,
    // which some mail and chat programs take for the link's end.
    const add = (key, value) => parts.push(value === true ? key
      : key + '=' + encodeURIComponent(value).replace(/%2C/gi, ',').replace(/[()]/g, (c) => (c === '(' ? '%28' : '%29')));
    for (const key of ['attacker', 'defender', 'advantage', 'ties', 'defender-choice', 'attacker-armies',
                       'defender-armies', 'goal', 'stop-at', 'leave', 'attacker-faces', 'defender-faces',
                       'attacker-bonus', 'defender-bonus']) {
      if (!(key in r)) continue;
      if (key === 'stop-at' && r[key] === '0') continue;
      add(key, r[key]);
    }
    return parts.length ? '?' + parts.join('&') : '';
  },

  // Fills the form from a query such as the address's; false when it holds no input.
  fromQuery(query) {
    const params = new URLSearchParams(query);
    const known = [...this.texts, ...this.choices, 'advantage'];
    if (![...params.keys()].some((k) => known.includes(k))) return false;
    for (const id of this.texts) this.el(id).value = this.defaults[id];
    for (const id of this.choices) this.el(id).value = this.defaults[id];
    const battle = params.has('attacker-armies') || params.has('defender-armies') || params.has('goal');
    document.querySelector(`input[name=kind][value=${battle ? 'battle' : 'throw'}]`).checked = true;
    this.el('goal-on').checked = params.has('goal');
    for (const id of this.texts) {
      if (!params.has(id)) continue;
      this.el(id).value = id === 'goal' ? linkedGoal(params.get(id)) : params.get(id);
    }
    // A tree typed into a link by hand ("4+3") keeps its '+': no defender's field has a space
    // to mean.
    const typed = /(?:^|[?&])defender-armies=([^&]*)/.exec(query);
    if (typed) {
      try { this.el('defender-armies').value = decodeURIComponent(typed[1]); } catch (e) { /* as read above */ }
    }
    if (params.has('advantage')) this.el('ties').value = 'defender';
    if (params.has('ties')) this.setChoice('ties', params.get('ties'));
    if (params.has('defender-choice')) this.setChoice('defender-choice', params.get('defender-choice'));
    for (const id of ['attacker-bonus', 'defender-bonus'])
      if (params.has(id)) this.setChoice(id, params.get(id));
    if (params.has('attacker-faces') || params.has('defender-faces') || params.has('attacker-bonus') ||
        params.has('defender-bonus'))
      this.el('house-rules').open = true;
    return true;
  },
  setChoice(id, value) {
    const select = this.el(id);
    if ([...select.options].some((o) => o.value === value)) select.value = value;
  },

  // The address and the storage follow the inputs: the address replaced, not a new entry.
  remember() {
    const query = this.query();
    // The whole address, not the path alone: a path that starts with two slashes ("//index.html")
    // would be read as another host's, which replaceState refuses.
    const address = new URL(location.href);
    address.search = query;
    try { history.replaceState(null, '', address.href); } catch (e) { /* the address stays as it was */ }
    try { localStorage.setItem(this.storageKey, query); } catch (e) { /* storage off: nothing kept */ }
  },
  recall() {
    if (this.fromQuery(location.search)) return;
    let kept = null;
    try { kept = localStorage.getItem(this.storageKey); } catch (e) { kept = null; }
    if (kept) this.fromQuery(kept);
  },
};

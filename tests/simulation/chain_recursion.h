#pragma once

// The exact law of a short chain of territories, worked out here independently of the program:
// the chance of reaching each state by a plain walk over the states, and the chance to take
// every territory from a state by memoised recursion. One throw's split comes from visiting
// every throw of fair dice (battle_recursion.h).

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "battle_recursion.h"

namespace recursion {

struct Chain {
    int attackerArmies;
    std::vector<int> defenders;
    int attackerDice, defenderDice;
    bool advantage;
    int leave, stopAt;
    Rules rules = {};
};

struct ChainFigures {
    std::vector<double> conquered;                   // [k]: the chance to take territory k
    std::map<std::tuple<int, int, int>, double> ends;  // (taken, attacker left, defender left)
    Moments territories;
    Moments attackerLeft, defenderLeft;
    double throws = 0;                               // expected
};

inline Split ChainSplit(const Chain& c, int att, int def)
{
    return EnumerateSplit(std::min(c.attackerDice, att), std::min(c.defenderDice, def), c.advantage, c.rules);
}

inline ChainFigures SolveChain(const Chain& c)
{
    const int territories = static_cast<int>(c.defenders.size());
    ChainFigures f;
    f.conquered.assign(c.defenders.size(), 0.0);
    std::map<std::tuple<int, int, int>, double> reach{{{0, c.attackerArmies, c.defenders[0]}, 1.0}};
    for (int t = 0; t < territories; ++t)
        for (int total = c.attackerArmies + c.defenders[static_cast<std::size_t>(t)]; total >= 0; --total)
            for (int att = c.attackerArmies; att >= 0; --att) {
                const int def = total - att;
                const auto at = reach.find({t, att, def});
                if (def < 0 || at == reach.end())
                    continue;
                const double p = at->second;
                if (def == 0) {
                    f.conquered[static_cast<std::size_t>(t)] += p;
                    if (t + 1 == territories) {
                        f.ends[{t + 1, att, 0}] += p;
                    } else if (att - c.leave <= c.stopAt) {
                        f.ends[{t + 1, std::max(att - c.leave, 0), 0}] += p;
                    } else {
                        reach[{t + 1, att - c.leave, c.defenders[static_cast<std::size_t>(t) + 1]}] += p;
                    }
                    continue;
                }
                if (att <= c.stopAt) {
                    f.ends[{t, att, def}] += p;
                    continue;
                }
                const Split split = ChainSplit(c, att, def);
                const double moves = 1 - split[0][0];
                f.throws += p / moves;
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j)
                        if ((i || j) && split[i][j] > 0)
                            reach[{t, att - i, def - j}] += p * split[i][j] / moves;
            }
    double t1 = 0, t2 = 0, a1 = 0, a2 = 0, d1 = 0, d2 = 0;
    for (const auto& [end, p] : f.ends) {
        const auto [taken, att, def] = end;
        t1 += p * taken, t2 += p * taken * taken;
        a1 += p * att, a2 += p * att * att;
        d1 += p * def, d2 += p * def * def;
    }
    f.territories = {t1, t2 - t1 * t1};
    f.attackerLeft = {a1, a2 - a1 * a1};
    f.defenderLeft = {d1, d2 - d1 * d1};
    return f;
}

// The chance to take every territory with so many attacker armies, by recursion from the end;
// the states' chances kept from one count of armies to the next.
class TakesAll {
public:
    explicit TakesAll(Chain chain) : c_(std::move(chain)) {}
    double operator()(int armies) { return Chance(0, armies, c_.defenders[0]); }

private:
    double Chance(int t, int att, int def)
    {
        if (def == 0) {
            if (t + 1 == static_cast<int>(c_.defenders.size()))
                return 1;
            const int fighting = att - c_.leave;
            return fighting <= c_.stopAt ? 0 : Chance(t + 1, fighting, c_.defenders[static_cast<std::size_t>(t) + 1]);
        }
        if (att <= c_.stopAt)
            return 0;
        if (const auto known = memo_.find({t, att, def}); known != memo_.end())
            return known->second;
        const Split split = ChainSplit(c_, att, def);
        double sum = 0;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                if ((i || j) && split[i][j] > 0)
                    sum += split[i][j] * Chance(t, att - i, def - j);
        return memo_[{t, att, def}] = sum / (1 - split[0][0]);
    }

    Chain c_;
    std::map<std::tuple<int, int, int>, double> memo_;
};

}  // namespace recursion

#pragma once

// The exact law of a small whole battle, worked out here independently of the program: one
// throw's split by visiting every throw of fair dice, then the battle's states by recursion.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace recursion {

// split[i][j]: the chance that a throw of a against d dice costs the attacker i and the defender j.
using Split = std::array<std::array<double, 6>, 6>;

// House rules: each side's faces, and its bonus: 1 on its highest die after ranking, or on all;
// and ties that go to the attacker, costing the defender (in place of the advantage).
enum class Bonus { None, High, All };
struct Rules {
    int attackerFaces = 6, defenderFaces = 6;
    Bonus attackerBonus = Bonus::None, defenderBonus = Bonus::None;
    bool tiesToAttacker = false;
};

inline Split EnumerateSplit(int a, int d, bool advantage, const Rules& rules = {})
{
    Split split{};
    const int dice = a + d;
    int throws = 1;
    for (int i = 0; i < dice; ++i)
        throws *= i < a ? rules.attackerFaces : rules.defenderFaces;
    const auto raised = [](Bonus bonus, std::size_t k) {
        return bonus == Bonus::All || (bonus == Bonus::High && k == 0) ? 1 : 0;
    };
    for (int code = 0; code < throws; ++code) {
        std::vector<int> attack, defend;
        int rest = code;
        for (int i = 0; i < dice; ++i) {
            const int faces = i < a ? rules.attackerFaces : rules.defenderFaces;
            (i < a ? attack : defend).push_back(rest % faces + 1);
            rest /= faces;
        }
        std::sort(attack.begin(), attack.end(), std::greater<>());
        std::sort(defend.begin(), defend.end(), std::greater<>());
        for (std::size_t k = 0; k < attack.size(); ++k)
            attack[k] += raised(rules.attackerBonus, k);
        for (std::size_t k = 0; k < defend.size(); ++k)
            defend[k] += raised(rules.defenderBonus, k);
        int attackerLost = 0, defenderLost = 0;
        for (std::size_t k = 0; k < std::min(attack.size(), defend.size()); ++k) {
            if (attack[k] > defend[k] || (attack[k] == defend[k] && rules.tiesToAttacker))
                ++defenderLost;
            else if (attack[k] < defend[k] || advantage)
                ++attackerLost;
        }
        split[static_cast<std::size_t>(attackerLost)][static_cast<std::size_t>(defenderLost)] += 1.0 / throws;
    }
    return split;
}

struct Battle {
    int attackerArmies, defenderArmies, attackerDice, defenderDice;
    bool advantage;
    int stopAt;
    Rules rules = {};
};

struct Moments {
    double mean = 0, variance = 0;
};

struct Figures {
    std::map<std::pair<int, int>, double> ends;  // (attacker left, defender left) -> probability
    double attackerWins = 0;
    Moments attackerLeft, defenderLeft, throws;
};

inline Figures Solve(const Battle& b)
{
    const auto ends = [&](int att, int def) { return def == 0 || att <= b.stopAt; };
    const auto splitAt = [&](int att, int def) {
        return EnumerateSplit(std::min(b.attackerDice, att), std::min(b.defenderDice, def), b.advantage, b.rules);
    };
    // Forward: the chance of reaching each state, states taken by falling armies in all; a throw
    // that costs nobody leaves the state as it is, so it only rescales the others.
    Figures f;
    std::map<std::pair<int, int>, double> reach{{{b.attackerArmies, b.defenderArmies}, 1.0}};
    for (int total = b.attackerArmies + b.defenderArmies; total >= 0; --total)
        for (int att = b.attackerArmies; att >= 0; --att) {
            const int def = total - att;
            const auto at = reach.find({att, def});
            if (def < 0 || at == reach.end())
                continue;
            if (ends(att, def)) {
                f.ends[{att, def}] += at->second;
                continue;
            }
            const Split split = splitAt(att, def);
            const double moves = 1 - split[0][0];
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    if ((i || j) && split[i][j] > 0)
                        reach[{att - i, def - j}] += at->second * split[i][j] / moves;
        }
    double a1 = 0, a2 = 0, d1 = 0, d2 = 0;
    for (const auto& [end, p] : f.ends) {
        if (end.second == 0)
            f.attackerWins += p;
        a1 += p * end.first, a2 += p * end.first * end.first;
        d1 += p * end.second, d2 += p * end.second * end.second;
    }
    f.attackerLeft = {a1, a2 - a1 * a1};
    f.defenderLeft = {d1, d2 - d1 * d1};
    // Backward: the first two moments of the throws still to come from each state.
    std::map<std::pair<int, int>, std::pair<double, double>> memo;
    std::function<std::pair<double, double>(int, int)> throws = [&](int att, int def) -> std::pair<double, double> {
        if (ends(att, def))
            return {0, 0};
        if (const auto known = memo.find({att, def}); known != memo.end())
            return known->second;
        const Split split = splitAt(att, def);
        const double stay = split[0][0];
        double next1 = 0, next2 = 0;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                if ((i || j) && split[i][j] > 0) {
                    const auto [e1, e2] = throws(att - i, def - j);
                    next1 += split[i][j] * e1;
                    next2 += split[i][j] * e2;
                }
        const double e1 = (1 + next1) / (1 - stay);
        const double e2 = (1 + 2 * (stay * e1 + next1) + next2) / (1 - stay);
        return memo[{att, def}] = {e1, e2};
    };
    const auto [t1, t2] = throws(b.attackerArmies, b.defenderArmies);
    f.throws = {t1, t2 - t1 * t1};
    return f;
}

}  // namespace recursion

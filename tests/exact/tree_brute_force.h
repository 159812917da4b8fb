#pragma once

// The attack on a small tree worked out here independently of the program: every order of the
// attacks over every group of armies (not one place at a time) and every move, by memoised
// recursion over the whole state of the attack; each battle's ends from the plain recursion over
// its states (battle_recursion.h).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "../simulation/battle_recursion.h"
#include "territory_tree.h"
#include "tree_plan.h"

namespace brute {

struct Group {
    int place;        // 0 home, t + 1 territory t
    unsigned remaining;  // bit i: child i of the place still to take
    int armies;
    friend auto operator<=>(const Group&, const Group&) = default;
};
using State = std::vector<Group>;

struct Attack {
    mMain::TerritoryTree tree;
    int attackerDice = 3, defenderDice = 2;
    mMain::TieRule ties = mMain::TieRule::Defender;
    int leave = 1;
};

class TreeBrute {
public:
    explicit TreeBrute(Attack attack) : a_(std::move(attack))
    {
        children_.resize(a_.tree.territories.size() + 1);
        for (std::size_t t = 0; t < a_.tree.territories.size(); ++t)
            children_[static_cast<std::size_t>(a_.tree.territories[t].parent + 1)].push_back(static_cast<int>(t));
    }

    // The best chance to take everything from `armies` at home.
    double Best(int armies) { return Value(Start(armies), nullptr); }
    // The chance under a fixed plan that picks its attacks and moves by a hash of the state.
    double Fixed(int armies, unsigned seed) { return Value(Start(armies), &seed); }

    const std::vector<int>& Children(int place) const { return children_[static_cast<std::size_t>(place)]; }

    // (armies left after a won battle) -> chance, and (armies left after a lost one) -> chance.
    const recursion::Figures& Battle(int territory, int armies)
    {
        const auto key = std::make_pair(territory, armies);
        if (const auto known = battles_.find(key); known != battles_.end())
            return known->second;
        const mMain::TreeTerritory& t = a_.tree.territories[static_cast<std::size_t>(territory)];
        recursion::Rules rules;
        rules.tiesToAttacker = a_.ties == mMain::TieRule::Attacker;
        if (t.bonus)
            rules.defenderBonus = *t.bonus == mMain::DieBonus::High ? recursion::Bonus::High
                                  : *t.bonus == mMain::DieBonus::All ? recursion::Bonus::All
                                                                     : recursion::Bonus::None;
        const int defenderDice = t.dice > 0 ? t.dice : a_.defenderDice;
        return battles_.emplace(key, Solve(armies, t.defenders, defenderDice, rules)).first->second;
    }

    int Leave() const { return a_.leave; }

private:
    // One throw's split as whole counts of the throws over their number: the enumeration's sum of
    // thousands of 1 / throws would carry its rounding into every battle.
    recursion::Split SplitAt(int a, int d, const recursion::Rules& rules) const
    {
        recursion::Split split =
            recursion::EnumerateSplit(a, d, a_.ties == mMain::TieRule::Defender, rules);
        double throws = 1;
        for (int i = 0; i < a + d; ++i)
            throws *= i < a ? rules.attackerFaces : rules.defenderFaces;
        for (auto& row : split)
            for (double& p : row)
                p = std::round(p * throws) / throws;
        return split;
    }

    // The battle's ends (attacker left, defender left) by the chance of reaching each state, and
    // its expected throws: each state's throws that change it take 1 / (1 - stay) throws.
    recursion::Figures Solve(int attacker, int defender, int defenderDice, const recursion::Rules& rules) const
    {
        recursion::Figures f;
        std::map<std::pair<int, int>, double> reach{{{attacker, defender}, 1.0}};
        for (int total = attacker + defender; total >= 0; --total)
            for (int att = attacker; att >= 0; --att) {
                const int def = total - att;
                const auto at = reach.find({att, def});
                if (def < 0 || at == reach.end())
                    continue;
                if (def == 0 || att == 0) {
                    f.ends[{att, def}] += at->second;
                    continue;
                }
                const recursion::Split split =
                    SplitAt(std::min(a_.attackerDice, att), std::min(defenderDice, def), rules);
                const double moves = 1 - split[0][0];
                f.throws.mean += at->second / moves;
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j)
                        if ((i || j) && split[i][j] > 0)
                            reach[{std::max(att - i, 0), std::max(def - j, 0)}] += at->second * split[i][j] / moves;
            }
        return f;
    }

    State Start(int armies) const
    {
        return {{0, (1u << Children(0).size()) - 1, armies}};
    }

    double Value(State state, const unsigned* seed)
    {
        std::erase_if(state, [](const Group& g) { return g.remaining == 0; });
        if (state.empty())
            return 1;
        for (const Group& g : state)
            if (g.armies <= 0)
                return 0;
        std::sort(state.begin(), state.end());
        auto& memo = seed ? fixed_ : best_;
        if (const auto known = memo.find(state); known != memo.end())
            return known->second;
        // Every attack open: a group and one of its children still to take.
        std::vector<std::pair<std::size_t, int>> attacks;
        for (std::size_t j = 0; j < state.size(); ++j)
            for (std::size_t i = 0; i < Children(state[j].place).size(); ++i)
                if (state[j].remaining & (1u << i))
                    attacks.emplace_back(j, static_cast<int>(i));
        const auto hash = [&](std::size_t salt) {
            std::size_t h = *seed * 0x9e3779b97f4a7c15ull + salt;
            for (const Group& g : state)
                h = (h ^ static_cast<std::size_t>(g.place * 131 + g.remaining * 17 + g.armies)) * 0x100000001b3ull;
            return h ^ (h >> 29);
        };
        double best = 0;
        for (std::size_t k = 0; k < attacks.size(); ++k) {
            if (seed && k != hash(0) % attacks.size())
                continue;
            const auto [j, i] = attacks[k];
            const Group group = state[j];
            const int child = Children(group.place)[static_cast<std::size_t>(i)];
            double value = 0;
            for (const auto& [end, p] : Battle(child, group.armies).ends) {
                if (end.second != 0)
                    continue;  // lost: the group has no army left, nothing more is taken from there
                const int y = end.first;
                const int lowest = std::min(a_.leave, y);
                double after = 0;
                for (int m = y; m >= lowest; --m) {
                    if (seed && m != y - static_cast<int>(hash(7 + static_cast<std::size_t>(y)) % static_cast<std::size_t>(y - lowest + 1)))
                        continue;
                    State next = state;
                    next[j] = {group.place, group.remaining & ~(1u << i), y - m};
                    next.push_back({child + 1, (1u << Children(child + 1).size()) - 1, m - std::min(m, a_.leave)});
                    after = std::max(after, Value(std::move(next), seed));
                }
                value += p * after;
            }
            best = std::max(best, value);
        }
        return memo[state] = best;
    }

    Attack a_;
    std::vector<std::vector<int>> children_;
    std::map<std::pair<int, int>, recursion::Figures> battles_;
    std::map<State, double> best_, fixed_;
};

// The figures of an attack that follows a plan, worked out by following it through every
// battle's ends, one group at a time (the groups' battles being independent).
struct Followed {
    double wins = 0;
    std::vector<double> taken, armiesAtEnd;
    double left = 0, throws = 0;
};

inline Followed Follow(TreeBrute& brute, const mMain::TreePlan& plan, std::size_t territories, int armies)
{
    Followed f;
    f.taken.assign(territories, 0.0);
    f.armiesAtEnd.assign(territories, 0.0);
    // Returns the chance this group takes all it still has to take.
    std::function<double(int, unsigned, int, double)> go = [&](int place, unsigned remaining, int g, double p) -> double {
        const auto stand = [&](int count) {
            if (place > 0)
                f.armiesAtEnd[static_cast<std::size_t>(place - 1)] += p * count;
            f.left += p * count;
        };
        if (remaining == 0 || g <= 0) {
            stand(g);
            return remaining == 0 ? 1 : 0;
        }
        const int i = plan.Next(place, remaining, g);
        const int child = brute.Children(place)[static_cast<std::size_t>(i)];
        const recursion::Figures& battle = brute.Battle(child, g);
        f.throws += p * battle.throws.mean;
        double all = 0;
        for (const auto& [end, q] : battle.ends) {
            if (end.second != 0) {
                stand(end.first);
                continue;
            }
            const int y = end.first;
            const int moveIn = plan.MoveIn(place, remaining, i, y);
            const int stay = std::min(moveIn, brute.Leave());
            f.taken[static_cast<std::size_t>(child)] += p * q;
            f.armiesAtEnd[static_cast<std::size_t>(child)] += p * q * stay;
            f.left += p * q * stay;
            const double below = go(child + 1, (1u << brute.Children(child + 1).size()) - 1, moveIn - stay, p * q);
            const double beside = go(place, remaining & ~(1u << i), y - moveIn, p * q);
            all += q * below * beside;
        }
        return all;
    };
    f.wins = go(0, (1u << brute.Children(0).size()) - 1, armies, 1.0);
    return f;
}

}  // namespace brute

namespace brute {

// The attack on a small tree as a game played throw by throw over every interleaving of the
// groups' battles: the attacker picks each attack and move to take everything, each defender
// picks its dice after seeing the attacker's to stop it, every throw of fair dice visited. Ties
// cost one side (never nobody), so no throw leaves its state as it was.
class TreeGame {
public:
    explicit TreeGame(Attack attack) : a_(std::move(attack))
    {
        children_.resize(a_.tree.territories.size() + 1);
        for (std::size_t t = 0; t < a_.tree.territories.size(); ++t)
            children_[static_cast<std::size_t>(a_.tree.territories[t].parent + 1)].push_back(static_cast<int>(t));
    }

    double Value(int armies) { return Groups({{0, (1u << children_[0].size()) - 1, armies}}); }

private:
    // A battle under way: group j attacks child i of its place, a against d armies.
    struct Battle {
        int j, i, a, d;
        friend auto operator<=>(const Battle&, const Battle&) = default;
    };

    double Groups(State state)
    {
        std::erase_if(state, [](const Group& g) { return g.remaining == 0; });
        if (state.empty())
            return 1;
        for (const Group& g : state)
            if (g.armies <= 0)
                return 0;
        std::sort(state.begin(), state.end());
        if (const auto known = groups_.find(state); known != groups_.end())
            return known->second;
        double best = 0;
        for (std::size_t j = 0; j < state.size(); ++j)
            for (std::size_t i = 0; i < children_[static_cast<std::size_t>(state[j].place)].size(); ++i)
                if (state[j].remaining & (1u << i)) {
                    const int child = children_[static_cast<std::size_t>(state[j].place)][i];
                    const int defenders = a_.tree.territories[static_cast<std::size_t>(child)].defenders;
                    best = std::max(best, Fight(state, {static_cast<int>(j), static_cast<int>(i), state[j].armies, defenders}));
                }
        return groups_[state] = best;
    }

    double Fight(const State& state, const Battle& b)
    {
        const Group& group = state[static_cast<std::size_t>(b.j)];
        const int child = children_[static_cast<std::size_t>(group.place)][static_cast<std::size_t>(b.i)];
        if (b.a == 0)
            return 0;  // the group is gone with its branch still to take
        if (b.d == 0) {
            double best = 0;
            for (int m = std::min(a_.leave, b.a); m <= b.a; ++m) {
                if (b.a >= a_.leave && m < a_.leave)
                    continue;
                State next = state;
                next[static_cast<std::size_t>(b.j)] = {group.place, group.remaining & ~(1u << b.i), b.a - m};
                next.push_back({child + 1, (1u << children_[static_cast<std::size_t>(child) + 1].size()) - 1,
                                m - std::min(m, a_.leave)});
                best = std::max(best, Groups(std::move(next)));
            }
            return best;
        }
        const auto key = std::make_pair(state, b);
        if (const auto known = battles_.find(key); known != battles_.end())
            return known->second;
        const mMain::TreeTerritory& t = a_.tree.territories[static_cast<std::size_t>(child)];
        const int attackers = std::min(a_.attackerDice, b.a);
        const int most = std::min(t.dice > 0 ? t.dice : a_.defenderDice, b.d);
        double value = 0;
        int rolls = 1;
        for (int k = 0; k < attackers; ++k)
            rolls *= 6;
        for (int code = 0; code < rolls; ++code) {
            std::vector<int> attack;
            for (int k = 0, rest = code; k < attackers; ++k, rest /= 6)
                attack.push_back(rest % 6 + 1);
            std::sort(attack.begin(), attack.end(), std::greater<>());
            double least = 2;
            for (int dice = 1; dice <= most; ++dice) {
                int defends = 1;
                for (int k = 0; k < dice; ++k)
                    defends *= 6;
                double chance = 0;
                for (int other = 0; other < defends; ++other) {
                    std::vector<int> defend;
                    for (int k = 0, rest = other; k < dice; ++k, rest /= 6)
                        defend.push_back(rest % 6 + 1);
                    std::sort(defend.begin(), defend.end(), std::greater<>());
                    for (std::size_t k = 0; k < defend.size(); ++k)
                        defend[k] += t.bonus == mMain::DieBonus::All || (t.bonus == mMain::DieBonus::High && k == 0) ? 1 : 0;
                    int attackerLost = 0, defenderLost = 0;
                    for (std::size_t k = 0; k < std::min(attack.size(), defend.size()); ++k) {
                        const bool attackerWins = attack[k] > defend[k] || (attack[k] == defend[k] && a_.ties == mMain::TieRule::Attacker);
                        (attackerWins ? defenderLost : attackerLost) += 1;
                    }
                    chance += Fight(state, {b.j, b.i, b.a - attackerLost, b.d - defenderLost}) / defends;
                }
                least = std::min(least, chance);
            }
            value += least / rolls;
        }
        return battles_[key] = value;
    }

    Attack a_;
    std::vector<std::vector<int>> children_;
    std::map<State, double> groups_;
    std::map<std::pair<State, Battle>, double> battles_;
};

}  // namespace brute

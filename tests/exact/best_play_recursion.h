#pragma once

// The defender's best play worked out here from its definition, independently of the program:
// every throw of the attacker's dice is visited; against it the defender may throw 1..its most
// dice, each throw of those visited too, and takes the number that leaves the attacker the least
// chance to take every territory (the most dice where none is strictly less). A state that a
// throw can leave as it was (ties to nobody) has its chance found by choosing, solving the
// linear equation of those choices, and choosing again until the choices stay. Then the chance
// of each end and the expected throws follow from the choices by recursion. Number: exact
// fractions for small battles, long double for larger ones.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "exact_fraction.h"

namespace bestplay {

// Who loses a pair of equal dice.
enum class Ties { Nobody, Defender, Attacker };  // ties go to: nobody, the defender, the attacker

struct Rules {
    int attackerDice = 3, defenderDice = 2;
    Ties ties = Ties::Defender;
    int attackerFaces = 6, defenderFaces = 6;
    int attackerTop = 0, attackerAll = 0;  // a bonus: +1 on the highest die, or on every die
    int defenderTop = 0, defenderAll = 0;
};

struct Attack {
    Rules rules;
    int attacker = 0;
    std::vector<int> defenders;
    int leave = 1, stop = 0;
};

using EndKey = std::tuple<int, int, int>;  // territories taken, attacker left, defender left

// Every throw of n dice of so many faces, each sorted highest first, all equally likely.
inline std::vector<std::vector<int>> AllThrows(int n, int faces)
{
    std::vector<std::vector<int>> throws;
    std::vector<int> dice(static_cast<std::size_t>(n), 1);
    for (;;) {
        std::vector<int> sorted = dice;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        throws.push_back(sorted);
        std::size_t i = 0;
        while (i < dice.size() && dice[i] == faces)
            dice[i++] = 1;
        if (i == dice.size())
            return throws;
        ++dice[i];
    }
}

// The armies each side loses when these sorted throws meet.
inline std::pair<int, int> Losses(const Rules& r, const std::vector<int>& attack, const std::vector<int>& defend)
{
    int attackerLost = 0, defenderLost = 0;
    for (std::size_t k = 0; k < std::min(attack.size(), defend.size()); ++k) {
        const int a = attack[k] + r.attackerAll + (k == 0 ? r.attackerTop : 0);
        const int d = defend[k] + r.defenderAll + (k == 0 ? r.defenderTop : 0);
        if (a > d || (a == d && r.ties == Ties::Attacker))
            ++defenderLost;
        else if (a < d || r.ties == Ties::Defender)
            ++attackerLost;
    }
    return {attackerLost, defenderLost};
}

inline fractions::Fraction Make(fractions::Whole num, fractions::Whole den, fractions::Fraction)
{
    return fractions::Reduced(num, den);
}
inline long double Make(fractions::Whole num, fractions::Whole den, long double)
{
    return static_cast<long double>(num) / static_cast<long double>(den);
}
inline bool Less(fractions::Fraction x, fractions::Fraction y)
{
    return (x + fractions::Fraction{-y.num, y.den}).num < 0;
}
// In long double the sums of different choices round differently: a difference within a few
// units in the last place is a tie.
inline bool Less(long double x, long double y) { return x < y - 1e-15L * (y < 0 ? -y : y); }
inline fractions::Fraction Minus(fractions::Fraction x, fractions::Fraction y)
{
    return x + fractions::Fraction{-y.num, y.den};
}
inline long double Minus(long double x, long double y) { return x - y; }
inline fractions::Fraction Divide(fractions::Fraction x, fractions::Fraction y)
{
    return x * fractions::Reduced(y.den, y.num);
}
inline long double Divide(long double x, long double y) { return x / y; }
inline double ToDouble(fractions::Fraction x) { return fractions::ToDouble(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }

template <class Number>
class Reference {
public:
    explicit Reference(Attack attack) : a_(std::move(attack)) {}

    // The chance to take every territory from territory t with so many armies a side.
    Number Chance(int t, int attacker, int defender) { return Solve(t, attacker, defender).win; }

    // The defender's dice in the state against the attacker's throw (sorted highest first).
    int Choice(int t, int attacker, int defender, const std::vector<int>& attackerThrow)
    {
        const State& s = Solve(t, attacker, defender);
        const auto& throws = Throws(std::min(a_.rules.attackerDice, attacker), a_.rules.attackerFaces);
        const auto at = std::find(throws.begin(), throws.end(), attackerThrow) - throws.begin();
        return s.choice[static_cast<std::size_t>(at)];
    }

    // The chance if the defender throws k dice against the attacker's throw in this state, and
    // plays best after.
    Number ChanceWith(int t, int attacker, int defender, const std::vector<int>& attackerThrow, int k)
    {
        const State& s = Solve(t, attacker, defender);
        const auto& throws = Throws(std::min(a_.rules.attackerDice, attacker), a_.rules.attackerFaces);
        const auto u =
            static_cast<std::size_t>(std::find(throws.begin(), throws.end(), attackerThrow) - throws.begin());
        const auto i = static_cast<std::size_t>(k - 1);
        return s.b[i][u] + s.c[i][u] * s.win;
    }

    struct Outlook {
        std::map<EndKey, Number> ends;
        Number throws{};
    };
    // Every end from the start, and the expected throws, under best play.
    const Outlook& FromTheStart() { return Ends(0, a_.attacker, a_.defenders.front()); }

private:
    struct State {
        Number win{};
        std::vector<int> choice;                    // by the attacker's throw
        std::map<std::pair<int, int>, Number> law;  // of one throw under the choices, (0, 0) included
        std::vector<std::vector<Number>> b, c;      // [k - 1][attacker throw]: see Solve
    };

    const std::vector<std::vector<int>>& Throws(int n, int faces)
    {
        auto& t = throws_[{n, faces}];
        if (t.empty())
            t = AllThrows(n, faces);
        return t;
    }

    // [attacker throw][split]: in how many of the defender's throws of k dice.
    const std::vector<std::map<std::pair<int, int>, fractions::Whole>>& Counts(int attackerDice, int k)
    {
        auto& c = counts_[{attackerDice, k}];
        if (c.empty())
            for (const auto& attack : Throws(attackerDice, a_.rules.attackerFaces)) {
                c.emplace_back();
                for (const auto& defend : Throws(k, a_.rules.defenderFaces))
                    ++c.back()[Losses(a_.rules, attack, defend)];
            }
        return c;
    }

    Number Boundary(int t, int attacker)
    {
        if (t + 1 == static_cast<int>(a_.defenders.size()))
            return Make(1, 1, Number{});
        const int fighting = attacker - a_.leave;
        if (fighting <= a_.stop)
            return Number{};
        return Chance(t + 1, fighting, a_.defenders[static_cast<std::size_t>(t) + 1]);
    }

    Number Next(int t, int attacker, int defender)
    {
        if (defender == 0)
            return Boundary(t, attacker);
        if (attacker <= a_.stop)
            return Number{};
        return Chance(t, attacker, defender);
    }

    const State& Solve(int t, int attacker, int defender)
    {
        const auto key = std::make_tuple(t, attacker, defender);
        if (const auto found = states_.find(key); found != states_.end())
            return found->second;
        const Rules& r = a_.rules;
        const int attackerDice = std::min(r.attackerDice, attacker);
        const int most = std::min(r.defenderDice, defender);
        const auto attackerThrows = static_cast<fractions::Whole>(Throws(attackerDice, r.attackerFaces).size());
        // For each throw of the attacker and each k: the chance without the state itself (b) and
        // the chance that the throw costs nobody (c); the state's chance x is then b + c x.
        State s;
        std::vector<std::vector<Number>>& b = s.b;
        std::vector<std::vector<Number>>& c = s.c;
        for (int k = 1; k <= most; ++k) {
            const auto& counts = Counts(attackerDice, k);
            fractions::Whole defenderThrows = 1;
            for (int i = 0; i < k; ++i)
                defenderThrows *= r.defenderFaces;
            b.emplace_back();
            c.emplace_back();
            for (const auto& split : counts) {
                Number bk{}, ck{};
                for (const auto& [lost, n] : split) {
                    const Number p = Make(n, defenderThrows, Number{});
                    if (lost.first == 0 && lost.second == 0)
                        ck = ck + p;
                    else
                        bk = bk + p * Next(t, attacker - lost.first, defender - lost.second);
                }
                b.back().push_back(bk);
                c.back().push_back(ck);
            }
        }
        const std::size_t n = b.front().size();
        s.choice.assign(n, most);
        const Number one = Make(1, 1, Number{});
        const Number each = Make(1, attackerThrows, Number{});
        const auto solve = [&] {
            Number sumB{}, sumC{};
            for (std::size_t u = 0; u < n; ++u) {
                const auto k = static_cast<std::size_t>(s.choice[u] - 1);
                sumB = sumB + each * b[k][u];
                sumC = sumC + each * c[k][u];
            }
            return Divide(sumB, Minus(one, sumC));
        };
        Number x = solve();
        for (;;) {
            bool changed = false;
            for (std::size_t u = 0; u < n; ++u) {
                int best = most;
                const auto value = [&](int k) {
                    return b[static_cast<std::size_t>(k - 1)][u] + c[static_cast<std::size_t>(k - 1)][u] * x;
                };
                Number bestValue = value(most);
                for (int k = most - 1; k >= 1; --k) {
                    const Number v = value(k);
                    if (Less(v, bestValue))
                        best = k, bestValue = v;
                }
                changed = changed || best != s.choice[u];
                s.choice[u] = best;
            }
            if (!changed)
                break;
            x = solve();
        }
        s.win = x;
        for (std::size_t u = 0; u < n; ++u) {
            const int k = s.choice[u];
            fractions::Whole defenderThrows = 1;
            for (int i = 0; i < k; ++i)
                defenderThrows *= r.defenderFaces;
            for (const auto& [lost, count] : Counts(attackerDice, k)[u])
                s.law[lost] = s.law[lost] + each * Make(count, defenderThrows, Number{});
        }
        return states_.emplace(key, std::move(s)).first->second;
    }

    const Outlook& Ends(int t, int attacker, int defender)
    {
        const auto key = std::make_tuple(t, attacker, defender);
        if (const auto found = outlooks_.find(key); found != outlooks_.end())
            return found->second;
        Outlook o;
        const Number one = Make(1, 1, Number{});
        if (defender == 0) {
            const int fighting = attacker - a_.leave;
            if (t + 1 == static_cast<int>(a_.defenders.size()))
                o.ends[{t + 1, attacker, 0}] = one;
            else if (fighting <= a_.stop)
                o.ends[{t + 1, std::max(fighting, 0), 0}] = one;
            else
                o = Ends(t + 1, fighting, a_.defenders[static_cast<std::size_t>(t) + 1]);
        } else if (attacker <= a_.stop) {
            o.ends[{t, attacker, defender}] = one;
        } else {
            const State s = Solve(t, attacker, defender);
            const auto stays = s.law.find({0, 0});
            const Number moves = stays == s.law.end() ? one : Minus(one, stays->second);
            o.throws = Divide(one, moves);
            for (const auto& [lost, p] : s.law) {
                if (lost.first == 0 && lost.second == 0)
                    continue;
                const Number share = Divide(p, moves);
                const Outlook& next = Ends(t, attacker - lost.first, defender - lost.second);
                for (const auto& [end, q] : next.ends)
                    o.ends[end] = o.ends[end] + share * q;
                o.throws = o.throws + share * next.throws;
            }
        }
        return outlooks_.emplace(key, std::move(o)).first->second;
    }

    Attack a_;
    std::map<std::pair<int, int>, std::vector<std::vector<int>>> throws_;
    std::map<std::pair<int, int>, std::vector<std::map<std::pair<int, int>, fractions::Whole>>> counts_;
    std::map<std::tuple<int, int, int>, State> states_;
    std::map<std::tuple<int, int, int>, Outlook> outlooks_;
};

}  // namespace bestplay

// Whether the attacker's throwing its most dice is its best play, against a defender who throws
// its most dice and against one who plays best: worked out here as a game in which the attacker
// too may choose its dice before each throw (every throw of both sides visited, long double).
// Where it holds, the attacker's chance with its most dice is its chance with its best choice.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "best_play_recursion.h"

namespace {

using bestplay::Rules;
using bestplay::Ties;

class Game {
public:
    Game(Rules rules, int stop, bool attackerChooses, bool defenderChooses)
        : r_(rules), stop_(stop), attackerChooses_(attackerChooses), defenderChooses_(defenderChooses)
    {
    }

    // The attacker's chance to win from a v d, each side playing as set: the attacker to raise it,
    // the defender, after seeing the attacker's dice, to lower it.
    long double Chance(int a, int d)
    {
        if (d == 0)
            return 1;
        if (a <= stop_)
            return 0;
        if (const auto found = memo_.find({a, d}); found != memo_.end())
            return found->second;
        const int mostAttackers = std::min(r_.attackerDice, a);
        const int mostDefenders = std::min(r_.defenderDice, d);
        // For each count n of the attacker's dice and k of the defender's, for each throw of the
        // attacker: the chance without this state (b) and the chance the throw costs nobody (c).
        struct Options {
            std::vector<std::vector<long double>> b, c;  // [k][throw]
        };
        std::vector<Options> options;
        for (int n = attackerChooses_ ? 1 : mostAttackers; n <= mostAttackers; ++n) {
            Options o;
            for (int k = defenderChooses_ ? 1 : mostDefenders; k <= mostDefenders; ++k) {
                o.b.emplace_back();
                o.c.emplace_back();
                for (const auto& law : Law(n, k)) {
                    long double b = 0, c = 0;
                    for (const auto& [lost, p] : law) {
                        if (lost.first == 0 && lost.second == 0)
                            c += p;
                        else
                            b += p * Chance(a - lost.first, d - lost.second);
                    }
                    o.b.back().push_back(b);
                    o.c.back().push_back(c);
                }
            }
            options.push_back(std::move(o));
        }
        // The state's chance where a throw can repeat: the fixed point of a contraction, so
        // rounds from 0 reach it.
        long double x = 0;
        for (int round = 0; round < 100000; ++round) {
            long double best = -1;
            for (const Options& o : options) {
                long double sum = 0;
                const std::size_t throws = o.b.front().size();
                for (std::size_t u = 0; u < throws; ++u) {
                    long double least = 2;
                    for (std::size_t k = 0; k < o.b.size(); ++k)
                        least = std::min(least, o.b[k][u] + o.c[k][u] * x);
                    sum += least;
                }
                best = std::max(best, sum / static_cast<long double>(throws));
            }
            const bool settled = std::fabs(best - x) < 1e-19L;
            x = best;
            if (settled)
                break;
        }
        return memo_[{a, d}] = x;
    }

private:
    // [attacker throw]: the chance of each split over the defender's throws of k dice.
    const std::vector<std::map<std::pair<int, int>, long double>>& Law(int n, int k)
    {
        auto& law = laws_[{n, k}];
        if (law.empty()) {
            const auto defends = bestplay::AllThrows(k, r_.defenderFaces);
            for (const auto& attack : bestplay::AllThrows(n, r_.attackerFaces)) {
                law.emplace_back();
                for (const auto& defend : defends)
                    law.back()[bestplay::Losses(r_, attack, defend)] += 1.0L / static_cast<long double>(defends.size());
            }
        }
        return law;
    }

    Rules r_;
    int stop_;
    bool attackerChooses_, defenderChooses_;
    std::map<std::pair<int, int>, long double> memo_;
    std::map<std::pair<int, int>, std::vector<std::map<std::pair<int, int>, long double>>> laws_;
};

// The most the attacker gains, over every state up to 8 v 7, by choosing its dice.
long double MostGain(const Rules& rules, int stop, bool defenderChooses)
{
    Game most(rules, stop, false, defenderChooses);
    Game free(rules, stop, true, defenderChooses);
    long double gain = 0;
    for (int a = stop + 1; a <= 8; ++a)
        for (int d = 1; d <= 7; ++d)
            gain = std::max(gain, free.Chance(a, d) - most.Chance(a, d));
    return gain;
}

Rules Dice(int attacker, int defender, Ties ties)
{
    Rules r;
    r.attackerDice = attacker;
    r.defenderDice = defender;
    r.ties = ties;
    return r;
}

TEST(AttackerDice, WithSixSidedDiceTheMostAreBestAgainstEitherDefender)
{
    for (const Ties ties : {Ties::Nobody, Ties::Defender, Ties::Attacker})
        for (const auto& [attacker, defender] : {std::pair{3, 2}, std::pair{2, 2}, std::pair{3, 3}})
            for (const int stop : {0, 2})
                for (const bool defenderChooses : {false, true})
                    EXPECT_LT(MostGain(Dice(attacker, defender, ties), stop, defenderChooses), 1e-16L)
                        << attacker << " v " << defender << " dice, ties " << static_cast<int>(ties) << ", stop "
                        << stop << (defenderChooses ? ", best defender" : ", most dice");
}

// Not under every house rule: a three-sided attacker against ten-sided dice with a bonus on
// each does better with fewer dice against a best defender. So the program does not claim it.
TEST(AttackerDice, UnderSomeHouseRulesFewerDoBetterAgainstABestDefender)
{
    Rules r = Dice(3, 3, Ties::Defender);
    r.attackerFaces = 3;
    r.defenderFaces = 10;
    r.defenderAll = 1;
    EXPECT_LT(MostGain(r, 0, false), 1e-16L);
    EXPECT_GT(MostGain(r, 0, true), 1e-9L);
}

}  // namespace

#pragma once

// The exact law of one throw's losses for small battles, by enumerating every throw of fair
// dice in whole numbers. Each side's F^n throws are first counted by their faces sorted highest
// first, and only the distinct sorted throws of the two sides are paired: 5 against 5 six-sided
// dice then pairs 252 x 252 sorted throws rather than visiting 6^10 throws. A bonus is applied
// as the house rule reads: to the highest die after ranking, or to every die.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "run_settings.h"

namespace enumeration {

using Faces = std::vector<int>;

// Every throw of n dice, by its faces highest first, with how many throws give it.
inline std::map<Faces, std::int64_t> SortedThrows(int n, int sides = 6)
{
    std::map<Faces, std::int64_t> counts;
    Faces faces(static_cast<std::size_t>(n), 1);
    for (;;) {
        Faces sorted = faces;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        ++counts[sorted];
        std::size_t i = 0;
        while (i < faces.size() && faces[i] == sides)
            faces[i++] = 1;
        if (i == faces.size())
            return counts;
        ++faces[i];
    }
}

// What the k-th highest die (from 0) counts in a comparison under a bonus.
inline int Counted(const Faces& sorted, std::size_t k, mMain::DieBonus bonus)
{
    const bool raised = bonus == mMain::DieBonus::All || (bonus == mMain::DieBonus::High && k == 0);
    return sorted[k] + (raised ? 1 : 0);
}

// The losses of one pair of sorted throws: {attacker, defender}.
inline std::pair<std::int64_t, std::int64_t> PairLosses(const mMain::RunSettings& s, const Faces& a, const Faces& d)
{
    const std::size_t pairs = std::min(a.size(), d.size());
    std::int64_t attackerLost = 0;
    std::int64_t defenderLost = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const int attack = Counted(a, i, s.attackerBonus);
        const int defend = Counted(d, i, s.defenderBonus);
        if (attack > defend || (attack == defend && s.ties == mMain::TieRule::Attacker))
            ++defenderLost;
        else if (attack < defend || (attack == defend && s.ties == mMain::TieRule::Defender))
            ++attackerLost;
    }
    return {attackerLost, defenderLost};
}

// Sums over all F_a^a F_d^d throws, in whole numbers.
struct LossSums {
    std::int64_t throws = 0;
    std::int64_t attacker = 0, defender = 0;                          // losses
    std::int64_t attackerSquares = 0, defenderSquares = 0, products = 0;  // and their second moments
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> outcomes;  // throws by (attacker, defender) losses

    double AttackerMean() const { return static_cast<double>(attacker) / static_cast<double>(throws); }
    double DefenderMean() const { return static_cast<double>(defender) / static_cast<double>(throws); }
    double AttackerVariance() const { return Central(attackerSquares, attacker, attacker); }
    double DefenderVariance() const { return Central(defenderSquares, defender, defender); }
    double Covariance() const { return Central(products, attacker, defender); }
    // The exact limits of the run's ratios.
    double AttackerPerDefender() const { return static_cast<double>(attacker) / static_cast<double>(defender); }
    double DefenderPerAttacker() const { return static_cast<double>(defender) / static_cast<double>(attacker); }
    // The share of throws that cost the attacker a dice and the defender d.
    double Outcome(std::int64_t a, std::int64_t d) const
    {
        const auto found = outcomes.find({a, d});
        return found == outcomes.end() ? 0.0 : static_cast<double>(found->second) / static_cast<double>(throws);
    }

private:
    // E[xy] - E[x] E[y], as (T sum xy - sum x sum y) / T^2 in whole numbers (exact up to 5 a side).
    double Central(std::int64_t xy, std::int64_t x, std::int64_t y) const
    {
        const std::int64_t t = throws;
        return static_cast<double>(t * xy - x * y) / (static_cast<double>(t) * static_cast<double>(t));
    }
};

inline LossSums Enumerate(const mMain::RunSettings& s)
{
    const auto attack = SortedThrows(s.lngAttackerDice, s.attackerFaces);
    const auto defend = SortedThrows(s.lngDefenderDice, s.defenderFaces);
    LossSums sums;
    for (const auto& [a, aCount] : attack)
        for (const auto& [d, dCount] : defend) {
            const auto [attackerLost, defenderLost] = PairLosses(s, a, d);
            const std::int64_t count = aCount * dCount;
            sums.throws += count;
            sums.attacker += count * attackerLost;
            sums.defender += count * defenderLost;
            sums.attackerSquares += count * attackerLost * attackerLost;
            sums.defenderSquares += count * defenderLost * defenderLost;
            sums.products += count * attackerLost * defenderLost;
            sums.outcomes[{attackerLost, defenderLost}] += count;
        }
    return sums;
}

// How many of the F_a^a F_d^d throws cost the attacker i dice and the defender j, as
// counts[i][j] (up to 5 a side: the counts and their total fit in 64 bits with room to spare).
using SplitCounts = std::vector<std::vector<std::int64_t>>;

inline SplitCounts EnumerateSplit(const mMain::RunSettings& s)
{
    const auto attack = SortedThrows(s.lngAttackerDice, s.attackerFaces);
    const auto defend = SortedThrows(s.lngDefenderDice, s.defenderFaces);
    const std::size_t pairs = static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice));
    SplitCounts counts(pairs + 1, std::vector<std::int64_t>(pairs + 1, 0));
    for (const auto& [a, aCount] : attack)
        for (const auto& [d, dCount] : defend) {
            const auto [attackerLost, defenderLost] = PairLosses(s, a, d);
            counts[static_cast<std::size_t>(attackerLost)][static_cast<std::size_t>(defenderLost)] += aCount * dCount;
        }
    return counts;
}

}  // namespace enumeration

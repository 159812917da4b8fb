#pragma once

// The exact law of one throw's losses for small battles, by enumerating every throw of fair
// dice in whole numbers. Each side's 6^n throws are first counted by their faces sorted highest
// first, and only the distinct sorted throws of the two sides are paired: 5 against 5 dice then
// pairs 252 x 252 sorted throws rather than visiting 6^10 throws.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "run_settings.h"

namespace enumeration {

using Faces = std::vector<int>;

// Every throw of n dice, by its faces highest first, with how many throws give it.
inline std::map<Faces, std::int64_t> SortedThrows(int n)
{
    std::map<Faces, std::int64_t> counts;
    Faces faces(static_cast<std::size_t>(n), 1);
    for (;;) {
        Faces sorted = faces;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        ++counts[sorted];
        std::size_t i = 0;
        while (i < faces.size() && faces[i] == 6)
            faces[i++] = 1;
        if (i == faces.size())
            return counts;
        ++faces[i];
    }
}

// Sums over all 6^(a + d) throws, in whole numbers.
struct LossSums {
    std::int64_t throws = 0;
    std::int64_t attacker = 0, defender = 0;                          // losses
    std::int64_t attackerSquares = 0, defenderSquares = 0, products = 0;  // and their second moments

    double AttackerMean() const { return static_cast<double>(attacker) / static_cast<double>(throws); }
    double DefenderMean() const { return static_cast<double>(defender) / static_cast<double>(throws); }
    double AttackerVariance() const { return Central(attackerSquares, attacker, attacker); }
    double DefenderVariance() const { return Central(defenderSquares, defender, defender); }
    double Covariance() const { return Central(products, attacker, defender); }
    // The exact limits of the run's ratios.
    double AttackerPerDefender() const { return static_cast<double>(attacker) / static_cast<double>(defender); }
    double DefenderPerAttacker() const { return static_cast<double>(defender) / static_cast<double>(attacker); }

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
    const auto attack = SortedThrows(s.lngAttackerDice);
    const auto defend = SortedThrows(s.lngDefenderDice);
    const std::size_t pairs = static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice));
    LossSums sums;
    for (const auto& [a, aCount] : attack)
        for (const auto& [d, dCount] : defend) {
            std::int64_t attackerLost = 0;
            std::int64_t defenderLost = 0;
            for (std::size_t i = 0; i < pairs; ++i) {
                if (a[i] > d[i])
                    ++defenderLost;
                else if (a[i] < d[i] || s.blnDefAdvantage)
                    ++attackerLost;
            }
            const std::int64_t count = aCount * dCount;
            sums.throws += count;
            sums.attacker += count * attackerLost;
            sums.defender += count * defenderLost;
            sums.attackerSquares += count * attackerLost * attackerLost;
            sums.defenderSquares += count * defenderLost * defenderLost;
            sums.products += count * attackerLost * defenderLost;
        }
    return sums;
}

// How many of the 6^(a + d) throws cost the attacker i dice and the defender j, as
// counts[i][j] (up to 5 a side: the counts and their total fit in 64 bits with room to spare).
using SplitCounts = std::vector<std::vector<std::int64_t>>;

inline SplitCounts EnumerateSplit(const mMain::RunSettings& s)
{
    const auto attack = SortedThrows(s.lngAttackerDice);
    const auto defend = SortedThrows(s.lngDefenderDice);
    const std::size_t pairs = static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice));
    SplitCounts counts(pairs + 1, std::vector<std::int64_t>(pairs + 1, 0));
    for (const auto& [a, aCount] : attack)
        for (const auto& [d, dCount] : defend) {
            std::size_t attackerLost = 0;
            std::size_t defenderLost = 0;
            for (std::size_t i = 0; i < pairs; ++i) {
                if (a[i] > d[i])
                    ++defenderLost;
                else if (a[i] < d[i] || s.blnDefAdvantage)
                    ++attackerLost;
            }
            counts[attackerLost][defenderLost] += aCount * dCount;
        }
    return counts;
}

}  // namespace enumeration

#include "whole_battle_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mMain {

namespace {

// sum (x - mean)^2 from n, sum x and sum x^2. About q = sum / n rounded down, in exact integer
// arithmetic, sum (x - q)^2 = sum x^2 - q (sum + r) with r = sum % n; the large parts cancel
// there before anything is rounded, and sum (x - mean)^2 = sum (x - q)^2 - r^2 / n.
double CentredSquares(std::int64_t n, std::int64_t sum, WideSum squares)
{
    const std::int64_t q = sum / n;
    const std::int64_t r = sum % n;
    const WideSum aroundWhole = squares - static_cast<WideSum>(q) * static_cast<WideSum>(sum + r);
    return static_cast<double>(aroundWhole) - static_cast<double>(r) * (static_cast<double>(r) / static_cast<double>(n));
}

// Armies left and throws are never negative, so neither is an interval's low end.
MeanEstimate Mean(std::int64_t n, std::int64_t sum, WideSum squares)
{
    MeanEstimate estimate;
    estimate.mean = static_cast<double>(sum) / static_cast<double>(n);
    if (n >= 2) {
        const double variance = std::max(0.0, CentredSquares(n, sum, squares)) / static_cast<double>(n - 1);
        const double half = kZ95 * std::sqrt(variance / static_cast<double>(n));
        estimate.ci95 = Interval{std::max(0.0, estimate.mean - half), estimate.mean + half};
    }
    return estimate;
}

}  // namespace

WholeBattleStatistics SummariseBattles(const WholeBattleTallies& tallies)
{
    WholeBattleStatistics statistics;
    const std::int64_t n = tallies.battles;
    if (n == 0)
        return statistics;
    statistics.attackerWins = static_cast<double>(tallies.attackerWins) / static_cast<double>(n);
    statistics.attackerWins95 = WilsonInterval(tallies.attackerWins, n);
    statistics.attackerLeft = Mean(n, tallies.attackerLeft, tallies.attackerLeftSquares);
    statistics.defenderLeft = Mean(n, tallies.defenderLeft, tallies.defenderLeftSquares);
    statistics.throws = Mean(n, tallies.throws, tallies.throwsSquares);
    return statistics;
}

}  // namespace mMain

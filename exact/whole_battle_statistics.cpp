#include "whole_battle_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

// A mean of values within [lowest, highest], with its interval from two battles on.
MeanEstimate Mean(std::int64_t n, std::int64_t sum, WideSum squares, double lowest, double highest)
{
    MeanEstimate estimate;
    estimate.mean = static_cast<double>(sum) / static_cast<double>(n);
    if (n >= 2)
        estimate.ci95 = WidenedMeanInterval(n, estimate.mean, CentredSquares(n, sum, squares), lowest, highest);
    return estimate;
}

}  // namespace

WholeBattleStatistics SummariseBattles(const WholeBattleSettings& settings, const WholeBattleTallies& tallies)
{
    WholeBattleStatistics statistics;
    const std::int64_t n = tallies.battles;
    if (n == 0)
        return statistics;
    statistics.attackerWins = static_cast<double>(tallies.attackerWins) / static_cast<double>(n);
    statistics.attackerWins95 = WilsonInterval(tallies.attackerWins, n);
    // Each side ends with at most the armies it began with; a battle takes at least one throw,
    // and without the advantage, whose ties cost nobody, no number of throws is too many.
    statistics.attackerLeft =
        Mean(n, tallies.attackerLeft, tallies.attackerLeftSquares, 0, static_cast<double>(settings.attackerArmies));
    statistics.defenderLeft =
        Mean(n, tallies.defenderLeft, tallies.defenderLeftSquares, 0, static_cast<double>(settings.defenderArmies));
    const double mostThrows = settings.dice.blnDefAdvantage
                                  ? static_cast<double>(settings.attackerArmies - settings.stopAt + settings.defenderArmies - 1)
                                  : std::numeric_limits<double>::infinity();
    statistics.throws = Mean(n, tallies.throws, tallies.throwsSquares, 1, mostThrows);
    return statistics;
}

}  // namespace mMain

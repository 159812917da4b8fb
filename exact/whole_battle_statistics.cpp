#include "whole_battle_statistics.h"

#include <limits>

#include "dice_rules.h"
#include "mean_estimate.h"

namespace mMain {

WholeBattleStatistics SummariseBattles(const WholeBattleSettings& settings, const WholeBattleTallies& tallies)
{
    WholeBattleStatistics statistics;
    const std::int64_t n = tallies.battles;
    if (n == 0)
        return statistics;
    statistics.attackerWins = static_cast<double>(tallies.attackerWins) / static_cast<double>(n);
    statistics.attackerWins95 = WilsonInterval(tallies.attackerWins, n);
    // Each side ends with at most the armies it began with; a battle takes at least one throw,
    // and where ties cost nobody no number of throws is too many: otherwise every throw costs.
    statistics.attackerLeft =
        SampleMean(n, tallies.attackerLeft, tallies.attackerLeftSquares, 0, static_cast<double>(settings.attackerArmies));
    statistics.defenderLeft =
        SampleMean(n, tallies.defenderLeft, tallies.defenderLeftSquares, 0, static_cast<double>(settings.defenderArmies));
    const double mostThrows = EveryPairCosts(settings.dice)
                                  ? static_cast<double>(settings.attackerArmies - settings.stopAt + settings.defenderArmies - 1)
                                  : std::numeric_limits<double>::infinity();
    statistics.throws = SampleMean(n, tallies.throws, tallies.throwsSquares, 1, mostThrows);
    return statistics;
}

}  // namespace mMain

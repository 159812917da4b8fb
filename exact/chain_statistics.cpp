#include "chain_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dice_rules.h"
#include "mean_estimate.h"

namespace mMain {

ChainStatistics SummariseChains(const ChainSettings& settings, const ChainTallies& tallies)
{
    ChainStatistics statistics;
    const std::int64_t n = tallies.attacks;
    if (n == 0)
        return statistics;
    const std::size_t territories = settings.defenderArmies.size();
    for (std::size_t k = 0; k < territories; ++k) {
        const std::int64_t taken = k < tallies.conquered.size() ? tallies.conquered[k] : 0;
        statistics.conquered.push_back(static_cast<double>(taken) / static_cast<double>(n));
        statistics.conquered95.push_back(WilsonInterval(taken, n));
    }
    statistics.takesAll = statistics.conquered.back();
    statistics.takesAll95 = statistics.conquered95.back();
    // What an attack can end with: 0 to every territory, at most the armies it began with, at
    // most the most defenders of a territory; and at least one throw. Each throw costs someone
    // an army where a tie costs someone, so at most the attacker's armies down to its stop and every
    // defender army but one (of the attack's last throw) are lost, one throw each.
    const std::int32_t mostDefenders = *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end());
    statistics.territories = SampleMean(n, tallies.territories, tallies.territoriesSquares, 0,
                                        static_cast<double>(territories));
    statistics.attackerLeft = SampleMean(n, tallies.attackerLeft, tallies.attackerLeftSquares, 0,
                                         static_cast<double>(settings.attackerArmies));
    statistics.defenderLeft =
        SampleMean(n, tallies.defenderLeft, tallies.defenderLeftSquares, 0, static_cast<double>(mostDefenders));
    const double mostThrows =
        EveryPairCosts(settings.dice)
            ? static_cast<double>(settings.attackerArmies - settings.stopAt + settings.AllDefenders() - 1)
            : std::numeric_limits<double>::infinity();
    statistics.throws = SampleMean(n, tallies.throws, tallies.throwsSquares, 1, mostThrows);
    return statistics;
}

}  // namespace mMain

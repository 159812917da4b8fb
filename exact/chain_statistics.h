#pragma once

#include <optional>
#include <vector>

#include "chain_run.h"
#include "intervals.h"
#include "run_statistics.h"

namespace mMain {

// How far to trust the figures of simulated attacks through a chain: each territory's share
// taken and the share that took them all, with Wilson intervals; the mean territories taken,
// each side's mean armies left and the mean throws, widened as WholeBattleStatistics widens
// them. Nothing at all before the first attack.
struct ChainStatistics {
    std::vector<double> conquered;            // per territory
    std::vector<Interval> conquered95;
    std::optional<double> takesAll;
    std::optional<Interval> takesAll95;
    std::optional<MeanEstimate> territories;
    std::optional<MeanEstimate> attackerLeft;
    std::optional<MeanEstimate> defenderLeft;
    std::optional<MeanEstimate> throws;
};

ChainStatistics SummariseChains(const ChainSettings& settings, const ChainTallies& tallies);

}  // namespace mMain

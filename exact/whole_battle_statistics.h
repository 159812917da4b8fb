#pragma once

#include <optional>

#include "intervals.h"
#include "run_statistics.h"
#include "whole_battle_run.h"
#include "whole_battle_settings.h"

namespace mMain {

// How far to trust the figures of simulated whole battles: the share the attacker won, with
// its Wilson score interval (valid near 0 and 1 too), and each side's mean armies left and the
// mean throws, with intervals widened as those of the losses per throw are (WidenedMeanInterval),
// so that a short series in which nothing varied still gets an honest width. Nothing at all
// before the first battle; no interval for a mean of a single battle.
struct WholeBattleStatistics {
    std::optional<double> attackerWins;
    std::optional<Interval> attackerWins95;
    std::optional<MeanEstimate> attackerLeft;
    std::optional<MeanEstimate> defenderLeft;
    std::optional<MeanEstimate> throws;
};

WholeBattleStatistics SummariseBattles(const WholeBattleSettings& settings, const WholeBattleTallies& tallies);

}  // namespace mMain

#pragma once

#include <optional>

#include "intervals.h"
#include "run_model.h"

namespace mMain {

// A side's mean losses per throw; the interval needs at least two throws.
struct MeanEstimate {
    double mean = 0;
    std::optional<Interval> ci95;
};

// How far to trust the figures of a run: each side's losses per throw and both ratios, each
// with its 95 % interval (normal approximation; the ratios by the delta method).
struct RunStatistics {
    MeanEstimate attackerPerThrow;
    MeanEstimate defenderPerThrow;
    std::optional<double> attackerPerDefender;  // nothing while the divisor is 0
    std::optional<double> defenderPerAttacker;
    std::optional<Interval> attackerPerDefender95;  // nothing while the divisor is 0 or under two throws
    std::optional<Interval> defenderPerAttacker95;
};

RunStatistics Summarise(const RunTallies& tallies);

}  // namespace mMain

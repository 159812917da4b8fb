#pragma once

#include <optional>

#include "intervals.h"
#include "run_model.h"
#include "run_settings.h"

namespace mMain {

// A side's mean losses per throw; the interval needs at least two throws.
struct MeanEstimate {
    double mean = 0;
    std::optional<Interval> ci95;
};

// How far to trust the figures of a run: each side's losses per throw and both ratios, each
// with its 95 % interval.
//
// The intervals are worked out as if z^2 / 2 more throws had cost the attacker a whole loss and
// two standard deviations more than its mean and the defender as much less, and as many the
// other way round, within 0 and the pairs of dice (Agresti and Coull's way for a share, carried
// over to losses). A run in which nothing varied, or whose losses all lie at one end, then
// still gets an interval as wide as its few throws warrant, not a point; a long run's
// intervals hardly move. The means' intervals are
// normal ones about the widened means, the ratios' Fieller's; a ratio's high end is +infinity
// while its divisor cannot be told apart from 0.
struct RunStatistics {
    MeanEstimate attackerPerThrow;
    MeanEstimate defenderPerThrow;
    std::optional<double> attackerPerDefender;  // nothing while the divisor is 0
    std::optional<double> defenderPerAttacker;
    std::optional<Interval> attackerPerDefender95;  // nothing under two throws
    std::optional<Interval> defenderPerAttacker95;
};

// The tallies of a run of the battle the settings give.
RunStatistics Summarise(const RunSettings& settings, const RunTallies& tallies);

}  // namespace mMain

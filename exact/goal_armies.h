#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "chain_settings.h"
#include "exact_work.h"

namespace mMain {

// The armies a goal needs: the smallest number of attacker armies whose exact chance to take
// every territory is at least the goal.
struct GoalAnswer {
    std::optional<std::int32_t> armies;   // nothing when even the most armies (GoalArmiesLimit) fall short
    double chance = 0;                    // with those armies (with the most when none reach it)
    std::optional<double> withOneFewer;   // with one army fewer; nothing when that is not a battle
};

// How far a search has come, for a search stopped before its answer to still tell, and a
// table's answers as they are found. Written by the searching thread; read what it keeps once
// the search has returned or thrown.
struct GoalWatch {
    // Each defender count of a table as its answer is settled (nothing: beyond kMaxOutcomePairs),
    // in the order they are settled, which is mostly but not always that of the counts.
    std::function<void(std::int32_t defenders, const std::optional<GoalAnswer>& answer)> answered;
    // The most attacker armies worked out that fall short of the goal (a search by whole
    // battles may have tried more that reach it), 0 before the first.
    std::int32_t armies = 0;
    // The best chance any of them gave: for a table, against `defenders`, the fewest defenders
    // no count has answered yet.
    double best = 0;
    std::int32_t defenders = 0;
};

// How ArmiesForGoal looks for its answer: every count in turn, from the fewest; by whole battles
// at a handful of counts (GoalByBattles), only where the chance has been shown to grow with the
// armies (one territory, the defender's most dice), else in turn; or whichever costs less.
enum class GoalRoute : std::uint8_t { Quickest, EveryCount, ByBattles };

// goal: above 0 and below 1. The settings' attackerArmies is ignored; every count from
// stopAt + 1 to GoalArmiesLimit (kMaxArmies, under best play kMaxBestArmies) is a candidate,
// and no count is skipped on the assumption that the chance grows with the armies unless that
// has been shown for the settings. Nothing when a throw some candidate can reach has more than
// kMaxOutcomePairs pairs of dice. Throws std::invalid_argument for other settings out of range,
// WorkStopped when asked to stop.
std::optional<GoalAnswer> ArmiesForGoal(const ChainSettings& settings, double goal, const ExactWork& work = {},
                                        GoalWatch* watch = nullptr, GoalRoute route = GoalRoute::Quickest);

// The same for one territory of each defender count from defenderLow to defenderHigh, in that
// order: a table for play. An entry is nothing where ArmiesForGoal gives nothing.
std::vector<std::optional<GoalAnswer>> ArmiesForGoalTable(const RunSettings& dice, std::int32_t defenderLow,
                                                          std::int32_t defenderHigh, std::int32_t stopAt, double goal,
                                                          const ExactWork& work = {}, GoalWatch* watch = nullptr);

}  // namespace mMain

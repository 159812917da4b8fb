#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "chain_settings.h"
#include "exact_work.h"
#include "goal_answer.h"

namespace mMain {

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

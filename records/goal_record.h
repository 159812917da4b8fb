#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "goal_armies.h"
#include "run_settings.h"

namespace velmoran::records {

// What --goal found: the armies whose exact chance reaches the goal, as the record's attacker
// armies. armies is nothing when even the most armies fall short, or the search was stopped.
struct GoalFigures {
    double goal = 0;
    std::optional<std::int32_t> armies;
    double chance = 0;  // with those armies (with the most armies tried when none reach it)
    std::optional<double> withOneFewer;
    std::int32_t mostArmies = 0;  // the most armies a search may try under the dice's rules
};
GoalFigures MakeGoalFigures(double goal, const mMain::GoalAnswer& answer, const mMain::RunSettings& dice);

// The armies a goal needs against one defender count of a range, a row each
// (-D LO-HI --goal P), or against the defenders given when even the most armies fall short or
// the search was stopped before its answer.
struct GoalRecord {
    mMain::RunSettings dice;
    std::vector<std::int32_t> defenderArmies;  // one count, or a chain's territories
    bool chain = false;
    std::int32_t leave = 1;
    std::int32_t stopAt = 0;
    std::optional<GoalFigures> goal;  // nothing beyond kMaxOutcomePairs pairs of dice
    // Stopped (Ctrl+C) while looking for these defenders' answer: no count up to armiesTried
    // reaches the goal, and goal->chance is the best of theirs.
    bool partial = false;
    std::int32_t armiesTried = 0;
};

}  // namespace velmoran::records

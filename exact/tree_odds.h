#pragma once

// A tree of territories worked out exactly under the attacker's best plan.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exact_work.h"
#include "territory_tree.h"
#include "tree_plan.h"

namespace mMain {

struct TreeTerritoryOdds {
    double taken = 0;        // the chance the territory is taken
    double armiesAtEnd = 0;  // the armies expected to stand there at the end
};

struct ExactTree {
    double attackerWins = 0;  // the chance to take every territory under the best plan
    std::vector<TreeTerritoryOdds> territories;  // in the tree's order
    double attackerLeft = 0;  // the attacker's armies expected left in all, at home and in every territory
    double throws = 0;        // the throws expected
    std::shared_ptr<const TreePlan> plan;
    std::vector<PlanRow> likely;  // the plan's decisions the attack most likely meets
};

// Throws std::invalid_argument for settings outside their ranges (CheckTree), WorkStopped when
// asked to stop. A chain gives the figures of ExactChainOdds.
std::optional<ExactTree> ExactTreeOdds(const TreeSettings& settings, const ExactWork& work = {});

// The most pairs of dice a throw of the tree's battles can have: beyond kMaxOutcomePairs the
// plan has no exact battles to be worked out on.
std::int32_t TreeMostPairs(const TreeSettings& settings);

// The chance to take everything under the best plan for each attacker count low..high.
std::vector<double> TreeWinsByArmies(const TreeSettings& settings, std::int32_t low, std::int32_t high,
                                     const ExactWork& work = {});

// The fewest attacker armies whose best plan takes everything with at least the goal's chance;
// nothing when none up to the limit does.
std::optional<std::int32_t> TreeGoalArmies(const TreeSettings& settings, double goal, const ExactWork& work = {});

}  // namespace mMain

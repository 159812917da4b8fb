#pragma once

// Attacks on a tree of territories that follow a plan with real dice.

#include <cstdint>
#include <optional>
#include <vector>

#include "dice_rules.h"
#include "play_throw.h"
#include "random_source.h"
#include "territory_tree.h"
#include "tree_plan.h"
#include "whole_battle_run.h"

namespace mMain {

struct TreeTallies {
    std::int64_t attacks = 0;
    std::int64_t allTaken = 0;            // attacks that took every territory
    std::vector<std::int64_t> taken;      // [territory]: attacks that took it
    std::int64_t attackerLeft = 0;        // the attacker's armies left, at home and in every territory, summed
    std::int64_t throws = 0;
    WideSum attackerLeftSquares = 0;      // sums of squares, for the means' spread
    WideSum throwsSquares = 0;
};

// Each attack follows the plan: from each place the branch it says, with all the armies there,
// and after each conquest the armies it says moved in. The attacks draw from the one source, so
// a seeded series repeats exactly.
class TreeRun {
public:
    // Throws std::invalid_argument for settings outside their ranges (CheckTree) and under the
    // defender's best play, which trees do not take.
    TreeRun(const TreeSettings& settings, const TreePlan& plan, RandomSource& random);

    const TreeTallies& Tallies() const { return tallies_; }
    // One attack to its end, added to the tallies; whether it took everything.
    bool Fight();

private:
    struct Group {
        std::int32_t place;
        std::uint32_t remaining;
        std::int32_t armies;
    };

    TreeSettings settings_;
    const TreePlan& plan_;
    RandomSource& random_;
    std::vector<std::vector<std::int32_t>> children_;  // [place]
    std::vector<DiceRules> rules_;                     // [territory]: the dice against it
    std::vector<RunSettings> dice_;                    // [territory]
    std::vector<std::optional<PlayThrow>> plays_;      // [territory], under the tree's best play
    std::vector<Group> groups_;
    std::vector<std::int32_t> attackRolls_;
    std::vector<std::int32_t> defendRolls_;
    TreeTallies tallies_;
};

}  // namespace mMain

#pragma once

// The attacker's plan over a tree: from each place, which branch to attack next, and after each
// conquest how many armies to move in. Worked out by the exact core, followed by simulated runs
// and described by every front end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "defender_play.h"

#include "territory_tree.h"

namespace mMain {

// A place the attacker's armies stand on: 0 the attacker's own territory, t + 1 territory t.
// `remaining` is a bit set over ChildrenOf(place): bit i set while child i is still to be taken.
class TreePlan {
public:
    // A plan that attacks the first child still to take and moves every army in: the only plan
    // of a chain.
    TreePlan() = default;
    // Room for every decision with up to `armies` armies at a place, each set as above until
    // changed.
    TreePlan(const TerritoryTree& tree, std::int32_t armies);

    void SetNext(std::int32_t place, std::uint32_t remaining, std::int32_t armies, std::int32_t child);
    void SetMoveIn(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left,
                   std::int32_t moveIn);
    std::int32_t Armies() const { return armies_; }

    // Under the defender's best play: territory t's play, one of its territories (Context) for
    // each set of its siblings still to take when it is attacked. Empty for the defender's most
    // dice.
    void SetPlay(std::int32_t territory, std::shared_ptr<const DefenderPlay> play);
    const DefenderPlay* Play(std::int32_t territory) const
    {
        return plays_.empty() ? nullptr : plays_[static_cast<std::size_t>(territory)].get();
    }
    std::shared_ptr<const DefenderPlay> SharedPlay(std::int32_t territory) const
    {
        return plays_.empty() ? nullptr : plays_[static_cast<std::size_t>(territory)];
    }
    // The sets with child `child` in them, numbered 0 .. 2^(children - 1) - 1: the other bits packed.
    static std::size_t Context(std::uint32_t remaining, std::int32_t child)
    {
        const std::uint32_t below = remaining & ((1u << child) - 1);
        return ((remaining >> (child + 1)) << child) | below;
    }

    // The child (an index into ChildrenOf) to attack next from `place` with `armies` there while
    // `remaining` are still to be taken.
    std::int32_t Next(std::int32_t place, std::uint32_t remaining, std::int32_t armies) const;
    // After taking child `child` of `place` (with `remaining` still to be taken before that
    // attack) with `left` armies: the armies moved in, leave..left.
    std::int32_t MoveIn(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left) const;

private:
    std::size_t NextAt(std::int32_t place, std::uint32_t remaining, std::int32_t armies) const;
    std::size_t MoveAt(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left) const;

    std::int32_t armies_ = 0;
    std::vector<std::size_t> nextFrom_;    // [place]: where its choices start in next_
    std::vector<std::size_t> moveFrom_;    // [place]: where its moves start in behind_
    std::vector<std::uint32_t> slots_;     // [subsetFrom_[place] + remaining]: the moves before those of this set
    std::vector<std::size_t> subsetFrom_;  // [place]
    std::vector<std::uint8_t> next_;       // by place, remaining, armies
    std::vector<std::uint16_t> behind_;    // left - moveIn, by place, remaining, child in it, left
    std::vector<std::shared_ptr<const DefenderPlay>> plays_;  // [territory], under best play
    std::size_t territories_ = 0;
};


// One decision of the plan as a player meets it at the table, with the chance to meet it.
struct PlanRow {
    std::int32_t place = 0;         // where the armies stand
    std::uint32_t remaining = 0;    // the children of place still to be taken
    std::int32_t armies = 0;        // for a choice of branch: the armies at place; for a move: the armies left after the conquest
    std::int32_t child = -1;        // the territory (index into the tree) attacked next, or just taken
    std::int32_t moveIn = 0;        // for a move: the armies moved in; 0 for a choice of branch
    double probability = 0;         // the chance the attack comes to this decision
};

}  // namespace mMain

/*
 * Stores an attacker's decisions for every place, set of children still to take and army count, in
 * two flat arrays. The constructor lays out, per place, offsets into next_ (branch choices) and
 * behind_ (moves), and the set-to-slot table slots_. The setters write entries there; Next and
 * MoveIn read them back, falling back to the first child still to take and to moving every army in
 * when the plan is empty or the count is outside the room it has.
 */
#include "tree_plan.h"

#include <bit>

namespace mMain {

TreePlan::TreePlan(const TerritoryTree& tree, std::int32_t armies) : armies_(armies), territories_(tree.territories.size())
{
    // Place 0 is home and place t + 1 is territory t, so there is one more place than territories.
    const std::size_t places = tree.territories.size() + 1;
    const auto counts = static_cast<std::size_t>(armies) + 1;
    std::size_t next = 0;
    std::size_t moves = 0;
    for (std::size_t place = 0; place < places; ++place) {
        const auto children = static_cast<std::uint32_t>(tree.ChildrenOf(static_cast<std::int32_t>(place) - 1).size());
        // Each subset of the children is one value of `remaining`; kMaxBranches keeps this at most
        // 256, which the uint8 child in next_ can index.
        const std::uint32_t sets = 1u << children;
        nextFrom_.push_back(next);
        moveFrom_.push_back(moves);
        subsetFrom_.push_back(slots_.size());
        std::uint32_t slot = 0;
        for (std::uint32_t remaining = 0; remaining < sets; ++remaining) {
            slots_.push_back(slot);
            // A prefix sum of popcounts: for two children the sets 0..3 give slots 0, 0, 1, 2, and
            // 4 slots in all, one per child still in each set.
            slot += static_cast<std::uint32_t>(std::popcount(remaining));
        }
        next += sets * counts;
        // Each slot holds one move per army count 0..armies.
        moves += slot * counts;
    }
    next_.assign(next, 0);
    behind_.assign(moves, 0);
}

void TreePlan::SetPlay(std::int32_t territory, std::shared_ptr<const DefenderPlay> play)
{
    // Sized on the first call, so Play returns nullptr until some play is set.
    if (plays_.empty())
        plays_.resize(territories_);
    plays_[static_cast<std::size_t>(territory)] = std::move(play);
}

std::size_t TreePlan::NextAt(std::int32_t place, std::uint32_t remaining, std::int32_t armies) const
{
    const auto counts = static_cast<std::size_t>(armies_) + 1;
    return nextFrom_[static_cast<std::size_t>(place)] + remaining * counts + static_cast<std::size_t>(armies);
}

std::size_t TreePlan::MoveAt(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left) const
{
    const auto counts = static_cast<std::size_t>(armies_) + 1;
    // For remaining 0b11 and child 1: slots_ gives 2 for the set, and the one bit below the child
    // adds 1, giving slot 3.
    const std::uint32_t before = remaining & ((1u << child) - 1);
    const std::size_t slot =
        slots_[subsetFrom_[static_cast<std::size_t>(place)] + remaining] + static_cast<std::size_t>(std::popcount(before));
    return moveFrom_[static_cast<std::size_t>(place)] + slot * counts + static_cast<std::size_t>(left);
}

void TreePlan::SetNext(std::int32_t place, std::uint32_t remaining, std::int32_t armies, std::int32_t child)
{
    next_[NextAt(place, remaining, armies)] = static_cast<std::uint8_t>(child);
}

void TreePlan::SetMoveIn(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left,
                         std::int32_t moveIn)
{
    // Storing left - moveIn makes the zero it starts with mean that every army is moved in.
    behind_[MoveAt(place, remaining, child, left)] = static_cast<std::uint16_t>(left - moveIn);
}

std::int32_t TreePlan::Next(std::int32_t place, std::uint32_t remaining, std::int32_t armies) const
{
    // countr_zero picks the lowest child still to take.
    if (next_.empty() || armies < 0 || armies > armies_)
        return std::countr_zero(remaining);
    return next_[NextAt(place, remaining, armies)];
}

std::int32_t TreePlan::MoveIn(std::int32_t place, std::uint32_t remaining, std::int32_t child, std::int32_t left) const
{
    // Counts outside the plan's room move every army in.
    if (behind_.empty() || left < 0 || left > armies_)
        return left;
    return left - behind_[MoveAt(place, remaining, child, left)];
}

}  // namespace mMain

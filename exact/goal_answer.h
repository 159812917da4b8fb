#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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

}  // namespace mMain

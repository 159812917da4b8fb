#pragma once

// The armies a goal needs against one territory found from a handful of whole battles rather
// than from every attacker count in turn: where the chance to win never falls as the attacker's
// armies grow, the first count to reach the goal is where a search over counts, each worked out
// as a whole battle forward, finds the chance crossing it.

#include <cstdint>
#include <functional>
#include <optional>

#include "exact_work.h"
#include "goal_answer.h"
#include "run_settings.h"

namespace mMain {

// Whether the chance to take one territory of `defenders` armies never falls, by more than
// `slack`, as the attacker's armies grow, the defender throwing its most dice (no play). From
// state (a, d) and from (a + 1, d) the throws are the same whenever a has the attacker's full
// dice, so the one chance is a mean of the other's, taken over the same outcomes, at states one
// army apart: it grows with the armies wherever it does at the few counts that throw fewer dice
// than the next. Only those are worked out (backward, chances within `negligible` of 0 or 1
// taken as such).
bool ChanceGrowsWithArmies(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt, double negligible,
                           double slack);

// Whether a chance, worked out for so many attacker armies, reaches the goal.
using GoalReached = std::function<bool(double chance, std::int32_t armies)>;

// The smallest count from stopAt + 1 to `limit` whose chance reaches the goal (`reached`, which
// may allow for rounding; `goal` only steers the search), for settings where the chance grows
// with the armies (the caller has shown it): a gallop from a guess at the answer to counts either
// side of it, then a narrowing by interpolation and halving. The answer is settled only when the
// chances at it and at one army fewer (or the stop) have both been worked out, the first reaching
// the goal and the second not. The fewest armies are worked out backward (chances within
// `negligible` of 0 or 1 taken as such), in an instant; the rest as whole battles. With
// `onlyJumped`, nothing when the first of those is too small for its throws to be jumped over
// (the walk then costs less). Reports progress battle by battle, keeps `watch` as the walk does
// (the most armies known to fall short and their chance) and throws WorkStopped once asked to
// stop.
std::optional<GoalAnswer> GoalByBattles(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt,
                                        std::int32_t limit, double goal, const GoalReached& reached, bool onlyJumped,
                                        double negligible, const ExactWork& work = {}, GoalWatch* watch = nullptr);

// About how many attacker armies take `defenders` with the chance `goal`, by the mean and spread
// of the armies lost while the defender loses them all (its full dice throughout).
double GuessArmies(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt, double goal);

}  // namespace mMain

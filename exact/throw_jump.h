#pragma once

// Many throws of a whole battle at once. Where both sides throw all their dice and no throw can
// reach an end, every throw is the same random step whatever the armies, and a state is in that
// region exactly when every state before it was (armies only fall). The states a battle reaches
// there are then those of an unbounded walk of that step, and the walk's states many levels down
// follow from powers of the step, squared again and again, rather than from every level between.

#include <cstdint>
#include <vector>

#include "battle_steps.h"
#include "exact_work.h"
#include "series_product.h"

namespace mMain {

// Where a jump of a walk lands. A path's throws lower its level (both sides' armies in all) by a
// multiple of `unit`; each path crosses the line `levels` units below its start once, landing
// `e` units below the line with probability by attacker armies lost landing[e].
struct JumpLanding {
    std::int32_t unit = 1;
    std::int64_t levels = 0;
    std::vector<Series> landing;
    double throws = 0;   // the expected throws before landing
    double dropped = 0;  // the probability given up on the way, as negligible or as rounding
};

// The armies of every level a throw of the step costs, as a multiple of one unit.
std::int32_t StepUnit(const Step& step);

// How many units of levels a walk of `step` can jump from a start `attackerRoom` armies above the
// lowest attacker armies of the region and `defenderRoom` above the defender's, with its landing
// still inside the region by a wide margin (0 where a jump would not pay).
std::int64_t SafeJump(const Step& step, std::int64_t attackerRoom, std::int64_t defenderRoom);

// The landing of a walk of `step` `levels` units down; checks work between products.
JumpLanding Jump(const Step& step, std::int64_t levels, const ExactWork& work = {});

}  // namespace mMain

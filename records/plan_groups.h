#pragma once

// The plan's likely decisions as a player reads them at the table: counts in a row with the same
// decision (the same branch, the same armies moved in, or all of them) as one group. Every front
// end groups alike, each in its own words.

#include <cstdint>
#include <vector>

#include "tree_plan.h"

namespace velmoran::records {

struct PlanGroup {
    mMain::PlanRow first;       // the decision at the group's fewest armies
    std::int32_t mostArmies = 0;  // the group's most armies; first.armies the fewest
    bool allIn = false;         // a move: every army left moves in, at each count
    double probability = 0;     // the chance to meet any count of the group
};

// `rows` as the exact core lists them, a decision's counts in a row by armies. A move with no
// choice at any of its counts (no more armies left than the leave) is left out.
std::vector<PlanGroup> GroupPlan(const std::vector<mMain::PlanRow>& rows, std::int32_t leave);

}  // namespace velmoran::records

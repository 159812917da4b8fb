#pragma once

#include <vector>

#include <QString>

#include "chain_record.h"
#include "format_helpers.h"

namespace velmoran::cli::format {

// [{attacker_left, share, exact}, ...], k from 1 up.
QString JsonAtLeast(const std::vector<AtLeastShare>& atLeast);
// "goal" and "exact_with_one_fewer".
void AddGoal(JsonObject& object, const GoalFigures& goal);

}  // namespace velmoran::cli::format

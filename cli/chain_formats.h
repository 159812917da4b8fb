#pragma once

#include <vector>

#include <QString>

#include "chain_record.h"
#include "format_helpers.h"

namespace velmoran::cli::format {

// [{attacker_left, share, exact}, ...], trimmed as the ends are: only the k of the winning
// ends listed (rising), so that a record does not grow with the armies.
QString JsonAtLeast(const std::vector<AtLeastShare>& atLeast, const std::vector<std::int32_t>& listedWins);
// "goal" and "exact_with_one_fewer".
void AddGoal(JsonObject& object, const GoalFigures& goal);

}  // namespace velmoran::cli::format

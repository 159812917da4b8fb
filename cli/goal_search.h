#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch_request.h"
#include "chain_record.h"

namespace velmoran::cli {

// What --goal asks, worked out exactly on a thread of its own: one row for one territory or a
// chain, one a defender count for a range.
struct GoalSearch {
    std::vector<GoalRecord> rows;
    bool stopped = false;      // asked to stop before the answer came
    bool beyondPairs = false;  // a throw had more than kMaxOutcomePairs pairs of dice
    std::optional<std::string> failure;
};

// watch is called every few hundredths of a second with the share of the work done; true from
// it stops the work.
GoalSearch FindGoal(const BatchRequest& request, const std::function<bool(double)>& watch);

}  // namespace velmoran::cli

#pragma once

#include <cstdint>
#include <vector>

#include "batch_request.h"
#include "chain_record.h"
#include "goal_record.h"
#include "picture_data.h"

namespace velmoran {

// The chance to win with at least k armies left, k from 1, as the pictures draw it.
plots::AtLeastCurve AtLeastPicture(const std::vector<records::AtLeastShare>& atLeast);

// A chain's record: each territory's chance, the armies left after taking them all, the curve.
plots::Chain ChainPicture(const records::ChainRecord& record, bool partial);

// The armies a goal needs against each defender count of a range, begun empty and a row added
// as each comes.
plots::GoalTable GoalTablePicture(const cli::BatchRequest& request);
void AddToPicture(plots::GoalTable& picture, const records::GoalRecord& row);

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <vector>

#include "batch_request.h"
#include "battle_record.h"
#include "picture_data.h"

namespace velmoran {

// The picture of a command-line run of single throws, from its records: one battle's outcomes
// (it has at most kMaxOutcomePairs pairs), or a sweep's A per D.
plots::ThrowOutcomes OutcomesPicture(const cli::BattleRecord& record, bool partial);
plots::ThrowSweep SweepPicture(const cli::BatchRequest& request, std::uint64_t seed,
                               const std::vector<cli::BattleRecord>& records, bool partial);

}  // namespace velmoran

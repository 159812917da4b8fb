#pragma once

#include <vector>

#include <QString>

#include "chain_record.h"
#include "format_helpers.h"
#include "goal_record.h"

// Chains and goals in the formats for programs, as machine_formats.h writes battles.
namespace velmoran::cli {

// Chains: the territories' defenders a list in JSON, separated by blanks in CSV.
QString JsonLine(const records::ChainRecord& record);
QString ChainCsvHeader();
QString CsvRow(const records::ChainRecord& record);

// The armies a goal needs, a row of a table (or the answer that there is none, or how far a
// search stopped early came).
QString JsonLine(const records::GoalRecord& record);
QString GoalCsvHeader();
QString CsvRow(const records::GoalRecord& record);

// With --goal a whole battle's or chain's CSV gains the goal and the chance with one army fewer.
QString GoalCsvHeads();
QString GoalCsvFields(const std::optional<records::GoalFigures>& goal);

}  // namespace velmoran::cli

namespace velmoran::cli::format {

// [{attacker_left, share, exact}, ...] of the winning ends listed (rising), so that a record does
// not grow with the armies.
QString JsonAtLeast(const std::vector<records::AtLeastShare>& atLeast);
// "goal" and "exact_with_one_fewer".
void AddGoal(JsonObject& object, const records::GoalFigures& goal);

}  // namespace velmoran::cli::format

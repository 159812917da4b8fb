#pragma once

#include <vector>

#include <QString>

#include "chain_record.h"
#include "format_helpers.h"
#include "goal_record.h"

// Chains and goals in CSV, as machine_formats.h writes battles.
namespace velmoran::cli {

// Chains: the territories' defenders separated by blanks.
QString ChainCsvHeader();
QString CsvRow(const records::ChainRecord& record);

// The armies a goal needs, a row of a table (or the answer that there is none, or how far a
// search stopped early came).
QString GoalCsvHeader();
QString CsvRow(const records::GoalRecord& record);

// With --goal a whole battle's or chain's CSV gains the goal and the chance with one army fewer.
QString GoalCsvHeads();
QString GoalCsvFields(const std::optional<records::GoalFigures>& goal);

}  // namespace velmoran::cli

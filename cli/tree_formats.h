#pragma once

// Trees of territories in the formats for programs. A tree's record keeps a chain's keys where
// they mean the same (attacker_wins: taking everything; attacker_armies; leave; the rules), so
// that readers of chains read trees.

#include <QString>

#include "tree_record.h"

namespace velmoran::cli {

// One JSON object: the settings, the figures, "territories" (each with where it is attacked from,
// its defence, its share taken and armies at the end) and "plan" (the likely decisions).
QString JsonLine(const records::TreeRecord& record);
// CSV in three tables, one after the other with an empty line between: the tree's figures, its
// territories, the plan's likely decisions; each with its header.
QString TreeCsv(const records::TreeRecord& record);

// -A LO-HI and --goal rows: the settings and the exact chance to take everything.
QString JsonLine(const records::TreeSweepRow& row, const std::optional<double>& goal = std::nullopt);
QString TreeSweepCsvHeader();
QString CsvRow(const records::TreeSweepRow& row);

}  // namespace velmoran::cli

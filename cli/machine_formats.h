#pragma once

#include <QString>

#include "battle_record.h"
#include "whole_battle_record.h"

namespace velmoran::cli {

// CSV, a format for programs: C locale, every double in the shortest form that reads back as
// the same double, the seed as the exact 64-bit integer (JSON: records/record_json.h).

// RFC 4180 with CRLF line ends: the header, then one row per battle with its scalar figures.
// A figure that does not exist, or a ratio interval's unbounded high end, is an empty field.
// No field ever needs quotes.
QString CsvHeader();
QString CsvRow(const records::BattleRecord& record);

// The same for whole battles.
QString WholeBattleCsvHeader();
QString CsvRow(const records::WholeBattleRecord& record);

// Chains and goals: chain_formats.h.

}  // namespace velmoran::cli

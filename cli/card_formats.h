#pragma once

#include <QString>

#include "card_record.h"

// The defender's card in the formats for programs, as machine_formats.h writes battles.
namespace velmoran::cli {

// One object: the battle or chain, then "rows", one per defender count of each territory, each
// with its "patterns": every pattern of the attacker's highest dice, the dice best play throws
// against it, the gain and the exact chance with each number of dice.
QString JsonLine(const records::CardRecord& record);

// One line per row and pattern (one per row without an attacker count); the battle's columns
// repeated on each.
QString CardCsvHeader();
QString CsvRows(const records::CardRecord& record);

}  // namespace velmoran::cli

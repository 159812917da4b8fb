#pragma once

#include <QString>

#include "card_record.h"

// The defender's card in CSV, as machine_formats.h writes battles.
namespace velmoran::cli {

// One line per row and pattern (one per row without an attacker count); the battle's columns
// repeated on each.
QString CardCsvHeader();
QString CsvRows(const records::CardRecord& record);

}  // namespace velmoran::cli

#pragma once

#include <QString>

#include "luck_record.h"

// How lucky an end was, in the formats for programs, as machine_formats.h writes battles.
namespace velmoran::cli {

// The record's JSON (records/record_json.h) as a line.
QString LuckJsonLine(const records::LuckRecord& record);

// The header, then one line with the same columns and the rules last.
QString LuckCsvHeader();
QString LuckCsvRow(const records::LuckRecord& record);

}  // namespace velmoran::cli

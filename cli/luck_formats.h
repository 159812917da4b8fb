#pragma once

#include <QString>

#include "luck_record.h"

// How lucky an end was, in the formats for programs, as machine_formats.h writes battles.
namespace velmoran::cli {

// One object: the battle or chain, the end (territories taken, each side's armies left), its
// exact chance, and the chances of an end at most and at least as good for the attacker.
QString LuckJsonLine(const LuckRecord& record);

// The header, then one line with the same columns and the rules last.
QString LuckCsvHeader();
QString LuckCsvRow(const LuckRecord& record);

}  // namespace velmoran::cli

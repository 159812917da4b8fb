#include "json_records.h"

#include "card_formats.h"
#include "chain_formats.h"
#include "machine_formats.h"

namespace velmoran::cli {

QString JsonRecords::Head() const { return QString(); }
QString JsonRecords::GoalLine(const records::GoalFigures&) const { return QString(); }  // in each record's keys
QString JsonRecords::GoalHead() const { return QString(); }
QString JsonRecords::Battle(const records::BattleRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const records::WholeBattleRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const records::ChainRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const records::GoalRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const records::CardRecord& record) const { return JsonLine(record); }

}  // namespace velmoran::cli

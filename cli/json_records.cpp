#include "json_records.h"

#include "card_formats.h"
#include "chain_formats.h"
#include "machine_formats.h"

namespace velmoran::cli {

QString JsonRecords::Head() const { return QString(); }
QString JsonRecords::GoalLine(const GoalFigures&) const { return QString(); }  // in each record's keys
QString JsonRecords::GoalHead() const { return QString(); }
QString JsonRecords::Battle(const BattleRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const WholeBattleRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const ChainRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const GoalRecord& record) const { return JsonLine(record); }
QString JsonRecords::Battle(const CardRecord& record) const { return JsonLine(record); }

}  // namespace velmoran::cli

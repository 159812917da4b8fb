/*
 * Writes each record as one JSON Lines line, taken from RecordJson and ended with a newline. Head,
 * goal line and goal head are empty, so the output holds these lines alone.
 */
#include "json_records.h"

#include <string>

#include "record_json.h"

namespace velmoran::cli {

namespace {

// The records' JSON (records/record_json.h) as a line: plain ASCII.
QString Line(const std::string& json)
{
    // Each byte becomes one character, and the size is passed, so no terminator is read.
    QString line = QString::fromLatin1(json.data(), qsizetype(json.size()));
    line += QLatin1Char('\n');
    return line;
}

}  // namespace

QString JsonRecords::Head() const { return QString(); }
QString JsonRecords::GoalLine(const records::GoalFigures&) const { return QString(); }  // in each record's keys
QString JsonRecords::GoalHead() const { return QString(); }
QString JsonRecords::Battle(const records::BattleRecord& record) const { return Line(records::RecordJson(record)); }
QString JsonRecords::Battle(const records::WholeBattleRecord& record) const { return Line(records::RecordJson(record)); }
QString JsonRecords::Battle(const records::ChainRecord& record) const { return Line(records::RecordJson(record)); }
QString JsonRecords::Battle(const records::GoalRecord& record) const { return Line(records::RecordJson(record)); }
QString JsonRecords::Battle(const records::CardRecord& record) const { return Line(records::RecordJson(record)); }

}  // namespace velmoran::cli

/*
 * Writes the records as CSV: a header that fits the kind of run, then rows, with the goal's
 * columns added at the end of each whole battle's or chain's line when --goal was given.
 */
#include "csv_records.h"

#include "card_formats.h"
#include "chain_formats.h"
#include "machine_formats.h"

namespace velmoran::cli {

CsvRecords::CsvRecords(const BatchRequest& request)
    : advice_(request.advice), goal_(request.goal.has_value()), chain_(request.Chain()), wholeBattles_(request.WholeBattles())
{
}

// Drops the last two characters, the CRLF line end that the row or header is expected to carry,
// then appends the goal columns and a new CRLF. Without a goal the line comes back unchanged.
QString CsvRecords::WithGoalColumns(QString line, const QString& goal) const
{
    if (!goal_)
        return line;
    line.chop(2);
    return line + goal + QLatin1String("\r\n");
}

QString CsvRecords::Head() const
{
    // Advice comes first, then chains, then whole battles; only the last two gain the goal's
    // columns.
    if (advice_)
        return CardCsvHeader();
    if (chain_)
        return WithGoalColumns(ChainCsvHeader(), GoalCsvHeads());
    return wholeBattles_ ? WithGoalColumns(WholeBattleCsvHeader(), GoalCsvHeads()) : CsvHeader();
}

QString CsvRecords::GoalLine(const records::GoalFigures&) const { return QString(); }  // in each row's columns

QString CsvRecords::GoalHead() const { return GoalCsvHeader(); }

QString CsvRecords::Battle(const records::BattleRecord& record) const { return CsvRow(record); }

QString CsvRecords::Battle(const records::WholeBattleRecord& record) const
{
    return WithGoalColumns(CsvRow(record), GoalCsvFields(record.goal));
}

QString CsvRecords::Battle(const records::ChainRecord& record) const
{
    return WithGoalColumns(CsvRow(record), GoalCsvFields(record.goal));
}

QString CsvRecords::Battle(const records::GoalRecord& record) const { return CsvRow(record); }

QString CsvRecords::Battle(const records::CardRecord& record) const { return CsvRows(record); }

}  // namespace velmoran::cli

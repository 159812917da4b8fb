#pragma once

#include "batch_request.h"
#include "record_writer.h"

namespace velmoran::cli {

// The records as CSV (machine_formats.h, chain_formats.h): a header, then a row per battle;
// with --goal a whole battle's or chain's row ends in the goal's columns.
class CsvRecords final : public RecordWriter {
public:
    explicit CsvRecords(const BatchRequest& request);

    QString Head() const override;
    QString GoalLine(const records::GoalFigures& goal) const override;
    QString GoalHead() const override;
    QString Battle(const records::BattleRecord& record) const override;
    QString Battle(const records::WholeBattleRecord& record) const override;
    QString Battle(const records::ChainRecord& record) const override;
    QString Battle(const records::GoalRecord& record) const override;
    QString Battle(const records::CardRecord& record) const override;
    using RecordWriter::Battle;

private:
    // A line with the goal's columns before its line end, where --goal asks for them.
    QString WithGoalColumns(QString line, const QString& goal) const;

    bool advice_;
    bool goal_;
    bool chain_;
    bool wholeBattles_;
};

}  // namespace velmoran::cli

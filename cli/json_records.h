#pragma once

#include "record_writer.h"

namespace velmoran::cli {

// The records as JSON Lines (record_json.h): an object per battle, and
// nothing before or between them.
class JsonRecords final : public RecordWriter {
public:
    QString Head() const override;
    QString GoalLine(const records::GoalFigures& goal) const override;
    QString GoalHead() const override;
    QString Battle(const records::BattleRecord& record) const override;
    QString Battle(const records::WholeBattleRecord& record) const override;
    QString Battle(const records::ChainRecord& record) const override;
    QString Battle(const records::GoalRecord& record) const override;
    QString Battle(const records::CardRecord& record) const override;
    using RecordWriter::Battle;
};

}  // namespace velmoran::cli

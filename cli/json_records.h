#pragma once

#include "record_writer.h"

namespace velmoran::cli {

// The records as JSON Lines (machine_formats.h, chain_formats.h): an object per battle, and
// nothing before or between them.
class JsonRecords final : public RecordWriter {
public:
    QString Head() const override;
    QString GoalLine(const GoalFigures& goal) const override;
    QString GoalHead() const override;
    QString Battle(const BattleRecord& record) const override;
    QString Battle(const WholeBattleRecord& record) const override;
    QString Battle(const ChainRecord& record) const override;
    QString Battle(const GoalRecord& record) const override;
    QString Battle(const CardRecord& record) const override;
    using RecordWriter::Battle;
};

}  // namespace velmoran::cli

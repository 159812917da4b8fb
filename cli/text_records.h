#pragma once

#include <cstdint>

#include "batch_request.h"
#include "record_writer.h"
#include "text_format.h"

namespace velmoran::cli {

// The records for people: a block for a battle alone, a row per battle of a sweep, in the
// system's locale.
class TextRecords final : public RecordWriter {
public:
    TextRecords(const BatchRequest& request, std::uint64_t seed);

    QString Head() const override;
    QString GoalLine(const GoalFigures& goal) const override;
    QString GoalHead() const override;
    QString Battle(const BattleRecord& record) const override;
    QString Battle(const WholeBattleRecord& record) const override;
    QString Battle(const ChainRecord& record) const override;
    QString Battle(const GoalRecord& record) const override;
    QString Battle(const CardRecord& record) const override;
    using RecordWriter::Battle;

private:
    BatchRequest request_;
    std::uint64_t seed_;
    bool alone_;  // a battle alone, not a sweep
    TextFormat text_;
};

}  // namespace velmoran::cli

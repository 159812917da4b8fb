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
    QString GoalLine(const records::GoalFigures& goal) const override;
    QString GoalHead() const override;
    QString Battle(const records::BattleRecord& record) const override;
    QString Battle(const records::WholeBattleRecord& record) const override;
    QString Battle(const records::ChainRecord& record) const override;
    QString Battle(const records::GoalRecord& record) const override;
    QString Battle(const records::CardRecord& record) const override;
    using RecordWriter::Battle;

private:
    BatchRequest request_;
    std::uint64_t seed_;
    bool alone_;  // a battle alone, not a sweep
    TextFormat text_;
};

}  // namespace velmoran::cli

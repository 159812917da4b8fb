#pragma once

#include <variant>

#include <QString>

#include "goal_record.h"
#include "sweep_record.h"

namespace velmoran::cli {

// A run's records in the format asked for: text for people (text_records.h), CSV or JSON Lines
// for programs (csv_records.h, json_records.h). Each gives the text to print, empty where its
// format has nothing to say.
class RecordWriter {
public:
    virtual ~RecordWriter() = default;

    // Before the first battle, whole battle or chain.
    virtual QString Head() const = 0;
    // --goal with armies that reach it: the answer, before the head.
    virtual QString GoalLine(const records::GoalFigures& goal) const = 0;
    // --goal answered by rows alone (a table, no armies that reach it, a search cut short):
    // before the first.
    virtual QString GoalHead() const = 0;

    virtual QString Battle(const records::BattleRecord& record) const = 0;
    virtual QString Battle(const records::WholeBattleRecord& record) const = 0;
    virtual QString Battle(const records::ChainRecord& record) const = 0;
    virtual QString Battle(const records::GoalRecord& record) const = 0;
    // --advice: the defender's card, after the head.
    virtual QString Battle(const records::CardRecord& record) const = 0;

    QString Battle(const records::SweepRecord& record) const
    {
        return std::visit([this](const auto& r) { return Battle(r); }, record);
    }
};

}  // namespace velmoran::cli

#pragma once

#include <cstdint>
#include <vector>

#include <QLocale>
#include <QString>

#include "batch_request.h"
#include "battle_record.h"
#include "card_record.h"
#include "chain_record.h"
#include "goal_record.h"
#include "whole_battle_record.h"

namespace velmoran::cli {

// The format for people: numbers as the given locale writes them (never grouped), columns
// aligned. A single battle gets a block; a sweep one row per battle under a common head, the
// column widths fixed beforehand so that each row can be printed as soon as it is done.
class TextFormat {
public:
    explicit TextFormat(const QLocale& locale);

    // A single battle: what runs (before the run), then its figures and outcomes.
    QString BattleHead(const BatchRequest& request, std::uint64_t seed) const;
    QString BattleBody(const records::BattleRecord& record) const;

    // A sweep: what runs, the column heads, then a row per battle.
    QString SweepHead(const BatchRequest& request, std::uint64_t seed) const;
    QString SweepRow(const records::BattleRecord& record) const;

    // The same for whole battles. A sweep's table fits 80 columns; its battles' own seeds are
    // left to CSV and JSON.
    QString WholeBattleHead(const BatchRequest& request, std::uint64_t seed) const;
    QString WholeBattleBody(const records::WholeBattleRecord& record) const;
    QString WholeSweepHead(const BatchRequest& request, std::uint64_t seed) const;
    QString WholeSweepRow(const records::WholeBattleRecord& record) const;

    // A chain (chain_text.cpp): what runs, then its figures, each territory and the ends.
    QString ChainHead(const BatchRequest& request, std::uint64_t seed) const;
    QString ChainBody(const records::ChainRecord& record) const;
    // --goal: the answer before the usual block; with a range of defenders, a table.
    QString GoalLine(const records::GoalFigures& goal, std::int32_t territories) const;
    QString GoalTableHead(const BatchRequest& request) const;
    QString GoalRow(const records::GoalRecord& record) const;
    // A search for the armies of one goal, stopped before its answer: how far it came.
    QString GoalStopped(const records::GoalRecord& record) const;
    // --advice (card_text.cpp): the battle or chain, then the defender's card of it.
    QString CardHead(const BatchRequest& request) const;
    QString CardBody(const records::CardRecord& record) const;

private:
    // The chance to win with at least k left, exact where it exists, else simulated.
    QString AtLeastCell(const std::vector<records::AtLeastShare>& atLeast, std::int32_t k) const;
    QString Count(std::int64_t value) const;
    QString Figure(const std::optional<double>& value) const;
    QString High(const mMain::Interval& interval) const;
    QString Range(const std::optional<mMain::Interval>& interval) const;
    QString ShortRange(const std::optional<mMain::Interval>& interval) const;
    // Who a tie costs, and on a line of its own the dice's rules where they are not the usual.
    QString Ties(const BatchRequest& request) const;
    QString Percent(const std::optional<double>& share, int decimals) const;
    QString Mean(const std::optional<mMain::MeanEstimate>& estimate) const;
    QString MeanRange(const std::optional<mMain::MeanEstimate>& estimate) const;
    QString WholeBattleWhat(const BatchRequest& request) const;

    QLocale locale_;
    std::vector<int> sweepWidths_;
    std::vector<int> wholeSweepWidths_;
};

}  // namespace velmoran::cli

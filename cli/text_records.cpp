/*
 * Picks, for each record a run hands over, the TextFormat piece that prints it, in the system's
 * locale. Whether a battle stands alone is fixed once, from the request's battle count, so Head
 * and every Battle call agree on block versus row. Chains, advice cards and goal searches have
 * formats of their own whatever that count.
 */
#include "text_records.h"

#include <algorithm>

#include <QLocale>

namespace velmoran::cli {

// alone_ is true only when exactly one battle is asked for; any other count prints as a sweep.
TextRecords::TextRecords(const BatchRequest& request, std::uint64_t seed)
    : request_(request), seed_(seed), alone_(request.Battles() == 1), text_(QLocale::system())
{
}

QString TextRecords::Head() const
{
    // The order decides mixed requests: advice wins over a chain, and a chain over whole battles,
    // so a request with both advice and a chain gets the card's head.
    if (request_.advice)
        return text_.CardHead(request_);
    if (request_.Chain())
        return text_.ChainHead(request_, seed_);
    if (request_.WholeBattles())
        return alone_ ? text_.WholeBattleHead(request_, seed_) : text_.WholeSweepHead(request_, seed_);
    return alone_ ? text_.BattleHead(request_, seed_) : text_.SweepHead(request_, seed_);
}

QString TextRecords::GoalLine(const records::GoalFigures& goal) const
{
    // The territories passed are the chain's length but at least one: a chain of 3 defenders gives
    // 3, an empty chain gives 1.
    return text_.GoalLine(goal, std::int32_t(std::max<std::size_t>(1, request_.chain.size())));
}

// An empty string when no goal table is asked for, so nothing is printed before the goal records.
QString TextRecords::GoalHead() const { return request_.GoalTable() ? text_.GoalTableHead(request_) : QString(); }

QString TextRecords::Battle(const records::BattleRecord& record) const
{
    return alone_ ? text_.BattleBody(record) : text_.SweepRow(record);
}

QString TextRecords::Battle(const records::WholeBattleRecord& record) const
{
    return alone_ ? text_.WholeBattleBody(record) : text_.WholeSweepRow(record);
}

QString TextRecords::Battle(const records::ChainRecord& record) const { return text_.ChainBody(record); }

QString TextRecords::Battle(const records::CardRecord& record) const { return text_.CardBody(record); }

// A goal table takes every record as a row; otherwise a stopped search reports how far it came,
// and only a finished one is printed as an answer, its territories counted from the record's
// defender armies.
QString TextRecords::Battle(const records::GoalRecord& record) const
{
    if (request_.GoalTable())
        return text_.GoalRow(record);
    if (record.partial)
        return text_.GoalStopped(record);
    return text_.GoalLine(*record.goal, std::int32_t(record.defenderArmies.size()));
}

}  // namespace velmoran::cli

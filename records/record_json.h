#pragma once

// The records as JSON, one object each with no line end, as the command line's -f json lines and
// the page's answers both give them: the one place that names their keys and their order.

#include <string>

#include "battle_record.h"
#include "card_record.h"
#include "chain_record.h"
#include "goal_record.h"
#include "whole_battle_record.h"

namespace velmoran::records {

// A battle of single throws; the outcomes left out beyond kMaxOutcomePairs pairs.
std::string RecordJson(const BattleRecord& r);
// A whole battle; its ends only for a battle alone.
std::string RecordJson(const WholeBattleRecord& r);
// A chain: the territories' defenders a list.
std::string RecordJson(const ChainRecord& r);
// The armies a goal needs, a row of a table (or the answer that there is none, or how far a
// search stopped early came).
std::string RecordJson(const GoalRecord& r);
// The defender's card: the battle or chain, then "rows", one per defender count of each
// territory, each with its "patterns": every pattern of the attacker's highest dice, the dice
// best play throws against it, the gain and the exact chance with each number of dice.
std::string RecordJson(const CardRecord& r);

}  // namespace velmoran::records

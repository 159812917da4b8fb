#pragma once

#include <variant>

#include "battle_record.h"
#include "card_record.h"
#include "chain_record.h"
#include "goal_record.h"
#include "whole_battle_record.h"

namespace velmoran::records {

// One record of a run, as it is printed and drawn: a battle of single throws, a whole battle or
// a chain simulated many times, a row of the armies a goal needs, or the defender's card.
using SweepRecord = std::variant<BattleRecord, WholeBattleRecord, ChainRecord, GoalRecord, CardRecord>;

}  // namespace velmoran::records

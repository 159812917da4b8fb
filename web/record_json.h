#pragma once

// The records (records/, plain C++) as JSON with the keys and order of its
// -f json lines, so that the page and the command line give the same answer to the last digit.

#include <string>

#include "battle_record.h"
#include "chain_record.h"
#include "whole_battle_record.h"

namespace velmoran::web {

std::string RecordJson(const records::BattleRecord& r);
std::string RecordJson(const records::WholeBattleRecord& r);
std::string RecordJson(const records::ChainRecord& r);
std::string RecordJson(const records::GoalRecord& r);

}  // namespace velmoran::web

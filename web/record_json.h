#pragma once

// The command line's records (cli/*_record.h, plain C++) as JSON with the keys and order of its
// -f json lines, so that the page and the command line give the same answer to the last digit.

#include <nlohmann/json.hpp>

#include "battle_record.h"
#include "chain_record.h"
#include "whole_battle_record.h"

namespace velmoran::web {

using Json = nlohmann::ordered_json;

Json RecordJson(const cli::BattleRecord& r);
Json RecordJson(const cli::WholeBattleRecord& r);
Json RecordJson(const cli::ChainRecord& r);
Json RecordJson(const cli::GoalRecord& r);

}  // namespace velmoran::web

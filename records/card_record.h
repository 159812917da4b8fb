#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chain_settings.h"
#include "defender_card.h"

namespace velmoran::records {

// --advice: the defender's card of a battle or chain, as every output format prints it.
struct CardRecord {
    mMain::ChainSettings settings;  // the defender's choice best
    bool chain = false;             // a chain (a list, or --leave), not a whole battle
    bool partial = false;           // stopped by a signal before it was done: no rows
    mMain::DefenderCard card;
};

// The attacker's highest dice of each pattern of the card, highest first ([pattern][die]).
std::vector<std::vector<std::int32_t>> CardPatterns(const CardRecord& record);
// A pattern as the records write it: "6-5".
std::string PatternText(const std::vector<std::int32_t>& faces);

}  // namespace velmoran::records

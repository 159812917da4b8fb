#pragma once

// What the defender's card shows: the battle or chain and the card worked out for it.

#include <cstdint>
#include <vector>

#include "defender_card.h"
#include "picture_data.h"

namespace velmoran::plots {

struct DefenderCardPicture {
    DiceSetup dice;  // the most dice each side throws at once, and the rules
    std::int32_t attackerArmies = 1;
    std::vector<std::int32_t> defenderArmies;  // one territory's, or a chain's
    bool chain = false;
    std::int32_t leave = 1;
    std::int32_t stopAt = 0;
    bool partial = false;  // stopped before it was worked out: no rows
    mMain::DefenderCard card;
};

}  // namespace velmoran::plots

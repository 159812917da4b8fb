#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_odds.h"
#include "chain_odds.h"

namespace mMain {

// How lucky an end was for the attacker: its own chance, and the chances of an end at most as
// good and at least as good for the attacker (both include the end itself).
struct EndLuck {
    double probability = 0;
    double atMostAsGood = 0;
    double atLeastAsGood = 0;
};

// The luck of the end with attackerLeft and defenderLeft, from a battle's ends in their order
// (ExactBattle::ends: worst for the attacker first). Nothing when the battle cannot end so.
std::optional<EndLuck> BattleEndLuck(const std::vector<BattleEnd>& ends, std::int32_t attackerLeft,
                                     std::int32_t defenderLeft);

// The same for a chain's end (ExactChain::ends: by territories taken, then as a battle's).
std::optional<EndLuck> ChainEndLuck(const std::vector<ChainEnd>& ends, std::int32_t territories,
                                    std::int32_t attackerLeft, std::int32_t defenderLeft);

// The territories taken of every end of a chain with these armies left, fewest first: a player
// who gives the armies alone has named one end only when there is exactly one.
std::vector<std::int32_t> ChainEndTerritories(const std::vector<ChainEnd>& ends, std::int32_t attackerLeft,
                                              std::int32_t defenderLeft);

}  // namespace mMain

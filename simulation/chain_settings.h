#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "run_settings.h"
#include "whole_battle_settings.h"

namespace mMain {

// An attack through territories in a row. The attacker's fighting armies take on the first
// territory as in a whole battle; on taking a territory with k armies left it leaves `leave` of
// them there and the other k - leave fight on against the next. The attack ends when the last
// territory is taken, when the attacker has at most stopAt armies in a battle, or when a
// conquest leaves it at most stopAt armies to fight on with (0 included). The dice, the
// advantage and the stop are the same in every territory. A chain of one territory is a whole
// battle.
struct ChainSettings {
    RunSettings dice;                          // the most dice each side throws at once, and the ties
    std::int32_t attackerArmies = 0;           // 1..kMaxArmies, those that fight
    std::vector<std::int32_t> defenderArmies;  // each territory's, in the order attacked, 1..kMaxArmies
    std::int32_t leave = 1;                    // 1..kMaxArmies
    std::int32_t stopAt = 0;                   // 0..attackerArmies - 1

    std::int64_t AllDefenders() const;         // the defender armies of every territory together
    // The first territory alone, as a whole battle.
    WholeBattleSettings FirstBattle() const { return {dice, attackerArmies, defenderArmies.front(), stopAt}; }

    friend bool operator==(const ChainSettings&, const ChainSettings&) = default;
};

inline constexpr std::size_t kMaxTerritories = 1000;
inline constexpr std::int64_t kMaxChainDefenders = 1000000;

// Throws std::invalid_argument, naming what is wrong, unless every part lies in its range:
// the dice and the stop as for a whole battle, 1..kMaxTerritories territories of 1..kMaxArmies
// defender armies each and at most kMaxChainDefenders in all, a leave of 1..kMaxArmies.
void CheckChain(const ChainSettings& settings);

// A chain as people write it, "5,3,2" or "5, 3, 2": the defender armies of each territory.
// The one reader of chains, for the command line and the windows alike.
struct ChainText {
    enum class Problem {
        None,
        Empty,          // nothing, or an entry with nothing in it ("5,,3", "5,")
        NotANumber,     // an entry that is not a whole number in decimal digits ("x", "-3", "2.5")
        OutOfRange,     // an entry of 0 or above kMaxArmies
        TooMany,        // more than kMaxTerritories entries
        TooManyArmies,  // more than kMaxChainDefenders armies in all
    };
    std::vector<std::int32_t> territories;  // when Problem::None
    Problem problem = Problem::None;
    std::size_t entry = 0;                  // the entry (from 0) the problem lies in, where one does
};
ChainText ReadChain(std::string_view text);

}  // namespace mMain

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "whole_battle_settings.h"

namespace mMain {

// One way a whole battle can end: the attacker won (defenderLeft 0) or stopped (attackerLeft at
// most the stop).
struct BattleEnd {
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;
    double probability = 0;
};

// The figures of a whole battle that need no list of its ends.
struct BattleOdds {
    double attackerWins = 0;  // the chance that the defender runs out of armies
    double attackerLeft = 0;  // each side's expected armies left at the end
    double defenderLeft = 0;
    double throws = 0;        // the expected number of throws
};

// A whole battle worked out exactly: every end state and the figures that follow from them.
struct ExactBattle {
    // Every end whose probability is not negligible, from the defender holding with most armies
    // left to the attacker winning with most left.
    std::vector<BattleEnd> ends;
    BattleOdds odds;
    double totalError = 0;  // |1 - the sum of all end probabilities|, as computed
};

// Nothing when a throw the battle can reach has more than kMaxOutcomePairs pairs of dice.
// Throws std::invalid_argument for settings outside their ranges.
std::optional<ExactBattle> ExactWholeBattle(const WholeBattleSettings& settings);

// Every battle of the same dice and stop rule for attacker armies attackerLow..attackerHigh and
// defender armies defenderLow..defenderHigh, in one pass: the odds in the order attacker
// armies first, then defender armies. Nothing under the same condition as ExactWholeBattle, for
// the battles it holds for.
std::vector<std::optional<BattleOdds>> ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow,
                                                             std::int32_t attackerHigh, std::int32_t defenderLow,
                                                             std::int32_t defenderHigh, std::int32_t stopAt);

}  // namespace mMain

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "defender_play.h"
#include "exact_work.h"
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
    // Every end with a probability above 0, from the defender holding with most armies left to
    // the attacker winning with most left: first the ends where the defender holds, by
    // defenderLeft descending and, for the same defenderLeft, attackerLeft ascending (only with a
    // stop above 0 can the attacker stop with more than 0); then the attacker's wins, by
    // attackerLeft ascending.
    std::vector<BattleEnd> ends;
    BattleOdds odds;
    double totalError = 0;  // |1 - the sum of all end probabilities|, as computed
    // The probability of the states given up as negligible, in all: each end may lack up to
    // this much, but no more.
    double dropped = 0;
};

// Nothing when a throw the battle can reach has more than kMaxOutcomePairs pairs of dice.
// Throws std::invalid_argument for settings outside their ranges. Reports its progress level by
// level to work, and throws WorkStopped once work is asked to stop. Under the defender's best
// play, the play worked out for the battle (PlanDefence) when given, else worked out here.
std::optional<ExactBattle> ExactWholeBattle(const WholeBattleSettings& settings, const ExactWork& work = {},
                                            std::shared_ptr<const DefenderPlay> play = {});

// Every battle of the same dice and stop rule for attacker armies attackerLow..attackerHigh and
// defender armies defenderLow..defenderHigh: the odds of attacker armies A and defender armies D
// at (A - attackerLow) * (defenderHigh - defenderLow + 1) + (D - defenderLow). One pass backward
// over every state up to the highest armies where that costs less than the battles one at a
// time. Nothing for a battle where ExactWholeBattle gives nothing. Throws std::invalid_argument
// for dice or armies outside their ranges, a low end above its high end, or a stop not below
// attackerLow; reports its progress row by row to work, and throws WorkStopped once work is
// asked to stop. Under best play every battle follows one play, the one given (worked out for
// attackerHigh against defenderHigh, PlanDefence) or else one worked out here.
std::vector<std::optional<BattleOdds>> ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow,
                                                             std::int32_t attackerHigh, std::int32_t defenderLow,
                                                             std::int32_t defenderHigh, std::int32_t stopAt,
                                                             const ExactWork& work = {},
                                                             std::shared_ptr<const DefenderPlay> play = {});

// A row of a sweep as it is done: the odds of attackerArmies against defenderLow..defenderHigh,
// by defender armies rising. The row is lent for the call only.
using SweepRow = std::function<void(std::int32_t attackerArmies, const std::vector<std::optional<BattleOdds>>& row)>;

// The same, handed out row by row, attacker armies rising, as soon as each is done: a sweep of any
// size holds a row at a time.
void ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow, std::int32_t attackerHigh,
                           std::int32_t defenderLow, std::int32_t defenderHigh, std::int32_t stopAt,
                           const SweepRow& rowDone, const ExactWork& work = {},
                           std::shared_ptr<const DefenderPlay> play = {});

}  // namespace mMain

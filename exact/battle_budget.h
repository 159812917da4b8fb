#pragma once

// How many battles to simulate when the user does not say: one rule for the command line's
// whole battles and chains and for the whole-battle window.

#include <cstdint>

#include "chain_settings.h"
#include "run_settings.h"
#include "whole_battle_settings.h"

namespace mMain {

// Without a count: this many battles, or as many as fit kWorkBudget, but never fewer than
// kFewestDefaultBattles.
inline constexpr std::int64_t kDefaultBattles = 300000;
inline constexpr std::int64_t kFewestDefaultBattles = 100;
// In dice drawn in throws of 5 dice or fewer (a second or two here); a die of a bigger throw
// counts as DieWeight of them.
inline constexpr double kWorkBudget = 6e8;

// What drawing and ranking one die costs in a throw of this many dice (both sides), against a
// die of a throw of at most 5 dice.
double DieWeight(std::int64_t diceInThrow);

// About how many throws a battle takes: the armies each side can lose before the battle ends
// (the attacker's down to its stop) over what a throw of full dice costs it, exactly, on
// average; whichever side runs out first ends it. It does not wait for the exact figures of
// the battle, so its count of battles is known at once and the same every time.
double EstimatedThrows(const WholeBattleSettings& settings);
// The same for a chain, its territories' defenders taken as one.
double EstimatedThrows(const ChainSettings& settings);

// The work of a battle in the budget's units: its throws by the dice of a full throw, each
// weighted by DieWeight.
double EstimatedWork(const WholeBattleSettings& settings);

std::int64_t DefaultBattles(const WholeBattleSettings& settings);
std::int64_t DefaultBattles(const ChainSettings& settings);

}  // namespace mMain

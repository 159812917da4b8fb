#pragma once

#include <optional>

#include "run_settings.h"

namespace mMain {

// What a throw of fair dice costs each side on average, computed exactly (no simulation).
struct ExactExpectation {
    double attackerLosses = 0;  // expected attacker losses per throw
    double defenderLosses = 0;  // expected defender losses per throw
    // The ratios of the losses, each the double nearest its true value, when the losses were
    // summed in whole numbers; otherwise the ratio of the two doubles above.
    std::optional<double> roundedAttackerPerDefender;
    std::optional<double> roundedDefenderPerAttacker;

    // The limits the simulated ratios tend to; nothing when the divisor is 0.
    std::optional<double> AttackerPerDefender() const;
    std::optional<double> DefenderPerAttacker() const;
};

// For any dice counts 1..kMaxDice a side, any faces kMinFaces..kMaxFaces and bonuses, and any
// tie rule; throws std::invalid_argument for settings out of range.
// Where the losses summed over all throws fit 128 bits (six-sided dice: about 47 dice in all),
// each figure is the double nearest its true value. Otherwise it is good to about 13
// significant digits however small, except that one too small for a double at all (one die
// against thousands of dice) comes out as 0.
ExactExpectation ExactLossesPerThrow(const RunSettings& settings);

}  // namespace mMain

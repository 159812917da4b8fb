#pragma once

#include <optional>

#include "run_settings.h"

namespace mMain {

// What a throw of fair dice costs each side on average, computed exactly (no simulation).
struct ExactExpectation {
    double attackerLosses = 0;  // expected attacker losses per throw
    double defenderLosses = 0;  // expected defender losses per throw

    // The limits the simulated ratios tend to; nothing when the divisor is 0.
    std::optional<double> AttackerPerDefender() const;
    std::optional<double> DefenderPerAttacker() const;
};

// For any dice counts 1..kMaxDice a side, with or without the defender's advantage; throws
// std::invalid_argument for other counts. Good to about 13 significant digits however small
// the expectation, except that one too small for a double at all (one die against thousands
// of dice) comes out as 0.
ExactExpectation ExactLossesPerThrow(const RunSettings& settings);

}  // namespace mMain

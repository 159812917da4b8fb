#pragma once

#include <optional>

#include "run_settings.h"
#include "wide_count.h"

namespace mMain {

// The losses of every throw of a battle summed in whole numbers: over all
// attackerFaces^attackers x defenderFaces^defenders throws alike.
struct CountedLosses {
    WideCount throws = 0;
    WideCount attacker = 0;
    WideCount defender = 0;
};

// Nothing when the sums would not fit 128 bits (six-sided dice: beyond about 47 dice in all).
// The settings must have been checked.
std::optional<CountedLosses> CountedLossesPerThrow(const RunSettings& settings);

}  // namespace mMain

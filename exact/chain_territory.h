#pragma once

// The battle for one territory of a chain, from every attacker count that took the one before.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "battle_pass.h"
#include "battle_steps.h"
#include "exact_work.h"
#include "run_settings.h"

namespace mMain {

// Against the same defender armies, a start with far more attacker armies than the battle can
// cost throws the same dice at every step and never comes near the stop: it ends as any other
// such start does, shifted by the armies it had. Those starts take one battle's ends, shifted,
// rather than a pass over all their states; the others go through the pass forward together.
// Under a defender's play the steps depend on the attacker's armies, and every start goes
// through the pass.
class TerritoryBattles {
public:
    TerritoryBattles(const RunSettings& dice, std::int32_t stop, ChoiceSteps* chosen = nullptr)
        : dice_(dice), stop_(stop), chosen_(chosen)
    {
    }

    // As ForwardPass (no throw within reach of more than kMaxOutcomePairs pairs) in territory t
    // (from 0); `fewest` is left out.
    PassEnds From(std::int32_t firstAttacker, const std::vector<double>& start, std::int32_t defender,
                  const ExactWork& work, PassShare share, std::size_t territory = 0);

    // Far above any army that a battle can cost with a probability kept (a million defender
    // armies cost a few million at most), and with room to spare below the largest 32-bit count.
    static constexpr std::int32_t kFarAhead = 1 << 28;

    // The battle from kFarAhead attacker armies (without a defender's play).
    struct FarAhead {
        PassEnds ends;
        std::int32_t lowestStart = 0;  // the fewest attacker armies from which a battle ends as this one, shifted
    };
    const FarAhead& FarAheadOf(std::int32_t defender, const ExactWork& work, double done);

private:
    RunSettings dice_;
    std::int32_t stop_;
    ChoiceSteps* chosen_;
    std::map<std::int32_t, FarAhead> farAhead_;  // by the defender armies
};

}  // namespace mMain

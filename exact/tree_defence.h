#pragma once

// The battle for one territory of a tree under the defender's best play: having seen the
// attacker's dice, the defender throws the number of its own that leaves the attacker the least
// chance of taking everything, what follows the battle included.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "choice_outcomes.h"
#include "defender_play.h"
#include "exact_work.h"
#include "run_settings.h"

namespace mMain {

class DefendedBattle {
public:
    // Dice and rules checked by the caller (CheckBestPlay's limits).
    DefendedBattle(const RunSettings& dice, std::int32_t defenders, std::int32_t stop)
        : dice_(dice), defenders_(defenders), stop_(stop), outcomes_(dice)
    {
    }

    // The attacker's chance from each start g = 0..most, where after[y] is its chance once it
    // takes the territory with y armies left; every state's choice goes into play's territory
    // `context`, a row per attacker count from stop + 1 up.
    std::vector<double> Values(const std::vector<double>& after, DefenderPlay& play, std::size_t context,
                               const ExactWork& work);

private:
    RunSettings dice_;
    std::int32_t defenders_;
    std::int32_t stop_;
    ChoiceOutcomes outcomes_;
};

}  // namespace mMain

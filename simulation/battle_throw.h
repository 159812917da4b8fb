#pragma once

#include <cstdint>

#include "one_throw.h"

namespace mMain {

// One throw of a battle, whole or within a chain. Throws of up to three dice a side get the code
// compiled for their counts, as in a run; the switch is one jump, mispredicted only when a side's
// dice fall.
template <typename Draws>
[[gnu::always_inline]] inline ThrowLosses BattleThrow(std::int32_t attackers, std::int32_t defenders, bool advantage,
                               std::int32_t* attackRolls, std::int32_t* defendRolls, Draws& draws)
{
    switch (attackers <= 3 && defenders <= 3 ? attackers * 4 + defenders : 0) {
    case 1 * 4 + 1: return ThrowWith<1, 1>(1, 1, advantage, attackRolls, defendRolls, draws);
    case 1 * 4 + 2: return ThrowWith<1, 2>(1, 2, advantage, attackRolls, defendRolls, draws);
    case 1 * 4 + 3: return ThrowWith<1, 3>(1, 3, advantage, attackRolls, defendRolls, draws);
    case 2 * 4 + 1: return ThrowWith<2, 1>(2, 1, advantage, attackRolls, defendRolls, draws);
    case 2 * 4 + 2: return ThrowWith<2, 2>(2, 2, advantage, attackRolls, defendRolls, draws);
    case 2 * 4 + 3: return ThrowWith<2, 3>(2, 3, advantage, attackRolls, defendRolls, draws);
    case 3 * 4 + 1: return ThrowWith<3, 1>(3, 1, advantage, attackRolls, defendRolls, draws);
    case 3 * 4 + 2: return ThrowWith<3, 2>(3, 2, advantage, attackRolls, defendRolls, draws);
    case 3 * 4 + 3: return ThrowWith<3, 3>(3, 3, advantage, attackRolls, defendRolls, draws);
    default: return ThrowWith<0, 0>(attackers, defenders, advantage, attackRolls, defendRolls, draws);
    }
}

}  // namespace mMain

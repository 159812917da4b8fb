#pragma once

#include <cstdint>

#include "run_settings.h"

namespace mMain::testing {

// Dice of so many faces a side, with their bonuses, in one call.
inline RunSettings Rules(std::int32_t a, std::int32_t d, bool advantage, std::int32_t fa, std::int32_t fd, DieBonus ba,
                         DieBonus bd)
{
    RunSettings s{a, d, advantage};
    s.attackerFaces = fa;
    s.defenderFaces = fd;
    s.attackerBonus = ba;
    s.defenderBonus = bd;
    return s;
}

}  // namespace mMain::testing

#pragma once

#include <cstdint>
#include <ostream>

#include "run_settings.h"

namespace mMain {

// A tie rule as the tests' messages name it.
inline std::ostream& operator<<(std::ostream& out, TieRule ties)
{
    return out << (ties == TieRule::Defender ? "ties to the defender"
                                             : ties == TieRule::Attacker ? "ties to the attacker" : "ties to nobody");
}

namespace testing {

inline constexpr TieRule kEveryTieRule[] = {TieRule::Nobody, TieRule::Defender, TieRule::Attacker};

// Dice of so many faces a side, with their bonuses, in one call.
inline RunSettings Rules(std::int32_t a, std::int32_t d, TieRule ties, std::int32_t fa, std::int32_t fd, DieBonus ba,
                         DieBonus bd)
{
    RunSettings s{a, d, ties};
    s.attackerFaces = fa;
    s.defenderFaces = fd;
    s.attackerBonus = ba;
    s.defenderBonus = bd;
    return s;
}

}  // namespace testing

}  // namespace mMain

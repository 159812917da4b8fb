#pragma once

#include <algorithm>
#include <cstdint>

#include "run_settings.h"

namespace mMain {

// How one side's dice count in the comparisons. An `all` bonus moves every value the side's
// dice can show up by 1, so its dice count as lowest..lowest + faces - 1; a `high` bonus adds 1
// more to its highest die alone (the first pair).
struct SideRule {
    std::int32_t faces = 6;
    std::int32_t lowest = 1;    // 1, or 2 with an `all` bonus
    std::int32_t topExtra = 0;  // 1 with a `high` bonus

    std::int32_t Highest() const { return lowest + faces - 1; }
};

inline SideRule RuleOf(std::int32_t faces, DieBonus bonus)
{
    return {faces, bonus == DieBonus::All ? 2 : 1, bonus == DieBonus::High ? 1 : 0};
}

inline SideRule AttackerRule(const RunSettings& s) { return RuleOf(s.attackerFaces, s.attackerBonus); }
inline SideRule DefenderRule(const RunSettings& s) { return RuleOf(s.defenderFaces, s.defenderBonus); }

// What the defender's die gains on the attacker's in a comparison, beyond the faces shown:
// the attacker's die of a pair beats the defender's when its face exceeds the defender's
// face plus this (-1, 0 or 1). The first pair may differ from the others by a `high` bonus.
struct PairShifts {
    std::int32_t first = 0;
    std::int32_t rest = 0;
};

inline PairShifts ShiftsOf(const RunSettings& s)
{
    const SideRule a = AttackerRule(s);
    const SideRule d = DefenderRule(s);
    const std::int32_t rest = d.lowest - a.lowest;
    return {rest + d.topExtra - a.topExtra, rest};
}

}  // namespace mMain

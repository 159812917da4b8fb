#pragma once

// The dice's rules in one place: what each side's dice can show, what they count in a
// comparison, and whom a tie costs. Every kind of run throws by them (rules_throw.h), and the
// exact figures count by them.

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
    // What a die showing `face` counts, in the first pair (the side's highest die) or another.
    std::int32_t Counted(std::int32_t face, bool first) const
    {
        return face + lowest - 1 + (first ? topExtra : 0);
    }
};

// What a tied pair costs each side: 0 or 1, never both 1.
struct TieCosts {
    std::int32_t attacker = 0;
    std::int32_t defender = 0;
};

// The rules as a throw and a count need them, worked out once from the settings.
struct DiceRules {
    SideRule attacker;
    SideRule defender;
    TieCosts ties;
};

inline SideRule RuleOf(std::int32_t faces, DieBonus bonus)
{
    return {faces, bonus == DieBonus::All ? 2 : 1, bonus == DieBonus::High ? 1 : 0};
}

constexpr TieCosts TieCostsOf(TieRule ties)
{
    return {ties == TieRule::Defender ? 1 : 0, ties == TieRule::Attacker ? 1 : 0};
}

inline DiceRules RulesOf(const RunSettings& s)
{
    return {RuleOf(s.attackerFaces, s.attackerBonus), RuleOf(s.defenderFaces, s.defenderBonus), TieCostsOf(s.ties)};
}

// One pair's losses from what its two dice count: the lower die costs its side, and a tie
// costs as the rules say.
struct PairLosses {
    std::int32_t attacker = 0;
    std::int32_t defender = 0;
};
inline PairLosses ComparePair(std::int32_t attack, std::int32_t defend, TieCosts ties)
{
    // With the tie's cost folded in, a < d + 1 is a <= d: two comparisons, no branch.
    return {attack < defend + ties.attacker ? 1 : 0, attack + ties.defender > defend ? 1 : 0};
}

// Every pair of dice costs one side when a tie costs someone: a throw of p pairs then always
// costs p armies in all, and never leaves a battle as it was.
inline bool EveryPairCosts(const RunSettings& s) { return s.ties != TieRule::Nobody; }

// What the defender's die gains on the attacker's in a comparison, beyond the faces shown:
// the attacker's die of a pair counts more than the defender's when its face exceeds the
// defender's face plus this (-1, 0 or 1); with that much exactly, the two tie. The first pair
// may differ from the others by a `high` bonus.
struct PairShifts {
    std::int32_t first = 0;
    std::int32_t rest = 0;
};

inline PairShifts ShiftsOf(const DiceRules& r)
{
    const std::int32_t rest = r.defender.lowest - r.attacker.lowest;
    return {rest + r.defender.topExtra - r.attacker.topExtra, rest};
}

}  // namespace mMain

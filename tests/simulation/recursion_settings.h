#pragma once

// The program's settings for the dice of the tests' own recursions (battle_recursion.h): the
// one bridge from their plain values to RunSettings.

#include "battle_recursion.h"
#include "run_settings.h"

namespace recursion {

inline mMain::RunSettings SettingsOf(int attackerDice, int defenderDice, bool advantage, const Rules& rules = {})
{
    mMain::RunSettings s;
    s.lngAttackerDice = attackerDice;
    s.lngDefenderDice = defenderDice;
    s.ties = advantage              ? mMain::TieRule::Defender
             : rules.tiesToAttacker ? mMain::TieRule::Attacker
                                    : mMain::TieRule::Nobody;
    s.attackerFaces = rules.attackerFaces;
    s.defenderFaces = rules.defenderFaces;
    const auto bonus = [](Bonus b) {
        return b == Bonus::High  ? mMain::DieBonus::High
               : b == Bonus::All ? mMain::DieBonus::All
                                 : mMain::DieBonus::None;
    };
    s.attackerBonus = bonus(rules.attackerBonus);
    s.defenderBonus = bonus(rules.defenderBonus);
    return s;
}

inline mMain::RunSettings SettingsOf(const Battle& b)
{
    return SettingsOf(b.attackerDice, b.defenderDice, b.advantage, b.rules);
}

}  // namespace recursion

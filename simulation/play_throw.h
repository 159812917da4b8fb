#pragma once

#include <algorithm>
#include <cstdint>

#include "defender_play.h"
#include "one_throw.h"
#include "run_model.h"
#include "run_settings.h"
#include "sort_ranges.h"

namespace mMain {

// One throw of a battle under a defender's play: the attacker throws its most dice and sorts
// them; the defender, having seen them, throws as many as the play chooses in this state against
// the attacker's highest dice, and sorts its own; then the highest of each side are paired as in
// any throw. Six-sided dice without a bonus are the design's dice (DieValue), others are drawn
// with their own faces. The draws: the attacker's dice, its sort's pivots, the defender's dice,
// its sort's pivots.
template <typename Draws>
inline ThrowLosses ThrowAgainstPlay(const DefenderPlay& play, std::size_t territory, std::int32_t attackerArmies,
                                    std::int32_t defenderArmies, std::int32_t* attackRolls, std::int32_t* defendRolls,
                                    Draws& draws)
{
    const RunSettings& rules = play.Dice();
    const bool plain = rules.PlainDice();
    const std::int32_t attackers = std::min(rules.lngAttackerDice, attackerArmies);
    if (plain)
        ThrowDice(attackRolls, static_cast<std::size_t>(attackers), draws);
    else
        ThrowDiceOf(attackRolls, static_cast<std::size_t>(attackers), rules.attackerFaces, draws);
    sort_detail::SortRange(attackRolls, 0, attackers - 1, draws);

    const AttackPatterns& patterns = play.PatternsOf(attackers);
    std::int32_t highest[kMaxOutcomePairs];
    for (std::int32_t i = 0; i < patterns.Size(); ++i)
        highest[i] = attackRolls[attackers - 1 - i];
    const std::int32_t defenders = play.DiceAt(territory, attackerArmies, defenderArmies, patterns.IndexOf(highest));
    if (plain)
        ThrowDice(defendRolls, static_cast<std::size_t>(defenders), draws);
    else
        ThrowDiceOf(defendRolls, static_cast<std::size_t>(defenders), rules.defenderFaces, draws);
    sort_detail::SortRange(defendRolls, 0, defenders - 1, draws);

    const std::int32_t pairs = std::min(attackers, defenders);
    const std::int32_t tie = rules.blnDefAdvantage ? 1 : 0;
    const std::int32_t attackAll = rules.attackerBonus == DieBonus::All ? 1 : 0;
    const std::int32_t defendAll = rules.defenderBonus == DieBonus::All ? 1 : 0;
    const std::int32_t attackTop = attackAll + (rules.attackerBonus == DieBonus::High ? 1 : 0);
    const std::int32_t defendTop = defendAll + (rules.defenderBonus == DieBonus::High ? 1 : 0);
    const std::int32_t* attack = attackRolls + attackers - 1;
    const std::int32_t* defend = defendRolls + defenders - 1;
    ThrowLosses losses;
    for (std::int32_t i = 0; i < pairs; ++i) {
        const std::int32_t a = attack[-i] + (i == 0 ? attackTop : attackAll);
        const std::int32_t d = defend[-i] + (i == 0 ? defendTop : defendAll);
        losses.defender += a > d;
        losses.attacker += a < d + tie;
    }
    return losses;
}

}  // namespace mMain

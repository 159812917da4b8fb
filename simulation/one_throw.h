#pragma once

#include <algorithm>
#include <cstdint>

#include "dice_rules.h"
#include "random_source.h"
#include "sort_ranges.h"

namespace mMain {

// What one throw cost each side.
struct ThrowLosses {
    std::int32_t attacker = 0;
    std::int32_t defender = 0;
};

// One throw of attackers against defenders six-sided dice without a bonus, drawing from draws
// (a RandomSource, or the draws of one of its bursts). The dice land in attackRolls and
// defendRolls (room for as many) and are sorted there ascending; the highest of each side are
// then paired, and the lower die of a pair costs its side (ComparePair).
// kAttackers and kDefenders, when not 0, are the dice counts known at compile time: the loops
// then unroll and the small sorts inline, which more than halves the cost of a throw.
template <std::int32_t kAttackers, std::int32_t kDefenders, typename Draws>
inline ThrowLosses ThrowWith(std::int32_t attackers, std::int32_t defenders, TieCosts ties, std::int32_t* attackRolls,
                             std::int32_t* defendRolls, Draws& draws)
{
    if constexpr (kAttackers != 0)
        attackers = kAttackers;
    if constexpr (kDefenders != 0)
        defenders = kDefenders;
    // The order of draws: the attacker's dice, the defender's, then the pivots of the
    // attacker's sort, then the defender's (what SortArray does on each array in turn).
    ThrowDice(attackRolls, static_cast<std::size_t>(attackers), draws);
    ThrowDice(defendRolls, static_cast<std::size_t>(defenders), draws);
    sort_detail::SortRange(attackRolls, 0, attackers - 1, draws);
    sort_detail::SortRange(defendRolls, 0, defenders - 1, draws);

    const std::int32_t pairs = std::min(attackers, defenders);
    const std::int32_t* attack = attackRolls + attackers - 1;  // the highest die, then down
    const std::int32_t* defend = defendRolls + defenders - 1;
    ThrowLosses losses;
    for (std::int32_t i = 0; i < pairs; ++i) {
        const PairLosses lost = ComparePair(attack[-i], defend[-i], ties);
        losses.attacker += lost.attacker;
        losses.defender += lost.defender;
    }
    return losses;
}

// A throw of any faces and bonuses: each side's dice drawn with their own faces, unbiased, then
// sorted and paired as above; a bonus raises what a die counts in the comparison (the highest
// alone, or every one), never its place in the ranking. Kept apart from ThrowWith so that the
// six-sided loop stays as it is.
template <typename Draws>
inline ThrowLosses ThrowUnderRules(const DiceRules& rules, std::int32_t attackers, std::int32_t defenders,
                                   std::int32_t* attackRolls, std::int32_t* defendRolls, Draws& draws)
{
    ThrowDiceOf(attackRolls, static_cast<std::size_t>(attackers), rules.attacker.faces, draws);
    ThrowDiceOf(defendRolls, static_cast<std::size_t>(defenders), rules.defender.faces, draws);
    sort_detail::SortRange(attackRolls, 0, attackers - 1, draws);
    sort_detail::SortRange(defendRolls, 0, defenders - 1, draws);

    const std::int32_t pairs = std::min(attackers, defenders);
    const std::int32_t* attack = attackRolls + attackers - 1;
    const std::int32_t* defend = defendRolls + defenders - 1;
    ThrowLosses losses;
    for (std::int32_t i = 0; i < pairs; ++i) {
        const PairLosses lost = ComparePair(rules.attacker.Counted(attack[-i], i == 0),
                                            rules.defender.Counted(defend[-i], i == 0), rules.ties);
        losses.attacker += lost.attacker;
        losses.defender += lost.defender;
    }
    return losses;
}

}  // namespace mMain

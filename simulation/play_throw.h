#pragma once

#include <algorithm>
#include <cstdint>

#include "defender_play.h"
#include "dice_rules.h"
#include "one_throw.h"
#include "random_source.h"
#include "run_model.h"
#include "sort_ranges.h"

namespace mMain {

// The throw of a battle under a defender's play: the attacker throws its most dice and sorts
// them; the defender, having seen them, throws as many as the play chooses in the state against
// the attacker's highest dice, and sorts its own; then the highest of each side are paired as in
// any throw (ComparePair). Six-sided dice without a bonus are the design's dice (DieValue), as
// in SixSidedThrow; others are drawn with their own faces, as in AnyDiceThrow. The draws: the
// attacker's dice, its sort's pivots, the defender's dice, its sort's pivots.
class PlayThrow {
public:
    explicit PlayThrow(const DefenderPlay& play)
        : play_(play), rules_(RulesOf(play.Dice())), plain_(play.Dice().PlainDice())
    {
    }

    template <typename Draws>
    ThrowLosses InBattle(std::size_t territory, std::int32_t attackerArmies, std::int32_t defenderArmies,
                         std::int32_t* attackRolls, std::int32_t* defendRolls, Draws& draws) const
    {
        const std::int32_t attackers = std::min(play_.Dice().lngAttackerDice, attackerArmies);
        Dice(attackRolls, attackers, rules_.attacker.faces, draws);
        sort_detail::SortRange(attackRolls, 0, attackers - 1, draws);

        const AttackPatterns& patterns = play_.PatternsOf(attackers);
        std::int32_t highest[kMaxOutcomePairs];
        for (std::int32_t i = 0; i < patterns.Size(); ++i)
            highest[i] = attackRolls[attackers - 1 - i];
        const std::int32_t defenders =
            play_.DiceAt(territory, attackerArmies, defenderArmies, patterns.IndexOf(highest));
        Dice(defendRolls, defenders, rules_.defender.faces, draws);
        sort_detail::SortRange(defendRolls, 0, defenders - 1, draws);

        const std::int32_t pairs = std::min(attackers, defenders);
        const std::int32_t* attack = attackRolls + attackers - 1;
        const std::int32_t* defend = defendRolls + defenders - 1;
        ThrowLosses losses;
        for (std::int32_t i = 0; i < pairs; ++i) {
            const PairLosses lost = ComparePair(rules_.attacker.Counted(attack[-i], i == 0),
                                                rules_.defender.Counted(defend[-i], i == 0), rules_.ties);
            losses.attacker += lost.attacker;
            losses.defender += lost.defender;
        }
        return losses;
    }

private:
    template <typename Draws>
    void Dice(std::int32_t* faces, std::int32_t n, std::int32_t sides, Draws& draws) const
    {
        if (plain_)
            ThrowDice(faces, static_cast<std::size_t>(n), draws);
        else
            ThrowDiceOf(faces, static_cast<std::size_t>(n), sides, draws);
    }

    const DefenderPlay& play_;
    DiceRules rules_;
    bool plain_;
};

}  // namespace mMain

/*
 * Works out every way one battle can end, and the odds that follow from those ends. It checks the
 * settings and gives nothing when a reachable throw has too many pairs of dice. Under the
 * defender's best play, it reuses a play that covers the battle or plans one over the first half
 * of the progress. It then runs the forward pass from the single start. Finally it gathers the
 * stops and wins into sorted ends and sums them into the odds.
 */
#include "battle_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "compensated_sum.h"
#include "figure_ranges.h"
#include "battle_pass.h"
#include "battle_steps.h"
#include "best_defence.h"

namespace mMain {

// A whole battle is the pass forward from its one start.
std::optional<ExactBattle> ExactWholeBattle(const WholeBattleSettings& settings, const ExactWork& work,
                                            std::shared_ptr<const DefenderPlay> play)
{
    const RunSettings& dice = settings.dice;
    CheckWholeBattle(settings);
    const std::int32_t mostPairs = MostPairs(dice, settings.attackerArmies, settings.defenderArmies);
    if (mostPairs > kMaxOutcomePairs)
        return std::nullopt;

    // Under best play the play takes the first half of the work, the pass the second.
    std::optional<ChoiceSteps> chosen;
    PassShare share;
    if (dice.defenderChoice == DefenderChoice::Best) {
        const ChainSettings battle{dice, settings.attackerArmies, {settings.defenderArmies}, 1, settings.stopAt};
        // A missing play, or one that does not cover this battle, is replaced by a new plan whose
        // progress is reported over 0 to 0.5.
        if (!play || !play->Covers(battle))
            play = PlanDefence(battle, work, {0, 0.5});
        chosen.emplace(std::move(play));
        share = {0.5, 0.5};
    }
    const PassEnds pass = ForwardPass(dice, settings.stopAt, settings.attackerArmies, {1.0}, settings.defenderArmies,
                                      work, share, {chosen ? &*chosen : nullptr, 0});

    ExactBattle battle;
    battle.ends.reserve(pass.stops.size());
    // EndKey packs the attacker armies in the high 32 bits and the defender armies in the low 32,
    // so a shift and a mask recover them.
    for (const auto& [key, p] : pass.stops)
        battle.ends.push_back(
            {static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff), AsChance(p)});
    // wins[k] is a win with winsFirst + k armies left; zero entries are skipped, so only ends
    // above 0 are listed.
    for (std::size_t k = 0; k < pass.wins.size(); ++k)
        if (pass.wins[k] > 0)
            battle.ends.push_back({pass.winsFirst + static_cast<std::int32_t>(k), 0, AsChance(pass.wins[k])});
    // For example, the ends (1,3), (0,2), (2,2), (4,0) and (1,0) sort to (1,3), (0,2), (2,2),
    // (1,0), (4,0).
    std::sort(battle.ends.begin(), battle.ends.end(), [](const BattleEnd& x, const BattleEnd& y) {
        const bool xWins = x.defenderLeft == 0;
        const bool yWins = y.defenderLeft == 0;
        if (xWins != yWins)
            return yWins;
        if (x.defenderLeft != y.defenderLeft)
            return x.defenderLeft > y.defenderLeft;
        return x.attackerLeft < y.attackerLeft;
    });
    // Compensated sums keep the error of adding many small probabilities low.
    CompensatedSum total;
    CompensatedSum wins;
    CompensatedSum attackerLeft;
    CompensatedSum defenderLeft;
    for (const BattleEnd& end : battle.ends) {
        total.Add(end.probability);
        if (end.defenderLeft == 0)
            wins.Add(end.probability);
        attackerLeft.Add(end.probability * end.attackerLeft);
        defenderLeft.Add(end.probability * end.defenderLeft);
    }
    // Between keeps each expected army count within 0 and that side's starting armies, and the
    // throws reported are at least 1.
    battle.odds = {AsChance(wins.Value()), Between(attackerLeft.Value(), 0, settings.attackerArmies),
                   Between(defenderLeft.Value(), 0, settings.defenderArmies), std::max(pass.throws, 1.0)};
    battle.totalError = std::abs(1 - total.Value());
    battle.dropped = pass.dropped;
    work.Report(1);
    return battle;
}

}  // namespace mMain

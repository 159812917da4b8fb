#include "window_prefill.h"

namespace velmoran {

WholeBattlePrefill PrefillFrom(const cli::BatchRequest& request)
{
    WholeBattlePrefill prefill;
    if (request.attackerDiceGiven)
        prefill.attackerDice = request.attacker.low;
    if (request.defenderDiceGiven)
        prefill.defenderDice = request.defender.low;
    if (request.attackerArmies)
        prefill.attackerArmies = request.attackerArmies->low;
    // The territories as read: one count, a chain, or a tree.
    if (request.Tree())
        prefill.tree = request.tree;
    else if (request.defenderArmies)
        prefill.defenderArmies = request.ChainSettings().defenderArmies;
    prefill.goal = request.goal;
    // --stop-at and --leave are known as given only where they differ from their defaults.
    const bool question = request.attackerArmies || request.defenderArmies || request.goal || request.tiesGiven ||
                          request.defenderChoiceGiven || request.rulesGiven || request.stopAt != 0 ||
                          request.leave != 1;
    if (!question)
        return prefill;
    prefill.ties = request.ties;
    prefill.defenderChoice = request.defenderChoice;
    prefill.stopAt = request.stopAt;
    prefill.leave = request.leave;
    prefill.attackerFaces = request.attackerFaces;
    prefill.defenderFaces = request.defenderFaces;
    prefill.attackerBonus = request.attackerBonus;
    prefill.defenderBonus = request.defenderBonus;
    return prefill;
}

}  // namespace velmoran

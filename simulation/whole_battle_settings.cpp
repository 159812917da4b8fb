/*
 * Checks a whole battle's settings part by part. Each check throws std::invalid_argument naming
 * the first value out of range. CheckWholeBattle runs the dice check first, then the attacker's
 * armies, the defender's and the stop, so a list with several faults reports the earliest in that
 * order.
 */
#include "whole_battle_settings.h"

#include <stdexcept>
#include <string>

namespace mMain {

void CheckDice(const RunSettings& dice)
{
    if (dice.lngAttackerDice < 1 || dice.lngAttackerDice > kMaxDice || dice.lngDefenderDice < 1 ||
        dice.lngDefenderDice > kMaxDice)
        throw std::invalid_argument("Dice counts must be from 1 to " + std::to_string(kMaxDice) + ", not " +
                                    std::to_string(dice.lngAttackerDice) + " and " +
                                    std::to_string(dice.lngDefenderDice));
    // Faces are checked only after both dice counts pass, so a bad count and a bad face together
    // report the count.
    if (dice.attackerFaces < kMinFaces || dice.attackerFaces > kMaxFaces || dice.defenderFaces < kMinFaces ||
        dice.defenderFaces > kMaxFaces)
        throw std::invalid_argument("Faces must be from " + std::to_string(kMinFaces) + " to " +
                                    std::to_string(kMaxFaces) + ", not " + std::to_string(dice.attackerFaces) +
                                    " and " + std::to_string(dice.defenderFaces));
    // The cast enum can hold a value outside its three names, so each bonus is compared against
    // all three.
    for (const DieBonus bonus : {dice.attackerBonus, dice.defenderBonus})
        if (bonus != DieBonus::None && bonus != DieBonus::High && bonus != DieBonus::All)
            throw std::invalid_argument("A bonus must be none, high or all");
}

void CheckArmies(const char* side, std::int32_t armies)
{
    if (armies < 1 || armies > kMaxArmies)
        throw std::invalid_argument(std::string(side) + " armies must be from 1 to " + std::to_string(kMaxArmies) +
                                    ", not " + std::to_string(armies));
}

void CheckStop(std::int32_t stopAt, std::int32_t attackerArmies)
{
    // The bound comes from the attacker's armies, which CheckWholeBattle has already checked. With
    // 10 attacker armies the stop may be 0 to 9; at 10 the attacker would start with at most
    // stopAt armies left.
    if (stopAt < 0 || stopAt >= attackerArmies)
        throw std::invalid_argument("The stop must be from 0 to " + std::to_string(attackerArmies - 1) + ", not " +
                                    std::to_string(stopAt));
}

void CheckWholeBattle(const WholeBattleSettings& settings)
{
    CheckDice(settings.dice);
    CheckArmies("Attacker", settings.attackerArmies);
    CheckArmies("Defender", settings.defenderArmies);
    CheckStop(settings.stopAt, settings.attackerArmies);
}

}  // namespace mMain

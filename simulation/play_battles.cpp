// Whole battles under the defender's play, compiled apart from whole_battle_run.cpp: there the
// loops of the most dice stay as the compiler makes them alone.

#include "play_throw.h"
#include "whole_battle_run.h"

namespace mMain {

BattleResult WholeBattleRun::FightAgainstPlay()
{
    const PlayThrow& thrower = *playThrow_;
    std::int32_t* attackRolls = attackRolls_.data();
    std::int32_t* defendRolls = defendRolls_.data();
    std::int32_t attackerLeft = settings_.attackerArmies;
    std::int32_t defenderLeft = settings_.defenderArmies;
    std::int64_t throws = 0;
    random_.Burst([&](auto& draws) {
        while (defenderLeft > 0 && attackerLeft > settings_.stopAt) {
            const ThrowLosses losses = thrower.InBattle(0, attackerLeft, defenderLeft, attackRolls, defendRolls, draws);
            attackerLeft -= losses.attacker;
            defenderLeft -= losses.defender;
            ++throws;
        }
    });
    const BattleResult result{attackerLeft, defenderLeft, throws};
    tallies_.Add(result);
    return result;
}

}  // namespace mMain

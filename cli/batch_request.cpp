#include "batch_request.h"

namespace velmoran::cli {

mMain::ChainSettings BatchRequest::ChainSettings() const
{
    mMain::ChainSettings settings;
    settings.dice = Dice();
    // With --goal every count is a candidate until its answer: this one is not read then.
    settings.attackerArmies = attackerArmies ? attackerArmies->low : stopAt + 1;
    settings.defenderArmies = Chain() ? chain : std::vector{defenderArmies->low};
    settings.leave = leave;
    settings.stopAt = stopAt;
    return settings;
}

mMain::TreeSettings BatchRequest::TreeSettings() const
{
    mMain::TreeSettings settings;
    settings.dice = Dice();
    settings.attackerArmies = attackerArmies ? attackerArmies->low : 1;
    settings.tree = tree.value_or(mMain::TerritoryTree{});
    settings.leave = leave;
    settings.stopAt = stopAt;
    return settings;
}

}  // namespace velmoran::cli

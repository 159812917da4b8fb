/*
 * Checks a goal's chain at the largest attacker count a goal may ask for, and runs the backward
 * pass under the defender's play: under best play, a BestDefence's shared play reaches the pass
 * through ChoiceSteps.
 */
#include "goal_rows.h"

namespace mMain {

std::int32_t GoalArmiesLimit(const RunSettings& dice)
{
    return dice.defenderChoice == DefenderChoice::Best ? kMaxBestArmies : kMaxArmies;
}

void CheckGoalChain(const ChainSettings& settings)
{
    ChainSettings checked = settings;
    // Checking at the limit covers every attacker count the pass may later reach.
    checked.attackerArmies = GoalArmiesLimit(settings.dice);
    if (settings.dice.defenderChoice == DefenderChoice::Best)
        CheckBestPlay(checked);
    else
        CheckChain(checked);
}

namespace {

std::optional<BestDefence> DefenceFor(const RunSettings& dice, const std::vector<std::int32_t>& defenders,
                                      std::int32_t leave, std::int32_t stopAt)
{
    if (dice.defenderChoice != DefenderChoice::Best)
        return std::nullopt;
    return std::optional<BestDefence>(std::in_place, dice, defenders, leave, stopAt);
}

}  // namespace

// Members are built in declaration order, which this needs: chosen_ reads defence_, and pass_
// keeps a pointer into chosen_.
GoalRows::GoalRows(const RunSettings& dice, const std::vector<std::int32_t>& defenders, std::int32_t leave,
                   std::int32_t stopAt, double negligible)
    : defence_(DefenceFor(dice, defenders, leave, stopAt)),
      chosen_(defence_ ? std::optional<ChoiceSteps>(std::in_place, defence_->SharedPlay()) : std::nullopt),
      pass_(dice, defenders, leave, stopAt, negligible, chosen_ ? &*chosen_ : nullptr)
{
}

void GoalRows::Advance()
{
    // The defence works out this attacker count's choices first, because the pass needs them when
    // it reaches that count.
    if (defence_)
        defence_->Advance();
    pass_.Advance();
}

}  // namespace mMain

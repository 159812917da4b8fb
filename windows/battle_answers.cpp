#include "battle_answers.h"

#include "battle_budget.h"
#include "best_defence.h"

#include <utility>

namespace velmoran {

mMain::TreeSettings BattleQuestion::TreeOf() const
{
    return {chain.dice, chain.attackerArmies, tree.value_or(mMain::TerritoryTree{}), chain.leave, chain.stopAt};
}

namespace {

// A tree under the attacker's best plan, and with a goal the fewest armies that reach it.
ExactAnswer AnswerTree(ExactAnswer answer, const mMain::ExactWork& work)
{
    mMain::TreeSettings settings = answer.question.TreeOf();
    if (answer.question.goal) {
        answer.treeGoal = mMain::TreeGoalArmies(settings, *answer.question.goal, work);
        if (!answer.treeGoal)
            return answer;
        settings.attackerArmies = *answer.treeGoal;
        answer.question.chain.attackerArmies = *answer.treeGoal;
    }
    work.Check();
    answer.tree = mMain::ExactTreeOdds(settings, work);
    return answer;
}

}  // namespace

ExactAnswer AnswerExactly(const BattleQuestion& question, const mMain::ExactWork& work)
{
    ExactAnswer answer;
    answer.question = question;
    if (question.IsTree())
        return AnswerTree(std::move(answer), work);
    mMain::ChainSettings& settings = answer.question.chain;
    if (question.goal) {
        answer.goal = mMain::ArmiesForGoal(settings, *question.goal, work);
        if (!answer.goal || !answer.goal->armies)
            return answer;
        settings.attackerArmies = *answer.goal->armies;
    }
    work.Check();
    // Best play is worked out once, for the figures and for any simulated battles after them.
    if (settings.dice.defenderChoice == mMain::DefenderChoice::Best)
        answer.play = mMain::PlanDefence(settings, work, {0, 0.5});
    if (answer.question.IsChain()) {
        answer.chain = mMain::ExactChainOdds(settings, work, answer.play);
        if (answer.chain)
            answer.atLeast = answer.chain->atLeast;
    } else if (auto chain = mMain::ExactChainOdds(settings, work, answer.play)) {
        // One territory, worked out by the chain's code because that can be stopped (a
        // million armies a side take long): the battle's ends are the chain's, in one order.
        mMain::ExactBattle& battle = answer.battle.emplace();
        battle.odds = chain->odds;
        battle.totalError = chain->totalError;
        battle.dropped = chain->dropped;
        for (const mMain::ChainEnd& end : chain->ends)
            battle.ends.push_back({end.attackerLeft, end.defenderLeft, end.probability});
        answer.atLeast = std::move(chain->atLeast);
    }
    if (settings.dice.defenderChoice == mMain::DefenderChoice::Best && settings.dice.lngDefenderDice > 1 &&
        !answer.Missing())
        answer.card = mMain::CardOf(settings, work);
    return answer;
}

std::int64_t DefaultSimulatedBattles(const mMain::ChainSettings& settings) { return mMain::DefaultBattles(settings); }

}  // namespace velmoran

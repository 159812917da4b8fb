#include "battle_answers.h"

#include <algorithm>
#include <utility>

#include "battle_budget.h"
#include "best_defence.h"

namespace velmoran {

mMain::TreeSettings BattleQuestion::TreeOf() const
{
    return {chain.dice, chain.attackerArmies, tree.value_or(mMain::TerritoryTree{}), chain.leave, chain.stopAt};
}

namespace {

// A tree under the attacker's best plan, and with a goal the fewest armies that reach it.
ExactAnswer AnswerTree(ExactAnswer answer, const std::atomic<bool>* stop, StagedShare& stages)
{
    mMain::TreeSettings settings = answer.question.TreeOf();
    stages.Begin(int(answer.question.goal.has_value()) + 1);
    if (answer.question.goal) {
        answer.treeGoal = mMain::TreeGoalArmies(settings, *answer.question.goal, stages.Next(stop));
        if (!answer.treeGoal)
            return answer;
        settings.attackerArmies = *answer.treeGoal;
        answer.question.chain.attackerArmies = *answer.treeGoal;
    }
    answer.tree = mMain::ExactTreeOdds(settings, stages.Next(stop));
    return answer;
}

}  // namespace

void StagedShare::Begin(int count)
{
    stage = 0;
    passed = 0;
    stages = std::max(1, count);
    begun = false;
}

mMain::ExactWork StagedShare::Next(const std::atomic<bool>* stop)
{
    if (begun) {
        stage = 0;
        ++passed;
    }
    begun = true;
    return {stop, &stage};
}

double StagedShare::Done() const
{
    const double share = (passed.load() + std::clamp(stage.load(), 0.0, 1.0)) / stages.load();
    return std::clamp(share, 0.0, 1.0);
}

ExactAnswer AnswerExactly(const BattleQuestion& question, const std::atomic<bool>* stop, StagedShare* share)
{
    ExactAnswer answer;
    answer.question = question;
    mMain::ChainSettings& settings = answer.question.chain;
    const bool best = settings.dice.defenderChoice == mMain::DefenderChoice::Best;
    StagedShare unwatched;
    StagedShare& stages = share ? *share : unwatched;
    if (question.IsTree())
        return AnswerTree(std::move(answer), stop, stages);
    stages.Begin(int(question.goal.has_value()) + int(best) + 1);
    if (question.goal) {
        answer.goal = mMain::ArmiesForGoal(settings, *question.goal, stages.Next(stop));
        if (!answer.goal || !answer.goal->armies)
            return answer;
        settings.attackerArmies = *answer.goal->armies;
    }
    const mMain::ExactWork check{stop, nullptr};
    check.Check();
    // Best play is worked out once, for the figures, the card and any simulated battles after them.
    if (best)
        answer.play = mMain::PlanDefence(settings, stages.Next(stop));
    if (answer.question.IsChain()) {
        answer.chain = mMain::ExactChainOdds(settings, stages.Next(stop), answer.play);
        if (answer.chain)
            answer.atLeast = answer.chain->atLeast;
    } else if (auto chain = mMain::ExactChainOdds(settings, stages.Next(stop), answer.play)) {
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
    return answer;
}

bool WantsCard(const ExactAnswer& answer)
{
    const mMain::RunSettings& dice = answer.question.chain.dice;
    // The card is a battle's or a chain's: a tree has none of its own.
    return dice.defenderChoice == mMain::DefenderChoice::Best && dice.lngDefenderDice > 1 && !answer.Missing() &&
           !answer.question.IsTree();
}

mMain::DefenderCard CardFor(const ExactAnswer& answer, const mMain::ExactWork& work)
{
    return mMain::CardOf(answer.question.chain, work);
}

std::int64_t DefaultSimulatedBattles(const mMain::ChainSettings& settings) { return mMain::DefaultBattles(settings); }

}  // namespace velmoran

#include "battle_answers.h"

#include <algorithm>

#include "battle_budget.h"
#include "best_defence.h"

namespace velmoran {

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
    return dice.defenderChoice == mMain::DefenderChoice::Best && dice.lngDefenderDice > 1 && !answer.Missing();
}

mMain::DefenderCard CardFor(const ExactAnswer& answer, const mMain::ExactWork& work)
{
    return mMain::CardOf(answer.question.chain, work);
}

std::int64_t DefaultSimulatedBattles(const mMain::ChainSettings& settings) { return mMain::DefaultBattles(settings); }

}  // namespace velmoran

#include "exact_answers.h"

namespace velmoran {

ExactAnswer AnswerExactly(const BattleQuestion& question, const mMain::ExactWork& work)
{
    ExactAnswer answer;
    answer.question = question;
    mMain::ChainSettings& settings = answer.question.chain;
    if (question.goal) {
        answer.goal = mMain::ArmiesForGoal(settings, *question.goal, work);
        if (!answer.goal || !answer.goal->armies)
            return answer;
        settings.attackerArmies = *answer.goal->armies;
    }
    work.Check();
    if (answer.question.IsChain()) {
        answer.chain = mMain::ExactChainOdds(settings, work);
        if (answer.chain)
            answer.atLeast = answer.chain->atLeast;
    } else if (auto chain = mMain::ExactChainOdds(settings, work)) {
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

ExactAnswers::ExactAnswers(QObject* parent) : QThread(parent) {}

ExactAnswers::~ExactAnswers()
{
    {
        QMutexLocker lock(&mutex_);
        quit_ = true;
        stop_ = true;
        asked_.wakeOne();
    }
    wait();
}

void ExactAnswers::Ask(const BattleQuestion& question, std::uint64_t number)
{
    QMutexLocker lock(&mutex_);
    pending_.emplace(question, number);
    stop_ = true;  // the work on the previous question is stale now
    if (!isRunning())
        start(QThread::LowPriority);
    else
        asked_.wakeOne();
}

void ExactAnswers::run()
{
    for (;;) {
        std::pair<BattleQuestion, std::uint64_t> next;
        {
            QMutexLocker lock(&mutex_);
            while (!pending_ && !quit_)
                asked_.wait(&mutex_);
            if (quit_)
                return;
            next = std::move(*pending_);
            pending_.reset();
            stop_ = false;
            done_ = 0;
        }
        try {
            auto answer = std::make_shared<const ExactAnswer>(AnswerExactly(next.first, {&stop_, &done_}));
            emit Answered(next.second, std::move(answer));
        } catch (const mMain::WorkStopped&) {
            // A newer question is waiting; this one's answer would be dropped anyway.
        }
    }
}

}  // namespace velmoran

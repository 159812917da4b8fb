#include "exact_answers.h"

#include <exception>

namespace velmoran {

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
            done_.Begin(1);
            cardDone_ = 0;
        }
        try {
            auto answer = std::make_shared<const ExactAnswer>(AnswerExactly(next.first, &stop_, &done_));
            emit Answered(next.second, answer);
            if (WantsCard(*answer)) {
                auto card = std::make_shared<mMain::DefenderCard>(CardFor(*answer, {&stop_, &cardDone_}));
                emit CardAnswered(next.second, std::move(card));
            }
        } catch (const mMain::WorkStopped&) {
            // A newer question is waiting; this one's answer would be dropped anyway.
        } catch (const std::exception& error) {
            // Out of memory, say: the window says so, and the program goes on.
            emit Failed(next.second, QString::fromLocal8Bit(error.what()));
        }
    }
}

}  // namespace velmoran

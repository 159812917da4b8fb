#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include "battle_odds.h"
#include "battle_question.h"
#include "chain_odds.h"
#include "goal_armies.h"

namespace velmoran {

// The core's exact figures for one question.
struct ExactAnswer {
    BattleQuestion question;              // for a goal, with its answer as the attacker's armies
    std::optional<mMain::GoalAnswer> goal;
    std::optional<mMain::ExactBattle> battle;  // one territory
    std::optional<mMain::ExactChain> chain;    // several
    std::vector<double> atLeast;               // the chance to take everything with at least k left
    // No figures: a throw with more pairs of dice than exact figures take, or a goal out of reach.
    bool Missing() const { return !battle && !chain; }
};

// Works out one question in the calling thread; throws mMain::WorkStopped when asked to stop.
ExactAnswer AnswerExactly(const BattleQuestion& question, const mMain::ExactWork& work = {});

// Answers questions in a thread of its own, as Qt's Mandelbrot example renders: a new question
// stops the work on the old one (at its next check) and starts on the new. Every answer carries
// the number of its question, so the window drops any that is not the newest.
class ExactAnswers : public QThread {
    Q_OBJECT

public:
    explicit ExactAnswers(QObject* parent = nullptr);
    ~ExactAnswers() override;

    void Ask(const BattleQuestion& question, std::uint64_t number);
    // The share of the current work done, 0 to 1, for a busy mark.
    double Done() const { return done_.load(std::memory_order_relaxed); }

signals:
    void Answered(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer);

protected:
    void run() override;

private:
    QMutex mutex_;
    QWaitCondition asked_;
    std::optional<std::pair<BattleQuestion, std::uint64_t>> pending_;
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<double> done_{0};
};

}  // namespace velmoran

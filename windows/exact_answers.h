#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <QString>

#include "battle_answers.h"

namespace velmoran {

// Answers questions in a thread of its own, as Qt's Mandelbrot example renders: a new question
// stops the work on the old one (at its next check) and starts on the new. Every answer carries
// the number of its question, so the window drops any that is not the newest. The figures come
// first; a defender's card, which takes longer, follows them as an answer of its own.
class ExactAnswers : public QThread {
    Q_OBJECT

public:
    explicit ExactAnswers(QObject* parent = nullptr);
    ~ExactAnswers() override;

    void Ask(const BattleQuestion& question, std::uint64_t number);
    // The share of the current figures' work done, 0 to 1, for a busy mark; and of the card's.
    double Done() const { return done_.Done(); }
    double CardDone() const { return cardDone_.load(std::memory_order_relaxed); }

signals:
    void Answered(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer);
    // The card's rows are the receiver's to take.
    void CardAnswered(std::uint64_t number, std::shared_ptr<mMain::DefenderCard> card);
    // The work on a question failed for another reason than a newer question (out of memory).
    void Failed(std::uint64_t number, const QString& why);

protected:
    void run() override;

private:
    QMutex mutex_;
    QWaitCondition asked_;
    std::optional<std::pair<BattleQuestion, std::uint64_t>> pending_;
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    StagedShare done_;
    std::atomic<double> cardDone_{0};
};

}  // namespace velmoran

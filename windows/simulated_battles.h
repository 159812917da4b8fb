#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <QString>

#include "battle_answers.h"

namespace velmoran {

// Fights simulated battles in a thread of its own, battle after battle from a fresh random
// source; publishes a copy of the tallies a few times a second and at the end. Pause holds it
// between two battles; Cancel (or destruction) ends it.
class SimulatedBattles : public QThread {
    Q_OBJECT

public:
    explicit SimulatedBattles(QObject* parent = nullptr);
    ~SimulatedBattles() override;

    // Starts afresh, cancelling any run under way. The question must be a valid one; under the
    // defender's best play, with the play worked out for it (ExactAnswer::play).
    void Begin(const BattleQuestion& question, std::int64_t limit,
               std::shared_ptr<const mMain::DefenderPlay> play = nullptr);
    void SetPaused(bool paused);
    void Cancel();
    bool Paused() const { return paused_.load(); }
    // The number of the newest run begun; its tallies carry it.
    std::uint64_t Run() const { return run_; }

signals:
    void Progress(std::shared_ptr<const SimulatedTallies> tallies, bool finished);
    // The run of that number ended for another reason than its cancelling (out of memory).
    void Failed(std::uint64_t run, const QString& why);

protected:
    void run() override;

private:
    void Fight();
    std::shared_ptr<const SimulatedTallies> Snapshot(const std::optional<mMain::WholeBattleRun>& battles,
                                                     const std::optional<mMain::ChainRun>& chains) const;

    BattleQuestion question_;
    std::shared_ptr<const mMain::DefenderPlay> play_;
    std::int64_t limit_ = 0;
    std::uint64_t run_ = 0;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> paused_{false};
    QMutex mutex_;
    QWaitCondition resumed_;
};

}  // namespace velmoran

/*
 * Runs the simulation loop on the thread that Begin starts. The GUI thread pauses, resumes or
 * cancels it through two atomic flags, a mutex and a wait condition. Begin first cancels and joins
 * any earlier run, then replaces the question, limit and play and increments run_, so every
 * snapshot and failure carries its run's number. Fight builds one WholeBattleRun or ChainRun and
 * fights up to limit_ battles. It emits a fresh tallies copy roughly every 150 ms, on each pause,
 * and once with finished set at the end; a cancelled run emits nothing more.
 */
#include "simulated_battles.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "random_source.h"

namespace velmoran {

SimulatedBattles::SimulatedBattles(QObject* parent) : QThread(parent) {}

// Cancel also waits, so the thread has returned before the QThread object goes away.
SimulatedBattles::~SimulatedBattles() { Cancel(); }

void SimulatedBattles::Begin(const BattleQuestion& question, std::int64_t limit,
                             std::shared_ptr<const mMain::DefenderPlay> play)
{
    // The old thread must have stopped before its question, play and limit are overwritten below.
    Cancel();
    question_ = question;
    play_ = std::move(play);
    limit_ = limit;
    // Signals still queued from an earlier run carry a smaller number, so receivers can compare
    // against Run() and drop them.
    ++run_;
    cancel_ = false;
    paused_ = false;
    start(QThread::LowPriority);
}

void SimulatedBattles::SetPaused(bool paused)
{
    QMutexLocker lock(&mutex_);
    paused_ = paused;
    // Wakes a worker blocked in Fight so it rechecks paused_. Setting false lets it go on with the
    // next battle.
    resumed_.wakeAll();
}

void SimulatedBattles::Cancel()
{
    {
        QMutexLocker lock(&mutex_);
        cancel_ = true;
        // Set and woken under the mutex, so a worker between checking the flags and starting to
        // wait cannot miss the wake.
        resumed_.wakeAll();
    }
    // Blocks until run() returns. When no thread has been started, it returns at once.
    wait();
}

std::shared_ptr<const SimulatedTallies> SimulatedBattles::Snapshot(const std::optional<mMain::WholeBattleRun>& battles,
                                                                  const std::optional<mMain::ChainRun>& chains) const
{
    // A new object on every call, so a snapshot already sent does not change while the worker
    // keeps fighting.
    auto tallies = std::make_shared<SimulatedTallies>();
    tallies->question = question_;
    tallies->limit = limit_;
    tallies->run = run_;
    if (battles)
        tallies->battle = battles->Tallies();
    if (chains)
        tallies->chain = chains->Tallies();
    return tallies;
}

void SimulatedBattles::run()
{
    try {
        Fight();
    } catch (const std::exception& error) {
        // Out of memory, say: the window says so, and the program goes on.
        emit Failed(run_, QString::fromLocal8Bit(error.what()));
    }
}

void SimulatedBattles::Fight()
{
    mMain::RandomSource random;
    std::optional<mMain::WholeBattleRun> battles;
    std::optional<mMain::ChainRun> chains;
    // Exactly one of the two optionals is built. A single battle uses the chain's first battle.
    if (question_.IsChain())
        chains.emplace(question_.chain, random, play_);
    else
        battles.emplace(question_.chain.FirstBattle(), random, play_);

    using Clock = std::chrono::steady_clock;
    constexpr auto kEvery = std::chrono::milliseconds(150);
    auto next = Clock::now() + kEvery;
    for (std::int64_t done = 0; done < limit_; ++done) {
        // Checked once per battle, so a cancel or pause takes effect at the next battle boundary.
        if (cancel_.load(std::memory_order_relaxed))
            return;
        if (paused_.load(std::memory_order_relaxed)) {
            // The tallies are sent before waiting, so the window shows where the run stopped.
            emit Progress(Snapshot(battles, chains), false);
            QMutexLocker lock(&mutex_);
            // The loop guards against spurious wakeups. A cancel while paused ends the wait and
            // the run.
            while (paused_ && !cancel_)
                resumed_.wait(&mutex_);
            if (cancel_)
                return;
        }
        if (battles)
            battles->Fight();
        else
            chains->Fight();
        if (Clock::now() >= next) {
            // Counted from now rather than from the previous deadline, so one slow battle does not
            // cause a burst of snapshots.
            next = Clock::now() + kEvery;
            emit Progress(Snapshot(battles, chains), false);
        }
    }
    // Sent only when the limit is reached. A limit of 0 sends one finished snapshot with no
    // battles fought.
    emit Progress(Snapshot(battles, chains), true);
}

}  // namespace velmoran

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_request.h"
#include "battle_odds.h"
#include "sweep_record.h"
#include "defender_play.h"

namespace velmoran::cli {

// Runs the battles of a batch, side by side on worker threads, and hands them out in their
// order: attacker count first, then defender count. Battle k (counted from 0) draws from
// RandomSource(BattleSeed(seed, k)), so its figures depend on neither the threads nor the timing.
// The exact figures of whole battles are worked out on a thread of their own meanwhile, all of a
// sweep's in one pass.
class BattleSweep {
public:
    // Starts the workers at once.
    BattleSweep(const BatchRequest& request, std::uint64_t seed);
    // Stops the battles under way and waits for the workers.
    ~BattleSweep();

    BattleSweep(const BattleSweep&) = delete;
    BattleSweep& operator=(const BattleSweep&) = delete;

    struct Next {
        std::vector<std::unique_ptr<records::SweepRecord>> records;  // the next battles in order that are done
        bool finished = false;                               // nothing more will come
    };
    // Waits at most the timeout for the next battle in order; takes it with those done after it.
    Next WaitForNext(std::chrono::milliseconds timeout);

    // The battles under way stop between two iterations (and come out marked partial); those
    // not started yet are left out.
    void Stop();

    // What went wrong in a worker, if anything did; the sweep then stops.
    std::optional<std::string> Failure() const;

    // How far the work has come, readable at any time: the share of all throws, and the
    // battles finished.
    double ShareDone() const;
    std::int64_t BattlesDone() const { return battlesDone_.load(std::memory_order_relaxed); }
    std::int64_t Battles() const { return battles_; }

private:
    // Each worker's count of the iterations (for whole battles, the throws) of its current
    // battle, and how many it plans, on its own cache line.
    struct alignas(64) Progress {
        std::atomic<std::int64_t> iterations{0};
        std::atomic<double> planned{0};
    };

    // The exact figures of whole battles, worked out on a thread of their own (a chain's beside
    // its attacks). A sweep's come row by row (each attacker count against every defender count)
    // and are dropped once their battles are out, so a sweep of any size holds a few rows at a
    // time.
    struct Exact {
        std::mutex mutex;
        std::condition_variable changed;
        std::atomic<bool> stop{false};
        std::atomic<double> done{0};
        bool finished = false;                                         // done, stopped or failed
        std::optional<mMain::ExactBattle> battle;                      // a battle alone
        std::deque<std::vector<std::optional<mMain::BattleOdds>>> rows;  // a sweep's, from firstRow on
        std::int32_t firstRow = 0;
        std::int32_t neededFrom = 0;  // rows below this attacker count are no longer wanted
        std::optional<std::string> failure;
        // Under the defender's best play, its play, worked out first: the exact figures and every
        // simulated battle follow it. Nothing when it was stopped or failed.
        std::promise<std::shared_ptr<const mMain::DefenderPlay>> playMade;
        std::shared_future<std::shared_ptr<const mMain::DefenderPlay>> play;
    };

    void Work(Progress& progress);
    records::SweepRecord Fight(std::int64_t place, Progress& progress);
    records::SweepRecord FightWhole(std::int64_t place, Progress& progress);
    // A chain: its attacks simulated while its exact figures are worked out beside them
    // (chain_sweep.cpp).
    records::SweepRecord FightChain(Progress& progress);
    mMain::RunSettings SettingsAt(std::int64_t place) const;
    mMain::WholeBattleSettings WholeSettingsAt(std::int64_t place) const;
    std::int64_t BattlesAt(std::int64_t place) const;
    // Waits for the exact figures of a battle alone, or of the battle at this place of a sweep;
    // false when they will not come (the sweep stopped first).
    bool WaitForExact();
    void WorkOutExact();
    // Holds a worker back while its battle is far ahead of those written: the records waiting
    // for their turn stay few. False when the sweep stopped meanwhile.
    bool WaitForTurn(std::int64_t place);

    BatchRequest request_;
    std::uint64_t seed_;
    std::int64_t battles_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> nextPlace_{0};
    std::atomic<std::int64_t> battlesDone_{0};
    std::atomic<std::int64_t> throwsOfFinished_{0};
    std::unique_ptr<Progress[]> progress_;
    std::atomic<std::int64_t> battlesEnded_{0};  // finished or stopped, for the share done

    // A battle alone's exact figures, or a sweep's row by row.
    std::unique_ptr<Exact> exact_;
    std::thread exactWorker_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::int64_t, std::unique_ptr<records::SweepRecord>> done_;  // finished, waiting for those before them
    std::int64_t nextOut_ = 0;
    int workersRunning_ = 0;
    std::optional<std::string> failure_;
    std::vector<std::thread> workers_;
};

}  // namespace velmoran::cli

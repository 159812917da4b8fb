#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_request.h"
#include "battle_record.h"

namespace velmoran::cli {

// Runs the battles of a batch, side by side on worker threads, and hands them out in their
// order: attacker count first, then defender count. Battle k (counted from 0) draws from
// RandomSource(BattleSeed(seed, k)), so its figures depend on neither the threads nor the timing.
class BattleSweep {
public:
    // Starts the workers at once.
    BattleSweep(const BatchRequest& request, std::uint64_t seed);
    // Stops the battles under way and waits for the workers.
    ~BattleSweep();

    BattleSweep(const BattleSweep&) = delete;
    BattleSweep& operator=(const BattleSweep&) = delete;

    struct Next {
        std::optional<BattleRecord> record;  // the next battle in order, once it is done
        bool finished = false;               // nothing more will come
    };
    // Waits at most the timeout for the next battle in order.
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
    // Each worker's count of the iterations of its current battle, on its own cache line.
    struct alignas(64) Progress {
        std::atomic<std::int64_t> iterations{0};
    };

    void Work(Progress& progress);
    mMain::RunSettings SettingsAt(std::int64_t place) const;

    BatchRequest request_;
    std::uint64_t seed_;
    std::int64_t battles_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> nextPlace_{0};
    std::atomic<std::int64_t> battlesDone_{0};
    std::atomic<std::int64_t> throwsOfFinished_{0};
    std::unique_ptr<Progress[]> progress_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::int64_t, BattleRecord> done_;  // finished, waiting for those before them
    std::int64_t nextOut_ = 0;
    int workersRunning_ = 0;
    std::optional<std::string> failure_;
    std::vector<std::thread> workers_;
};

}  // namespace velmoran::cli

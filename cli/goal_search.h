#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_request.h"
#include "goal_armies.h"
#include "goal_record.h"

namespace velmoran::cli {

// What --goal asks, worked out exactly on a thread of its own: the answer for one territory or
// a chain, or a table's rows handed out in the order of their defender counts as they are
// answered (a row each). Stopped early, it tells how far it came.
class GoalSearch {
public:
    // Starts the work at once.
    explicit GoalSearch(const BatchRequest& request);
    // Stops the work and waits for it.
    ~GoalSearch();

    GoalSearch(const GoalSearch&) = delete;
    GoalSearch& operator=(const GoalSearch&) = delete;

    struct Next {
        std::vector<records::GoalRecord> rows;  // the next rows in order that are answered
        bool finished = false;         // nothing more will come
    };
    // Waits the timeout, or until the work ends; takes the rows answered since, in order.
    Next WaitForNext(std::chrono::milliseconds timeout);

    // The work ends at its next look (a few hundredths of a second).
    void Stop();
    // The share of the work done, readable at any time.
    double ShareDone() const { return done_.load(std::memory_order_relaxed); }

    // Once finished: whether it was stopped before its last answer, and what went wrong.
    bool Stopped() const;
    std::optional<std::string> Failure() const;
    // Once finished after Stopped: the row it was at, marked partial, with the most armies
    // worked out and the best chance of theirs.
    records::GoalRecord InProgress() const;

private:
    void Work();
    records::GoalRecord Row(std::int32_t defenders, const std::optional<mMain::GoalAnswer>& answer) const;

    BatchRequest request_;
    std::atomic<bool> stop_{false};
    std::atomic<double> done_{0};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Answered, waiting for those before them; keyed by defender count (a table's) or by the
    // first territory's (one answer).
    std::map<std::int32_t, std::optional<mMain::GoalAnswer>> answered_;
    std::int32_t nextOut_;
    bool finished_ = false;
    bool stopped_ = false;
    std::optional<std::string> failure_;
    mMain::GoalWatch watch_;  // the worker's alone until finished_
    std::thread worker_;
};

}  // namespace velmoran::cli

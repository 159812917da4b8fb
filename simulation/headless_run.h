#pragma once

#include <atomic>
#include <cstdint>

#include "random_source.h"
#include "run_model.h"
#include "run_settings.h"

namespace mMain {

// A run with nobody watching it: it throws until its iteration limit, or until another thread
// (or a signal handler) sets the stop flag, which it reads between two iterations. How far it
// has come is published, for any thread to read, in a counter the caller owns.
class HeadlessRun final : private RunView {
public:
    // The counter is written after every iteration: give each run of a thread its own counter,
    // on its own cache line, so that runs side by side do not slow each other down.
    HeadlessRun(const RunSettings& settings, RandomSource& random, std::int64_t iterationLimit,
                const std::atomic<bool>& stop, std::atomic<std::int64_t>& progress);

    // Runs to the limit or until stopped; then the counter holds the iterations done.
    void Run();

    // Stopped before the limit: the tallies are those of the iterations done so far.
    bool Partial() const { return model_.Iterations() < model_.IterationLimit(); }
    const RunTallies& Tallies() const { return model_.Tallies(); }
    const RunSettings& Settings() const { return model_.Settings(); }

private:
    void YieldToEvents() override
    {
        progress_.store(model_.Iterations(), std::memory_order_relaxed);
        if (stop_.load(std::memory_order_relaxed)) [[unlikely]]
            model_.Pause();
    }
    void ShowDone() override {}
    void ShowState() override {}

    const std::atomic<bool>& stop_;
    std::atomic<std::int64_t>& progress_;
    RunModel model_;
};

}  // namespace mMain

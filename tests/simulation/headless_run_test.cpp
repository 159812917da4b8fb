/*
 * Runs HeadlessRun and checks its tallies against a RunModel started from the same seed, so a
 * headless run must step the generator and count losses exactly as the model does. Each run gets a
 * stop flag and a progress counter by reference, and the tests read both after Run returns.
 * Together they check that a run stops at its limit, stops after the first iteration when the flag
 * is already set, and stops between iterations when another thread sets it. They also check that a
 * limit below one is refused.
 */
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "headless_run.h"

namespace {

using mMain::HeadlessRun;
using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using mMain::TieRule;
using mMain::RunTallies;

// Every hook is empty, so the model's own Start loop runs to its limit with nothing shown.
class Unwatched final : public mMain::RunView {
public:
    void YieldToEvents() override {}
    void ShowDone() override {}
    void ShowState() override {}
};

// The tallies a run of the core model gives from the same seed after this many iterations.
RunTallies ModelTallies(const RunSettings& settings, std::uint64_t seed, std::int64_t iterations)
{
    RandomSource random(seed);
    Unwatched view;
    // The fourth argument is the iteration limit, and the tallies are read only after Start
    // returns.
    RunModel model(settings, view, random, iterations);
    model.Start();
    return model.Tallies();
}

// Only the three counts are compared; the squares and the outcome table are left out.
void ExpectSameTallies(const RunTallies& a, const RunTallies& b)
{
    EXPECT_EQ(a.lngIterations, b.lngIterations);
    EXPECT_EQ(a.lngAttackerLosses, b.lngAttackerLosses);
    EXPECT_EQ(a.lngDefenderLosses, b.lngDefenderLosses);
}

struct Battle {
    RunSettings settings;
    std::int64_t limit;
};

TEST(HeadlessRun, RunsToItsLimitAsTheModelDoes)
{
    // A limit of 1 is the smallest one accepted, since 0 throws.
    const Battle battles[] = {
        {{3, 2, TieRule::Defender}, 1}, {{3, 2, TieRule::Nobody}, 4321}, {{7, 12, TieRule::Defender}, 500}};
    for (const Battle& battle : battles) {
        RandomSource random(77);
        const std::atomic<bool> stop{false};
        // Progress starts at -1, so the check below shows the run itself wrote the final count.
        std::atomic<std::int64_t> progress{-1};
        HeadlessRun run(battle.settings, random, battle.limit, stop, progress);
        run.Run();
        EXPECT_FALSE(run.Partial());
        EXPECT_EQ(progress.load(), battle.limit);
        ExpectSameTallies(run.Tallies(), ModelTallies(battle.settings, 77, battle.limit));
    }
}

TEST(HeadlessRun, AStopSetBeforehandEndsItAfterOneIteration)
{
    RandomSource random(5);
    // Even with the flag already set, exactly one iteration is expected, so the flag is read only
    // after an iteration, never before the first.
    const std::atomic<bool> stop{true};
    std::atomic<std::int64_t> progress{0};
    HeadlessRun run(RunSettings{2, 2, TieRule::Nobody}, random, 1000, stop, progress);
    run.Run();
    EXPECT_TRUE(run.Partial());
    EXPECT_EQ(run.Tallies().lngIterations, 1);
    EXPECT_EQ(progress.load(), 1);
}

TEST(HeadlessRun, AStopFromAnotherThreadEndsItBetweenTwoIterations)
{
    // A limit the run would take minutes to reach; another thread stops it once it has shown
    // some progress. What it counted up to then is exactly the model's first iterations.
    const RunSettings settings{3, 2, TieRule::Nobody};
    RandomSource random(2026);
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> progress{0};
    HeadlessRun run(settings, random, 1000000000, stop, progress);
    // The stopper spins until progress reaches 1000 and then raises the flag. The run may do a few
    // more iterations before it notices.
    std::thread stopper([&] {
        while (progress.load() < 1000)
            std::this_thread::yield();
        stop.store(true);
    });
    run.Run();
    stopper.join();

    EXPECT_TRUE(run.Partial());
    const std::int64_t done = run.Tallies().lngIterations;
    EXPECT_GE(done, 1000);
    EXPECT_LT(done, 1000000000);
    EXPECT_EQ(progress.load(), done);
    // Equal tallies show that stopping left no half-counted iteration and drew no extra random
    // values.
    ExpectSameTallies(run.Tallies(), ModelTallies(settings, 2026, done));
}

TEST(HeadlessRun, NeedsALimitOfAtLeastOneIteration)
{
    RandomSource random(1);
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> progress{0};
    // A limit of 0 is refused when the run is built, before any iteration.
    EXPECT_THROW(HeadlessRun(RunSettings{1, 1, TieRule::Nobody}, random, 0, stop, progress), std::invalid_argument);
}

}  // namespace

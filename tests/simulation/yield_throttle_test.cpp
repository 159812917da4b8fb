/*
 * Checks a throttle that tells a busy loop when to yield, by driving it on a fake clock that the
 * test both moves and counts. Pace adds a fixed step cost to the clock before each Due() call,
 * then records how often Due() fired, the longest simulated gap between firings and how many times
 * the throttle read the clock.
 */
#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "yield_throttle.h"

namespace {

using namespace std::chrono_literals;
using mMain::YieldThrottle;

struct Pacing {
    int due = 0;
    int clockReads = 0;
    YieldThrottle::Clock::duration longestGap{};
};

// Steps of a fixed cost, on a fake clock, for a stretch of simulated time.
Pacing Pace(YieldThrottle::Clock::duration stepCost, YieldThrottle::Clock::duration total)
{
    YieldThrottle::Clock::time_point now{};
    Pacing pacing;
    // The clock lambda captures now by reference, so the throttle sees every advance the loop
    // makes, and each reading it takes is counted.
    YieldThrottle throttle(1ms, [&] {
        ++pacing.clockReads;
        return now;
    });
    YieldThrottle::Clock::time_point lastDue = now;
    while (now < YieldThrottle::Clock::time_point{} + total) {
        now += stepCost;
        if (throttle.Due()) {
            ++pacing.due;
            pacing.longestGap = std::max(pacing.longestGap, now - lastDue);
            lastDue = now;
        }
    }
    return pacing;
}

TEST(YieldThrottle, ShortStepsYieldAboutOncePerIntervalAndRarelyReadTheClock)
{
    for (const std::chrono::nanoseconds step : {20ns, 300ns, 10000ns}) {
        const Pacing pacing = Pace(step, 200ms);
        // Over 200 ms with a 1 ms interval, 160 to 200 firings allow up to a fifth fewer than one
        // per interval, never more.
        EXPECT_GE(pacing.due, 160) << step.count() << " ns steps";
        EXPECT_LE(pacing.due, 200) << step.count() << " ns steps";
        EXPECT_LE(pacing.longestGap, 1250us + step) << step.count() << " ns steps";
        // At most about 16 readings per interval, after the stride has grown.
        EXPECT_LE(pacing.clockReads, 200 * 16 + 64) << step.count() << " ns steps";
    }
}

TEST(YieldThrottle, StepsLongerThanTheIntervalYieldAfterEveryStep)
{
    const Pacing pacing = Pace(3ms, 300ms);
    // Each 3 ms step already passes the 1 ms interval, so every one of the 100 steps in 300 ms
    // fires.
    EXPECT_EQ(pacing.due, 100);
}

}  // namespace

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace mMain {

// Tells a computation that runs on the user-interface thread when to let the event pump run:
// about once per interval. Handing control over after every short step would cost more than
// the steps themselves, and so would reading the clock every time, so the clock is read only
// every few calls, as many as keeps the readings a small fraction of the interval apart.
class YieldThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit YieldThrottle(Clock::duration interval = std::chrono::milliseconds(1),
                           std::function<Clock::time_point()> now = Clock::now);

    // Counts from now: the next due time lies one interval ahead.
    void Restart();

    // Called once per step; true when the events are due.
    bool Due()
    {
        if (--countdown_ > 0)
            return false;
        return CheckClock();
    }

private:
    bool CheckClock();

    Clock::duration interval_;
    std::function<Clock::time_point()> now_;
    Clock::time_point lastDispatch_;
    Clock::time_point lastCheck_;
    std::int64_t stride_ = 1;
    std::int64_t countdown_ = 1;
};

}  // namespace mMain

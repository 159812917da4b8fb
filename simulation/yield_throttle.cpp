/*
 * Tells a long loop when to let events run. The clock is read only after every stride calls of
 * Due, and the stride is tuned from the gap between readings.
 */
#include "yield_throttle.h"

#include <algorithm>
#include <utility>

namespace mMain {

namespace {
// Readings of the clock per interval that the stride aims at: between 4 and 16.
constexpr int kMinChecks = 4;
constexpr int kMaxChecks = 16;
constexpr std::int64_t kMaxStride = std::int64_t{1} << 20;
}  // namespace

YieldThrottle::YieldThrottle(Clock::duration interval, std::function<Clock::time_point()> now)
    : interval_(interval), now_(std::move(now))
{
    Restart();
}

void YieldThrottle::Restart()
{
    lastDispatch_ = lastCheck_ = now_();
    countdown_ = stride_;
}

bool YieldThrottle::CheckClock()
{
    const Clock::time_point now = now_();
    const Clock::duration sinceCheck = now - lastCheck_;
    lastCheck_ = now;
    // With a 1 ms interval, a 50 µs gap (times 16 is 800 µs) doubles the stride, up to kMaxStride;
    // a 300 µs gap (times 4 is 1.2 ms) halves it, down to 1.
    if (sinceCheck * kMaxChecks < interval_)
        stride_ = std::min(stride_ * 2, kMaxStride);
    else if (sinceCheck * kMinChecks > interval_)
        stride_ = std::max<std::int64_t>(stride_ / 2, 1);
    countdown_ = stride_;

    if (now - lastDispatch_ < interval_)
        return false;
    lastDispatch_ = now;
    return true;
}

}  // namespace mMain

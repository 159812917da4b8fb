#pragma once

#include <cstdint>

namespace mMain {

// A two-sided 95 % confidence interval.
struct Interval {
    double low = 0;
    double high = 0;
};

// The normal quantile of 0.975.
inline constexpr double kZ95 = 1.959963984540054;

// The Wilson score interval for a share: successes out of trials (trials >= 1). Unlike the
// normal approximation it never leaves [0, 1] and keeps its width when nothing or everything
// succeeded.
Interval WilsonInterval(std::int64_t successes, std::int64_t trials);

}  // namespace mMain

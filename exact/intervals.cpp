#include "intervals.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mMain {

Interval WilsonInterval(std::int64_t successes, std::int64_t trials)
{
    if (trials < 1 || successes < 0 || successes > trials)
        throw std::invalid_argument("a share needs 0 <= successes <= trials and at least one trial");
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At 0 or all successes the matching end is exactly 0 or 1; rounding must not move it.
    const double low = successes == 0 ? 0.0 : std::max(0.0, centre - half);
    const double high = successes == trials ? 1.0 : std::min(1.0, centre + half);
    return {low, high};
}

}  // namespace mMain

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

#include "intervals.h"

namespace {

using mMain::WilsonInterval;

// Reference values from the score test's definition: the ends are the p at which
// |k/n - p| = z sqrt(p (1 - p) / n), the two roots of a quadratic solved here independently.
TEST(WilsonIntervalTest, EndsSolveTheScoreEquation)
{
    const std::int64_t cases[][2] = {{0, 20}, {1, 20}, {7, 10}, {500, 1000}, {20, 20}, {3, 300000}};
    for (const auto& [k, n] : cases) {
        const double z = mMain::kZ95;
        const double ph = static_cast<double>(k) / static_cast<double>(n);
        // (1 + z^2/n) p^2 - (2 ph + z^2/n) p + ph^2 = 0
        const double qa = 1 + z * z / static_cast<double>(n);
        const double qb = -(2 * ph + z * z / static_cast<double>(n));
        const double qc = ph * ph;
        const double root = std::sqrt(qb * qb - 4 * qa * qc);
        const mMain::Interval interval = WilsonInterval(k, n);
        EXPECT_NEAR(interval.low, (-qb - root) / (2 * qa), 1e-12) << k << " of " << n;
        EXPECT_NEAR(interval.high, (-qb + root) / (2 * qa), 1e-12) << k << " of " << n;
        EXPECT_LE(interval.low, ph);
        EXPECT_GE(interval.high, ph);
    }
}

TEST(WilsonIntervalTest, KeepsItsWidthAtTheEdges)
{
    const mMain::Interval none = WilsonInterval(0, 20);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_GT(none.high, 0.1);  // about 0.161: no success in 20 does not prove a share of 0
    const mMain::Interval all = WilsonInterval(20, 20);
    EXPECT_EQ(all.high, 1.0);
    EXPECT_LT(all.low, 0.9);
}

TEST(WilsonIntervalTest, RefusesImpossibleCounts)
{
    EXPECT_THROW(WilsonInterval(0, 0), std::invalid_argument);
    EXPECT_THROW(WilsonInterval(-1, 5), std::invalid_argument);
    EXPECT_THROW(WilsonInterval(6, 5), std::invalid_argument);
}

}  // namespace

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

// Fieller's ends against the quadratic (ma - R mb)^2 = z^2 (va - 2 R c + R^2 vb), solved here by
// bisection on the side of the estimate where each end lies.
TEST(FiellerIntervalTest, BoundedEndsSolveTheDefiningQuadratic)
{
    const mMain::MeanPair m{0.9, 1.1, 0.0004, 0.0005, -0.0003};
    const auto excess = [&](double r) {
        const double z = mMain::kZ95;
        return (m.meanA - r * m.meanB) * (m.meanA - r * m.meanB) -
               z * z * (m.varianceA - 2 * r * m.covariance + r * r * m.varianceB);
    };
    const auto root = [&](double inside, double outside) {
        for (int i = 0; i < 200; ++i) {
            const double middle = (inside + outside) / 2;
            (excess(middle) <= 0 ? inside : outside) = middle;
        }
        return inside;
    };
    const double estimate = m.meanA / m.meanB;
    const mMain::Interval interval = mMain::FiellerInterval(m);
    ASSERT_TRUE(interval.Bounded());
    EXPECT_NEAR(interval.low, root(estimate, 0.0), 1e-12);
    EXPECT_NEAR(interval.high, root(estimate, 10.0), 1e-12);
}

TEST(FiellerIntervalTest, ADivisorNotToldApartFromZeroLeavesNoHighEnd)
{
    // meanB within two standard errors of 0: every large ratio fits.
    const mMain::Interval wide = mMain::FiellerInterval({0.8, 0.05, 0.001, 0.002, -0.001});
    EXPECT_FALSE(wide.Bounded());
    EXPECT_GT(wide.low, 0.0);
    EXPECT_LT(wide.low, 0.8 / 0.05);
    EXPECT_TRUE(wide.Holds(1e300));
    // Neither mean told apart from 0: every ratio not below 0.
    const mMain::Interval all = mMain::FiellerInterval({0.01, 0.01, 0.001, 0.001, 0.0});
    EXPECT_EQ(all.low, 0.0);
    EXPECT_FALSE(all.Bounded());
}

}  // namespace

// Wide numbers against exact identities and double's cosine and sine: their products and quotients
// keep about 32 digits, and the roots of unity land in every quarter.

#include <cmath>
#include <cstddef>
#include <numbers>

#include <gtest/gtest.h>

#include "wide_number.h"

namespace {

using mMain::Wide;
using mMain::WideComplex;

// One third and three: a product that rounds in double, exact to 32 digits wide.
TEST(WideNumber, KeepsAboutThirtyTwoDigits)
{
    const Wide third = Wide(1.0) / Wide(3.0);
    const Wide one = third * 3.0;
    EXPECT_EQ(one.hi, 1.0);
    EXPECT_LT(std::abs(one.lo), 1e-31);
    // (1 + 2^-60)^2 = 1 + 2^-59 + 2^-120: the middle term is far below a double's last digit.
    const Wide near = Wide(1.0) + Wide(std::ldexp(1.0, -60));
    const Wide square = near * near;
    EXPECT_EQ(square.hi, 1.0);
    EXPECT_EQ(square.lo, std::ldexp(1.0, -59));
    const Wide back = square / near;
    EXPECT_EQ(back.hi, 1.0);
    EXPECT_NEAR(back.lo, std::ldexp(1.0, -60), 1e-31);
}

// e^(-2 pi i k / n) for k around every eighth of a turn, where the reduction changes quarter, and
// the n-th power of one root back to 1.
TEST(WideNumber, UnitRootsInEveryQuarter)
{
    const std::size_t n = 1 << 12;
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, n / 8 - 1, n / 8, n / 8 + 1, n / 4, 3 * n / 8, n / 2 + 5,
                          5 * n / 8, 7 * n / 8, n - 1}) {
        const WideComplex z = mMain::UnitRoot(k, n);
        const double angle = -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        EXPECT_NEAR(z.re.hi + z.re.lo, std::cos(angle), 1e-15) << k;
        EXPECT_NEAR(z.im.hi + z.im.lo, std::sin(angle), 1e-15) << k;
        const Wide size = z.re * z.re + z.im * z.im;
        EXPECT_LT(std::abs((size - 1.0).hi), 1e-30) << k;
    }
    WideComplex power = 1.0;
    const WideComplex root = mMain::UnitRoot(3, n);
    for (std::size_t k = 0; k < n; ++k)
        power *= root;
    EXPECT_LT(std::abs((power.re - 1.0).hi), 1e-27);
    EXPECT_LT(std::abs(power.im.hi), 1e-27);
}

}  // namespace

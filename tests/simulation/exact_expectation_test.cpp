#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "exact_expectation.h"
#include "throw_enumeration.h"

namespace {

using mMain::ExactLossesPerThrow;
using mMain::RunSettings;

// Relative error below this everywhere.
constexpr double kRelative = 1e-9;

void ExpectRelativelyNear(double actual, double expected, double relative)
{
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << "relative error " << (actual - expected) / expected;
}

TEST(ExactExpectation, EveryBattleUpToFiveDiceASideMatchesItsEnumeration)
{
    for (std::int32_t attackers = 1; attackers <= 5; ++attackers)
        for (std::int32_t defenders = 1; defenders <= 5; ++defenders)
            for (const bool advantage : {false, true}) {
                const RunSettings settings{attackers, defenders, advantage};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", advantage " << advantage);
                const enumeration::LossSums exact = enumeration::Enumerate(settings);
                const mMain::ExactExpectation e = ExactLossesPerThrow(settings);
                // Small battles need no care with the range of a double: a few rounding errors.
                ExpectRelativelyNear(e.attackerLosses, exact.AttackerMean(), 1e-13);
                ExpectRelativelyNear(e.defenderLosses, exact.DefenderMean(), 1e-13);
                ASSERT_TRUE(e.AttackerPerDefender());
                ASSERT_TRUE(e.DefenderPerAttacker());
                ExpectRelativelyNear(*e.AttackerPerDefender(), exact.AttackerPerDefender(), 1e-13);
                ExpectRelativelyNear(*e.DefenderPerAttacker(), exact.DefenderPerAttacker(), 1e-13);
            }
}

TEST(ExactExpectation, MatchesFiguresComputedToFortyDigits)
{
    struct Case {
        RunSettings settings;
        double attacker, defender;                  // rounded as given
        double attackerHalfUnit, defenderHalfUnit;  // of their last digits
    };
    for (const Case& c : {Case{{3, 2, true}, 0.920910, 1.079090, 5e-7, 5e-7},
                          Case{{1000, 700, true}, 202.657010720, 497.342989280, 5e-10, 5e-10},
                          Case{{32767, 32767, false}, 223.470777481, 223.470777481, 5e-10, 5e-10},
                          Case{{32767, 32767, true}, 32543.5292225, 223.470777481, 5e-8, 5e-10}}) {
        SCOPED_TRACE(testing::Message() << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice
                                        << ", advantage " << c.settings.blnDefAdvantage);
        const mMain::ExactExpectation e = ExactLossesPerThrow(c.settings);
        EXPECT_NEAR(e.attackerLosses, c.attacker, c.attackerHalfUnit);
        EXPECT_NEAR(e.defenderLosses, c.defender, c.defenderHalfUnit);
    }
}

TEST(ExactExpectation, OneDieAgainstManyMatchesItsClosedForm)
{
    for (const std::int32_t many : {1, 2, 50, 400, 3000, 32767}) {
        for (const bool advantage : {false, true}) {
            SCOPED_TRACE(testing::Message() << "1 against " << many << ", advantage " << advantage);
            // P(the highest of n dice is at most x) = (x / 6)^n.
            const auto atMost = [](int x, std::int32_t n) { return std::pow(x / 6.0, n); };
            double attacker = 0;
            double defender = 0;
            for (int x = 1; x <= 6; ++x) {
                defender += atMost(x - 1, many) / 6;  // the single die shows x, every other less
                attacker += (1 - atMost(advantage ? x - 1 : x, many)) / 6;
            }
            const mMain::ExactExpectation oneAgainstMany = ExactLossesPerThrow(RunSettings{1, many, advantage});
            ExpectRelativelyNear(oneAgainstMany.attackerLosses, attacker, kRelative);
            ExpectRelativelyNear(oneAgainstMany.defenderLosses, defender, kRelative);

            // Mirrored: many against one, where the defender's single die needs the attacker's
            // highest at or below it (below it without the advantage).
            double mirroredAttacker = 0;
            double mirroredDefender = 0;
            for (int y = 1; y <= 6; ++y) {
                mirroredAttacker += atMost(advantage ? y : y - 1, many) / 6;
                mirroredDefender += (1 - atMost(y, many)) / 6;
            }
            const mMain::ExactExpectation manyAgainstOne = ExactLossesPerThrow(RunSettings{many, 1, advantage});
            ExpectRelativelyNear(manyAgainstOne.attackerLosses, mirroredAttacker, kRelative);
            ExpectRelativelyNear(manyAgainstOne.defenderLosses, mirroredDefender, kRelative);
        }
    }
}

TEST(ExactExpectation, RatiosAreMissingOnlyWhenTheirDivisorIsZero)
{
    // 32767 dice against one without the advantage: the attacker loses only if all of its
    // dice show less than the defender's one, (5/6)^32767 at most, far below the smallest double.
    const mMain::ExactExpectation e = ExactLossesPerThrow(RunSettings{32767, 1, false});
    ASSERT_EQ(e.attackerLosses, 0.0);
    EXPECT_FALSE(e.DefenderPerAttacker());
    ASSERT_TRUE(e.AttackerPerDefender());
    EXPECT_EQ(*e.AttackerPerDefender(), 0.0);
    // The attacker's highest die shows 6 but for that same power: the defender loses unless
    // its die shows 6.
    EXPECT_DOUBLE_EQ(e.defenderLosses, 5.0 / 6);
}

// The expectations a second way, for large battles: every binomial probability from its own
// logarithm (no term ratios, no scaling by the sum), in long double, each tail summed in full
// from its end, and every pair position combined over all 36 face pairs.
struct Reference {
    long double attacker = 0;
    long double defender = 0;
};

// cdf[x][j] = P(at most j of n dice show more than x), for x = 0..6 and j = 0..n.
std::vector<std::vector<long double>> OrderCdfs(std::int32_t n)
{
    std::vector<std::vector<long double>> cdf(7, std::vector<long double>(static_cast<std::size_t>(n) + 1));
    std::fill(cdf[6].begin(), cdf[6].end(), 1.0L);  // no die shows more than 6
    std::vector<long double> logFactorial(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 0; i <= n; ++i)
        logFactorial[static_cast<std::size_t>(i)] = std::lgamma(i + 1.0L);
    for (int x = 1; x <= 5; ++x) {
        const long double p = (6 - x) / 6.0L;
        std::vector<long double> pmf(static_cast<std::size_t>(n) + 1);
        for (std::size_t i = 0; i < pmf.size(); ++i) {
            const std::size_t failures = pmf.size() - 1 - i;
            pmf[i] = std::exp(logFactorial.back() - logFactorial[i] - logFactorial[failures] +
                              static_cast<long double>(i) * std::log(p) +
                              static_cast<long double>(failures) * std::log1p(-p));
        }
        // The lower tail from the left and the upper tail from the right; whichever is smaller
        // keeps its precision.
        std::vector<long double> lower(pmf.size());
        std::vector<long double> upper(pmf.size());
        long double sum = 0;
        for (std::size_t j = 0; j < pmf.size(); ++j)
            lower[j] = sum += pmf[j];
        sum = 0;
        for (std::size_t j = pmf.size(); j-- > 0;) {
            upper[j] = sum;  // P(X > j)
            sum += pmf[j];
        }
        for (std::size_t j = 0; j < pmf.size(); ++j)
            cdf[static_cast<std::size_t>(x)][j] = lower[j] < 0.5L ? lower[j] : 1 - upper[j];
    }
    return cdf;
}

Reference ReferenceExpectation(const RunSettings& s)
{
    const auto attack = OrderCdfs(s.lngAttackerDice);
    const auto defend = OrderCdfs(s.lngDefenderDice);
    Reference r;
    for (std::size_t j = 0; j < static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice)); ++j) {
        // The face probabilities of the (j + 1)-th highest die of each side.
        std::array<long double, 7> a{};
        std::array<long double, 7> d{};
        for (std::size_t x = 1; x <= 6; ++x) {
            a[x] = attack[x][j] - attack[x - 1][j];
            d[x] = defend[x][j] - defend[x - 1][j];
        }
        for (std::size_t x = 1; x <= 6; ++x)
            for (std::size_t y = 1; y <= 6; ++y) {
                if (x > y)
                    r.defender += a[x] * d[y];
                else if (x < y || s.blnDefAdvantage)
                    r.attacker += a[x] * d[y];
            }
    }
    return r;
}

TEST(ExactExpectation, LargeBattlesMatchALongDoubleComputationFromLogarithms)
{
    for (const RunSettings& s : {RunSettings{32767, 32767, false}, RunSettings{32767, 32767, true},
                                 RunSettings{32767, 20000, true}, RunSettings{5000, 32767, false},
                                 RunSettings{12000, 11999, true}, RunSettings{300, 30000, true}}) {
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << " against " << s.lngDefenderDice << ", advantage "
                                        << s.blnDefAdvantage);
        const Reference reference = ReferenceExpectation(s);
        const mMain::ExactExpectation e = ExactLossesPerThrow(s);
        ExpectRelativelyNear(e.attackerLosses, static_cast<double>(reference.attacker), kRelative);
        ExpectRelativelyNear(e.defenderLosses, static_cast<double>(reference.defender), kRelative);
    }
}

TEST(ExactExpectation, RefusesDiceCountsOutsideTheRange)
{
    for (const std::int32_t bad : {0, -1, 32768}) {
        EXPECT_THROW(ExactLossesPerThrow(RunSettings{bad, 1, false}), std::invalid_argument) << bad;
        EXPECT_THROW(ExactLossesPerThrow(RunSettings{1, bad, true}), std::invalid_argument) << bad;
    }
}

}  // namespace

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "exact_expectation.h"
#include "house_rules.h"
#include "throw_enumeration.h"

namespace {

using mMain::ExactLossesPerThrow;
using mMain::RunSettings;
using mMain::TieRule;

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
            for (const TieRule ties : mMain::testing::kEveryTieRule) {
                const RunSettings settings{attackers, defenders, ties};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", " << ties);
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
    for (const Case& c : {Case{{3, 2, TieRule::Defender}, 0.920910, 1.079090, 5e-7, 5e-7},
                          Case{{1000, 700, TieRule::Defender}, 202.657010720, 497.342989280, 5e-10, 5e-10},
                          Case{{32767, 32767, TieRule::Nobody}, 223.470777481, 223.470777481, 5e-10, 5e-10},
                          Case{{32767, 32767, TieRule::Defender}, 32543.5292225, 223.470777481, 5e-8, 5e-10}}) {
        SCOPED_TRACE(testing::Message() << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice
                                        << ", " << c.settings.ties);
        const mMain::ExactExpectation e = ExactLossesPerThrow(c.settings);
        EXPECT_NEAR(e.attackerLosses, c.attacker, c.attackerHalfUnit);
        EXPECT_NEAR(e.defenderLosses, c.defender, c.defenderHalfUnit);
    }
}

TEST(ExactExpectation, RareWinsMatchFiguresFromExactRationalArithmetic)
{
    // The weaker side's expected wins, from whole-number counts of throws over 6^(a + d),
    // rounded to 21 digits: far below anything a product of probabilities keeps.
    struct Case {
        RunSettings settings;
        double defender;
    };
    for (const Case& c : {Case{{200, 2000, TieRule::Nobody}, 2.06704651194908138367e-83},
                          Case{{100, 4000, TieRule::Defender}, 6.38868218044218155395e-246}}) {
        SCOPED_TRACE(testing::Message() << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice);
        ExpectRelativelyNear(ExactLossesPerThrow(c.settings).defenderLosses, c.defender, 1e-12);
    }
}

// One die against many: the attacker's die beats the defender's highest only if every defender
// die shows less, which takes powers far below anything a product of probabilities keeps.
TEST(ExactExpectation, OneDieAgainstManyMatchesItsClosedForm)
{
    for (const std::int32_t many : {1, 2, 50, 400, 3000, 32767}) {
        for (const TieRule ties : mMain::testing::kEveryTieRule) {
            SCOPED_TRACE(testing::Message() << "1 against " << many << ", " << ties);
            const bool toDefender = ties == TieRule::Defender;
            const bool toAttacker = ties == TieRule::Attacker;
            // P(the highest of n dice is at most x) = (x / 6)^n.
            const auto atMost = [](int x, std::int32_t n) { return std::pow(x / 6.0, n); };
            double attacker = 0;
            double defender = 0;
            for (int x = 1; x <= 6; ++x) {
                // The single die shows x, every other less (or as much, where ties go to the attacker).
                defender += atMost(toAttacker ? x : x - 1, many) / 6;
                attacker += (1 - atMost(toDefender ? x - 1 : x, many)) / 6;
            }
            const mMain::ExactExpectation oneAgainstMany = ExactLossesPerThrow(RunSettings{1, many, ties});
            ExpectRelativelyNear(oneAgainstMany.attackerLosses, attacker, kRelative);
            ExpectRelativelyNear(oneAgainstMany.defenderLosses, defender, kRelative);

            // Mirrored: many against one, where the defender's single die needs the attacker's
            // highest at or below it (below it unless ties go to the defender).
            double mirroredAttacker = 0;
            double mirroredDefender = 0;
            for (int y = 1; y <= 6; ++y) {
                mirroredAttacker += atMost(toDefender ? y : y - 1, many) / 6;
                mirroredDefender += (1 - atMost(toAttacker ? y - 1 : y, many)) / 6;
            }
            const mMain::ExactExpectation manyAgainstOne = ExactLossesPerThrow(RunSettings{many, 1, ties});
            ExpectRelativelyNear(manyAgainstOne.attackerLosses, mirroredAttacker, kRelative);
            ExpectRelativelyNear(manyAgainstOne.defenderLosses, mirroredDefender, kRelative);
        }
    }
}

TEST(ExactExpectation, RatiosAreMissingOnlyWhenTheirDivisorIsZero)
{
    // 32767 dice against one without the advantage: the attacker loses only if all of its
    // dice show less than the defender's one, (5/6)^32767 at most, far below the smallest double.
    const mMain::ExactExpectation e = ExactLossesPerThrow(RunSettings{32767, 1, TieRule::Nobody});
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

// The law of the k-th highest of n dice, for every k.
struct OrderLaw {
    // atMost[x][j] = P(at most j of the dice show more than x) = P(the (j + 1)-th highest is at
    // most x), and above[x][j] = 1 - atMost[x][j], for x = 0..6 and j = 0..n.
    std::array<std::vector<long double>, 7> atMost;
    std::array<std::vector<long double>, 7> above;

    // P(the (j + 1)-th highest shows x), from the tails that are small there: far from the
    // middle, one side of a difference of two numbers close to 1 would be all rounding.
    long double Face(std::size_t x, std::size_t j) const
    {
        return atMost[x][j] < above[x][j] ? atMost[x][j] - atMost[x - 1][j] : above[x - 1][j] - above[x][j];
    }
};

OrderLaw OrderLawOf(std::int32_t n)
{
    const auto size = static_cast<std::size_t>(n) + 1;
    OrderLaw law;
    law.atMost[0].assign(size, 0.0L);
    law.above[0].assign(size, 1.0L);
    law.atMost[6].assign(size, 1.0L);  // no die shows more than 6
    law.above[6].assign(size, 0.0L);
    std::vector<long double> logFactorial(size);
    for (std::size_t i = 0; i < size; ++i)
        logFactorial[i] = std::lgamma(static_cast<long double>(i) + 1);
    for (std::size_t x = 1; x <= 5; ++x) {
        const long double p = static_cast<long double>(6 - x) / 6;
        std::vector<long double> pmf(size);
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t failures = size - 1 - i;
            pmf[i] = std::exp(logFactorial.back() - logFactorial[i] - logFactorial[failures] +
                              static_cast<long double>(i) * std::log(p) +
                              static_cast<long double>(failures) * std::log1p(-p));
        }
        // Each tail summed in full from its own end.
        law.atMost[x].resize(size);
        law.above[x].resize(size);
        long double sum = 0;
        for (std::size_t j = 0; j < size; ++j)
            law.atMost[x][j] = sum += pmf[j];
        sum = 0;
        for (std::size_t j = size; j-- > 0;) {
            law.above[x][j] = sum;
            sum += pmf[j];
        }
    }
    return law;
}

Reference ReferenceExpectation(const RunSettings& s)
{
    const OrderLaw attack = OrderLawOf(s.lngAttackerDice);
    const OrderLaw defend = OrderLawOf(s.lngDefenderDice);
    Reference r;
    for (std::size_t j = 0; j < static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice)); ++j)
        for (std::size_t x = 1; x <= 6; ++x)
            for (std::size_t y = 1; y <= 6; ++y) {
                const long double both = attack.Face(x, j) * defend.Face(y, j);
                if (x > y || (x == y && s.ties == TieRule::Attacker))
                    r.defender += both;
                else if (x < y || (x == y && s.ties == TieRule::Defender))
                    r.attacker += both;
            }
    return r;
}

TEST(ExactExpectation, LargeBattlesMatchALongDoubleComputationFromLogarithms)
{
    // Even battles, and lopsided ones where the weaker side's wins are rare beyond anything a
    // product of probabilities keeps (1e-47 to 1e-138 a throw), but not beyond a double.
    for (const RunSettings& s :
         {RunSettings{32767, 32767, TieRule::Nobody}, RunSettings{32767, 32767, TieRule::Defender},
          RunSettings{12000, 11999, TieRule::Defender}, RunSettings{32767, 25000, TieRule::Nobody},
          RunSettings{20000, 32767, TieRule::Defender}, RunSettings{200, 2000, TieRule::Nobody},
          RunSettings{32767, 32767, TieRule::Attacker}, RunSettings{20000, 32767, TieRule::Attacker}}) {
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << " against " << s.lngDefenderDice << ", " << s.ties);
        const Reference reference = ReferenceExpectation(s);
        const mMain::ExactExpectation e = ExactLossesPerThrow(s);
        ExpectRelativelyNear(e.attackerLosses, static_cast<double>(reference.attacker), kRelative);
        ExpectRelativelyNear(e.defenderLosses, static_cast<double>(reference.defender), kRelative);
    }
}

TEST(ExactExpectation, RefusesDiceCountsOutsideTheRange)
{
    for (const std::int32_t bad : {0, -1, 32768}) {
        EXPECT_THROW(ExactLossesPerThrow(RunSettings{bad, 1, TieRule::Nobody}), std::invalid_argument) << bad;
        EXPECT_THROW(ExactLossesPerThrow(RunSettings{1, bad, TieRule::Defender}), std::invalid_argument) << bad;
    }
}

}  // namespace

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "exact_expectation.h"
#include "house_rules.h"
#include "nearest_check.h"
#include "throw_enumeration.h"
#include "throw_split.h"
#include "wide_count.h"

namespace {

using mMain::NearestDouble;
using mMain::RunSettings;
using mMain::TieRule;
using mMain::WideCount;

WideCount Power2(int e) { return static_cast<WideCount>(1) << e; }

TEST(NearestDouble, RoundsOnceHalfToEven)
{
    struct Case {
        WideCount numerator, denominator;
        double nearest;
    };
    for (const Case& c : {
             Case{19, 5, 3.8},
             Case{855, 1296, 855.0 / 1296},  // a single division rounds correctly
             Case{1, 3, 1.0 / 3},
             Case{Power2(53) + 1, 1, 0x1p53},                    // a tie, to the even mantissa below
             Case{Power2(53) + 3, 1, 0x1p53 + 4},                // a tie, to the even mantissa above
             Case{(Power2(53) + 1) * 3, 3, 0x1p53},              // the same tie through a division
             Case{Power2(54) + 3, 2, 0x1p53 + 2},                // just above a tie: up
             Case{Power2(127) + Power2(74), Power2(127), 1.0},   // a tie far down
             Case{Power2(127) + Power2(74) + 1, Power2(127), 1.0 + 0x1p-52},  // the sticky bit decides
             Case{~static_cast<WideCount>(0), ~static_cast<WideCount>(0) - 1, 1.0},
             Case{1, ~static_cast<WideCount>(0), 0x1p-128},
             Case{~static_cast<WideCount>(0), 1, 0x1p128},
             Case{0, 7, 0.0},
         }) {
        EXPECT_EQ(NearestDouble(c.numerator, c.denominator), c.nearest)
            << static_cast<double>(c.numerator) << " / " << static_cast<double>(c.denominator);
    }
    EXPECT_THROW(NearestDouble(1, 0), std::invalid_argument);
}

// The test's own judge tells the nearest double from its neighbours, at a power of two too.
TEST(NearestDouble, TheJudgeRejectsTheNeighbours)
{
    EXPECT_TRUE(nearest::IsNearest(3.8, 19, 5));
    EXPECT_FALSE(nearest::IsNearest(3.7999999999999994, 19, 5));
    for (const auto& [n, q] : {std::pair<std::uint64_t, std::uint64_t>{855, 1296}, {225, 1296}, {1, 4}, {7, 1}}) {
        const double d = static_cast<double>(n) / static_cast<double>(q);
        EXPECT_TRUE(nearest::IsNearest(d, n, q)) << n << "/" << q;
        EXPECT_FALSE(nearest::IsNearest(std::nextafter(d, 0.0), n, q)) << n << "/" << q;
        EXPECT_FALSE(nearest::IsNearest(std::nextafter(d, 10.0), n, q)) << n << "/" << q;
    }
}

// The figures the command line prints for 3 against 1 dice: each the double nearest 19/5,
// 855/1296 and 225/1296, as one correctly rounded division of the two whole numbers gives.
TEST(ExactToTheLastDigit, ThreeAgainstOne)
{
    const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(RunSettings{3, 1, TieRule::Nobody});
    EXPECT_EQ(e.defenderLosses, 855.0 / 1296);
    EXPECT_EQ(e.attackerLosses, 225.0 / 1296);
    EXPECT_EQ(e.DefenderPerAttacker(), 19.0 / 5);
    EXPECT_EQ(e.AttackerPerDefender(), 5.0 / 19);
}

// Every battle of at most 5 dice a side: the expected losses, both ratios and every cell of the
// split are the doubles nearest the fractions that full enumeration gives.
TEST(ExactToTheLastDigit, EveryBattleUpToFiveDiceASide)
{
    for (std::int32_t attackers = 1; attackers <= 5; ++attackers)
        for (std::int32_t defenders = 1; defenders <= 5; ++defenders)
            for (const TieRule ties : mMain::testing::kEveryTieRule) {
                const RunSettings settings{attackers, defenders, ties};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", " << ties);
                const enumeration::LossSums sums = enumeration::Enumerate(settings);
                const auto throws = static_cast<std::uint64_t>(sums.throws);
                const auto attacker = static_cast<std::uint64_t>(sums.attacker);
                const auto defender = static_cast<std::uint64_t>(sums.defender);
                const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(settings);
                EXPECT_TRUE(nearest::IsNearest(e.attackerLosses, attacker, throws)) << e.attackerLosses;
                EXPECT_TRUE(nearest::IsNearest(e.defenderLosses, defender, throws)) << e.defenderLosses;
                ASSERT_TRUE(e.AttackerPerDefender());
                ASSERT_TRUE(e.DefenderPerAttacker());
                EXPECT_TRUE(nearest::IsNearest(*e.AttackerPerDefender(), attacker, defender));
                EXPECT_TRUE(nearest::IsNearest(*e.DefenderPerAttacker(), defender, attacker));

                const enumeration::SplitCounts counts = enumeration::EnumerateSplit(settings);
                const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(settings);
                ASSERT_TRUE(split);
                for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
                    for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
                        const bool possible = i < counts.size() && j < counts.size();
                        const auto count = static_cast<std::uint64_t>(possible ? counts[i][j] : 0);
                        EXPECT_TRUE(nearest::IsNearest((*split)[i][j], count, throws))
                            << i << ", " << j << ": " << (*split)[i][j];
                    }
            }
}

}  // namespace

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "binomial_range.h"

#include "../simulation/battle_recursion.h"
#include "whole_battle_run.h"
#include "whole_battle_statistics.h"

namespace {

using coverage::CentralRange;
using mMain::RandomSource;
using mMain::WholeBattleRun;
using mMain::WholeBattleSettings;
using mMain::WholeBattleTallies;

constexpr double kZ = 1.959963984540054;

TEST(SummariseBattles, NothingBeforeTheFirstBattleAndNoSpreadFromOne)
{
    WholeBattleTallies t;
    EXPECT_FALSE(mMain::SummariseBattles(t).attackerWins);
    EXPECT_FALSE(mMain::SummariseBattles(t).throws);
    t.Add({3, 0, 4});
    const mMain::WholeBattleStatistics one = mMain::SummariseBattles(t);
    ASSERT_TRUE(one.attackerWins && one.attackerLeft && one.throws);
    EXPECT_EQ(*one.attackerWins, 1.0);
    ASSERT_TRUE(one.attackerWins95);  // Wilson's interval needs only one trial
    EXPECT_EQ(one.attackerWins95->high, 1.0);
    EXPECT_EQ(one.attackerLeft->mean, 3.0);
    EXPECT_FALSE(one.attackerLeft->ci95);
}

// A million armies left in each of 10^9 battles but one: the sums of squares pass 2^63 by far,
// and the spread, all of it from the one battle, must still come out right.
TEST(SummariseBattles, SpreadsOfHugeSumsStayExact)
{
    const std::int64_t n = 1000000000;
    const std::int64_t armies = 1000000;
    WholeBattleTallies t;
    t.battles = n;
    t.attackerWins = n;
    t.attackerLeft = armies * n - 1;
    t.attackerLeftSquares = static_cast<mMain::WideSum>(armies * armies) * static_cast<mMain::WideSum>(n - 1) +
                            static_cast<mMain::WideSum>((armies - 1) * (armies - 1));
    t.throws = 3 * n;
    t.throwsSquares = static_cast<mMain::WideSum>(9 * n);
    const mMain::WholeBattleStatistics s = mMain::SummariseBattles(t);
    // The sample variance is ((n - 1) / n) / (n - 1) = 1 / n, so the half width is z / n, 2e-9;
    // the ends, near 10^6, are good to about 1.2e-10 each. (Taken from the raw sums in doubles,
    // the variance would be lost in rounding errors near 10^-4.)
    ASSERT_TRUE(s.attackerLeft && s.attackerLeft->ci95);
    const double half = (s.attackerLeft->ci95->high - s.attackerLeft->ci95->low) / 2;
    EXPECT_NEAR(half, kZ / static_cast<double>(n), 3e-10);
    ASSERT_TRUE(s.throws && s.throws->ci95);
    EXPECT_EQ(s.throws->ci95->low, 3.0);
    EXPECT_EQ(s.throws->ci95->high, 3.0);
}

// Short seeded series of battles: the Wilson interval of the share won, and the normal
// intervals of the means, hold the exact values about nineteen times in twenty.
TEST(SummariseBattles, IntervalsOfShortSeriesHoldTheExactValuesAboutNineteenTimesInTwenty)
{
    constexpr int kSeries = 400;
    constexpr int kBattles = 200;
    const auto [low, high] = CentralRange(kSeries, 0.95, 1e-4);
    ASSERT_LT(high - low, 40);
    const recursion::Battle battle{3, 3, 3, 2, true, 0};
    const recursion::Figures exact = recursion::Solve(battle);
    ASSERT_GT(exact.attackerWins, 0.3);  // a share well inside (0, 1), where Wilson's coverage is near 95 %
    ASSERT_LT(exact.attackerWins, 0.7);
    const WholeBattleSettings settings{{3, 2, true}, 3, 3, 0};
    const auto holds = [](const std::optional<mMain::Interval>& ci, double value) {
        return ci && ci->low <= value && value <= ci->high;
    };
    int wins = 0, attackerLeft = 0, throws = 0;
    for (int series = 0; series < kSeries; ++series) {
        RandomSource random(static_cast<std::uint64_t>(7000 + series));
        WholeBattleRun run(settings, random);
        for (int i = 0; i < kBattles; ++i)
            run.Fight();
        const mMain::WholeBattleStatistics s = mMain::SummariseBattles(run.Tallies());
        wins += holds(s.attackerWins95, exact.attackerWins);
        attackerLeft += holds(s.attackerLeft->ci95, exact.attackerLeft.mean);
        throws += holds(s.throws->ci95, exact.throws.mean);
    }
    EXPECT_TRUE(low <= wins && wins <= high) << "share won: " << wins << " of " << kSeries;
    EXPECT_TRUE(low <= attackerLeft && attackerLeft <= high) << "attacker's armies left: " << attackerLeft;
    EXPECT_TRUE(low <= throws && throws <= high) << "throws: " << throws;
}

}  // namespace

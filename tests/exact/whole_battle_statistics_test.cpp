#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "binomial_range.h"

#include "../simulation/battle_recursion.h"
#include "../simulation/recursion_settings.h"
#include "whole_battle_run.h"
#include "whole_battle_statistics.h"

namespace {

using coverage::CentralRange;
using mMain::RandomSource;
using mMain::WholeBattleRun;
using mMain::WholeBattleSettings;
using mMain::WholeBattleTallies;
using mMain::TieRule;

constexpr double kZ = 1.959963984540054;

// A million armies a side, 3 against 2 dice with the advantage.
const WholeBattleSettings kHuge{{3, 2, TieRule::Defender}, 1000000, 1000000, 0};

TEST(SummariseBattles, NothingBeforeTheFirstBattleAndNoSpreadFromOne)
{
    WholeBattleTallies t;
    EXPECT_FALSE(mMain::SummariseBattles(kHuge, t).attackerWins);
    EXPECT_FALSE(mMain::SummariseBattles(kHuge, t).throws);
    t.Add({3, 0, 4});
    const mMain::WholeBattleStatistics one = mMain::SummariseBattles(kHuge, t);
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
    const mMain::WholeBattleStatistics s = mMain::SummariseBattles(kHuge, t);
    // The sum of squared deviations is (n - 1) / n, about 1, and the interval is widened by
    // z^2 / 2 battles two armies either side of the mean: some 2e-9 to 2e-8 wide, and within the
    // million armies. (Taken from the raw sums in doubles, the spread would be lost in rounding
    // errors near 10^-4.)
    ASSERT_TRUE(s.attackerLeft && s.attackerLeft->ci95);
    const mMain::Interval left = *s.attackerLeft->ci95;
    EXPECT_GT(left.high - left.low, 2e-9);
    EXPECT_LT(left.high - left.low, 2e-8);
    EXPECT_LE(left.low, s.attackerLeft->mean);
    EXPECT_EQ(left.high, 1e6);
    // Every battle took three throws: the interval holds 3 and hardly more.
    ASSERT_TRUE(s.throws && s.throws->ci95);
    EXPECT_LE(s.throws->ci95->low, 3.0);
    EXPECT_GE(s.throws->ci95->high, 3.0);
    EXPECT_LT(s.throws->ci95->high - s.throws->ci95->low, 3e-8);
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
    const WholeBattleSettings settings{{3, 2, TieRule::Defender}, 3, 3, 0};
    const auto holds = [](const std::optional<mMain::Interval>& ci, double value) {
        return ci && ci->low <= value && value <= ci->high;
    };
    int wins = 0, attackerLeft = 0, throws = 0;
    for (int series = 0; series < kSeries; ++series) {
        RandomSource random(static_cast<std::uint64_t>(7000 + series));
        WholeBattleRun run(settings, random);
        for (int i = 0; i < kBattles; ++i)
            run.Fight();
        const mMain::WholeBattleStatistics s = mMain::SummariseBattles(settings, run.Tallies());
        wins += holds(s.attackerWins95, exact.attackerWins);
        attackerLeft += holds(s.attackerLeft->ci95, exact.attackerLeft.mean);
        throws += holds(s.throws->ci95, exact.throws.mean);
    }
    EXPECT_TRUE(low <= wins && wins <= high) << "share won: " << wins << " of " << kSeries;
    EXPECT_TRUE(low <= attackerLeft && attackerLeft <= high) << "attacker's armies left: " << attackerLeft;
    EXPECT_TRUE(low <= throws && throws <= high) << "throws: " << throws;
}

// Series of a few battles, where armies left and throws take one or two values and often
// none varied: the widened intervals of the means must still hold the exact values at least
// 368 times in 400 (the one-sided binomial bound at 1e-3 for a true 95 %), and at most 398 so
// that none is needlessly wide. The seeds were chosen once.
TEST(SummariseBattles, MeansOfAFewBattlesKeepTheirPromise)
{
    constexpr int kSeries = 400;
    struct Case {
        recursion::Battle battle;
        int battles;
    };
    const Case cases[] = {{{1, 1, 3, 2, true, 0}, 5}, {{2, 1, 3, 2, false, 0}, 8}, {{3, 2, 3, 2, true, 0}, 10}};
    for (const Case& c : cases) {
        const recursion::Battle& b = c.battle;
        const recursion::Figures exact = recursion::Solve(b);
        const WholeBattleSettings settings{recursion::SettingsOf(b), b.attackerArmies, b.defenderArmies, b.stopAt};
        int attackerLeft = 0, defenderLeft = 0, throws = 0;
        for (int series = 0; series < kSeries; ++series) {
            RandomSource random(static_cast<std::uint64_t>(41000 + series));
            WholeBattleRun run(settings, random);
            for (int i = 0; i < c.battles; ++i)
                run.Fight();
            const mMain::WholeBattleStatistics s = mMain::SummariseBattles(settings, run.Tallies());
            const auto holds = [](const std::optional<mMain::MeanEstimate>& m, double value) {
                return m && m->ci95 && m->ci95->low <= value && value <= m->ci95->high;
            };
            attackerLeft += holds(s.attackerLeft, exact.attackerLeft.mean);
            defenderLeft += holds(s.defenderLeft, exact.defenderLeft.mean);
            throws += holds(s.throws, exact.throws.mean);
        }
        const std::string battle = std::to_string(b.attackerArmies) + " v " + std::to_string(b.defenderArmies) +
                                   ", " + std::to_string(c.battles) + " battles";
        for (const auto& [name, held, variance] :
             {std::tuple{"attacker's armies left", attackerLeft, exact.attackerLeft.variance},
              std::tuple{"defender's armies left", defenderLeft, exact.defenderLeft.variance},
              std::tuple{"throws", throws, exact.throws.variance}}) {
            EXPECT_GE(held, 368) << battle << ": " << name;
            // A figure that cannot vary (one throw settles 1 against 1) is held every time.
            if (variance > 1e-12) {
                EXPECT_LE(held, 398) << battle << ": " << name;
            }
            std::printf("%s: %s held %d of %d\n", battle.c_str(), name, held, kSeries);
        }
    }
}

}  // namespace

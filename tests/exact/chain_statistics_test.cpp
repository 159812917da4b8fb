/*
 * Checks SummariseChains, which turns the tallies of simulated chain attacks into per-territory
 * conquest shares with Wilson intervals, a share for taking every territory, and means of
 * territories taken, armies left and throws. One test feeds it tallies directly, first empty and
 * then after one recorded attack. The other runs many seeded ChainRun series and counts how often
 * the intervals hold the figures recursion::SolveChain works out exactly.
 */
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "binomial_range.h"

#include "../simulation/chain_recursion.h"
#include "chain_run.h"
#include "chain_statistics.h"

namespace {

using mMain::ChainSettings;
using mMain::ChainTallies;
using mMain::TieRule;

TEST(SummariseChains, NothingBeforeTheFirstAttackAndNoSpreadFromOne)
{
    // Field order as ChainOf in the card test builds it: 3 and 2 dice with ties to the defender,
    // 10 armies against a chain of 3, 4 and 2, one army left behind, no stop.
    const ChainSettings settings{{3, 2, TieRule::Defender}, 10, {3, 4, 2}, 1, 0};
    ChainTallies t;
    // Empty tallies give no shares and leave every optional summary unset.
    const mMain::ChainStatistics none = mMain::SummariseChains(settings, t);
    EXPECT_TRUE(none.conquered.empty());
    EXPECT_FALSE(none.takesAll || none.territories || none.throws);
    // One attack that took the first two territories, as the shares {1, 1, 0} asserted below show.
    t.Add({2, 1, 3, 9});
    const mMain::ChainStatistics one = mMain::SummariseChains(settings, t);
    ASSERT_EQ(one.conquered, (std::vector<double>{1, 1, 0}));
    ASSERT_EQ(one.conquered95.size(), 3U);
    EXPECT_EQ(one.conquered95[0].high, 1.0);  // Wilson's interval needs only one attack
    EXPECT_EQ(one.conquered95[2].low, 0.0);
    ASSERT_TRUE(one.takesAll && one.takesAll95);
    EXPECT_EQ(*one.takesAll, 0.0);
    // Taking all three is the same event as taking the last territory, so the two intervals agree.
    EXPECT_EQ(one.takesAll95->high, one.conquered95[2].high);
    ASSERT_TRUE(one.territories && one.attackerLeft && one.defenderLeft && one.throws);
    EXPECT_EQ(one.territories->mean, 2.0);
    EXPECT_EQ(one.defenderLeft->mean, 3.0);
    // A single attack gives a mean but no spread, so no interval.
    EXPECT_FALSE(one.territories->ci95);
}

// Short seeded series of attacks: the Wilson interval of each territory's share, and of taking
// them all, holds the exact chance about nineteen times in twenty; the widened intervals of the
// means hold theirs at least as often.
TEST(SummariseChains, IntervalsOfShortSeriesHoldTheExactValuesAboutNineteenTimesInTwenty)
{
    constexpr int kSeries = 400;
    constexpr int kAttacks = 200;
    // The band of hit counts out of kSeries that a true 95 % interval should land in; each hit
    // count below is checked against it.
    const auto [low, high] = coverage::CentralRange(kSeries, 0.95, 1e-4);
    // The exact solver's description of the same chain as settings below: 9 armies against 7, 1
    // and 2.
    const recursion::Chain chain{9, {7, 1, 2}, 3, 2, true, 1, 0};
    const recursion::ChainFigures exact = recursion::SolveChain(chain);
    for (const double p : exact.conquered) {
        // Shares well inside (0, 1), where Wilson's coverage is near 95 %.
        ASSERT_GT(p, 0.15);
        ASSERT_LT(p, 0.85);
    }
    const ChainSettings settings{{3, 2, TieRule::Defender}, 9, {7, 1, 2}, 1, 0};
    std::vector<int> held(exact.conquered.size(), 0);
    int takesAll = 0, territories = 0, attackerLeft = 0;
    const auto holds = [](const std::optional<mMain::Interval>& ci, double value) {
        return ci && ci->low <= value && value <= ci->high;
    };
    for (int series = 0; series < kSeries; ++series) {
        // A distinct seed per series keeps the series apart from one another and the test
        // repeatable.
        mMain::RandomSource random(static_cast<std::uint64_t>(52000 + series));
        mMain::ChainRun run(settings, random);
        for (int i = 0; i < kAttacks; ++i)
            run.Fight();
        const mMain::ChainStatistics s = mMain::SummariseChains(settings, run.Tallies());
        for (std::size_t k = 0; k < held.size(); ++k)
            held[k] += holds(s.conquered95[k], exact.conquered[k]);
        takesAll += holds(s.takesAll95, exact.conquered.back());
        territories += holds(s.territories->ci95, exact.territories.mean);
        attackerLeft += holds(s.attackerLeft->ci95, exact.attackerLeft.mean);
    }
    for (std::size_t k = 0; k < held.size(); ++k) {
        EXPECT_TRUE(low <= held[k] && held[k] <= high) << "territory " << k << ": " << held[k] << " of " << kSeries;
        std::printf("territory %zu: held %d of %d\n", k, held[k], kSeries);
    }
    EXPECT_TRUE(low <= takesAll && takesAll <= high) << "taking them all: " << takesAll;
    // Only a floor here: the widened mean intervals may hold the value more often than 95 %, so a
    // high count is no failure.
    EXPECT_GE(territories, low) << "territories taken: " << territories;
    EXPECT_GE(attackerLeft, low) << "attacker's armies left: " << attackerLeft;
}

}  // namespace

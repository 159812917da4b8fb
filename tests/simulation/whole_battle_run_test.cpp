/*
 * Tests WholeBattleRun, which fights whole battles between armies, and HeadlessWholeBattles.
 * Settings converts the test's recursion::Battle through SettingsOf, and Fought seeds a
 * RandomSource and fights a series. The recursion's exact figures judge the simulated shares,
 * means and variances, and every end the simulation reaches must be one the recursion allows.
 * Further tests check how the ends are ordered, that a seed repeats, that one-throw battles match
 * RunModel's outcomes from the same seed, that bad settings are refused, and the headless runner's
 * limit and stop.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "battle_recursion.h"
#include "recursion_settings.h"
#include "headless_whole_battles.h"
#include "run_model.h"
#include "whole_battle_run.h"

namespace {

using mMain::RandomSource;
using mMain::WholeBattleRun;
using mMain::WholeBattleSettings;
using mMain::WholeBattleTallies;
using mMain::TieRule;

WholeBattleSettings Settings(const recursion::Battle& b)
{
    // The battle's armies and stop go in next to the dice converted from its dice and rules.
    return WholeBattleSettings{recursion::SettingsOf(b), b.attackerArmies, b.defenderArmies, b.stopAt};
}

WholeBattleTallies Fought(const WholeBattleSettings& settings, std::uint64_t seed, std::int64_t battles)
{
    RandomSource random(seed);
    WholeBattleRun run(settings, random);
    // Each Fight adds one battle to the run's tallies.
    for (std::int64_t i = 0; i < battles; ++i)
        run.Fight();
    return run.Tallies();
}

// The test's own recursion against the figures worked out independently elsewhere.
TEST(BattleRecursion, MatchesTheReferenceBattles)
{
    // Each Battle here gives attacker armies, defender armies, attacker dice, defender dice,
    // advantage and stop.
    EXPECT_NEAR(recursion::Solve({1, 1, 3, 2, true, 0}).attackerWins, 0.416667, 5e-7);
    EXPECT_NEAR(recursion::Solve({2, 1, 3, 2, true, 0}).attackerWins, 0.754244, 5e-7);
    const recursion::Figures f = recursion::Solve({10, 8, 3, 2, true, 0});
    EXPECT_NEAR(f.attackerWins, 0.723969978466, 1e-12);
    EXPECT_NEAR(f.attackerLeft.mean, 3.844942110, 1e-9);
    EXPECT_NEAR(f.defenderLeft.mean, 0.905931315, 1e-9);
    EXPECT_NEAR(f.throws.mean, 7.079080392, 1e-9);
}

// Seeded battles against the exact law, each figure within five standard errors.
TEST(WholeBattleRun, SimulatedBattlesMatchTheExactLaw)
{
    constexpr std::int64_t kBattles = 100000;
    const recursion::Battle battles[] = {
        {10, 8, 3, 2, true, 0},  // the usual limits
        {6, 5, 2, 3, false, 2},  // more defending dice, ties cost nobody, the attacker stops at 2
        {7, 9, 3, 3, false, 0},  // throws of all ties come up and change nothing
        {4, 6, 1, 1, true, 1},
        // Ties to the attacker, and d8 against a fortress.
        {10, 8, 3, 2, false, 0, {6, 6, recursion::Bonus::None, recursion::Bonus::None, true}},
        {9, 7, 3, 2, false, 1, {8, 6, recursion::Bonus::None, recursion::Bonus::High, false}},
    };
    std::uint64_t seed = 501;
    for (const recursion::Battle& b : battles) {
        SCOPED_TRACE(testing::Message() << b.attackerArmies << " v " << b.defenderArmies << ", dice "
                                        << b.attackerDice << " v " << b.defenderDice << ", stop " << b.stopAt);
        const recursion::Figures exact = recursion::Solve(b);
        const WholeBattleTallies t = Fought(Settings(b), seed++, kBattles);
        ASSERT_EQ(t.battles, kBattles);
        const double n = kBattles;
        // Five binomial standard errors for a share, and five standard errors of a mean from the
        // exact variance.
        const auto share = [&](double p) { return 5 * std::sqrt(p * (1 - p) / n); };
        const auto mean = [&](const recursion::Moments& m) { return 5 * std::sqrt(m.variance / n); };
        EXPECT_NEAR(t.attackerWins / n, exact.attackerWins, share(exact.attackerWins));
        EXPECT_NEAR(t.attackerLeft / n, exact.attackerLeft.mean, mean(exact.attackerLeft));
        EXPECT_NEAR(t.defenderLeft / n, exact.defenderLeft.mean, mean(exact.defenderLeft));
        EXPECT_NEAR(t.throws / n, exact.throws.mean, mean(exact.throws));
        // The sums of squares hold the spreads too.
        const double attackerVariance = static_cast<double>(t.attackerLeftSquares) / n - std::pow(t.attackerLeft / n, 2);
        EXPECT_NEAR(attackerVariance, exact.attackerLeft.variance, 0.05 * exact.attackerLeft.variance);
        const double throwsVariance = static_cast<double>(t.throwsSquares) / n - std::pow(t.throws / n, 2);
        EXPECT_NEAR(throwsVariance, exact.throws.variance, 0.05 * exact.throws.variance);

        // Every end reached must exist in the exact law, and the ends' counts must add back up to
        // kBattles.
        std::int64_t counted = 0;
        for (const auto& end : t.ends.Ends()) {
            const auto at = exact.ends.find({end.attackerLeft, end.defenderLeft});
            ASSERT_NE(at, exact.ends.end()) << "an end that cannot happen: " << end.attackerLeft << " v "
                                            << end.defenderLeft;
            EXPECT_NEAR(end.battles / n, at->second, share(at->second))
                << end.attackerLeft << " v " << end.defenderLeft;
            counted += end.battles;
        }
        EXPECT_EQ(counted, kBattles);
    }
}

TEST(WholeBattleRun, ListsTheEndsFromTheDefendersBestToTheAttackersBest)
{
    // Nine against six with no dice on ties and a stop at 3.
    const WholeBattleTallies t = Fought({{3, 2, TieRule::Nobody}, 9, 6, 3}, 12, 20000);
    const auto ends = t.ends.Ends();
    ASSERT_GT(ends.size(), 8u);
    // A key that rises from the defender's best end to the attacker's.
    const auto rank = [](const mMain::EndCounts::End& e) {
        // A defender's win sorts by falling defenders left, and an attacker's win by rising
        // attackers left. Strict order also means no end is listed twice.
        return e.defenderLeft > 0 ? std::pair{-e.defenderLeft, e.attackerLeft} : std::pair{0, e.attackerLeft};
    };
    for (std::size_t i = 1; i < ends.size(); ++i)
        EXPECT_LT(rank(ends[i - 1]), rank(ends[i]));
    EXPECT_GT(ends.front().defenderLeft, 0);
    EXPECT_EQ(ends.back().defenderLeft, 0);
}

TEST(WholeBattleRun, ASeededSeriesRepeatsExactly)
{
    const WholeBattleSettings settings{{3, 2, TieRule::Defender}, 30, 25, 4};
    const WholeBattleTallies first = Fought(settings, 99, 3000);
    const WholeBattleTallies again = Fought(settings, 99, 3000);
    const WholeBattleTallies other = Fought(settings, 100, 3000);
    EXPECT_EQ(first.attackerWins, again.attackerWins);
    EXPECT_EQ(first.throws, again.throws);
    // == is used instead of EXPECT_EQ here.
    EXPECT_TRUE(first.throwsSquares == again.throwsSquares);
    EXPECT_EQ(first.attackerLeft, again.attackerLeft);
    EXPECT_EQ(first.defenderLeft, again.defenderLeft);
    // Another seed must change at least the throws.
    EXPECT_NE(first.throws, other.throws);
}

// Battles that always end after one throw are runs of single throws: the same code, drawing
// the same values in the same order, so from one seed the battles' ends are the run's outcomes.
TEST(WholeBattleRun, ThrowsAsARunDoes)
{
    const WholeBattleSettings cases[] = {
        {{1, 1, TieRule::Defender}, 1, 1, 0},
        {{2, 2, TieRule::Defender}, 2, 2, 1},  // dice compiled for their counts
        {{4, 4, TieRule::Defender}, 4, 4, 3},  // and the general throw
    };
    for (const WholeBattleSettings& settings : cases) {
        SCOPED_TRACE(testing::Message() << settings.dice.lngAttackerDice << " dice");
        constexpr std::int64_t kThrows = 5000;
        class Unwatched final : public mMain::RunView {
            void YieldToEvents() override {}
            void ShowDone() override {}
            void ShowState() override {}
        } view;
        RandomSource runRandom(7);
        // The run gets the same seed, 7, and the same number of throws as there are battles, so
        // draw for draw they should match.
        mMain::RunModel model(settings.dice, view, runRandom, kThrows);
        model.Start();
        const WholeBattleTallies t = Fought(settings, 7, kThrows);
        EXPECT_EQ(t.throws, kThrows);
        for (const auto& end : t.ends.Ends()) {
            // How far each end fell short of the starting armies picks the matching cell of the
            // run's outcome table.
            const auto attackerLost = static_cast<std::size_t>(settings.attackerArmies - end.attackerLeft);
            const auto defenderLost = static_cast<std::size_t>(settings.defenderArmies - end.defenderLeft);
            EXPECT_EQ(end.battles, model.Tallies().outcomes[attackerLost][defenderLost]);
        }
        // A battle the attacker won matches a throw that cost the attacker nothing and the
        // defender all its armies. The rest must match every other throw.
        EXPECT_EQ(t.battles - t.attackerWins, model.Tallies().lngIterations -
                                                  model.Tallies().outcomes[0][static_cast<std::size_t>(
                                                      settings.defenderArmies)]);
    }
}

TEST(WholeBattleRun, RefusesSettingsOutOfRange)
{
    RandomSource random(1);
    // In order: no attacker dice, 32768 defender dice, no attacker armies, over a million
    // defenders, a stop equal to the attacker's armies, and a negative stop.
    const WholeBattleSettings bad[] = {
        {{0, 2, TieRule::Defender}, 5, 5, 0}, {{3, 32768, TieRule::Defender}, 5, 5, 0},
        {{3, 2, TieRule::Defender}, 0, 5, 0}, {{3, 2, TieRule::Defender}, 5, 1000001, 0},
        {{3, 2, TieRule::Defender}, 5, 5, 5}, {{3, 2, TieRule::Defender}, 5, 5, -1},
    };
    for (const WholeBattleSettings& settings : bad)
        EXPECT_THROW(WholeBattleRun(settings, random), std::invalid_argument);
}

TEST(HeadlessWholeBattles, FightsToItsLimitOrUntilStopped)
{
    const WholeBattleSettings settings{{3, 2, TieRule::Defender}, 12, 10, 0};
    // Starts at -1 so the checks show the runner wrote it; both blocks share it.
    std::atomic<std::int64_t> throwsDone{-1};
    {
        RandomSource random(5);
        const std::atomic<bool> stop{false};
        mMain::HeadlessWholeBattles battles(settings, random, 700, stop, throwsDone);
        battles.Run();
        EXPECT_FALSE(battles.Partial());
        // The headless runner must give what the same seed gives directly through Fought.
        const WholeBattleTallies alone = Fought(settings, 5, 700);
        EXPECT_EQ(battles.Tallies().battles, 700);
        EXPECT_EQ(battles.Tallies().throws, alone.throws);
        EXPECT_EQ(battles.Tallies().attackerWins, alone.attackerWins);
        EXPECT_EQ(throwsDone.load(), alone.throws);
    }
    {
        RandomSource random(5);
        // Set before Run, so no battle is fought, the result is marked partial and progress is
        // written as 0.
        const std::atomic<bool> stop{true};
        mMain::HeadlessWholeBattles battles(settings, random, 700, stop, throwsDone);
        battles.Run();
        EXPECT_TRUE(battles.Partial());
        EXPECT_EQ(battles.Tallies().battles, 0);
        EXPECT_EQ(throwsDone.load(), 0);
    }
}

}  // namespace

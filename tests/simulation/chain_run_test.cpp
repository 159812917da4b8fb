/*
 * Checks ChainRun, which attacks a row of territories one after another, against the exact law
 * that chain_recursion.h works out independently. A one-territory chain must draw throw for throw
 * like WholeBattleRun on the same seed. Seeded runs must match the exact law within five standard
 * errors. Bad settings must throw. HeadlessChains must run to its attack limit or stop at once
 * when the stop flag is already raised.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "chain_recursion.h"
#include "recursion_settings.h"
#include "chain_run.h"
#include "whole_battle_run.h"

namespace {

using mMain::ChainRun;
using mMain::ChainSettings;
using mMain::ChainTallies;
using mMain::RandomSource;
using mMain::TieRule;

// Maps the reference's chain onto the program's settings. The dice, advantage and house rules go
// through SettingsOf; armies, defenders, leave and stop pass unchanged.
ChainSettings Settings(const recursion::Chain& c)
{
    return ChainSettings{recursion::SettingsOf(c.attackerDice, c.defenderDice, c.advantage, c.rules),
                         c.attackerArmies,
                         {c.defenders.begin(), c.defenders.end()},
                         c.leave,
                         c.stopAt};
}

// One fresh generator per call. Two calls with the same seed therefore fight the same attacks,
// which the headless test relies on.
ChainTallies Attacked(const ChainSettings& settings, std::uint64_t seed, std::int64_t attacks)
{
    RandomSource random(seed);
    ChainRun run(settings, random);
    for (std::int64_t i = 0; i < attacks; ++i)
        run.Fight();
    return run.Tallies();
}

// The test's own chain law against the reference worked out independently elsewhere.
TEST(ChainRecursion, MatchesTheReferenceChain)
{
    // Three armies against three territories of one defender each, 3 against 2 dice, ties to the
    // defender, leave 1, stop at 0.
    const recursion::ChainFigures f = recursion::SolveChain({3, {1, 1, 1}, 3, 2, true, 1, 0});
    EXPECT_NEAR(f.conquered[0], 0.916374635631, 1e-12);
    EXPECT_NEAR(f.conquered[1], 0.579641418038, 1e-12);
    EXPECT_NEAR(f.conquered[2], 0.159076538923, 1e-12);
    // Taking the last territory means taking them all, so TakesAll at 3 armies must equal the
    // third territory's share.
    EXPECT_NEAR(recursion::TakesAll({3, {1, 1, 1}, 3, 2, true, 1, 0})(3), 0.159076538923, 1e-12);
}

// A chain of one territory is a whole battle: the same seed gives the same battles, throw for throw.
TEST(ChainRun, OneTerritoryDrawsAsAWholeBattle)
{
    // Each case is a whole battle (dice, attacker armies, defender armies, stop) and a leave. The
    // leaves differ, yet the results must match, so the test expects nothing to be left behind
    // after the last territory.
    const std::tuple<mMain::WholeBattleSettings, int> cases[] = {{{{3, 2, TieRule::Defender}, 10, 8, 0}, 1},
                                                                 {{{2, 3, TieRule::Nobody}, 9, 6, 2}, 4},
                                                                 {{{5, 4, TieRule::Defender}, 30, 25, 3}, 2}};
    for (const auto& [battle, leave] : cases) {
        RandomSource chainRandom(77);
        RandomSource battleRandom(77);
        // Both generators start from 77, so any difference in draws shows up as a mismatch in the
        // first attack that diverges.
        ChainRun chain({battle.dice, battle.attackerArmies, {battle.defenderArmies}, leave, battle.stopAt}, chainRandom);
        mMain::WholeBattleRun whole(battle, battleRandom);
        for (int i = 0; i < 2000; ++i) {
            const mMain::ChainResult c = chain.Fight();
            const mMain::BattleResult b = whole.Fight();
            ASSERT_EQ(c.attackerLeft, b.attackerLeft) << "attack " << i;
            ASSERT_EQ(c.defenderLeft, b.defenderLeft) << "attack " << i;
            ASSERT_EQ(c.throws, b.throws) << "attack " << i;
            // One territory counts as taken exactly when the defender is wiped out.
            ASSERT_EQ(c.territories, b.defenderLeft == 0 ? 1 : 0) << "attack " << i;
        }
        EXPECT_EQ(chain.Tallies().conquered[0], whole.Tallies().attackerWins);
    }
}

// Seeded attacks against the exact law: each territory's share, every end's share and the means
// within five standard errors.
TEST(ChainRun, SimulatedChainsMatchTheExactLaw)
{
    constexpr std::int64_t kAttacks = 100000;
    using recursion::Bonus;
    // The fields are attackers, defenders, attacker dice, defender dice, advantage, leave, stop
    // and rules. In the third chain, a conquest with 4 armies leaves 4 - 3 = 1, which is not above
    // the stop of 1, so the chain ends there.
    const recursion::Chain chains[] = {
        {10, {3, 4, 2}, 3, 2, true, 1, 0},      // the usual limits
        {12, {2, 5}, 2, 3, false, 2, 2},        // ties cost nobody; two left behind; stop at 2
        {8, {1, 1, 1, 1}, 3, 3, false, 3, 1},   // a conquest can leave too few to fight on
        {3, {1, 1, 1}, 3, 2, true, 1, 0},       // the reference
        // Ties to the attacker, and d8 against a fortress.
        {10, {3, 4, 2}, 3, 2, false, 1, 0, {6, 6, Bonus::None, Bonus::None, true}},
        {9, {2, 3}, 3, 2, false, 1, 0, {8, 6, Bonus::None, Bonus::High, false}},
    };
    // The seed rises with each chain, so the chains do not share one stream.
    std::uint64_t seed = 901;
    for (const recursion::Chain& c : chains) {
        SCOPED_TRACE(testing::Message() << c.attackerArmies << " armies, " << c.defenders.size() << " territories");
        const recursion::ChainFigures exact = recursion::SolveChain(c);
        const ChainTallies t = Attacked(Settings(c), seed++, kAttacks);
        ASSERT_EQ(t.attacks, kAttacks);
        const double n = kAttacks;
        // Allows five binomial standard errors: for p = 0.5 and n = 100000 that is about 0.0079.
        // The 1e-12 keeps a share of exactly 0 or 1 from demanding exact equality.
        const auto share = [&](double p) { return 5 * std::sqrt(p * (1 - p) / n) + 1e-12; };
        for (std::size_t k = 0; k < c.defenders.size(); ++k)
            EXPECT_NEAR(t.conquered[k] / n, exact.conquered[k], share(exact.conquered[k])) << "territory " << k;
        EXPECT_NEAR(t.attackerLeft / n, exact.attackerLeft.mean, 5 * std::sqrt(exact.attackerLeft.variance / n));
        EXPECT_NEAR(t.defenderLeft / n, exact.defenderLeft.mean, 5 * std::sqrt(exact.defenderLeft.variance / n));
        EXPECT_NEAR(t.territories / n, exact.territories.mean, 5 * std::sqrt(exact.territories.variance / n));
        // The throws' spread from the attacks themselves.
        const double throwsVariance = static_cast<double>(t.throwsSquares) / n - std::pow(t.throws / n, 2);
        EXPECT_NEAR(t.throws / n, exact.throws, 5 * std::sqrt(throwsVariance / n) + 1e-12);
        std::int64_t counted = 0;
        for (const auto& [end, times] : t.ends) {
            const auto found = exact.ends.find(end);
            ASSERT_NE(found, exact.ends.end()) << "an end that cannot happen";
            EXPECT_NEAR(times / n, found->second, share(found->second));
            counted += times;
        }
        // Every attack must land in exactly one tallied end, and each of those ends must be
        // possible under the exact law.
        EXPECT_EQ(counted, kAttacks);
    }
}

TEST(ChainRun, RejectsSettingsOutOfRange)
{
    RandomSource random(1);
    // Each setting breaks one rule: no territories, a territory with no defenders, a leave of 0,
    // and a stop at 5 with only 5 armies to start.
    const ChainSettings bad[] = {{{3, 2, TieRule::Defender}, 5, {}, 1, 0},
                                 {{3, 2, TieRule::Defender}, 5, {3, 0}, 1, 0},
                                 {{3, 2, TieRule::Defender}, 5, {3}, 0, 0},
                                 {{3, 2, TieRule::Defender}, 5, {3}, 1, 5}};
    for (const ChainSettings& settings : bad)
        EXPECT_THROW(ChainRun(settings, random), std::invalid_argument);
}

TEST(HeadlessChains, AttacksToItsLimitOrUntilStopped)
{
    const ChainSettings settings{{3, 2, TieRule::Defender}, 12, {4, 3, 5}, 1, 0};
    // Starting at -1 shows that HeadlessChains writes the counter itself: it reaches the tallied
    // throws after a full run and 0 after an immediate stop.
    std::atomic<std::int64_t> throwsDone{-1};
    {
        RandomSource random(5);
        const std::atomic<bool> stop{false};
        mMain::HeadlessChains chains(settings, random, 700, stop, throwsDone);
        chains.Run();
        EXPECT_FALSE(chains.Partial());
        // The same seed and limit through ChainRun directly must give identical tallies.
        const ChainTallies alone = Attacked(settings, 5, 700);
        EXPECT_EQ(chains.Tallies().attacks, 700);
        EXPECT_EQ(chains.Tallies().throws, alone.throws);
        EXPECT_EQ(chains.Tallies().conquered, alone.conquered);
        EXPECT_EQ(throwsDone.load(), alone.throws);
    }
    {
        RandomSource random(5);
        // The stop is raised before Run, so no attack is fought and the result is marked partial.
        const std::atomic<bool> stop{true};
        mMain::HeadlessChains chains(settings, random, 700, stop, throwsDone);
        chains.Run();
        EXPECT_TRUE(chains.Partial());
        EXPECT_EQ(chains.Tallies().attacks, 0);
        EXPECT_EQ(throwsDone.load(), 0);
    }
}

}  // namespace

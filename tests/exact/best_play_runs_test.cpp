/*
 * Checks the defender's best play three ways: seeded random attacks are compared with the exact
 * chain odds under the same planned play, the run classes are shown to reject a play that does not
 * cover their attack, and goal searches and sweeps are compared with the single exact computations
 * they should equal. PlanDefence builds the play once per case, and both the exact odds and the
 * run take that same play, so any gap comes from sampling and not from the choices. One-territory
 * cases go through WholeBattleRun, and their tallies are copied into a ChainTallies so that one
 * set of assertions checks both kinds of run.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "best_defence.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "goal_armies.h"
#include "house_rules.h"
#include "whole_battle_run.h"

namespace {

using mMain::ChainSettings;
using mMain::DefenderChoice;
using mMain::DieBonus;
using mMain::RunSettings;

// Returns a copy of the dice rules with the defender choosing by best play, so that each case can
// be written as a brace list of plain dice settings.
RunSettings Best(RunSettings dice)
{
    dice.defenderChoice = DefenderChoice::Best;
    return dice;
}

// Seeded attacks under best play, the runs following the exact play: the share of attacks that
// take every territory, and the mean armies left and throws, within 5 standard errors of the
// exact figures (the standard errors from the exact ends' spread, the throws' from the run's).
TEST(BestPlayRuns, SeededAttacksLieNearTheExactFigures)
{
    // Five standard errors over this many attacks still make a tight check; e.g. a win share near
    // 0.5 may stray only 5 * sqrt(0.25 / 40000) = 0.0125.
    constexpr std::int64_t kAttacks = 40000;
    // Incremented after each case, so every case has its own fixed seed and a failure repeats
    // exactly.
    std::uint64_t seed = 2409;
    // Each case gives dice rules, attacking armies, the defenders' armies per territory, the
    // armies left behind per conquest and the stop, in that order; one-territory cases and longer
    // chains take different run classes below.
    const std::vector<ChainSettings> cases = {
        {Best({3, 2, mMain::TieRule::Defender}), 10, {8}, 1, 0},
        {Best({3, 2, mMain::TieRule::Nobody}), 10, {8}, 1, 0},
        {Best({3, 2, mMain::TieRule::Attacker}), 7, {8}, 1, 0},
        {Best(mMain::testing::Rules(3, 2, mMain::TieRule::Defender, 8, 6, DieBonus::None, DieBonus::High)), 9, {6}, 1,
         0},
        {Best({3, 2, mMain::TieRule::Defender}), 20, {5, 3, 2}, 1, 0},
        {Best({3, 3, mMain::TieRule::Nobody}), 16, {4, 6}, 2, 1},
        {Best({2, 2, mMain::TieRule::Attacker}), 9, {4, 3, 4}, 1, 0},
    };
    for (const ChainSettings& settings : cases) {
        SCOPED_TRACE(testing::Message() << settings.attackerArmies << " against " << settings.defenderArmies.size()
                                        << " territories, " << settings.dice.ties);
        // The play is planned once and handed to both the exact computation and the run, so both
        // follow identical defender choices.
        const auto play = mMain::PlanDefence(settings);
        const std::optional<mMain::ExactChain> exact = mMain::ExactChainOdds(settings, {}, play);
        ASSERT_TRUE(exact);
        // Second moment of the armies left over the exact ends; minus the squared mean it gives
        // the variance behind the armies-left tolerance.
        double leftSquare = 0;
        for (const mMain::ChainEnd& end : exact->ends)
            leftSquare += end.probability * end.attackerLeft * end.attackerLeft;
        mMain::RandomSource random(seed++);
        mMain::ChainTallies tallies;
        // A single territory is fought as one whole battle; its tallies are copied field by field
        // so that the checks below need no branch.
        if (settings.defenderArmies.size() == 1) {
            mMain::WholeBattleRun run(settings.FirstBattle(), random, play);
            for (std::int64_t i = 0; i < kAttacks; ++i)
                run.Fight();
            tallies.attacks = run.Tallies().battles;
            // A single count, so conquered.back() below reads the wins of the whole battle.
            tallies.conquered = {run.Tallies().attackerWins};
            tallies.attackerLeft = run.Tallies().attackerLeft;
            tallies.throws = run.Tallies().throws;
            tallies.throwsSquares = run.Tallies().throwsSquares;
        } else {
            mMain::ChainRun run(settings, random, play);
            for (std::int64_t i = 0; i < kAttacks; ++i)
                run.Fight();
            tallies = run.Tallies();
        }
        const double n = static_cast<double>(kAttacks);
        const double wins = exact->odds.attackerWins;
        const double left = exact->odds.attackerLeft;
        // Binomial standard error of the win share, sqrt(p(1 - p) / n), with p taken from the
        // exact odds.
        EXPECT_NEAR(static_cast<double>(tallies.conquered.back()) / n, wins, 5 * std::sqrt(wins * (1 - wins) / n));
        EXPECT_NEAR(static_cast<double>(tallies.attackerLeft) / n, left, 5 * std::sqrt((leftSquare - left * left) / n));
        const double throws = static_cast<double>(tallies.throws) / n;
        // The exact result gives only the mean throws, so the variance comes from the run's own
        // sum of squares.
        const double throwsSpread = static_cast<double>(tallies.throwsSquares) / n - throws * throws;
        EXPECT_NEAR(throws, exact->odds.throws, 5 * std::sqrt(throwsSpread / n));
    }
}

// Under best play a run must be given a play that covers its attack; otherwise its constructor
// throws std::invalid_argument.
TEST(BestPlayRuns, ARunNeedsThePlayOfItsAttack)
{
    const RunSettings dice = Best({3, 2, mMain::TieRule::Defender});
    mMain::RandomSource random(1);
    // Best play with no play supplied is refused.
    EXPECT_THROW(mMain::WholeBattleRun({dice, 10, 8, 0}, random), std::invalid_argument);
    const auto small = mMain::PlanDefence({dice, 9, {8}, 1, 0});
    // A play planned for 9 attackers does not cover a battle of 10.
    EXPECT_THROW(mMain::WholeBattleRun({dice, 10, 8, 0}, random, small), std::invalid_argument);
    EXPECT_NO_THROW(mMain::WholeBattleRun({dice, 9, 5, 0}, random, small));  // a smaller battle: the same states
    // A play planned for one territory does not cover a chain of two, even with the same attacker
    // count.
    EXPECT_THROW(mMain::ChainRun({dice, 9, {8, 2}, 1, 0}, random, small), std::invalid_argument);
    // The most dice take no play.
    EXPECT_NO_THROW(mMain::WholeBattleRun({RunSettings{3, 2, mMain::TieRule::Defender}, 10, 8, 0}, random));
}

// The goal's pass backward under best play against the battles' passes forward, attacker count
// by attacker count, and a table against the single goals.
TEST(BestPlayFigures, GoalsAgreeWithTheAttacksTheyAnswer)
{
    // For each chain, the goal's army count must reach the 0.7 chance and one army fewer must fall
    // short, and the chances the goal reports must match the exact odds recomputed at both counts.
    for (const ChainSettings& settings :
         {ChainSettings{Best({3, 2, mMain::TieRule::Defender}), 0, {5, 3}, 1, 0},
          ChainSettings{Best({3, 2, mMain::TieRule::Nobody}), 0, {7}, 1, 2}}) {
        const std::optional<mMain::GoalAnswer> answer = mMain::ArmiesForGoal(settings, 0.7);
        ASSERT_TRUE(answer && answer->armies);
        ChainSettings at = settings;
        // Recomputes the chain at exactly the armies the goal named, to confirm the chance it
        // reported.
        at.attackerArmies = *answer->armies;
        const std::optional<mMain::ExactChain> reached = mMain::ExactChainOdds(at);
        ASSERT_TRUE(reached);
        EXPECT_NEAR(answer->chance, reached->odds.attackerWins, 1e-13);
        EXPECT_GE(reached->odds.attackerWins, 0.7);
        // One army fewer must fall short of the goal, which shows that the reported count is the
        // least that reaches it.
        at.attackerArmies = *answer->armies - 1;
        const std::optional<mMain::ExactChain> fewer = mMain::ExactChainOdds(at);
        ASSERT_TRUE(fewer && answer->withOneFewer);
        EXPECT_NEAR(*answer->withOneFewer, fewer->odds.attackerWins, 1e-13);
        EXPECT_LT(fewer->odds.attackerWins, 0.7);
    }
    const RunSettings dice = Best({3, 2, mMain::TieRule::Defender});
    // Entry d - 1 of the table must agree with a single goal search for d defenders, in both
    // armies and chance.
    const auto table = mMain::ArmiesForGoalTable(dice, 1, 9, 0, 0.8);
    for (std::int32_t d = 1; d <= 9; ++d) {
        const auto single = mMain::ArmiesForGoal({dice, 0, {d}, 1, 0}, 0.8);
        ASSERT_TRUE(table[static_cast<std::size_t>(d - 1)] && single);
        EXPECT_EQ(table[static_cast<std::size_t>(d - 1)]->armies, single->armies) << d;
        EXPECT_NEAR(table[static_cast<std::size_t>(d - 1)]->chance, single->chance, 1e-13) << d;
    }
}

// Both ways a sweep works under best play (one pass backward over every state, or battle after
// battle) against the battles one at a time.
TEST(BestPlayFigures, ASweepIsItsBattles)
{
    const RunSettings dice = Best({3, 2, mMain::TieRule::Nobody});
    struct Range {
        std::int32_t attackerLow, attackerHigh, defenderLow, defenderHigh;
    };
    // The first range covers every small state; the second is one larger state checked on its own.
    for (const Range& r : {Range{1, 30, 1, 25}, Range{40, 40, 30, 30}}) {
        const auto sweep =
            mMain::ExactWholeBattleSweep(dice, r.attackerLow, r.attackerHigh, r.defenderLow, r.defenderHigh, 0);
        // The sweep is flat with defender counts innermost, so k steps with d; e.g. in the range
        // 1..30 by 1..25, attacker 2 against defender 1 is at k = 25.
        std::size_t k = 0;
        for (std::int32_t a = r.attackerLow; a <= r.attackerHigh; ++a)
            for (std::int32_t d = r.defenderLow; d <= r.defenderHigh; ++d, ++k) {
                const std::optional<mMain::ExactBattle> battle = mMain::ExactWholeBattle({dice, a, d, 0});
                ASSERT_TRUE(battle && sweep[k]);
                EXPECT_NEAR(sweep[k]->attackerWins, battle->odds.attackerWins, 1e-13) << a << " v " << d;
                EXPECT_NEAR(sweep[k]->attackerLeft, battle->odds.attackerLeft, 1e-12) << a << " v " << d;
                EXPECT_NEAR(sweep[k]->throws, battle->odds.throws, 1e-12) << a << " v " << d;
            }
    }
}

}  // namespace

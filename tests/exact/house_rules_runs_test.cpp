/*
 * Checks the simulators against the exact solvers: single throws from HeadlessRun against
 * ExactThrowSplit and ExactLossesPerThrow, whole battles from WholeBattleRun against
 * ExactWholeBattle, and chains from ChainRun against ExactChainOdds. Each check first builds the
 * exact law, takes the variance of one draw as its second moment minus the squared mean, then runs
 * a seeded RandomSource for a fixed count. Each simulated mean must lie within five standard
 * errors of the exact one. The single test walks twelve rule sets and gives each of the three
 * checks a seed of its own.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "exact_expectation.h"
#include "headless_run.h"
#include "house_rules.h"
#include "throw_split.h"
#include "whole_battle_run.h"

namespace {

using mMain::DieBonus;
using mMain::RunSettings;
using mMain::TieRule;

using mMain::testing::Rules;

// A simulated mean beside its exact value, and the standard error of a mean of so many draws
// from the exact law (its variance from the exact law too).
struct Figure {
    const char* name;
    double simulated;
    double exact;
    double variance;  // of one draw
};

void ExpectNear(const Figure& f, std::int64_t draws)
{
    // For example, a variance of 0.25 over 100000 draws gives a standard error of about 0.00158,
    // so the tolerance below is about 0.0079.
    const double se = std::sqrt(f.variance / static_cast<double>(draws));
    // With fixed seeds the outcome repeats run to run, and five standard errors keeps a chance
    // failure very unlikely.
    EXPECT_NEAR(f.simulated, f.exact, 5 * se) << f.name << ", standard error " << se;
}

// Single throws: each side's mean losses per throw.
void CheckSingleThrows(const RunSettings& dice, std::uint64_t seed)
{
    constexpr std::int64_t kThrows = 100000;
    const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(dice);
    ASSERT_TRUE(split);
    // Second moments of each side's losses per throw: cell [i][j] is the chance that the attacker
    // loses i and the defender loses j, so i squared and j squared are weighted by it. Both
    // indices run through kMaxOutcomePairs inclusive.
    double attackerSquare = 0, defenderSquare = 0;
    for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
        for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
            attackerSquare += static_cast<double>(i * i) * (*split)[i][j];
            defenderSquare += static_cast<double>(j * j) * (*split)[i][j];
        }
    const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(dice);
    mMain::RandomSource random(seed);
    // The stop flag is never set, so the run goes through all kThrows throws; progress is only
    // passed along.
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> progress{0};
    mMain::HeadlessRun run(dice, random, kThrows, stop, progress);
    run.Run();
    const double n = static_cast<double>(kThrows);
    // Total losses over kThrows give the mean per throw, and the variance is E[i²] minus the
    // squared exact mean.
    ExpectNear({"attacker losses", static_cast<double>(run.Tallies().lngAttackerLosses) / n, e.attackerLosses,
                attackerSquare - e.attackerLosses * e.attackerLosses},
               kThrows);
    ExpectNear({"defender losses", static_cast<double>(run.Tallies().lngDefenderLosses) / n, e.defenderLosses,
                defenderSquare - e.defenderLosses * e.defenderLosses},
               kThrows);
}

// Whole battles: the attacker's wins and its mean armies left.
void CheckWholeBattles(const RunSettings& dice, std::uint64_t seed)
{
    constexpr std::int64_t kBattles = 20000;
    // 10 attacking armies against 8 defending, in the same order ExactWholeBattle is given
    // elsewhere (attacker armies, defender armies, stop point).
    const mMain::WholeBattleSettings settings{dice, 10, 8, 0};
    const std::optional<mMain::ExactBattle> exact = mMain::ExactWholeBattle(settings);
    ASSERT_TRUE(exact);
    double leftSquare = 0;
    // The second moment of the attacker's armies left, over every end of the exact battle weighted
    // by its probability.
    for (const mMain::BattleEnd& end : exact->ends)
        leftSquare += end.probability * end.attackerLeft * end.attackerLeft;
    mMain::RandomSource random(seed);
    mMain::WholeBattleRun run(settings, random);
    for (std::int64_t i = 0; i < kBattles; ++i)
        run.Fight();
    const double n = static_cast<double>(kBattles);
    const double wins = exact->odds.attackerWins;
    const double left = exact->odds.attackerLeft;
    // A win is a yes-or-no draw, so its variance is p(1 - p); with p = 0.6 that is 0.24, a
    // standard error of about 0.0035 over 20000 battles.
    ExpectNear({"wins", static_cast<double>(run.Tallies().attackerWins) / n, wins, wins * (1 - wins)}, kBattles);
    ExpectNear({"attacker left", static_cast<double>(run.Tallies().attackerLeft) / n, left, leftSquare - left * left},
               kBattles);
}

// Chains: the share that takes every territory, and the mean territories taken.
void CheckChains(const RunSettings& dice, std::uint64_t seed)
{
    constexpr std::int64_t kAttacks = 20000;
    const mMain::ChainSettings settings{dice, 12, {4, 3, 2}, 1, 0};
    const std::optional<mMain::ExactChain> exact = mMain::ExactChainOdds(settings);
    ASSERT_TRUE(exact);
    double territoriesSquare = 0;
    // The second moment of territories taken, from the exact law over the chain's ends.
    for (const mMain::ChainEnd& end : exact->ends)
        territoriesSquare += end.probability * end.territories * end.territories;
    mMain::RandomSource random(seed);
    mMain::ChainRun run(settings, random);
    for (std::int64_t i = 0; i < kAttacks; ++i)
        run.Fight();
    const double n = static_cast<double>(kAttacks);
    const double all = exact->odds.attackerWins;
    const double territories = exact->territories;
    // The last tally in conquered counts the attacks that took every territory; its variance is
    // p(1 - p), as for wins.
    ExpectNear({"takes all", static_cast<double>(run.Tallies().conquered.back()) / n, all, all * (1 - all)}, kAttacks);
    ExpectNear({"territories", static_cast<double>(run.Tallies().territories) / n, territories,
                territoriesSquare - territories * territories},
               kAttacks);
}

// Every kind of run under every kind of rule: simulated figures within 5 standard errors of the
// exact ones, each case from a seed of its own.
TEST(RulesInEveryRun, SimulatedFiguresLieNearTheExactOnes)
{
    struct Case {
        const char* name;
        RunSettings dice;
    };
    const Case cases[] = {
        {"six-sided", Rules(3, 2, TieRule::Nobody, 6, 6, DieBonus::None, DieBonus::None)},
        {"six-sided, the defender's advantage", Rules(3, 2, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::None)},
        {"d4 against d11", Rules(3, 1, TieRule::Nobody, 4, 11, DieBonus::None, DieBonus::None)},
        {"d8 against d6, the defender's advantage",
         Rules(3, 2, TieRule::Defender, 8, 6, DieBonus::None, DieBonus::None)},
        {"the attacker's highest raised", Rules(3, 2, TieRule::Defender, 6, 6, DieBonus::High, DieBonus::None)},
        {"every attacker die raised", Rules(3, 2, TieRule::Nobody, 6, 6, DieBonus::All, DieBonus::None)},
        {"a fortress", Rules(3, 2, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::High)},
        {"a fortified territory", Rules(3, 2, TieRule::Nobody, 6, 6, DieBonus::None, DieBonus::All)},
        {"d10, the highest raised, against d6", Rules(5, 4, TieRule::Nobody, 10, 6, DieBonus::High, DieBonus::None)},
        {"six-sided, ties to the attacker", Rules(3, 2, TieRule::Attacker, 6, 6, DieBonus::None, DieBonus::None)},
        {"d6 against d8, ties to the attacker", Rules(3, 2, TieRule::Attacker, 6, 8, DieBonus::None, DieBonus::None)},
        {"a fortress, ties to the attacker", Rules(3, 2, TieRule::Attacker, 6, 6, DieBonus::None, DieBonus::High)},
    };
    // Each case takes three consecutive seeds, so the twelve cases use 8601 through 8636 and no
    // two runs share a stream.
    std::uint64_t seed = 8601;
    for (const Case& c : cases) {
        // The traces nest, so a failure names both the rule set and the kind of run.
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("single throws");
            CheckSingleThrows(c.dice, seed++);
        }
        {
            SCOPED_TRACE("whole battles");
            CheckWholeBattles(c.dice, seed++);
        }
        {
            SCOPED_TRACE("chains");
            CheckChains(c.dice, seed++);
        }
    }
}

}  // namespace

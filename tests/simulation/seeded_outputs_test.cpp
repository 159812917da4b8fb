/*
 * Pins seeded results of HeadlessRun and WholeBattleRun under the default six-sided rules. Each
 * case seeds a RandomSource, runs a fixed number of throws or battles, and compares every tally
 * exactly, so any change to how values are drawn, or in what order, shows up.
 */
#include <atomic>
#include <cstdint>

#include <gtest/gtest.h>

#include "headless_run.h"
#include "whole_battle_run.h"

namespace {

using mMain::RandomSource;
using mMain::RunSettings;
using mMain::TieRule;

// Seeded six-sided outputs as the program gave them before dice of other sizes and bonuses
// came in: with the default rules a seed must keep giving exactly these figures.
TEST(SeededOutputs, RunsKeepTheirFigures)
{
    struct Case {
        RunSettings settings;
        std::uint64_t seed;
        std::int64_t throws;
        // Throws, losses per side, throws that cost nobody, and the sum of both squares and the
        // loss product.
        std::int64_t attackerLosses, defenderLosses, noneLost, squares;
    };
    for (const Case& c : {
             // With defender ties every compared pair costs someone: 276429 + 323571 = 600000 = 2
             // × 300000, and nobody-lost is 0. For one die each the losses are 0 or 1, so a² + d²
             // + ad = a + d, and 41624 + 41871 = 83495.
             Case{{3, 2, TieRule::Defender}, 20260101, 300000, 276429, 323571, 0, 1099405},
             Case{{1, 1, TieRule::Nobody}, 5, 100000, 41624, 41871, 16505, 83495},
             Case{{7, 4, TieRule::Nobody}, 9, 20000, 10466, 50504, 159, 193035},
             Case{{300, 200, TieRule::Defender}, 11, 200, 10770, 29230, 0, 6486230},
         }) {
        SCOPED_TRACE(testing::Message() << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice);
        RandomSource random(c.seed);
        // Never set, so the run goes to its full throw count; the progress counter is not checked.
        const std::atomic<bool> stop{false};
        std::atomic<std::int64_t> progress{0};
        mMain::HeadlessRun run(c.settings, random, c.throws, stop, progress);
        run.Run();
        const mMain::RunTallies& t = run.Tallies();
        EXPECT_EQ(t.lngIterations, c.throws);
        EXPECT_EQ(t.lngAttackerLosses, c.attackerLosses);
        EXPECT_EQ(t.lngDefenderLosses, c.defenderLosses);
        // outcomes is indexed by attacker losses, then defender losses, so [0][0] counts the
        // throws that cost nobody.
        EXPECT_EQ(t.outcomes[0][0], c.noneLost);
        EXPECT_EQ(t.attackerSquares + t.defenderSquares + t.lossProducts, c.squares);
    }
}

TEST(SeededOutputs, WholeBattlesKeepTheirFigures)
{
    struct Case {
        // Dice settings, attacker armies, defender armies and the attacker's stop.
        mMain::WholeBattleSettings settings;
        std::uint64_t seed;
        std::int64_t battles;
        std::int64_t attackerWins, attackerLeft, defenderLeft, throws;
    };
    for (const Case& c : {
             Case{{{3, 2, TieRule::Defender}, 10, 8, 0}, 42, 10000, 7187, 37897, 9112, 71160},
             Case{{{5, 4, TieRule::Nobody}, 30, 30, 3}, 3, 2000, 1875, 30522, 811, 31901},
             Case{{{1, 2, TieRule::Defender}, 6, 4, 1}, 77, 5000, 841, 6823, 11701, 31476},
         }) {
        SCOPED_TRACE(testing::Message() << c.settings.attackerArmies << " against " << c.settings.defenderArmies);
        RandomSource random(c.seed);
        mMain::WholeBattleRun run(c.settings, random);
        // Battles are fought one after another on one random source, so each case's figures depend
        // on its whole series.
        for (std::int64_t i = 0; i < c.battles; ++i)
            run.Fight();
        const mMain::WholeBattleTallies& t = run.Tallies();
        EXPECT_EQ(t.attackerWins, c.attackerWins);
        EXPECT_EQ(t.attackerLeft, c.attackerLeft);
        EXPECT_EQ(t.defenderLeft, c.defenderLeft);
        EXPECT_EQ(t.throws, c.throws);
    }
}

}  // namespace

#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "exact_expectation.h"
#include "headless_run.h"
#include "house_rules.h"
#include "throw_split.h"
#include "whole_battle_run.h"

namespace {

using mMain::DieBonus;
using mMain::RunSettings;

using mMain::testing::Rules;

// Seeded runs under house rules: each side's mean losses within 5 standard errors of the exact
// expectation, the standard error from the exact split's variance.
TEST(HouseRulesRuns, SeededRunsLieNearTheExactFigures)
{
    constexpr std::int64_t kThrows = 200000;
    std::uint64_t seed = 8601;
    for (const RunSettings& s : {Rules(3, 2, true, 8, 6, DieBonus::None, DieBonus::None),
                                 Rules(3, 2, true, 6, 6, DieBonus::None, DieBonus::High),
                                 Rules(3, 2, false, 6, 6, DieBonus::None, DieBonus::All),
                                 Rules(5, 4, false, 10, 6, DieBonus::High, DieBonus::None)}) {
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << "d" << s.attackerFaces << " against "
                                        << s.lngDefenderDice << "d" << s.defenderFaces);
        const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(s);
        ASSERT_TRUE(split);
        double attackerSquare = 0, defenderSquare = 0;
        for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
            for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
                attackerSquare += static_cast<double>(i * i) * (*split)[i][j];
                defenderSquare += static_cast<double>(j * j) * (*split)[i][j];
            }
        const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(s);
        mMain::RandomSource random(seed++);
        const std::atomic<bool> stop{false};
        std::atomic<std::int64_t> progress{0};
        mMain::HeadlessRun run(s, random, kThrows, stop, progress);
        run.Run();
        const double n = static_cast<double>(kThrows);
        const double attackerSe = std::sqrt((attackerSquare - e.attackerLosses * e.attackerLosses) / n);
        const double defenderSe = std::sqrt((defenderSquare - e.defenderLosses * e.defenderLosses) / n);
        EXPECT_NEAR(static_cast<double>(run.Tallies().lngAttackerLosses) / n, e.attackerLosses, 5 * attackerSe);
        EXPECT_NEAR(static_cast<double>(run.Tallies().lngDefenderLosses) / n, e.defenderLosses, 5 * defenderSe);
    }
}

// Seeded whole battles under house rules: the attacker's wins and the mean armies left within
// 5 standard errors of the exact battle.
TEST(HouseRulesRuns, SeededWholeBattlesLieNearTheExactFigures)
{
    constexpr std::int64_t kBattles = 50000;
    std::uint64_t seed = 4242;
    for (const RunSettings& dice : {Rules(3, 2, true, 8, 6, DieBonus::None, DieBonus::None),
                                    Rules(3, 2, true, 6, 6, DieBonus::None, DieBonus::High)}) {
        const mMain::WholeBattleSettings settings{dice, 10, 8, 0};
        const std::optional<mMain::ExactBattle> exact = mMain::ExactWholeBattle(settings);
        ASSERT_TRUE(exact);
        double leftSquare = 0;
        for (const mMain::BattleEnd& end : exact->ends)
            leftSquare += end.probability * end.attackerLeft * end.attackerLeft;
        mMain::RandomSource random(seed++);
        mMain::WholeBattleRun run(settings, random);
        for (std::int64_t i = 0; i < kBattles; ++i)
            run.Fight();
        const double n = static_cast<double>(kBattles);
        const double wins = exact->odds.attackerWins;
        const double left = exact->odds.attackerLeft;
        EXPECT_NEAR(static_cast<double>(run.Tallies().attackerWins) / n, wins, 5 * std::sqrt(wins * (1 - wins) / n));
        EXPECT_NEAR(static_cast<double>(run.Tallies().attackerLeft) / n, left,
                    5 * std::sqrt((leftSquare - left * left) / n));
    }
}

}  // namespace

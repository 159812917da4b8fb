#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "../simulation/chain_recursion.h"
#include "../simulation/recursion_settings.h"
#include "battle_odds.h"
#include "goal_armies.h"
#include "reference_battle.h"

namespace {

using mMain::ArmiesForGoal;
using mMain::ChainSettings;
using mMain::GoalAnswer;
using mMain::RunSettings;
using mMain::TieRule;

// The exact chance of a whole battle, worked out forward.
double Wins(const RunSettings& dice, int attacker, int defender, int stopAt)
{
    return mMain::ExactWholeBattle({dice, attacker, defender, stopAt})->odds.attackerWins;
}

TEST(ArmiesForGoal, TheReferenceBattle)
{
    const std::optional<GoalAnswer> answer = ArmiesForGoal({{3, 2, TieRule::Defender}, 1, {7}, 1, 0}, 0.8);
    ASSERT_TRUE(answer && answer->armies && answer->withOneFewer);
    EXPECT_EQ(*answer->armies, 11);
    EXPECT_NEAR(answer->chance, 0.852049, 5e-7);
    EXPECT_NEAR(*answer->withOneFewer, 0.799833, 5e-7);
}

// One territory: the answer against the whole battle worked out forward at it and one army
// fewer, and against a plain scan of every count from the stop up.
TEST(ArmiesForGoal, OneTerritoryAgreesWithAScanOfWholeBattles)
{
    struct Case {
        RunSettings dice;
        int defenders, stopAt;
        double goal;
    };
    const Case cases[] = {
        {{3, 2, TieRule::Defender}, 1, 0, 0.5},  {{3, 2, TieRule::Defender}, 12, 0, 0.95},
        {{3, 2, TieRule::Defender}, 20, 3, 0.6}, {{2, 3, TieRule::Nobody}, 9, 2, 0.7},
        {{1, 1, TieRule::Defender}, 6, 0, 0.3},  {{3, 3, TieRule::Nobody}, 15, 1, 0.9},
        {{5, 4, TieRule::Defender}, 18, 0, 0.75}, {{1, 2, TieRule::Defender}, 4, 0, 0.99},
        {{4, 1, TieRule::Nobody}, 30, 5, 0.5},   {{3, 2, TieRule::Attacker}, 12, 0, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " v " << c.dice.lngDefenderDice << " dice, "
                                        << c.defenders << " defenders, stop " << c.stopAt << ", goal " << c.goal);
        const std::optional<GoalAnswer> answer = ArmiesForGoal({c.dice, 1, {c.defenders}, 1, c.stopAt}, c.goal);
        ASSERT_TRUE(answer && answer->armies);
        const int armies = *answer->armies;
        EXPECT_NEAR(answer->chance, Wins(c.dice, armies, c.defenders, c.stopAt), 1e-12);
        if (armies > c.stopAt + 1) {
            ASSERT_TRUE(answer->withOneFewer);
            EXPECT_NEAR(*answer->withOneFewer, Wins(c.dice, armies - 1, c.defenders, c.stopAt), 1e-12);
        } else {
            EXPECT_FALSE(answer->withOneFewer);
        }
        int scanned = c.stopAt + 1;
        while (Wins(c.dice, scanned, c.defenders, c.stopAt) < c.goal)
            ++scanned;
        EXPECT_EQ(armies, scanned);
    }
}

// Chains: against the test's own recursion, count by count from the stop up.
TEST(ArmiesForGoal, ChainsAgreeWithAScanOfAnIndependentRecursion)
{
    struct Case {
        recursion::Chain chain;
        double goal;
    };
    const Case cases[] = {
        {{0, {1, 1, 1}, 3, 2, true, 1, 0}, 0.5},
        {{0, {3, 2}, 3, 2, true, 1, 0}, 0.8},
        {{0, {2, 4, 1}, 3, 2, true, 2, 1}, 0.6},
        {{0, {5, 1, 3}, 2, 3, false, 1, 2}, 0.7},
        {{0, {1, 1, 1, 1}, 3, 3, false, 3, 0}, 0.9},
        {{0, {3, 2}, 3, 2, false, 1, 0, {6, 6, recursion::Bonus::None, recursion::Bonus::None, true}}, 0.8},
    };
    for (const Case& c : cases) {
        const recursion::Chain& chain = c.chain;
        SCOPED_TRACE(testing::Message() << chain.defenders.size() << " territories, leave " << chain.leave
                                        << ", stop " << chain.stopAt << ", goal " << c.goal);
        const ChainSettings settings{
            recursion::SettingsOf(chain.attackerDice, chain.defenderDice, chain.advantage, chain.rules),
            1,
            {chain.defenders.begin(), chain.defenders.end()},
            chain.leave,
            chain.stopAt};
        const std::optional<GoalAnswer> answer = ArmiesForGoal(settings, c.goal);
        ASSERT_TRUE(answer && answer->armies && answer->withOneFewer);
        recursion::TakesAll takesAll(chain);
        int scanned = chain.stopAt + 1;
        while (takesAll(scanned) < c.goal)
            ++scanned;
        EXPECT_EQ(*answer->armies, scanned);
        EXPECT_NEAR(answer->chance, takesAll(scanned), 1e-12);
        EXPECT_NEAR(*answer->withOneFewer, takesAll(scanned - 1), 1e-12);
    }
}

// A chance equal to the goal reaches it, though the pass's sums may round it a unit or so in
// the last place below. Equal dice whose ties cost nobody give equal armies exactly 1/2 (the
// battle is the same seen from either side); and a goal set to the double nearest an exact
// chance, worked out in fractions, is reached by that chance's armies.
TEST(ArmiesForGoal, AChanceEqualToTheGoalReachesIt)
{
    const std::optional<GoalAnswer> oneDie = ArmiesForGoal({{1, 1, TieRule::Nobody}, 1, {45}, 1, 0}, 0.5);
    ASSERT_TRUE(oneDie && oneDie->armies);
    EXPECT_EQ(*oneDie->armies, 45);
    const std::optional<GoalAnswer> elevenDice = ArmiesForGoal({{11, 11, TieRule::Nobody}, 1, {5}, 1, 0}, 0.5);
    ASSERT_TRUE(elevenDice && elevenDice->armies);
    EXPECT_EQ(*elevenDice->armies, 5);
    const std::vector<std::optional<GoalAnswer>> table =
        mMain::ArmiesForGoalTable({3, 3, TieRule::Nobody}, 1, 300, 0, 0.5);
    ASSERT_EQ(table.size(), 300U);
    for (int d = 1; d <= 300; ++d) {
        const std::optional<GoalAnswer>& row = table[static_cast<std::size_t>(d - 1)];
        ASSERT_TRUE(row && row->armies) << d << " defenders";
        EXPECT_EQ(*row->armies, d) << d << " defenders";
    }

    for (const RunSettings& dice :
         {RunSettings{3, 2, TieRule::Defender}, RunSettings{2, 3, TieRule::Defender}, RunSettings{1, 1, TieRule::Nobody}}) {
        reference::ReferenceBattle battle(dice, 0);
        for (int attacker = 1; attacker <= 9; ++attacker) {
            const double chance = fractions::ToDouble(reference::Wins(battle, attacker, 4));
            SCOPED_TRACE(testing::Message() << dice.lngAttackerDice << " v " << dice.lngDefenderDice << " dice, "
                                            << attacker << " against 4, goal " << chance);
            const std::optional<GoalAnswer> answer = ArmiesForGoal({dice, 1, {4}, 1, 0}, chance);
            ASSERT_TRUE(answer && answer->armies);
            EXPECT_EQ(*answer->armies, attacker);
            const std::vector<std::optional<GoalAnswer>> row = mMain::ArmiesForGoalTable(dice, 4, 4, 0, chance);
            ASSERT_TRUE(row.front() && row.front()->armies);
            EXPECT_EQ(*row.front()->armies, attacker);
        }
    }
}

// A goal of which even a million armies fall short: a chain whose second territory only a
// first throw without loss can reach, leave 999999. Then the chance is that of the first throw
// (3 dice against 1: the attacker's highest beats the defender's die) times 1 against 1 with
// the advantage (15 / 36).
TEST(ArmiesForGoal, AGoalOutOfReachGivesNoArmies)
{
    const std::optional<GoalAnswer> answer = ArmiesForGoal({{3, 2, TieRule::Defender}, 1, {1, 1}, 999999, 0}, 0.5);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->armies);
    double firstThrow = 0;
    for (int die = 1; die <= 6; ++die)
        firstThrow += (1 - std::pow(die / 6.0, 3)) / 6;
    EXPECT_NEAR(answer->chance, firstThrow * 15 / 36, 1e-12);
}

TEST(ArmiesForGoal, NothingBeyondTheLargestThrowWorkedOut)
{
    EXPECT_FALSE(ArmiesForGoal({{11, 11, TieRule::Defender}, 1, {11}, 1, 0}, 0.5));
    EXPECT_FALSE(ArmiesForGoal({{12, 15, TieRule::Defender}, 1, {3, 11}, 1, 0}, 0.5));
    EXPECT_TRUE(ArmiesForGoal({{11, 11, TieRule::Defender}, 1, {10}, 1, 0}, 0.5));
}

TEST(ArmiesForGoal, RejectsGoalsAndSettingsOutOfRange)
{
    for (const double goal : {0.0, 1.0, -0.2, 1.2, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(ArmiesForGoal({{3, 2, TieRule::Defender}, 1, {5}, 1, 0}, goal), std::invalid_argument) << goal;
        EXPECT_THROW(mMain::ArmiesForGoalTable({3, 2, TieRule::Defender}, 1, 5, 0, goal), std::invalid_argument)
            << goal;
    }
    EXPECT_THROW(ArmiesForGoal({{3, 2, TieRule::Defender}, 1, {}, 1, 0}, 0.5), std::invalid_argument);
    EXPECT_THROW(ArmiesForGoal({{3, 2, TieRule::Defender}, 1, {5}, 0, 0}, 0.5), std::invalid_argument);
    EXPECT_THROW(mMain::ArmiesForGoalTable({3, 2, TieRule::Defender}, 6, 5, 0, 0.5), std::invalid_argument);
}

// Each row of a table is the single goal of its defender count; rows beyond the largest throw
// worked out are nothing, as the single goals are.
TEST(ArmiesForGoalTable, RowsAgreeWithSingleGoals)
{
    struct Case {
        RunSettings dice;
        int low, high, stopAt;
        double goal;
    };
    const Case cases[] = {{{3, 2, TieRule::Defender}, 1, 60, 0, 0.8},
                          {{2, 3, TieRule::Nobody}, 5, 25, 3, 0.65},
                          {{12, 12, TieRule::Defender}, 8, 13, 0, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " v " << c.dice.lngDefenderDice << " dice");
        const std::vector<std::optional<GoalAnswer>> table =
            mMain::ArmiesForGoalTable(c.dice, c.low, c.high, c.stopAt, c.goal);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(c.high - c.low + 1));
        for (int d = c.low; d <= c.high; ++d) {
            const std::optional<GoalAnswer>& row = table[static_cast<std::size_t>(d - c.low)];
            const std::optional<GoalAnswer> single = ArmiesForGoal({c.dice, 1, {d}, 1, c.stopAt}, c.goal);
            ASSERT_EQ(row.has_value(), single.has_value()) << d << " defenders";
            if (!row)
                continue;
            EXPECT_EQ(row->armies, single->armies) << d << " defenders";
            EXPECT_NEAR(row->chance, single->chance, 1e-12) << d << " defenders";
            ASSERT_EQ(row->withOneFewer.has_value(), single->withOneFewer.has_value());
            if (row->withOneFewer) {
                EXPECT_NEAR(*row->withOneFewer, *single->withOneFewer, 1e-12) << d << " defenders";
            }
        }
    }
}

// Long work says when it has come to its end, and stops when asked.
TEST(ArmiesForGoal, ReportsProgressAndStopsWhenAsked)
{
    const ChainSettings settings{{3, 2, TieRule::Defender}, 1, {3000}, 1, 0};
    std::atomic<double> done{0};
    std::atomic<bool> stop{false};
    const std::optional<GoalAnswer> answer = ArmiesForGoal(settings, 0.9, {&stop, &done});
    ASSERT_TRUE(answer && answer->armies);
    EXPECT_EQ(done.load(), 1.0);
    stop = true;
    done = 0;
    EXPECT_THROW(ArmiesForGoal(settings, 0.9, {&stop, &done}), mMain::WorkStopped);
    EXPECT_THROW(mMain::ArmiesForGoalTable({3, 2, TieRule::Defender}, 1, 3000, 0, 0.9, {&stop, &done}),
                 mMain::WorkStopped);
    EXPECT_LT(done.load(), 1.0);
}

// A watched table tells each answer as it is found; a watched search stopped early tells how
// far it came and its best chance, that of the most armies worked out where the chance grows.
TEST(GoalWatch, SeesEachAnswerAndHowFarAStoppedSearchCame)
{
    const RunSettings dice{3, 2, mMain::TieRule::Defender};
    std::map<std::int32_t, std::optional<GoalAnswer>> seen;
    mMain::GoalWatch watch;
    watch.answered = [&](std::int32_t d, const std::optional<GoalAnswer>& answer) {
        EXPECT_FALSE(seen.contains(d)) << d;
        seen[d] = answer;
    };
    const auto table = mMain::ArmiesForGoalTable(dice, 1, 60, 0, 0.8, {}, &watch);
    ASSERT_EQ(seen.size(), table.size());
    for (std::int32_t d = 1; d <= 60; ++d) {
        ASSERT_TRUE(seen[d] && table[std::size_t(d - 1)]);
        EXPECT_EQ(seen[d]->armies, table[std::size_t(d - 1)]->armies) << d;
        EXPECT_EQ(seen[d]->chance, table[std::size_t(d - 1)]->chance) << d;
        EXPECT_LE(*seen[d]->armies, watch.armies) << d;
    }

    // Stopped at its first look (every 64 counts), once the first answer is in.
    std::atomic<bool> stop{false};
    mMain::GoalWatch stopped;
    std::int32_t answered = 0;
    stopped.answered = [&](std::int32_t, const std::optional<GoalAnswer>&) {
        ++answered;
        stop = true;
    };
    EXPECT_THROW(mMain::ArmiesForGoalTable(dice, 1, 3000, 0, 0.8, {&stop, nullptr}, &stopped), mMain::WorkStopped);
    EXPECT_EQ(stopped.armies, 63);
    ASSERT_GT(answered, 0);
    EXPECT_EQ(stopped.defenders, answered + 1);  // the answers came in order here
    EXPECT_LT(stopped.best, 0.8);
    EXPECT_NEAR(stopped.best, Wins(dice, 63, stopped.defenders, 0), 1e-12);

    mMain::GoalWatch single;
    EXPECT_THROW(ArmiesForGoal({dice, 1, {50}, 1, 0}, 0.9999, {&stop, nullptr}, &single), mMain::WorkStopped);
    EXPECT_EQ(single.armies, 63);
    EXPECT_GT(single.best, 0.01);
    EXPECT_NEAR(single.best, Wins(dice, 63, 50, 0), 1e-12);
}

}  // namespace

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "exact_work.h"
#include "goal_armies.h"
#include "goal_by_battles.h"

namespace {

using mMain::ArmiesForGoal;
using mMain::ChainSettings;
using mMain::DieBonus;
using mMain::GoalAnswer;
using mMain::GoalRoute;
using mMain::RunSettings;
using mMain::TieRule;

double Wins(const RunSettings& dice, int attacker, int defender, int stopAt)
{
    return mMain::ExactWholeBattle({dice, attacker, defender, stopAt})->odds.attackerWins;
}

// Whether the chance grows with the armies, as the goal's search asks it (its tolerances).
bool Grows(const RunSettings& dice, int defenders, int stopAt)
{
    return mMain::ChanceGrowsWithArmies(dice, defenders, stopAt, 1e-30, 1e-13);
}

struct Case {
    RunSettings dice;
    int defenders, stopAt;
    double goal;
};

// The search by whole battles finds what the walk through every count finds, with the same
// figures: several dice, ties to either side or nobody, stops, faces, bonuses, goals near 0 and
// 1 and goals equal to a chance (equal dice whose ties cost nobody give equal armies 1/2).
TEST(GoalByBattles, FindsWhatTheWalkThroughEveryCountFinds)
{
    const Case cases[] = {
        {{1, 1, TieRule::Nobody}, 45, 0, 0.5},
        {{11, 11, TieRule::Nobody}, 5, 0, 0.5},
        {{3, 3, TieRule::Nobody}, 300, 0, 0.5},
        {{3, 2, TieRule::Defender}, 7, 0, 0.8},
        {{3, 2, TieRule::Defender}, 1000, 0, 0.8},
        {{3, 2, TieRule::Defender}, 2000, 3, 0.99},
        {{1, 2, TieRule::Defender}, 3000, 0, 0.5},
        {{2, 2, TieRule::Attacker}, 500, 1, 0.05},
        {{5, 4, TieRule::Defender}, 800, 0, 0.75},
        {{4, 1, TieRule::Nobody}, 30, 5, 0.5},
        {{3, 2, TieRule::Defender, 8, 8}, 1500, 0, 0.9},
        {{3, 2, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::High}, 600, 2, 0.6},
        {{2, 3, TieRule::Nobody, 6, 6, DieBonus::All, DieBonus::None}, 400, 0, 0.3},
        {{3, 2, TieRule::Defender}, 200, 0, 1e-6},
        {{3, 2, TieRule::Defender}, 1, 0, 0.1},
        {{3, 2, TieRule::Defender}, 5000, 0, 0.999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " v " << c.dice.lngDefenderDice << " dice, "
                                        << c.defenders << " defenders, stop " << c.stopAt << ", goal " << c.goal);
        ASSERT_TRUE(Grows(c.dice, c.defenders, c.stopAt));  // else the search would not be taken
        const ChainSettings settings{c.dice, 1, {c.defenders}, 1, c.stopAt};
        const std::optional<GoalAnswer> walk = ArmiesForGoal(settings, c.goal, {}, nullptr, GoalRoute::EveryCount);
        const std::optional<GoalAnswer> search = ArmiesForGoal(settings, c.goal, {}, nullptr, GoalRoute::ByBattles);
        ASSERT_TRUE(walk && walk->armies && search && search->armies);
        EXPECT_EQ(*search->armies, *walk->armies);
        EXPECT_NEAR(search->chance, walk->chance, 1e-10);
        ASSERT_EQ(search->withOneFewer.has_value(), walk->withOneFewer.has_value());
        if (walk->withOneFewer) {
            EXPECT_NEAR(*search->withOneFewer, *walk->withOneFewer, 1e-10);
        }
    }
    // The goals equal to a chance, answered.
    EXPECT_EQ(ArmiesForGoal({{1, 1, TieRule::Nobody}, 1, {45}, 1, 0}, 0.5, {}, nullptr, GoalRoute::ByBattles)->armies,
              45);
    EXPECT_EQ(ArmiesForGoal({{11, 11, TieRule::Nobody}, 1, {5}, 1, 0}, 0.5, {}, nullptr, GoalRoute::ByBattles)->armies,
              5);
}

// The check vouches for the chance growing with the armies exactly where it does, state by state
// (worked out as whole battles).
TEST(GoalByBattles, TheChanceGrowsWhereTheCheckSaysSo)
{
    struct Rule {
        RunSettings dice;
        int stopAt;
    };
    const Rule rules[] = {
        {{3, 2, TieRule::Defender}, 0},
        {{3, 3, TieRule::Nobody}, 0},
        {{5, 2, TieRule::Attacker}, 1},
        {{4, 4, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::All}, 0},
        {{3, 3, TieRule::Defender, 4, 10}, 0},
        {{6, 3, TieRule::Nobody, 20, 6, DieBonus::High, DieBonus::None}, 2},
    };
    const int defenders = 12;
    for (const Rule& r : rules) {
        SCOPED_TRACE(testing::Message() << r.dice.lngAttackerDice << " v " << r.dice.lngDefenderDice << " dice, stop "
                                        << r.stopAt);
        bool grows = true;
        for (int d = 1; d <= defenders; ++d)
            for (int a = r.stopAt + 1; a < 30; ++a)
                if (Wins(r.dice, a + 1, d, r.stopAt) < Wins(r.dice, a, d, r.stopAt) - 1e-13)
                    grows = false;
        EXPECT_EQ(Grows(r.dice, defenders, r.stopAt), grows);
    }
    // No rule above falls; asked for growth by a thousandth at every state, the counts that throw
    // fewer dice than the next fail it (far up, both chances are 0), and where the attacker
    // throws one die there are no such counts to fail it.
    EXPECT_FALSE(mMain::ChanceGrowsWithArmies({3, 2, TieRule::Defender}, defenders, 0, 1e-30, -1e-3));
    EXPECT_TRUE(mMain::ChanceGrowsWithArmies({1, 2, TieRule::Defender}, defenders, 0, 1e-30, -1e-3));
    EXPECT_TRUE(mMain::ChanceGrowsWithArmies({3, 2, TieRule::Defender}, defenders, 2, 1e-30, -1e-3));
}

// The figures of a long search: the answer reaches the goal and one army fewer does not, each
// worked out as a whole battle on its own; and the watch keeps the most armies known to fall
// short, the answer's neighbour, with its chance.
TEST(GoalByBattles, ALongSearchIsSettledByItsNeighbours)
{
    const RunSettings dice{1, 2, TieRule::Nobody};
    const int defenders = 400000;
    mMain::GoalWatch watch;
    const std::optional<GoalAnswer> answer = ArmiesForGoal({dice, 1, {defenders}, 1, 0}, 0.5, {}, &watch);
    ASSERT_TRUE(answer && answer->armies && answer->withOneFewer);
    const int armies = *answer->armies;
    const double atAnswer = Wins(dice, armies, defenders, 0);
    const double fewer = Wins(dice, armies - 1, defenders, 0);
    EXPECT_GE(atAnswer, 0.5);
    EXPECT_LT(fewer, 0.5);
    EXPECT_NEAR(answer->chance, atAnswer, 1e-12);
    EXPECT_NEAR(*answer->withOneFewer, fewer, 1e-12);
    EXPECT_EQ(watch.armies, armies - 1);
    EXPECT_EQ(watch.best, *answer->withOneFewer);

    // Where even the most armies fall short (ties to the defender), the chances at them and at
    // one fewer.
    const RunSettings harder{1, 2, TieRule::Defender};
    const std::optional<GoalAnswer> none = ArmiesForGoal({harder, 1, {defenders}, 1, 0}, 0.5);
    ASSERT_TRUE(none && !none->armies && none->withOneFewer);
    EXPECT_NEAR(none->chance, Wins(harder, mMain::kMaxArmies, defenders, 0), 1e-12);
    EXPECT_NEAR(*none->withOneFewer, Wins(harder, mMain::kMaxArmies - 1, defenders, 0), 1e-12);
    EXPECT_LT(none->chance, 0.5);
}

// The search's bar moves, and once asked to stop it ends at once, having said how far it came.
TEST(GoalByBattles, ReportsProgressAndStopsWhenAsked)
{
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    std::thread watcher([&] {
        while (done.load() == 0)
            std::this_thread::yield();
        stop = true;
    });
    mMain::GoalWatch watch;
    EXPECT_THROW(ArmiesForGoal({{1, 2, TieRule::Nobody}, 1, {400000}, 1, 0}, 0.5, {&stop, &done}, &watch),
                 mMain::WorkStopped);
    watcher.join();
    EXPECT_GT(done.load(), 0);
    EXPECT_LT(done.load(), 1);
    EXPECT_LT(watch.best, 0.5);  // what a stopped search tells falls short of the goal
}

}  // namespace

// Trees of territories under the attacker's best plan: against a brute force over every order and
// move, the issue's references, chains as the chain's own figures, and fixed plans never better.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain_odds.h"
#include "tree_brute_force.h"
#include "tree_odds.h"

namespace {

using mMain::TieRule;
using mMain::TreeSettings;

// A text with a problem fails the test but still returns whatever tree was read, so the caller
// goes on.
mMain::TerritoryTree Tree(const std::string& text)
{
    const mMain::TreeText read = mMain::ReadTree(text);
    EXPECT_EQ(read.problem, mMain::TreeText::Problem::None) << text;
    return read.tree;
}

// Unless given, the settings use three attacking dice against two, ties to the defender and a
// leave of 1.
TreeSettings Settings(const std::string& tree, int armies, TieRule ties = TieRule::Defender, int leave = 1,
                      int attackerDice = 3, int defenderDice = 2)
{
    TreeSettings s;
    s.dice = {attackerDice, defenderDice, ties};
    s.attackerArmies = armies;
    s.tree = Tree(tree);
    s.leave = leave;
    return s;
}

// The brute force gets the same tree, dice, tie rule and leave as the exact code, so any
// difference comes from how each works out the attack.
brute::Attack AsAttack(const TreeSettings& s)
{
    return {s.tree, s.dice.lngAttackerDice, s.dice.lngDefenderDice, s.dice.ties, s.leave};
}

TEST(TreeOdds, TheIssuesReferences)
{
    // With three armies, three one-army territories give the same chance whether they are laid out
    // side by side or in a chain, both to 1e-15.
    const auto sideBySide = mMain::ExactTreeOdds(Settings("1+1+1", 3));
    ASSERT_TRUE(sideBySide);
    EXPECT_NEAR(sideBySide->attackerWins, 0.15907653892318244, 1e-15);
    const auto chain = mMain::ExactTreeOdds(Settings("1,1,1", 3));
    ASSERT_TRUE(chain);
    EXPECT_NEAR(chain->attackerWins, 0.15907653892318244, 1e-15);
    const auto region = mMain::ExactTreeOdds(Settings("3(2+2)+4", 12));
    ASSERT_TRUE(region);
    EXPECT_NEAR(region->attackerWins, 0.46377058535737975, 1e-15);
}

struct SmallCase {
    const char* tree;
    int armies;
    TieRule ties;
    int leave;
    int attackerDice, defenderDice;
};

// Every tie rule, a capital (d3) and fortresses (h, a), leaves of 1 and 2, branches at home and
// further on.
const SmallCase kSmall[] = {
    {"1+1+1", 6, TieRule::Defender, 1, 3, 2},
    {"2(1+1)", 7, TieRule::Nobody, 1, 3, 2},
    {"1(1)+2", 8, TieRule::Attacker, 1, 3, 2},
    {"2+1(1+1)", 8, TieRule::Defender, 1, 2, 2},
    {"2d3+1", 7, TieRule::Defender, 1, 3, 2},
    {"1h(1)+2", 8, TieRule::Nobody, 1, 3, 2},
    {"2a+1,1", 8, TieRule::Defender, 2, 3, 2},
    {"3(2+2)+4", 12, TieRule::Defender, 1, 3, 2},
    {"2,2,1", 9, TieRule::Defender, 1, 3, 2},
};

TEST(TreeOdds, BestPlanAsTheBruteForceOverEveryOrderAndMove)
{
    for (const SmallCase& c : kSmall) {
        const TreeSettings s = Settings(c.tree, c.armies, c.ties, c.leave, c.attackerDice, c.defenderDice);
        // One brute is reused for every army count, so its memo of best values is shared across
        // the loop.
        brute::TreeBrute brute(AsAttack(s));
        const auto exact = mMain::ExactTreeOdds(s);
        ASSERT_TRUE(exact) << c.tree;
        EXPECT_NEAR(exact->attackerWins, brute.Best(c.armies), 1e-13) << c.tree;
        // Every count at once from one plan.
        const std::vector<double> wins = mMain::TreeWinsByArmies(s, 1, c.armies);
        ASSERT_EQ(wins.size(), static_cast<std::size_t>(c.armies));
        for (int a = 1; a <= c.armies; ++a)
            EXPECT_NEAR(wins[static_cast<std::size_t>(a - 1)], brute.Best(a), 1e-13) << c.tree << " with " << a;
    }
}

TEST(TreeOdds, FiguresAsThePlanFollowedThroughEveryEnd)
{
    for (const SmallCase& c : kSmall) {
        const TreeSettings s = Settings(c.tree, c.armies, c.ties, c.leave, c.attackerDice, c.defenderDice);
        brute::TreeBrute brute(AsAttack(s));
        const auto exact = mMain::ExactTreeOdds(s);
        ASSERT_TRUE(exact && exact->plan) << c.tree;
        // Follow walks the exact plan through every battle end, adding up each territory's taking
        // chance, armies left standing and expected throws, so each figure is checked, not just
        // the win chance.
        const brute::Followed followed = brute::Follow(brute, *exact->plan, s.tree.territories.size(), c.armies);
        EXPECT_NEAR(followed.wins, exact->attackerWins, 1e-13) << c.tree;
        ASSERT_EQ(exact->territories.size(), s.tree.territories.size());
        for (std::size_t t = 0; t < followed.taken.size(); ++t) {
            EXPECT_NEAR(exact->territories[t].taken, followed.taken[t], 1e-13) << c.tree << " territory " << t;
            EXPECT_NEAR(exact->territories[t].armiesAtEnd, followed.armiesAtEnd[t], 1e-12) << c.tree << " territory " << t;
        }
        EXPECT_NEAR(exact->attackerLeft, followed.left, 1e-12) << c.tree;
        EXPECT_NEAR(exact->throws, followed.throws, 1e-12) << c.tree;
    }
}

TEST(TreeOdds, NoFixedPlanDoesBetter)
{
    for (const SmallCase& c : kSmall) {
        const TreeSettings s = Settings(c.tree, c.armies, c.ties, c.leave, c.attackerDice, c.defenderDice);
        const double best = mMain::ExactTreeOdds(s)->attackerWins;
        double bestFixed = 0;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // A fresh brute for each seed, since its memo of fixed-plan values is keyed by state
            // alone and would mix plans across seeds.
            brute::TreeBrute brute(AsAttack(s));
            const double fixed = brute.Fixed(c.armies, seed);
            EXPECT_LE(fixed, best + 1e-13) << c.tree << " seed " << seed;
            bestFixed = std::max(bestFixed, fixed);
        }
        EXPECT_GT(bestFixed, 0) << c.tree;  // the fixed plans do take everything at times
    }
}

// A chain goes through the tree's code as a tree of one branch: the chain's own figures, to the
// last digit.
TEST(TreeOdds, ChainsGiveTheChainsFigures)
{
    struct ChainCase {
        std::vector<int> defenders;
        int armies, leave, stopAt;
        TieRule ties;
        mMain::DefenderChoice choice;
    };
    const ChainCase cases[] = {
        {{5, 3, 2}, 20, 1, 0, TieRule::Defender, mMain::DefenderChoice::Most},
        {{1, 1, 1}, 3, 1, 0, TieRule::Defender, mMain::DefenderChoice::Most},
        {{8}, 10, 1, 2, TieRule::Nobody, mMain::DefenderChoice::Most},
        {{30, 20, 40, 10}, 150, 2, 3, TieRule::Attacker, mMain::DefenderChoice::Most},
        {{400, 300}, 900, 1, 0, TieRule::Defender, mMain::DefenderChoice::Most},
        {{6, 4}, 14, 1, 0, TieRule::Defender, mMain::DefenderChoice::Best},
    };
    for (const ChainCase& c : cases) {
        mMain::ChainSettings chain{{3, 2, c.ties}, c.armies, c.defenders, c.leave, c.stopAt};
        chain.dice.defenderChoice = c.choice;
        // Each territory's parent is the one before it, and -1 for the first, so the tree is a
        // single branch from home. A dice count of 0 leaves the defenders the default dice.
        TreeSettings tree{chain.dice, c.armies, {}, c.leave, c.stopAt};
        for (std::size_t t = 0; t < c.defenders.size(); ++t)
            tree.tree.territories.push_back({c.defenders[t], static_cast<std::int32_t>(t) - 1, 0, std::nullopt});
        const auto want = mMain::ExactChainOdds(chain);
        const auto got = mMain::ExactTreeOdds(tree);
        ASSERT_TRUE(want && got);
        // The results are compared exactly, not within a tolerance, because the chain must reach
        // the same digits through the tree's code.
        EXPECT_EQ(got->attackerWins, want->odds.attackerWins) << c.armies;
        EXPECT_EQ(got->throws, want->odds.throws) << c.armies;
        for (std::size_t t = 0; t < c.defenders.size(); ++t)
            EXPECT_EQ(got->territories[t].taken, want->conquered[t]) << c.armies << " territory " << t;
        // The best plan's chance, worked out place by place, is the chain's too.
        if (c.choice == mMain::DefenderChoice::Most && c.armies <= mMain::kMaxTreeAttackers) {
            const std::vector<double> wins = mMain::TreeWinsByArmies(tree, c.armies, c.armies);
            EXPECT_NEAR(wins.at(0), want->odds.attackerWins, 1e-12) << c.armies;
        }
    }
}

TEST(TreeOdds, GoalIsTheFewestArmiesThatReachIt)
{
    const TreeSettings s = Settings("3(2+2)+4", 1);
    const std::vector<double> wins = mMain::TreeWinsByArmies(s, 1, 40);
    for (const double goal : {0.3, 0.5, 0.8, 0.95}) {
        // The goal count is the fewest armies that reach it. The army count before it must fall
        // short, which needs at least two armies; that holds for these goals on this tree.
        const std::optional<std::int32_t> armies = mMain::TreeGoalArmies(s, goal);
        ASSERT_TRUE(armies) << goal;
        EXPECT_GE(wins[static_cast<std::size_t>(*armies - 1)], goal);
        EXPECT_LT(wins[static_cast<std::size_t>(*armies - 2)], goal);
    }
    // Two territories that each keep 1000 armies before any fight on: beyond the most a tree takes.
    EXPECT_FALSE(mMain::TreeGoalArmies(Settings("1(1(1))", 1, TieRule::Defender, 1000), 0.5));
}

TEST(TreeOdds, LikelyDecisionsComeWithTheirChances)
{
    const auto exact = mMain::ExactTreeOdds(Settings("3(2+2)+4", 12));
    ASSERT_TRUE(exact);
    ASSERT_FALSE(exact->likely.empty());
    bool choice = false;
    for (const mMain::PlanRow& row : exact->likely) {
        EXPECT_GT(row.probability, 0);
        EXPECT_LE(row.probability, 1);
        // A row with no move-in records which attack to make, so it arises only where at least two
        // children are still to take. Any other row moves between 1 and all of its armies.
        if (row.moveIn == 0) {
            choice = true;
            EXPECT_GE(std::popcount(row.remaining), 2);
        } else {
            EXPECT_GE(row.moveIn, 1);
            EXPECT_LE(row.moveIn, row.armies);
        }
    }
    EXPECT_TRUE(choice);
    // The first decision is home's, with all its armies, met for sure.
    EXPECT_EQ(exact->likely.front().place, 0);
    EXPECT_EQ(exact->likely.front().armies, 12);
    EXPECT_DOUBLE_EQ(exact->likely.front().probability, 1);
}

}  // namespace

// Trees under the defender's best play: a chain's chance from the tree's plan is best play's for
// the chain (worked out by its own code), best play never helps the attacker, and attacks that
// follow the plan against the defenders' plays come within five standard errors of the figures.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chain_odds.h"
#include "tree_brute_force.h"
#include "tree_odds.h"
#include "tree_run.h"

namespace {

using mMain::DefenderChoice;
using mMain::TieRule;

mMain::TreeSettings Settings(const std::string& tree, int armies, TieRule ties, DefenderChoice choice,
                             int defenderDice = 2)
{
    mMain::TreeSettings s{{3, defenderDice, ties}, armies, mMain::ReadTree(tree).tree, 1, 0};
    s.dice.defenderChoice = choice;
    return s;
}

TEST(TreeDefence, AChainsChanceIsBestPlaysForTheChain)
{
    for (const TieRule ties : {TieRule::Nobody, TieRule::Defender, TieRule::Attacker})
        for (const int defenderDice : {2, 3}) {
            const mMain::TreeSettings tree = Settings("4,3,2", 16, ties, DefenderChoice::Best, defenderDice);
            const std::vector<double> wins = mMain::TreeWinsByArmies(tree, 1, 16);
            for (int a = 1; a <= 16; ++a) {
                mMain::ChainSettings chain{tree.dice, a, {4, 3, 2}, 1, 0};
                const auto want = mMain::ExactChainOdds(chain);
                ASSERT_TRUE(want);
                EXPECT_NEAR(wins[static_cast<std::size_t>(a - 1)], want->odds.attackerWins, 1e-12)
                    << "ties " << static_cast<int>(ties) << ", " << defenderDice << " dice, " << a << " armies";
            }
        }
}

// Against the game played throw by throw over every interleaving, every attack and move, every
// choice of the defenders' dice: a capital's three dice, a fortress, both tie rules that cost a side.
TEST(TreeDefence, AsTheGameOverEveryThrowAndChoice)
{
    struct GameCase {
        const char* tree;
        int armies;
        TieRule ties;
        int leave;
    };
    const GameCase cases[] = {
        {"1+1+1", 5, TieRule::Defender, 1},
        {"2(1+1)", 6, TieRule::Attacker, 1},
        {"2d3+1", 6, TieRule::Defender, 1},
        {"1h(2)+1", 7, TieRule::Attacker, 1},
        {"2+1,1", 7, TieRule::Defender, 2},
    };
    for (const GameCase& c : cases) {
        mMain::TreeSettings s = Settings(c.tree, c.armies, c.ties, DefenderChoice::Best);
        s.leave = c.leave;
        brute::TreeGame game({s.tree, 3, 2, c.ties, c.leave});
        const std::vector<double> wins = mMain::TreeWinsByArmies(s, 1, c.armies);
        for (int a = 1; a <= c.armies; ++a)
            EXPECT_NEAR(wins[static_cast<std::size_t>(a - 1)], game.Value(a), 1e-12) << c.tree << " with " << a;
        EXPECT_NEAR(mMain::ExactTreeOdds(s)->attackerWins, game.Value(c.armies), 1e-12) << c.tree;
    }
}

TEST(TreeDefence, BestPlayNeverHelpsTheAttacker)
{
    for (const char* text : {"3(2+2)+4", "2+1(1+1)", "5,3(2+1)+4"}) {
        const auto most = mMain::ExactTreeOdds(Settings(text, 14, TieRule::Nobody, DefenderChoice::Most, 3));
        const auto best = mMain::ExactTreeOdds(Settings(text, 14, TieRule::Nobody, DefenderChoice::Best, 3));
        ASSERT_TRUE(most && best);
        EXPECT_LE(best->attackerWins, most->attackerWins + 1e-12) << text;
        EXPECT_LT(best->attackerWins, most->attackerWins) << text;  // three dice against three can do better
    }
}

TEST(TreeDefence, AttacksAgainstThePlaysWithinFiveStandardErrors)
{
    const mMain::TreeSettings settings = Settings("3(2+2)+4", 14, TieRule::Nobody, DefenderChoice::Best, 3);
    const auto exact = mMain::ExactTreeOdds(settings);
    ASSERT_TRUE(exact);
    constexpr int kAttacks = 40000;
    mMain::RandomSource random(77);
    mMain::TreeRun run(settings, *exact->plan, random);
    for (int k = 0; k < kAttacks; ++k)
        run.Fight();
    const auto within = [&](std::int64_t count, double p, const std::string& what) {
        EXPECT_NEAR(static_cast<double>(count) / kAttacks, p, 5 * std::sqrt(p * (1 - p) / kAttacks) + 1e-12) << what;
    };
    within(run.Tallies().allTaken, exact->attackerWins, "all");
    for (std::size_t t = 0; t < exact->territories.size(); ++t)
        within(run.Tallies().taken[t], exact->territories[t].taken, "territory " + std::to_string(t));
}

}  // namespace

// The one reader of trees of territories: the shapes it reads, the defences, and where it says a
// text goes wrong.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "number_text.h"
#include "territory_tree.h"

namespace {

using mMain::DieBonus;
using mMain::TerritoryTree;
using mMain::TreeTerritory;
using Problem = mMain::TreeText::Problem;

// Builds one territory from its defenders, its parent's index (-1 for the top level), its own dice
// count (0 leaves the run's dice, as DiceAgainst below shows) and an optional bonus.
TreeTerritory T(std::int32_t defenders, std::int32_t parent, std::int32_t dice = 0,
                std::optional<DieBonus> bonus = std::nullopt)
{
    return {defenders, parent, dice, bonus};
}

struct ShapeCase {
    const char* text;
    std::vector<TreeTerritory> territories;
};

TEST(TerritoryTree, ReadsChainsBranchesAndDefences)
{
    // A comma hangs the next territory from the one before it, parentheses hang children from the
    // territory before them, and a plus starts a sibling of the same parent. Dice and bonus may
    // come in either order, as "7hd1" shows.
    const ShapeCase cases[] = {
        {"5,3,2", {T(5, -1), T(3, 0), T(2, 1)}},
        {"4(2+3(1))", {T(4, -1), T(2, 0), T(3, 0), T(1, 2)}},
        {"4+3", {T(4, -1), T(3, -1)}},
        {"5,3(2+1)+4", {T(5, -1), T(3, 0), T(2, 1), T(1, 1), T(4, -1)}},
        {" 5 , 3 ( 2 + 1 ) + 4 ", {T(5, -1), T(3, 0), T(2, 1), T(1, 1), T(4, -1)}},
        {"8d3h", {T(8, -1, 3, DieBonus::High)}},
        {"2a,7hd1", {T(2, -1, 0, DieBonus::All), T(7, 0, 1, DieBonus::High)}},
        {"3(2),4", {T(3, -1), T(2, 0), T(4, 0)}},  // after a comma, from the territory before it
        {"1(1(1))", {T(1, -1), T(1, 0), T(1, 1)}},
    };
    for (const ShapeCase& c : cases) {
        const mMain::TreeText read = mMain::ReadTree(c.text);
        EXPECT_EQ(read.problem, Problem::None) << c.text;
        EXPECT_EQ(read.tree.territories, c.territories) << c.text;
        // Written back, it reads as the same tree.
        EXPECT_EQ(mMain::ReadTree(mMain::WriteTree(read.tree)).tree, read.tree) << c.text;
    }
    // Written text drops spaces, puts dice before bonus, and turns a single child in parentheses
    // into a comma chain: "8hd3(1(2))" comes back as "8d3h,1,2".
    EXPECT_EQ(mMain::WriteTree(mMain::ReadTree(" 5 , 3 ( 2 + 1 ) + 4 ").tree), "5,3(2+1)+4");
    EXPECT_EQ(mMain::WriteTree(mMain::ReadTree("8hd3(1(2))").tree), "8d3h,1,2");
}

// Joins the given number of copies with the joint between them: 101 ones joined by "+" make 201
// characters.
std::string Repeated(const std::string& part, int times, const std::string& joint)
{
    std::string text;
    for (int k = 0; k < times; ++k)
        text += (k ? joint : "") + part;
    return text;
}

struct BadCase {
    std::string text;
    Problem problem;
    std::size_t position;
};

TEST(TerritoryTree, NamesWhereABadTreeGoesWrong)
{
    // Positions are zero-based character offsets. Nine siblings fail at the ninth, which sits at
    // offset 16 in "1+1+..." and at 18 after "1(". The 101st chained territory is at 200. In
    // "600000+400000+1" the final 1, at 14, pushes the total past a million.
    const BadCase cases[] = {
        {"", Problem::Empty, 0},
        {"4(+2)", Problem::Empty, 2},
        {"5,,3", Problem::Empty, 2},
        {"4+", Problem::Empty, 2},
        {"4()", Problem::Empty, 2},
        {"4(2", Problem::Unbalanced, 1},
        {"4(2(1)", Problem::Unbalanced, 1},
        {"4)", Problem::Unbalanced, 1},
        {"(4)", Problem::NotANumber, 0},
        {"4+x", Problem::NotANumber, 2},
        {"4+0", Problem::OutOfRange, 2},
        {"4+1000001", Problem::OutOfRange, 2},
        {"4+99999999999999999999999", Problem::OutOfRange, 2},
        {"4d0", Problem::OutOfRange, 2},
        {"4d32768", Problem::OutOfRange, 2},
        {"4x", Problem::UnknownDefence, 1},
        {"4d", Problem::UnknownDefence, 1},
        {"4hh", Problem::UnknownDefence, 2},
        {"4ha", Problem::UnknownDefence, 2},
        {"4d2d3", Problem::UnknownDefence, 3},
        {"4 5", Problem::Unexpected, 2},
        {"4(2)3", Problem::Unexpected, 4},
        {"4*2", Problem::Unexpected, 1},
        {Repeated("1", 101, "+"), Problem::TooManyBranches, 16},
        {"1(" + Repeated("1", 9, "+") + ")", Problem::TooManyBranches, 18},
        {Repeated("1", 101, ","), Problem::TooMany, 200},
        {"600000+400000+1", Problem::TooManyArmies, 14},
    };
    // Every refused text also leaves the tree empty, so no partial tree is returned.
    for (const BadCase& c : cases) {
        const mMain::TreeText read = mMain::ReadTree(c.text);
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.position, c.position) << c.text;
        EXPECT_TRUE(read.tree.territories.empty()) << c.text;
    }
    // The most of each: 100 territories, 8 from one, a million armies.
    EXPECT_EQ(mMain::ReadTree(Repeated("1", 100, ",")).problem, Problem::None);
    EXPECT_EQ(mMain::ReadTree(Repeated("1", 8, "+")).problem, Problem::None);
    EXPECT_EQ(mMain::ReadTree("600000+400000").problem, Problem::None);
}

TEST(TerritoryTree, ChildrenChainsAndDice)
{
    // Territory 1 (the 3) has children 2 and 3, and the top level holds 0 and 4. The defenders add
    // up to 5 + 3 + 2 + 1 + 4 = 15.
    const TerritoryTree tree = mMain::ReadTree("5,3(2+1)+4").tree;
    EXPECT_EQ(tree.ChildrenOf(-1), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(tree.ChildrenOf(1), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(tree.ChildrenOf(2).empty());
    EXPECT_EQ(tree.AllDefenders(), 15);
    EXPECT_FALSE(tree.IsChain());
    EXPECT_TRUE(mMain::ReadTree("5,3,2").tree.IsChain());
    EXPECT_TRUE(mMain::ReadTree("5(3(2))").tree.IsChain());
    // A defence on any territory is enough to make the tree not count as a chain.
    EXPECT_FALSE(mMain::ReadTree("5,3h").tree.IsChain());

    mMain::RunSettings dice{3, 2, mMain::TieRule::Defender};
    dice.defenderBonus = DieBonus::All;
    // A territory with dice 0 and no bonus leaves the run's dice as they are. Its own dice and
    // bonus replace only the defender's side.
    const mMain::RunSettings own = mMain::DiceAgainst(dice, T(4, -1));
    EXPECT_EQ(own, dice);
    const mMain::RunSettings capital = mMain::DiceAgainst(dice, T(4, -1, 3, DieBonus::High));
    EXPECT_EQ(capital.lngDefenderDice, 3);
    EXPECT_EQ(capital.defenderBonus, DieBonus::High);
    EXPECT_EQ(capital.lngAttackerDice, 3);
}

TEST(TerritoryTree, ChecksEveryPart)
{
    mMain::TreeSettings settings;
    settings.dice = {3, 2, mMain::TieRule::Defender};
    settings.attackerArmies = 10;
    settings.tree = mMain::ReadTree("4(2+3)+1").tree;
    EXPECT_NO_THROW(mMain::CheckTree(settings));
    // Each lambda breaks one part of a copy of the good settings, and the copy alone must be
    // refused.
    const auto refused = [&](auto change) {
        mMain::TreeSettings bad = settings;
        change(bad);
        EXPECT_THROW(mMain::CheckTree(bad), std::invalid_argument);
    };
    refused([](auto& s) { s.tree.territories.clear(); });
    refused([](auto& s) { s.tree.territories[1].defenders = 0; });
    // A territory that names itself as its parent.
    refused([](auto& s) { s.tree.territories[1].parent = 1; });
    refused([](auto& s) { s.tree.territories[0].dice = -1; });
    refused([](auto& s) { s.attackerArmies = 0; });
    refused([](auto& s) { s.leave = 0; });
    refused([](auto& s) { s.stopAt = 2; });  // a stop with branches
    refused([](auto& s) { s.attackerArmies = mMain::kMaxTreeAttackers + 1; });
    settings.tree = mMain::ReadTree("4,2").tree;
    settings.stopAt = 2;
    EXPECT_NO_THROW(mMain::CheckTree(settings));  // a chain keeps its stop
    // For the chain, attackers above kMaxTreeAttackers pass too, though the branching tree refused
    // them.
    settings.attackerArmies = mMain::kMaxTreeAttackers + 1;
    EXPECT_NO_THROW(mMain::CheckTree(settings));  // and its armies
}

TEST(TerritoryTree, DefendersTextsGoToTheirReaders)
{
    // Branching texts report branching and not list, and carry the tree reader's result, including
    // its problem.
    const mMain::DefendersText tree = mMain::ReadDefenders("4(2+3)");
    EXPECT_TRUE(tree.branching);
    EXPECT_FALSE(tree.list);
    EXPECT_EQ(tree.tree.tree.territories.size(), 3u);
    EXPECT_TRUE(mMain::ReadDefenders("4+3").branching);
    EXPECT_TRUE(mMain::ReadDefenders("5,8d3").branching);
    EXPECT_TRUE(mMain::ReadDefenders("8h").branching);
    EXPECT_EQ(mMain::ReadDefenders("4+").tree.problem, Problem::Empty);
    // Chains and counts as before.
    EXPECT_TRUE(mMain::ReadDefenders("5,3,2").list);
    EXPECT_FALSE(mMain::ReadDefenders("5,3,2").branching);
    EXPECT_FALSE(mMain::ReadDefenders("5,x").branching);
    EXPECT_FALSE(mMain::ReadDefenders("3-7").branching);
    // Ranges and exponent forms are not treated as trees.
    EXPECT_FALSE(mMain::ReadDefenders("1e1").branching);
}

}  // namespace

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "chain_odds.h"
#include "end_luck.h"
#include "exact_fraction.h"
#include "house_rules.h"
#include "reference_battle.h"

namespace {

using fractions::Fraction;
using fractions::ToDouble;
using mMain::RunSettings;
using mMain::TieRule;

Fraction Of(fractions::Whole num, fractions::Whole den) { return fractions::Reduced(num, den); }

// 6 armies throwing up to 3 dice against 1 army and 1 die, ties to the defender: each throw
// costs one army, and the attacker loses it when no die beats the defender's. With n dice that
// is sum over the defender's face f of (f/6)^n / 6: 441/1296 for 3 dice, 91/216 for 2, 21/36 for 1.
TEST(EndLuck, AllSixLostAgainstOneIsTheWorstEnd)
{
    const auto battle = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 6, 1, 0});
    ASSERT_TRUE(battle);
    const Fraction three = Of(441, 1296);
    const Fraction allLost = three * three * three * three * Of(91, 216) * Of(21, 36);
    const auto luck = mMain::BattleEndLuck(battle->ends, 0, 1);
    ASSERT_TRUE(luck);
    EXPECT_NEAR(luck->probability, ToDouble(allLost), 1e-17);
    EXPECT_NEAR(luck->atMostAsGood, ToDouble(allLost), 1e-17);
    EXPECT_NEAR(luck->atLeastAsGood, 1.0, 1e-15);
    EXPECT_NEAR(luck->atMostAsGood, 0.0033, 0.00005);  // "0.33 % of battles go this badly or worse"
}

// The attacker's order of a battle's ends, worked out here on its own: any end where the defender
// holds is worse than any win; the defender holding with more left is worse; at the same
// defender count, the attacker stopping with more is better; a win with more left is better.
std::tuple<int, std::int32_t, std::int32_t> Rank(std::int32_t attacker, std::int32_t defender)
{
    return defender > 0 ? std::make_tuple(0, -defender, attacker) : std::make_tuple(1, 0, attacker);
}

struct Battle {
    RunSettings dice;
    std::int32_t attacker, defender, stop;
};

class EndLuckOfBattles : public ::testing::TestWithParam<Battle> {};

// Every end of small battles, with and without a stop, against sums of exact fractions.
TEST_P(EndLuckOfBattles, EveryEndMatchesExactFractions)
{
    const Battle& b = GetParam();
    const auto battle = mMain::ExactWholeBattle({b.dice, b.attacker, b.defender, b.stop});
    ASSERT_TRUE(battle);
    reference::ReferenceBattle reference(b.dice, b.stop);
    const auto& ends = reference.EndsFrom(b.attacker, b.defender);
    for (const auto& [end, p] : ends) {
        Fraction worse{0, 1};
        Fraction better{0, 1};
        for (const auto& [other, q] : ends) {
            if (Rank(other.first, other.second) <= Rank(end.first, end.second))
                worse = worse + q;
            if (Rank(other.first, other.second) >= Rank(end.first, end.second))
                better = better + q;
        }
        const auto luck = mMain::BattleEndLuck(battle->ends, end.first, end.second);
        ASSERT_TRUE(luck) << end.first << ":" << end.second;
        EXPECT_NEAR(luck->probability, ToDouble(p), 1e-14) << end.first << ":" << end.second;
        EXPECT_NEAR(luck->atMostAsGood, ToDouble(worse), 1e-14) << end.first << ":" << end.second;
        EXPECT_NEAR(luck->atLeastAsGood, ToDouble(better), 1e-14) << end.first << ":" << end.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Small, EndLuckOfBattles,
                         ::testing::Values(Battle{{3, 2, TieRule::Defender}, 6, 4, 0},
                                           Battle{{3, 2, TieRule::Nobody}, 7, 5, 3},
                                           Battle{{2, 3, TieRule::Attacker}, 5, 6, 2},
                                           Battle{{1, 1, TieRule::Defender}, 6, 6, 4}),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                             const Battle& b = info.param;
                             return "Dice" + std::to_string(b.dice.lngAttackerDice) + "v" +
                                    std::to_string(b.dice.lngDefenderDice) + "Armies" + std::to_string(b.attacker) +
                                    "v" + std::to_string(b.defender) + "Stop" + std::to_string(b.stop);
                         });

// Ends a battle cannot come to: more armies than it began with, a side with more than nothing
// left while the other could still fight, and a stop at a count the dice jump over.
TEST(EndLuck, EndsThatCannotHappenAreNotFound)
{
    const auto battle = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 6, 1, 0});
    ASSERT_TRUE(battle);
    for (const auto& [attacker, defender] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {7, 0}, {0, 2}, {3, 1}, {0, 0}, {-1, 1}})
        EXPECT_FALSE(mMain::BattleEndLuck(battle->ends, attacker, defender)) << attacker << ":" << defender;
    // From 6 armies, 2 pairs a throw: stopping at 3 or fewer lands on 3 or 2, never on 1.
    const auto stopped = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 6, 5, 3});
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(mMain::BattleEndLuck(stopped->ends, 2, 5));
    EXPECT_FALSE(mMain::BattleEndLuck(stopped->ends, 1, 5));
}

// 2 armies against a chain of 1 and 1, one die a side, ties to the defender, 1 left behind:
// a throw is won with p = 15/36. The ends, worst first: 0 taken (q^2), 1 taken with the second
// holding (pq), 1 taken with nothing left to go on (qp), both taken (p^2).
TEST(EndLuck, ChainEndsByTerritoriesThenArmies)
{
    mMain::ChainSettings settings;
    settings.dice = {1, 1, TieRule::Defender};
    settings.attackerArmies = 2;
    settings.defenderArmies = {1, 1};
    const auto chain = mMain::ExactChainOdds(settings);
    ASSERT_TRUE(chain);
    const Fraction p = Of(15, 36);
    const Fraction q = Of(21, 36);
    const auto luck = mMain::ChainEndLuck(chain->ends, 1, 0, 0);
    ASSERT_TRUE(luck);
    EXPECT_NEAR(luck->probability, ToDouble(q * p), 1e-15);
    EXPECT_NEAR(luck->atMostAsGood, ToDouble(q * q + p * q + q * p), 1e-15);
    EXPECT_NEAR(luck->atLeastAsGood, ToDouble(q * p + p * p), 1e-15);
    const auto held = mMain::ChainEndLuck(chain->ends, 1, 0, 1);
    ASSERT_TRUE(held);
    EXPECT_NEAR(held->atMostAsGood, ToDouble(q * q + p * q), 1e-15);
    EXPECT_FALSE(mMain::ChainEndLuck(chain->ends, 2, 0, 0));
    EXPECT_FALSE(mMain::ChainEndLuck(chain->ends, 0, 0, 0));

    // 0:1 is an end after no territory and after one: the armies alone name no single end.
    EXPECT_EQ(mMain::ChainEndTerritories(chain->ends, 0, 1), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(mMain::ChainEndTerritories(chain->ends, 1, 0), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(mMain::ChainEndTerritories(chain->ends, 2, 0).empty());
}

}  // namespace

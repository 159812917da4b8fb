#include <cstdint>

#include <gtest/gtest.h>

#include "battle_budget.h"

namespace {

using mMain::DefaultBattles;
using mMain::DieWeight;
using mMain::TieRule;

TEST(BattleBudget, ADieWeighsWhatItCostsInAThrowOfItsSize)
{
    // The measured points: nanoseconds a die over the 3.3 of a throw of 5 dice or fewer.
    EXPECT_DOUBLE_EQ(DieWeight(2), 1.0);
    EXPECT_DOUBLE_EQ(DieWeight(5), 1.0);
    EXPECT_NEAR(DieWeight(22), 18 / 3.3, 1e-12);
    EXPECT_NEAR(DieWeight(40), 21 / 3.3, 1e-12);
    EXPECT_NEAR(DieWeight(100), 12 / 3.3, 1e-12);
    EXPECT_NEAR(DieWeight(400), 6.5 / 3.3, 1e-12);
    EXPECT_NEAR(DieWeight(4000), 4 / 3.3, 1e-12);
    EXPECT_NEAR(DieWeight(65534), 4 / 3.3, 1e-12);
    // Between two points, on a logarithmic scale: 200 lies halfway from 100 to 400.
    EXPECT_NEAR(DieWeight(200), (12 + 6.5) / 2 / 3.3, 1e-12);
}

TEST(BattleBudget, BattlesFitTheWorkOfTheirDice)
{
    // 1 die against 1 with the defender's advantage, 1000 armies each: a throw costs one army,
    // the attacker's 7/12 of the time, so the attacker runs out after 1000 / (7/12) throws of 2
    // dice, each of weight 1.
    const mMain::WholeBattleSettings plain{{1, 1, TieRule::Defender}, 1000, 1000, 0};
    EXPECT_NEAR(mMain::EstimatedWork(plain), 1000 / (7.0 / 12) * 2, 1e-6);
    EXPECT_EQ(DefaultBattles(plain), static_cast<std::int64_t>(mMain::kWorkBudget / (1000 / (7.0 / 12) * 2)));
    // Small battles keep the full count; huge ones the floor.
    EXPECT_EQ(DefaultBattles(mMain::WholeBattleSettings{{3, 2, TieRule::Nobody}, 3, 2, 0}), mMain::kDefaultBattles);
    EXPECT_EQ(DefaultBattles(mMain::WholeBattleSettings{{32767, 32767, TieRule::Nobody}, 1000000, 1000000, 0}),
              mMain::kFewestDefaultBattles);
}

TEST(BattleBudget, TheDiceRulesCount)
{
    // Twenty-sided attacker's dice win more throws: the defender falls sooner, in fewer throws.
    mMain::WholeBattleSettings plain{{3, 2, TieRule::Nobody}, 5000, 5000, 0};
    mMain::WholeBattleSettings bigDice = plain;
    bigDice.dice.attackerFaces = 20;
    EXPECT_LT(mMain::EstimatedThrows(bigDice), 0.8 * mMain::EstimatedThrows(plain));
    EXPECT_GT(DefaultBattles(bigDice), DefaultBattles(plain));
}

TEST(BattleBudget, AChainCountsAsOneBattleAgainstAllItsDefenders)
{
    mMain::ChainSettings chain;
    chain.dice = {3, 2, TieRule::Nobody};
    chain.attackerArmies = 4000;
    chain.defenderArmies = {1000, 1500, 500};
    const mMain::WholeBattleSettings together{{3, 2, TieRule::Nobody}, 4000, 3000, 0};
    EXPECT_EQ(DefaultBattles(chain), DefaultBattles(together));
    EXPECT_DOUBLE_EQ(mMain::EstimatedThrows(chain), mMain::EstimatedThrows(together));
}

}  // namespace

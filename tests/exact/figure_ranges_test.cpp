/*
 * Checks that every probability and expected count from the exact whole-battle, battle-sweep and
 * chain calculations stays within its range. ExpectChances takes a list of chances and checks only
 * its extremes, printing them at 17 digits so that a value one rounding unit past 1 shows. Each
 * test runs one calculation, gathers its chances into vectors for that check, and bounds each
 * expected army count by zero and the starting armies.
 */
#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "chain_odds.h"
#include "house_rules.h"

namespace {

using mMain::DieBonus;
using mMain::testing::Rules;
using mMain::TieRule;

// Every value within [0, 1], the lowest and the highest shown to the last digit where one is not.
void ExpectChances(const std::vector<double>& chances, const char* what)
{
    // An empty list has no extremes: minmax_element would return end iterators, and dereferencing
    // them is undefined.
    if (chances.empty())
        return;
    // One pass gives both extremes; every other value lies between them, so checking these two
    // covers the whole list.
    const auto [lowest, highest] = std::minmax_element(chances.begin(), chances.end());
    EXPECT_TRUE(*lowest >= 0 && *highest <= 1)
        << what << ": from " << std::setprecision(17) << *lowest << " to " << *highest;
}

// Sums of many rounded terms can stray past the bounds of what they sum by their rounding: no
// figure leaves its range, whatever the battle. Battles whose sums came out above 1.
TEST(FigureRanges, WholeBattlesStayWithinTheirRanges)
{
    // Two settings, 25 against 17 and 1000 against 100, both with a stop of 0.
    const mMain::WholeBattleSettings battles[] = {
        {Rules(3, 1, TieRule::Nobody, 10, 6, DieBonus::None, DieBonus::None), 25, 17, 0},
        {{3, 2, TieRule::Defender}, 1000, 100, 0},
    };
    for (const mMain::WholeBattleSettings& settings : battles) {
        SCOPED_TRACE(testing::Message() << settings.attackerArmies << " against " << settings.defenderArmies);
        const std::optional<mMain::ExactBattle> battle = mMain::ExactWholeBattle(settings);
        ASSERT_TRUE(battle);
        ExpectChances({battle->odds.attackerWins}, "attacker wins");
        // An expected count of armies left averages counts that run from 0 up to the starting
        // armies, so it must lie in that range.
        EXPECT_LE(battle->odds.attackerLeft, settings.attackerArmies);
        EXPECT_LE(battle->odds.defenderLeft, settings.defenderArmies);
        EXPECT_GE(battle->odds.attackerLeft, 0.0);
        EXPECT_GE(battle->odds.defenderLeft, 0.0);
        std::vector<double> ends;
        for (const mMain::BattleEnd& end : battle->ends)
            ends.push_back(end.probability);
        ExpectChances(ends, "ends");
        ExpectChances(mMain::WinsWithAtLeast(battle->ends), "at least");
        // A sweep from one attacker count to the same count, and likewise for defenders, holds a
        // single entry: the same battle reached by the sweep's route.
        const std::vector<std::optional<mMain::BattleOdds>> sweep = mMain::ExactWholeBattleSweep(
            settings.dice, settings.attackerArmies, settings.attackerArmies, settings.defenderArmies,
            settings.defenderArmies, settings.stopAt);
        ASSERT_TRUE(sweep.front());
        ExpectChances({sweep.front()->attackerWins}, "attacker wins, swept");
    }
}

TEST(FigureRanges, ChainsStayWithinTheirRanges)
{
    // 5000 armies against 1000 territories of 3 each, leaving 1 behind, with a stop of 0.
    const mMain::ChainSettings chains[] = {
        {{3, 2, TieRule::Nobody}, 5000, std::vector<std::int32_t>(1000, 3), 1, 0},
    };
    for (const mMain::ChainSettings& settings : chains) {
        SCOPED_TRACE(testing::Message() << settings.defenderArmies.size() << " territories");
        const std::optional<mMain::ExactChain> chain = mMain::ExactChainOdds(settings);
        ASSERT_TRUE(chain);
        const auto territories = static_cast<double>(settings.defenderArmies.size());
        EXPECT_LE(chain->territories, territories) << std::setprecision(17) << chain->territories;
        EXPECT_GE(chain->territories, 0.0);
        ExpectChances({chain->odds.attackerWins}, "takes all");
        EXPECT_LE(chain->odds.attackerLeft, settings.attackerArmies);
        // No territory starts with more armies than the largest garrison, so the expected
        // defenders left cannot exceed it.
        EXPECT_LE(chain->odds.defenderLeft,
                  *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end()));
        ExpectChances(chain->conquered, "conquered");
        ExpectChances(chain->atLeast, "at least");
        std::vector<double> ends;
        for (const mMain::ChainEnd& end : chain->ends)
            ends.push_back(end.probability);
        ExpectChances(ends, "ends");
    }
}

}  // namespace

/*
 * Checks ExactThrowSplit, which gives the chance of each (attacker losses, defender losses) pair
 * in one throw, against four independent references. For up to five dice a side, it is compared
 * with a full enumeration of every throw. Three against two is compared with three known
 * fractions, and battles too large to enumerate with their expected losses per throw. Many dice
 * against two are compared with the order statistics of each side's highest two dice, under every
 * die bonus. The last test pins which dice counts give no split and which throw.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "exact_expectation.h"
#include "house_rules.h"
#include "throw_enumeration.h"
#include "throw_split.h"

namespace {

using mMain::ExactThrowSplit;
using mMain::RunSettings;
using mMain::TieRule;

TEST(ExactThrowSplit, EveryBattleUpToFiveDiceASideMatchesItsEnumeration)
{
    // Twenty-five dice pairings under every tie rule; the largest, five against five, enumerates
    // 6^10 = 60466176 throws.
    for (std::int32_t attackers = 1; attackers <= 5; ++attackers)
        for (std::int32_t defenders = 1; defenders <= 5; ++defenders)
            for (const TieRule ties : mMain::testing::kEveryTieRule) {
                const RunSettings settings{attackers, defenders, ties};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", " << ties);
                const enumeration::SplitCounts counts = enumeration::EnumerateSplit(settings);
                const double throws = std::pow(6.0, attackers + defenders);  // exact in a double
                const std::optional<mMain::ThrowSplit> split = ExactThrowSplit(settings);
                ASSERT_TRUE(split);
                // The loop covers the whole table, not just the enumerated rows, so any cell past
                // the enumeration's size must come out as zero.
                for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
                    for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
                        // The enumeration's table has one row and column per possible loss count,
                        // so it is shorter than the split's table whenever fewer pairs can be
                        // compared.
                        const bool possible = i < counts.size() && j < counts.size();
                        const auto count = static_cast<double>(possible ? counts[i][j] : 0);
                        // A few roundings at most: the count comes back to well within a half.
                        EXPECT_NEAR((*split)[i][j] * throws, count, 1e-13 * throws) << i << ", " << j;
                    }
            }
}

TEST(ExactThrowSplit, ThreeAgainstTwoWithTheAdvantage)
{
    // With ties going to the defender there are 6^5 = 7776 throws. The three cells hold 2890, 2611
    // and 2275 of them, which sum to 7776, so every other cell must be zero.
    const std::optional<mMain::ThrowSplit> split = ExactThrowSplit(RunSettings{3, 2, TieRule::Defender});
    ASSERT_TRUE(split);
    EXPECT_DOUBLE_EQ((*split)[0][2], 2890.0 / 7776);
    EXPECT_DOUBLE_EQ((*split)[1][1], 2611.0 / 7776);
    EXPECT_DOUBLE_EQ((*split)[2][0], 2275.0 / 7776);
}

// Large battles cannot be enumerated; their split must still sum to 1 and give the expected
// losses the core works out another way, also where one side's wins are very rare.
TEST(ExactThrowSplit, LargeBattlesAgreeWithTheExpectedLosses)
{
    // 32767 is the largest count the function accepts. Pairs like 32767 against 1, or 1 against
    // 32767, make one side's wins very rare, testing precision far from a half.
    for (const RunSettings& s : {RunSettings{32767, 10, TieRule::Defender}, RunSettings{32767, 10, TieRule::Nobody},
                                 RunSettings{10, 32767, TieRule::Defender}, RunSettings{10, 32767, TieRule::Nobody},
                                 RunSettings{10, 2000, TieRule::Nobody}, RunSettings{2000, 10, TieRule::Defender},
                                 RunSettings{32767, 1, TieRule::Nobody}, RunSettings{1, 32767, TieRule::Defender},
                                 RunSettings{11, 10, TieRule::Nobody}, RunSettings{40, 7, TieRule::Defender},
                                 RunSettings{6, 300, TieRule::Nobody}, RunSettings{32767, 10, TieRule::Attacker},
                                 RunSettings{10, 32767, TieRule::Attacker}, RunSettings{40, 7, TieRule::Attacker}}) {
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << " against " << s.lngDefenderDice << ", " << s.ties);
        const std::optional<mMain::ThrowSplit> split = ExactThrowSplit(s);
        ASSERT_TRUE(split);
        double sum = 0;
        double attacker = 0;
        double defender = 0;
        for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
            for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
                const double p = (*split)[i][j];
                EXPECT_GE(p, 0.0);
                // Each throw compares at most min(attacker dice, defender dice) pairs, so no cell
                // whose losses add up to more can hold any chance; for 32767 against 10 that bound
                // is 10.
                if (i + j > static_cast<std::size_t>(std::min(s.lngAttackerDice, s.lngDefenderDice))) {
                    EXPECT_EQ(p, 0.0) << i << ", " << j;
                }
                sum += p;
                attacker += static_cast<double>(i) * p;
                defender += static_cast<double>(j) * p;
            }
        EXPECT_NEAR(sum, 1.0, 1e-14);
        // Computed by a separate route, the expected losses are the mean of i and of j over the
        // split; the tolerance is relative, so rare losses are checked as strictly as common ones.
        const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(s);
        EXPECT_NEAR(attacker, e.attackerLosses, 1e-12 * e.attackerLosses) << attacker << " " << e.attackerLosses;
        EXPECT_NEAR(defender, e.defenderLosses, 1e-12 * e.defenderLosses) << defender << " " << e.defenderLosses;
    }
}

// The chance that n six-sided dice show u as their highest and v as their second highest
// (u >= v), from the order statistics: [u][v], faces from 1.
std::vector<std::vector<long double>> HighestTwo(int n)
{
    // Gives the chance that all `dice` dice show at most `face`, which is (face / 6)^dice.
    const auto atMost = [n](int face, int dice) { return std::pow(static_cast<long double>(face) / 6, dice); };
    std::vector<std::vector<long double>> chance(7, std::vector<long double>(7, 0));
    // When u > v, one die of n shows u (n choices, chance 1/6) and the other n - 1 have v as their
    // highest. When u == v, the chance the highest is u has the throws with exactly one u removed.
    // For n = 2, u = v = 6 this gives 1 - 25/36 - 2·(5/6)/6 = 1/36, and for u = 6, v = 5 it gives
    // 2·(1/6)/6 = 2/36.
    for (int u = 1; u <= 6; ++u)
        for (int v = 1; v <= u; ++v)
            chance[u][v] = u > v ? n * (atMost(v, n - 1) - atMost(v - 1, n - 1)) / 6
                                 : atMost(u, n) - atMost(u - 1, n) - n * atMost(u - 1, n - 1) / 6;
    return chance;
}

// Throws of so many dice that their count passes 128 bits, against two dice: the split in
// doubles, against the highest two dice of each side from their order statistics, with every
// bonus and tie rule (a tie of the first pair under a `high` bonus included).
TEST(ExactThrowSplit, ManyDiceAgainstTwoMatchTheirHighestTwo)
{
    const mMain::DieBonus bonuses[] = {mMain::DieBonus::None, mMain::DieBonus::High, mMain::DieBonus::All};
    for (const auto& [attackers, defenders] : {std::pair{60, 2}, std::pair{2, 60}, std::pair{300, 2}})
        for (const mMain::DieBonus ba : bonuses)
            for (const mMain::DieBonus bd : bonuses)
                for (const TieRule ties : mMain::testing::kEveryTieRule) {
                    const RunSettings s = mMain::testing::Rules(attackers, defenders, ties, 6, 6, ba, bd);
                    SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", bonuses " << int(ba)
                                                    << " " << int(bd) << ", " << ties);
                    const auto attack = HighestTwo(attackers);
                    const auto defend = HighestTwo(defenders);
                    // A face counts one more under the All bonus, or under High when it is the
                    // highest die (place 0); the bool adds as 0 or 1.
                    const auto counted = [](int face, int place, mMain::DieBonus bonus) {
                        return face + (bonus == mMain::DieBonus::All || (bonus == mMain::DieBonus::High && place == 0));
                    };
                    long double expected[3][3] = {};
                    for (int a1 = 1; a1 <= 6; ++a1)
                        for (int a2 = 1; a2 <= a1; ++a2)
                            for (int d1 = 1; d1 <= 6; ++d1)
                                for (int d2 = 1; d2 <= d1; ++d2) {
                                    int attackerLost = 0;
                                    int defenderLost = 0;
                                    const int a[] = {a1, a2};
                                    const int d[] = {d1, d2};
                                    for (int k = 0; k < 2; ++k) {
                                        const int x = counted(a[k], k, ba);
                                        const int y = counted(d[k], k, bd);
                                        // Under Nobody, a tied pair costs neither side, so fewer
                                        // than two losses are counted and i + j can be below 2.
                                        if (x > y || (x == y && ties == TieRule::Attacker))
                                            ++defenderLost;
                                        else if (x < y || (x == y && ties == TieRule::Defender))
                                            ++attackerLost;
                                    }
                                    // The two sides' dice are independent, so each pair of
                                    // highest-two outcomes weighs in with the product of their
                                    // chances.
                                    expected[attackerLost][defenderLost] += attack[a1][a2] * defend[d1][d2];
                                }
                    const std::optional<mMain::ThrowSplit> split = ExactThrowSplit(s);
                    ASSERT_TRUE(split);
                    for (std::size_t i = 0; i <= 2; ++i)
                        for (std::size_t j = 0; i + j <= 2; ++j) {
                            const auto want = static_cast<double>(expected[i][j]);
                            // The tiny absolute term keeps the bound above zero when the expected
                            // chance is zero or underflows in the conversion to double.
                            EXPECT_NEAR((*split)[i][j], want, 1e-12 * want + 1e-300) << i << ", " << j;
                        }
                }
}

TEST(ExactThrowSplit, NothingBeyondTenPairsAndRefusesCountsOutsideTheRange)
{
    // Ten pairs is the limit. Ten attacking dice against any defence still gets a split, while
    // eleven against eleven does not, however many throws there are.
    EXPECT_TRUE(ExactThrowSplit(RunSettings{10, 32767, TieRule::Defender}));
    EXPECT_FALSE(ExactThrowSplit(RunSettings{11, 11, TieRule::Defender}));
    EXPECT_FALSE(ExactThrowSplit(RunSettings{32767, 32767, TieRule::Nobody}));
    // Dice counts must lie in 1..32767; 0, -1 and 32768 each fall just outside that range, on one
    // side or the other.
    for (const std::int32_t bad : {0, -1, 32768}) {
        EXPECT_THROW(ExactThrowSplit(RunSettings{bad, 1, TieRule::Nobody}), std::invalid_argument) << bad;
        EXPECT_THROW(ExactThrowSplit(RunSettings{1, bad, TieRule::Defender}), std::invalid_argument) << bad;
    }
}

}  // namespace

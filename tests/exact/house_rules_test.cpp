/*
 * Tests the exact throw split and expected losses under house rules: mixed face counts, die
 * bonuses on either side and every tie rule. Small throws are compared with full enumeration, and
 * each cell must be the very double nearest its count over the number of throws, judged by
 * nearest::IsNearest. Fixed reference counts pin two defender bonuses, and throws too large to
 * enumerate must agree between the split and the expectation. Whole battles are checked against
 * the test's own recursion, and face counts outside the accepted range must throw
 * invalid_argument.
 */
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "../simulation/battle_recursion.h"
#include "../simulation/recursion_settings.h"
#include "battle_odds.h"
#include "exact_expectation.h"
#include "nearest_check.h"
#include "throw_enumeration.h"
#include "house_rules.h"
#include "throw_split.h"

namespace {

using mMain::DieBonus;
using mMain::RunSettings;
using mMain::TieRule;

using mMain::testing::Rules;

// Mixed faces and every bonus on either side, up to 3 dice a side (4 for the two-sided dice):
// the split and the expected losses are the doubles nearest what full enumeration counts.
TEST(HouseRules, SmallThrowsMatchTheirEnumeration)
{
    struct Faces {
        // most is the largest number of dice tried on each side for this face pair.
        std::int32_t attacker, defender, most;
    };
    const DieBonus bonuses[] = {DieBonus::None, DieBonus::High, DieBonus::All};
    // The two-sided pair goes up to 4 dice a side, since its enumeration is the cheapest.
    for (const Faces f : {Faces{8, 6, 3}, Faces{6, 10, 3}, Faces{2, 2, 4}, Faces{6, 6, 3}})
        for (const DieBonus ba : bonuses)
            for (const DieBonus bd : bonuses)
                for (std::int32_t a = 1; a <= f.most; ++a)
                    for (std::int32_t d = 1; d <= f.most; ++d)
                        for (const TieRule ties : mMain::testing::kEveryTieRule) {
                            const RunSettings s = Rules(a, d, ties, f.attacker, f.defender, ba, bd);
                            // The bonuses print as their underlying integers, and the tie rule
                            // prints through the operator<< in house_rules.h.
                            SCOPED_TRACE(testing::Message()
                                         << a << "d" << f.attacker << " against " << d << "d" << f.defender
                                         << ", bonuses " << int(ba) << " " << int(bd) << ", " << ties);
                            // counts[i][j] counts the throws where the attacker loses i and the
                            // defender loses j; sums.throws is the number of all throws, the
                            // denominator for every fraction below.
                            const enumeration::SplitCounts counts = enumeration::EnumerateSplit(s);
                            const enumeration::LossSums sums = enumeration::Enumerate(s);
                            const auto throws = static_cast<std::uint64_t>(sums.throws);
                            const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(s);
                            ASSERT_TRUE(split);
                            // Only cells inside the enumerated table are checked here; the split's
                            // cells beyond it are left unexamined.
                            for (std::size_t i = 0; i < counts.size(); ++i)
                                for (std::size_t j = 0; j < counts.size(); ++j)
                                    EXPECT_TRUE(nearest::IsNearest((*split)[i][j],
                                                                   static_cast<std::uint64_t>(counts[i][j]), throws))
                                        << i << ", " << j << ": " << (*split)[i][j] * static_cast<double>(throws)
                                        << " against " << counts[i][j];
                            const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(s);
                            // Each expected loss must be the double nearest its summed losses over
                            // the number of throws, exactly rather than within a tolerance.
                            EXPECT_TRUE(nearest::IsNearest(e.attackerLosses, static_cast<std::uint64_t>(sums.attacker),
                                                           throws));
                            EXPECT_TRUE(nearest::IsNearest(e.defenderLosses, static_cast<std::uint64_t>(sums.defender),
                                                           throws));
                        }
}

// 3 against 2 six-sided dice with the advantage, the defender's dice raised.
TEST(HouseRules, DefenderBonusesMatchTheReferenceCounts)
{
    struct Case {
        DieBonus bonus;
        // 7776 is 6^5, the throws of five six-sided dice; each case's three counts add up to it,
        // for example 2740 + 3176 + 1860 = 7776.
        std::int64_t attackerTwo, eachOne, defenderTwo;  // of 7776 throws
    };
    for (const Case& c : {Case{DieBonus::High, 2740, 3176, 1860}, Case{DieBonus::All, 3870, 2436, 1470}}) {
        const RunSettings s = Rules(3, 2, TieRule::Defender, 6, 6, DieBonus::None, c.bonus);
        const enumeration::SplitCounts counts = enumeration::EnumerateSplit(s);
        EXPECT_EQ(counts[2][0], c.attackerTwo);
        EXPECT_EQ(counts[1][1], c.eachOne);
        EXPECT_EQ(counts[0][2], c.defenderTwo);
        const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(s);
        ASSERT_TRUE(split);
        // Exact equality holds here because dividing two doubles that are whole numbers gives the
        // correctly rounded quotient, the same double nearest the fraction.
        EXPECT_EQ((*split)[2][0], static_cast<double>(c.attackerTwo) / 7776);
        EXPECT_EQ((*split)[1][1], static_cast<double>(c.eachOne) / 7776);
        EXPECT_EQ((*split)[0][2], static_cast<double>(c.defenderTwo) / 7776);
    }
}

// Beyond whole numbers: the split's walk and the order statistics are two ways to the same
// expected losses, for many dice of other faces and with bonuses.
TEST(HouseRules, LargeThrowsAgreeBetweenSplitAndExpectation)
{
    // Far too many dice to enumerate, such as 32767 defending two-sided dice, so the check is only
    // that the two exact routes agree.
    for (const RunSettings& s : {Rules(2000, 10, TieRule::Defender, 8, 6, DieBonus::None, DieBonus::High),
                                 Rules(10, 32767, TieRule::Nobody, 100, 2, DieBonus::All, DieBonus::None),
                                 Rules(40, 7, TieRule::Defender, 6, 10, DieBonus::High, DieBonus::All),
                                 Rules(300, 6, TieRule::Nobody, 20, 20, DieBonus::None, DieBonus::All),
                                 Rules(9, 9, TieRule::Defender, 100, 100, DieBonus::High, DieBonus::High)}) {
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << "d" << s.attackerFaces << " against "
                                        << s.lngDefenderDice << "d" << s.defenderFaces);
        const std::optional<mMain::ThrowSplit> split = mMain::ExactThrowSplit(s);
        ASSERT_TRUE(split);
        double sum = 0, attacker = 0, defender = 0;
        for (std::size_t i = 0; i <= mMain::kMaxOutcomePairs; ++i)
            for (std::size_t j = 0; j <= mMain::kMaxOutcomePairs; ++j) {
                sum += (*split)[i][j];
                attacker += static_cast<double>(i) * (*split)[i][j];
                defender += static_cast<double>(j) * (*split)[i][j];
            }
        // The split must total 1 within 1e-13, and its means of i and j must match the expectation
        // within a relative 1e-12.
        EXPECT_NEAR(sum, 1.0, 1e-13);
        const mMain::ExactExpectation e = mMain::ExactLossesPerThrow(s);
        EXPECT_NEAR(attacker, e.attackerLosses, 1e-12 * e.attackerLosses);
        EXPECT_NEAR(defender, e.defenderLosses, 1e-12 * e.defenderLosses);
    }
}

// Whole battles under house rules against the test's own recursion over enumerated throws.
TEST(HouseRules, WholeBattlesMatchAnIndependentRecursion)
{
    using recursion::Bonus;
    // The last entry's trailing true sets ties to the attacker, which the other entries leave
    // unset.
    const recursion::Battle battles[] = {
        {10, 8, 3, 2, true, 0, {6, 6, Bonus::None, Bonus::High}},
        {7, 9, 3, 2, false, 1, {6, 6, Bonus::None, Bonus::All}},
        {8, 6, 2, 3, true, 0, {8, 6, Bonus::High, Bonus::None}},
        {6, 7, 3, 2, false, 2, {6, 10, Bonus::All, Bonus::High}},
        {5, 5, 2, 2, true, 0, {2, 2, Bonus::None, Bonus::None}},
        {8, 7, 3, 2, false, 0, {6, 8, Bonus::None, Bonus::High, true}},  // ties to the attacker
    };
    for (const recursion::Battle& b : battles) {
        SCOPED_TRACE(testing::Message() << b.attackerArmies << " against " << b.defenderArmies);
        // The expected figures come from the test's recursion, and SettingsOf turns the same
        // battle into the RunSettings the exact solver reads.
        const recursion::Figures expected = recursion::Solve(b);
        const RunSettings dice = recursion::SettingsOf(b);
        const std::optional<mMain::ExactBattle> battle =
            mMain::ExactWholeBattle({dice, b.attackerArmies, b.defenderArmies, b.stopAt});
        ASSERT_TRUE(battle);
        EXPECT_NEAR(battle->odds.attackerWins, expected.attackerWins, 1e-12);
        EXPECT_NEAR(battle->odds.attackerLeft, expected.attackerLeft.mean, 1e-11);
        EXPECT_NEAR(battle->odds.defenderLeft, expected.defenderLeft.mean, 1e-11);
        EXPECT_NEAR(battle->odds.throws, expected.throws.mean, 1e-11);
        // Both sides must list the same number of ends; each end is then looked up by its pair of
        // armies left, so an end missing from either side fails.
        ASSERT_EQ(battle->ends.size(), expected.ends.size());
        for (const mMain::BattleEnd& end : battle->ends)
            EXPECT_NEAR(end.probability, expected.ends.at({end.attackerLeft, end.defenderLeft}), 1e-12)
                << end.attackerLeft << " v " << end.defenderLeft;
    }
}

TEST(HouseRules, RefusesFacesOutsideTheirRange)
{
    // Face counts of 2 and 100 are accepted in the tests above, so 1, 0 and 101 test just outside
    // that range; the split is given a bad attacker die and the expectation a bad defender die.
    for (const std::int32_t bad : {1, 0, 101}) {
        EXPECT_THROW(mMain::ExactThrowSplit(Rules(3, 2, TieRule::Defender, bad, 6, DieBonus::None, DieBonus::None)),
                     std::invalid_argument);
        EXPECT_THROW(mMain::ExactLossesPerThrow(Rules(3, 2, TieRule::Defender, 6, bad, DieBonus::None, DieBonus::None)),
                     std::invalid_argument);
    }
}

}  // namespace

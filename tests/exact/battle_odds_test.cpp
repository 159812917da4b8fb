/*
 * Tests for ExactWholeBattle and ExactWholeBattleSweep against independent sources: exact
 * fractions from ReferenceBattle for small battles, quoted figures for 3 dice against 2, the
 * negative binomial law for one die a side, and single battles for the sweep. Further tests check
 * the limit on pairs compared in a throw and the refusal of settings out of range. Every test that
 * gets ends back checks their order with InPromisedOrder. SmallBattles builds the case list that
 * the first test walks, comparing each end by its (attacker left, defender left) pair.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "exact_fraction.h"
#include "house_rules.h"
#include "reference_battle.h"
#include "throw_enumeration.h"

namespace {

using fractions::Fraction;
using fractions::Reduced;
using fractions::ToDouble;
using fractions::Whole;

using mMain::BattleOdds;
using mMain::ExactBattle;
using mMain::ExactWholeBattle;
using mMain::ExactWholeBattleSweep;
using mMain::RunSettings;
using mMain::TieRule;
using mMain::WholeBattleSettings;
using reference::ReferenceBattle;

// The order of ends promised: the defender holding, by its armies left falling (then the
// attacker's rising), then the attacker's wins by its armies left rising.
bool InPromisedOrder(const std::vector<mMain::BattleEnd>& ends)
{
    // std::is_sorted with a strict comparator passes equal ranks and fails only where an end ranks
    // below the one before it. For example, ends (0 v 2), (0 v 1), (3 v 0) rank (0,-2,0),
    // (0,-1,0), (1,0,3), which rise, so they pass.
    return std::is_sorted(ends.begin(), ends.end(), [](const mMain::BattleEnd& x, const mMain::BattleEnd& y) {
        const auto rank = [](const mMain::BattleEnd& e) {
            // Negating defenderLeft makes more armies held rank first. The leading 0 or 1 puts
            // every end the defender holds before every win.
            return e.defenderLeft > 0 ? std::make_tuple(0, -e.defenderLeft, e.attackerLeft)
                                      : std::make_tuple(1, 0, e.attackerLeft);
        };
        return rank(x) < rank(y);
    });
}

// The stop value is the attacker's army count at or below which the battle ends with the defender
// holding (see the check in LargeBattlesSumToOne). A stop of 0 means fighting to the last army.
struct SmallBattle {
    RunSettings dice;
    std::int32_t attacker, defender, stop;
};

// Builds the cases in order: every dice limit from 1 to 3 a side under each tie rule, for every
// army pair from 1 to 4, all with stop 0, then seven larger cases per tie rule.
std::vector<SmallBattle> SmallBattles()
{
    std::vector<SmallBattle> battles;
    // Every limit up to 3 dice a side, under each tie rule, up to 4 armies a side.
    for (std::int32_t a = 1; a <= 3; ++a)
        for (std::int32_t d = 1; d <= 3; ++d)
            for (const TieRule ties : mMain::testing::kEveryTieRule)
                for (std::int32_t attacker = 1; attacker <= 4; ++attacker)
                    for (std::int32_t defender = 1; defender <= 4; ++defender)
                        battles.push_back({{a, d, ties}, attacker, defender, 0});
    // Limits of 4 and 5, the stop rule, and more armies than dice (fewer where ties cost nobody,
    // whose fractions outgrow 128 bits sooner).
    for (const TieRule ties : mMain::testing::kEveryTieRule) {
        const bool tiesCost = ties != TieRule::Nobody;
        // For example, the first push below gives 6 against 6 armies when ties cost someone, and 4
        // against 4 when they cost nobody.
        const std::int32_t more = tiesCost ? 2 : 0;
        battles.push_back({{4, 5, ties}, 4 + more, 4 + more, 0});
        battles.push_back({{4, 5, ties}, 3 + more, 5 + more, 0});
        battles.push_back({{5, 4, ties}, 5 + more, 3 + more, 2});
        // With 5 dice a side and ties costing nobody, the defender gets only 2 armies.
        battles.push_back({{5, 5, ties}, 5, tiesCost ? 5 : 2, 0});
        battles.push_back({{3, 2, ties}, 7 + more, 6 + more, 3});
        battles.push_back({{2, 3, ties}, 6 + more, 5 + more, 3});
        battles.push_back({{1, 1, ties}, 9 + more, 9 + more, 4});
    }
    return battles;
}

TEST(ExactWholeBattle, SmallBattlesMatchExactFractions)
{
    for (const SmallBattle& b : SmallBattles()) {
        SCOPED_TRACE(testing::Message() << b.dice.lngAttackerDice << " against " << b.dice.lngDefenderDice
                                        << " dice, " << b.dice.ties << ", " << b.attacker << " against " << b.defender
                                        << " armies, stop " << b.stop);
        ReferenceBattle reference(b.dice, b.stop);
        ReferenceBattle::Ends expected;
        // If the reference throws, this records a failure and leaves expected empty. An empty
        // result skips the battle, so it is never compared with nothing.
        EXPECT_NO_THROW(expected = reference.EndsFrom(b.attacker, b.defender));
        if (expected.empty())
            continue;
        const std::optional<ExactBattle> battle = ExactWholeBattle({b.dice, b.attacker, b.defender, b.stop});
        ASSERT_TRUE(battle);
        EXPECT_TRUE(InPromisedOrder(battle->ends));
        ASSERT_EQ(battle->ends.size(), expected.size());
        double wins = 0;
        double attackerLeft = 0;
        double defenderLeft = 0;
        for (const mMain::BattleEnd& end : battle->ends) {
            const auto found = expected.find({end.attackerLeft, end.defenderLeft});
            ASSERT_NE(found, expected.end()) << end.attackerLeft << " v " << end.defenderLeft;
            const double p = ToDouble(found->second);
            // The tolerance is absolute plus relative. For p = 0.5 it is 1e-14 + 5e-14 = 6e-14.
            EXPECT_NEAR(end.probability, p, 1e-14 + 1e-13 * p) << end.attackerLeft << " v " << end.defenderLeft;
            // Wins sum the ends where the defender has nothing left. The armies left are weighted
            // by each end's exact chance, so all three odds are checked against reference values.
            wins += end.defenderLeft == 0 ? p : 0;
            attackerLeft += p * end.attackerLeft;
            defenderLeft += p * end.defenderLeft;
        }
        EXPECT_NEAR(battle->odds.attackerWins, wins, 1e-13);
        EXPECT_NEAR(battle->odds.attackerLeft, attackerLeft, 1e-12);
        EXPECT_NEAR(battle->odds.defenderLeft, defenderLeft, 1e-12);
        EXPECT_NEAR(battle->odds.throws, ToDouble(reference.ThrowsFrom(b.attacker, b.defender)), 1e-12);
        // Small battles must lose no probability: the error is below 1e-14 and the dropped mass is
        // exactly zero.
        EXPECT_LT(battle->totalError, 1e-14);
        EXPECT_EQ(battle->dropped, 0.0);
    }
}

TEST(ExactWholeBattle, ThreeAgainstTwoWithTheAdvantageMatchesPublishedFigures)
{
    const RunSettings dice{3, 2, TieRule::Defender};
    struct Case {
        std::int32_t attacker, defender;
        double wins, winsHalfUnit;
    };
    // Each tolerance is half a unit in the last quoted digit. For example, 0.416667 has six
    // decimals, so 5e-7.
    for (const Case& c : {Case{1, 1, 0.416667, 5e-7}, Case{2, 1, 0.754244, 5e-7}, Case{10, 8, 0.723969978466, 5e-13}}) {
        const std::optional<ExactBattle> battle = ExactWholeBattle({dice, c.attacker, c.defender, 0});
        ASSERT_TRUE(battle);
        EXPECT_NEAR(battle->odds.attackerWins, c.wins, c.winsHalfUnit) << c.attacker << " v " << c.defender;
    }
    const std::optional<ExactBattle> battle = ExactWholeBattle({dice, 10, 8, 0});
    ASSERT_TRUE(battle);
    EXPECT_NEAR(battle->odds.attackerLeft, 3.844942110, 5e-10);
    EXPECT_NEAR(battle->odds.defenderLeft, 0.905931315, 5e-10);
    EXPECT_NEAR(battle->odds.throws, 7.079080392, 5e-10);
}

// 10 against 8, 3 dice against 2, under each tie rule: the figures players quote, and where the
// fractions fit 128 bits (a tie costs someone) the double of the exact fraction.
TEST(ExactWholeBattle, TenAgainstEightUnderEachTieRule)
{
    struct Case {
        TieRule ties;
        double wins;
    };
    for (const Case& c : {Case{TieRule::Attacker, 0.9850633074371303}, Case{TieRule::Nobody, 0.942587946525605},
                          Case{TieRule::Defender, 0.7239699784664874}}) {
        SCOPED_TRACE(testing::Message() << c.ties);
        const RunSettings dice{3, 2, c.ties};
        const std::optional<ExactBattle> battle = ExactWholeBattle({dice, 10, 8, 0});
        ASSERT_TRUE(battle);
        // The reference is built only where a tie costs someone, since ties costing nobody give
        // fractions that the comment above says outgrow 128 bits.
        EXPECT_NEAR(battle->odds.attackerWins, c.wins, 1e-15);
        if (c.ties != TieRule::Nobody) {
            ReferenceBattle reference(dice, 0);
            EXPECT_NEAR(battle->odds.attackerWins, ToDouble(reference::Wins(reference, 10, 8)), 1e-15);
        }
    }
}

// Large battles: the ends still sum to 1, the error given is the one measured, and what is
// dropped stays within its bound.
TEST(ExactWholeBattle, LargeBattlesSumToOne)
{
    struct Case {
        RunSettings dice;
        std::int32_t attacker, defender, stop;
    };
    // These cases reach the largest accepted armies (1000000) and dice (32767).
    // RefusesSettingsOutsideTheirRanges shows that one more is refused.
    for (const Case& c :
         {Case{{3, 2, TieRule::Defender}, 20000, 20000, 0}, Case{{2, 2, TieRule::Nobody}, 30000, 25000, 100},
          Case{{10, 10, TieRule::Nobody}, 5000, 6000, 0}, Case{{3, 2, TieRule::Defender}, 1000000, 10, 0},
          Case{{3, 2, TieRule::Defender}, 10, 1000000, 0}, Case{{32767, 10, TieRule::Defender}, 300, 200, 0},
          Case{{20, 20, TieRule::Defender}, 8, 1000000, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " against " << c.dice.lngDefenderDice
                                        << " dice, " << c.dice.ties << ", " << c.attacker << " against " << c.defender);
        const std::optional<ExactBattle> battle = ExactWholeBattle({c.dice, c.attacker, c.defender, c.stop});
        ASSERT_TRUE(battle);
        long double total = 0;
        long double wins = 0;
        for (const mMain::BattleEnd& end : battle->ends) {
            EXPECT_GT(end.probability, 0.0);
            // Each end is either a win, with the attacker above stop, or a hold, with the attacker
            // at or below stop.
            EXPECT_TRUE(end.defenderLeft == 0 ? end.attackerLeft > c.stop : end.attackerLeft <= c.stop);
            total += end.probability;
            wins += end.defenderLeft == 0 ? end.probability : 0;
        }
        EXPECT_TRUE(InPromisedOrder(battle->ends));
        EXPECT_LT(battle->totalError, 1e-9);
        // totalError must equal the measured gap from 1, with the sum of ends taken in long
        // double.
        EXPECT_NEAR(battle->totalError, std::abs(1 - static_cast<double>(total)), 1e-15);
        // The wins' sum may stray above 1 by its rounding; the chance stays within [0, 1].
        EXPECT_NEAR(battle->odds.attackerWins, std::min(1.0, static_cast<double>(wins)), 1e-12);
        // attackerWins must stay at or below 1 even when the summed wins round above it.
        EXPECT_LE(battle->odds.attackerWins, 1.0);
        EXPECT_LE(battle->dropped, 1e-18);
    }
}

// One die a side: every throw that changes something costs the attacker an army with probability
// p (21/36 of the throws with ties to the defender, 15/36 with ties to the attacker, half of
// those that change something where ties cost nobody), else the defender. An end is then the
// last of a run of such throws, and its probability that of the negative binomial law: an
// independent check of large battles, end by end.
TEST(ExactWholeBattle, OneDieASideMatchesTheNegativeBinomialLaw)
{
    struct Case {
        std::int32_t attacker, defender, stop;
        TieRule ties;
    };
    for (const Case& c : {Case{20000, 20000, 0, TieRule::Nobody}, Case{30000, 25000, 1000, TieRule::Defender},
                          Case{1000000, 1000, 0, TieRule::Defender}, Case{1000, 1000000, 0, TieRule::Nobody},
                          Case{25000, 30000, 1000, TieRule::Attacker}}) {
        SCOPED_TRACE(testing::Message() << c.attacker << " against " << c.defender << ", stop " << c.stop << ", "
                                        << c.ties);
        // p is the chance that a deciding die pair costs the attacker. With ties to the defender,
        // the attacker loses on 15 lower pairs plus 6 ties, 21 of 36. With ties to the attacker it
        // loses only on the 15 lower pairs.
        const long double p = c.ties == TieRule::Defender   ? 21.0L / 36
                              : c.ties == TieRule::Attacker ? 15.0L / 36
                                                            : 0.5L;
        // P(the n-th loss of one side comes when the other has lost k): C(n - 1 + k, k) win^n lose^k.
        const auto negativeBinomial = [](std::int32_t n, std::int32_t k, long double win) {
            // The coefficient C(n - 1 + k, k) is computed as Γ(n + k) / (Γ(k + 1) Γ(n)) in logs,
            // so large armies do not overflow. log1p(-win) gives log(1 - win). For example, n = 1
            // and k = 0 give win.
            return std::exp(std::lgamma(static_cast<long double>(n) + k) - std::lgamma(static_cast<long double>(k) + 1) -
                            std::lgamma(static_cast<long double>(n)) + n * std::log(win) + k * std::log1p(-win));
        };
        const auto lawOf = [&](const mMain::BattleEnd& end) -> std::optional<long double> {
            // A win needs the defender's every army lost (n = c.defender) while the attacker lost
            // c.attacker - attackerLeft (k), each defender loss having chance 1 - p.
            if (end.defenderLeft == 0 && end.attackerLeft > c.stop && end.attackerLeft <= c.attacker)
                return negativeBinomial(c.defender, c.attacker - end.attackerLeft, 1 - p);
            // A hold means the attacker's last loss brought it to exactly stop: n = c.attacker -
            // c.stop losses, with k defender losses before it.
            if (end.attackerLeft == c.stop && end.defenderLeft >= 1 && end.defenderLeft <= c.defender)
                return negativeBinomial(c.attacker - c.stop, c.defender - end.defenderLeft, p);
            return std::nullopt;  // no end of such a battle
        };

        const std::optional<ExactBattle> battle =
            ExactWholeBattle({RunSettings{1, 1, c.ties}, c.attacker, c.defender, c.stop});
        ASSERT_TRUE(battle);
        EXPECT_TRUE(InPromisedOrder(battle->ends));
        long double lawOfAll = 0;
        for (const mMain::BattleEnd& end : battle->ends) {
            const std::optional<long double> law = lawOf(end);
            ASSERT_TRUE(law) << end.attackerLeft << " v " << end.defenderLeft;
            lawOfAll += *law;
            // An end may lack at most what was dropped on the way.
            EXPECT_NEAR(end.probability, static_cast<double>(*law), 1e-10 * static_cast<double>(*law) + battle->dropped)
                << end.attackerLeft << " v " << end.defenderLeft;
        }
        // Only negligible ends may be missing.
        EXPECT_NEAR(static_cast<double>(lawOfAll), 1.0, 1e-10);
        EXPECT_LT(battle->totalError, 1e-9);
        // Equal armies, no stop and even chances make the battle symmetric. The tolerance on
        // armies left scales with army count.
        if (c.ties == TieRule::Nobody && c.attacker == c.defender && c.stop == 0) {
            // Either side alike.
            EXPECT_NEAR(battle->odds.attackerWins, 0.5, 1e-12);
            EXPECT_NEAR(battle->odds.attackerLeft, battle->odds.defenderLeft, 1e-12 * c.attacker);
        }
    }
}

// The sweep works backward over every state without dropping any: a check of the battles one
// at a time, which work forward and drop what is negligible.
TEST(ExactWholeBattle, SweepAgreesWithSingleBattles)
{
    struct Case {
        RunSettings dice;
        std::int32_t attackerLow, attackerHigh, defenderLow, defenderHigh, stop;
    };
    for (const Case& c :
         {Case{{3, 2, TieRule::Defender}, 1, 40, 1, 30, 0}, Case{{2, 3, TieRule::Nobody}, 5, 30, 2, 25, 4},
          Case{{12, 12, TieRule::Defender}, 1, 14, 1, 14, 0}, Case{{3, 2, TieRule::Defender}, 2995, 3000, 1, 3000, 0},
          Case{{3, 2, TieRule::Attacker}, 1, 40, 1, 30, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " against " << c.dice.lngDefenderDice << ", "
                                        << c.dice.ties << ", stop " << c.stop);
        const std::vector<std::optional<BattleOdds>> sweep = ExactWholeBattleSweep(
            c.dice, c.attackerLow, c.attackerHigh, c.defenderLow, c.defenderHigh, c.stop);
        const std::int32_t width = c.defenderHigh - c.defenderLow + 1;
        // The sweep is laid out row by row: index (attacker - attackerLow) * width + (defender -
        // defenderLow). In NothingWhereAThrowHasMoreThanTenPairs, index 3 is 10 against 11.
        ASSERT_EQ(sweep.size(), static_cast<std::size_t>(c.attackerHigh - c.attackerLow + 1) * width);
        // Every battle of small ranges, and a few of the large one (which still works through all
        // 3000 x 3000 states).
        const std::int32_t stride = c.defenderHigh > 100 ? 997 : 1;
        for (std::int32_t attacker = c.attackerHigh; attacker >= c.attackerLow; --attacker)
            for (std::int32_t defender = c.defenderHigh; defender >= c.defenderLow; defender -= stride) {
                const std::optional<BattleOdds>& odds =
                    sweep[static_cast<std::size_t>((attacker - c.attackerLow) * width + (defender - c.defenderLow))];
                const std::optional<ExactBattle> battle = ExactWholeBattle({c.dice, attacker, defender, c.stop});
                // The sweep and a single battle must agree on which states give no result, as well
                // as on the figures.
                ASSERT_EQ(odds.has_value(), battle.has_value()) << attacker << " v " << defender;
                if (!odds)
                    continue;
                // Expected armies and throws grow with the battle, so their tolerances scale with
                // the total armies.
                const double scale = attacker + defender;
                EXPECT_NEAR(odds->attackerWins, battle->odds.attackerWins, 1e-12) << attacker << " v " << defender;
                EXPECT_NEAR(odds->attackerLeft, battle->odds.attackerLeft, 1e-12 * scale);
                EXPECT_NEAR(odds->defenderLeft, battle->odds.defenderLeft, 1e-12 * scale);
                EXPECT_NEAR(odds->throws, battle->odds.throws, 1e-12 * scale);
            }
    }
}

TEST(ExactWholeBattle, NothingWhereAThrowHasMoreThanTenPairs)
{
    const RunSettings dice{11, 12, TieRule::Defender};
    // With 11 against 12 dice, 11 armies a side gives no result, while 10 armies on either side
    // does, as does 11 against 10 dice at any armies. These cases are consistent with pairs being
    // the lesser of the dice each side throws, each capped by its armies.
    EXPECT_FALSE(ExactWholeBattle({dice, 11, 11, 0}));
    EXPECT_FALSE(ExactWholeBattle({dice, 1000, 500, 20}));
    EXPECT_TRUE(ExactWholeBattle({dice, 10, 500, 0}));
    EXPECT_TRUE(ExactWholeBattle({dice, 500, 10, 0}));
    EXPECT_TRUE(ExactWholeBattle({RunSettings{11, 10, TieRule::Nobody}, 500, 500, 0}));
    const std::vector<std::optional<BattleOdds>> sweep = ExactWholeBattleSweep(dice, 9, 12, 10, 11, 0);
    ASSERT_EQ(sweep.size(), 8U);
    for (std::size_t k = 0; k < sweep.size(); ++k) {
        const std::int32_t attacker = 9 + static_cast<std::int32_t>(k / 2);
        const std::int32_t defender = 10 + static_cast<std::int32_t>(k % 2);
        // A sweep entry is expected exactly where the smaller side has at most 10 armies.
        EXPECT_EQ(sweep[k].has_value(), std::min(attacker, defender) <= 10) << attacker << " v " << defender;
    }
}

TEST(ExactWholeBattle, RefusesSettingsOutsideTheirRanges)
{
    const RunSettings dice{3, 2, TieRule::Defender};
    // The refused settings are: armies of 0 or above 1000000, a stop not below the attacker's
    // armies, a negative stop, 0 dice, and more than 32767 dice.
    for (const WholeBattleSettings& bad :
         {WholeBattleSettings{dice, 0, 5, 0}, WholeBattleSettings{dice, 5, 0, 0},
          WholeBattleSettings{dice, 1000001, 5, 0}, WholeBattleSettings{dice, 5, 1000001, 0},
          WholeBattleSettings{dice, 5, 5, 5}, WholeBattleSettings{dice, 5, 5, -1},
          WholeBattleSettings{RunSettings{0, 2, TieRule::Defender}, 5, 5, 0},
          WholeBattleSettings{RunSettings{3, 32768, TieRule::Defender}, 5, 5, 0}})
        EXPECT_THROW(ExactWholeBattle(bad), std::invalid_argument)
            << bad.dice.lngAttackerDice << " v " << bad.dice.lngDefenderDice << " dice, " << bad.attackerArmies
            << " v " << bad.defenderArmies << " armies, stop " << bad.stopAt;
    // Sweeps are refused when a range runs backwards, when stop is not below attackerLow, when
    // armies are out of range, and when a side has 0 dice.
    EXPECT_THROW(ExactWholeBattleSweep(dice, 5, 4, 1, 2, 0), std::invalid_argument);
    EXPECT_THROW(ExactWholeBattleSweep(dice, 1, 2, 3, 2, 0), std::invalid_argument);
    EXPECT_THROW(ExactWholeBattleSweep(dice, 3, 6, 1, 2, 3), std::invalid_argument);
    EXPECT_THROW(ExactWholeBattleSweep(dice, 1, 1000001, 1, 2, 0), std::invalid_argument);
    EXPECT_THROW(ExactWholeBattleSweep(RunSettings{1, 0, TieRule::Nobody}, 1, 2, 1, 2, 0), std::invalid_argument);
}

}  // namespace

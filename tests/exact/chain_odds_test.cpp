/*
 * Tests ExactChainOdds, the exact odds of attacking through a chain of territories, against
 * ReferenceChain, a memoised recursion over (territory, attacker, defender) states built from
 * enumerated throw counts and run in exact fractions for short chains and in long double for
 * larger ones. ExpectMatches checks the order of the ends, their probabilities, the chance of each
 * territory, the means, the throws and the at-least table, and lets only ends the chain dropped as
 * negligible be missing. Further tests tie one-territory chains to ExactWholeBattle, check
 * WinsWithAtLeast, and check long one-die chains against the negative binomial law, refusal when
 * throws have too many outcome pairs, and progress reporting and stopping.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "chain_odds.h"
#include "exact_fraction.h"
#include "house_rules.h"
#include "throw_enumeration.h"

namespace {

using fractions::Fraction;
using fractions::Whole;
using mMain::ChainEnd;
using mMain::ChainSettings;
using mMain::ExactChain;
using mMain::ExactChainOdds;
using mMain::RunSettings;
using mMain::TieRule;

using EndKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // territories, attacker, defender left

// The third parameter only selects the overload, so Ratio(n, d, Number{}) yields a reduced
// fraction or a long double quotient to suit the template's Number.
Fraction Ratio(Whole num, Whole den, Fraction) { return fractions::Reduced(num, den); }
long double Ratio(Whole num, Whole den, long double) { return static_cast<long double>(num) / static_cast<long double>(den); }
double ToDouble(long double x) { return static_cast<double>(x); }

// A chain worked out from the top down, state by state (territory, attacker, defender armies),
// each throw from the enumerated counts of every throw: the chance of each end and the expected
// throws, as exact fractions or in long double.
template <class Number>
class ReferenceChain {
public:
    explicit ReferenceChain(ChainSettings settings) : s_(std::move(settings)) {}

    // The chance of each end reachable from a state, keyed by territories taken and armies left on
    // each side, and the expected throws still to come from that state.
    struct Outlook {
        std::map<EndKey, Number> ends;
        Number throws{};
    };

    // Solves from the first territory's starting state; the returned reference stays valid because
    // std::map never moves its elements on insertion.
    const Outlook& FromTheStart() { return Solve(0, s_.attackerArmies, s_.defenderArmies.front()); }

private:
    // Memoised by state; every throw leads to fewer armies and every conquest leads to a later
    // territory, so the recursion ends, and each state is solved once.
    const Outlook& Solve(std::size_t t, std::int32_t attacker, std::int32_t defender)
    {
        const auto key = std::make_tuple(t, attacker, defender);
        if (const auto found = solved_.find(key); found != solved_.end())
            return found->second;
        const auto taken = static_cast<std::int32_t>(t);
        Outlook outlook;
        const Number one = Ratio(1, 1, Number{});
        if (defender == 0) {
            // The armies that move on; e.g. 6 armies with leave 2 and stop 1 move on with 4, while
            // a leave above the armies records 0 left rather than a negative count.
            const std::int32_t fighting = attacker - s_.leave;
            // On the last territory the chain is won and the attacker keeps every army, with no
            // leave taken off.
            if (t + 1 == s_.defenderArmies.size())
                outlook.ends[{taken + 1, attacker, 0}] = one;
            else if (fighting <= s_.stopAt)
                outlook.ends[{taken + 1, std::max(fighting, 0), 0}] = one;
            else
                outlook = Solve(t + 1, fighting, s_.defenderArmies[t + 1]);
        } else if (attacker <= s_.stopAt) {
            // The attacker has reached the stop before the defender fell, so this state is itself
            // an end.
            outlook.ends[{taken, attacker, defender}] = one;
        } else {
            // The same rules, with as many dice as each side can throw.
            RunSettings thrown = s_.dice;
            // Each side throws no more dice than it has armies; e.g. under 3-against-2 rules, 2
            // attackers against 5 defenders throw 2 dice against 2.
            thrown.lngAttackerDice = std::min(s_.dice.lngAttackerDice, attacker);
            thrown.lngDefenderDice = std::min(s_.dice.lngDefenderDice, defender);
            // counts[i][j] is read as the number of throws that cost the attacker i armies and the
            // defender j armies.
            const enumeration::SplitCounts counts = enumeration::EnumerateSplit(thrown);
            Whole all = 0;
            for (const auto& row : counts)
                for (const std::int64_t c : row)
                    all += c;
            // A throw of all ties is thrown again.
            const Whole changing = all - counts[0][0];
            // Only changing throws move the state, so the expected throws here are all / changing;
            // e.g. 36 throws of which 30 change something give 1.2.
            outlook.throws = Ratio(all, changing, Number{});
            for (std::size_t i = 0; i < counts.size(); ++i)
                for (std::size_t j = 0; j < counts.size(); ++j) {
                    // The all-ties outcome is already covered by dividing the shares by changing,
                    // and outcomes that never occur add nothing.
                    if (i + j == 0 || counts[i][j] == 0)
                        continue;
                    const Number share = Ratio(counts[i][j], changing, Number{});
                    // next stays valid through the nested Solve calls because std::map keeps its
                    // elements in place when others are inserted.
                    const Outlook& next = Solve(t, attacker - static_cast<std::int32_t>(i),
                                                defender - static_cast<std::int32_t>(j));
                    for (const auto& [end, p] : next.ends)
                        outlook.ends[end] = outlook.ends[end] + share * p;
                    outlook.throws = outlook.throws + share * next.throws;
                }
        }
        // The key cannot already be present, since the lookup above missed and no nested call
        // reaches this same state.
        return solved_.emplace(key, std::move(outlook)).first->second;
    }

    ChainSettings s_;
    std::map<std::tuple<std::size_t, std::int32_t, std::int32_t>, Outlook> solved_;
};

// The promised order is territories taken rising, then defender armies left falling, then attacker
// armies left rising.
bool InPromisedOrder(const std::vector<ChainEnd>& ends)
{
    return std::is_sorted(ends.begin(), ends.end(), [](const ChainEnd& x, const ChainEnd& y) {
        return std::make_tuple(x.territories, -x.defenderLeft, x.attackerLeft) <
               std::make_tuple(y.territories, -y.defenderLeft, y.attackerLeft);
    });
}

// Every figure of an exact chain against the reference's ends and throws.
template <class Number>
void ExpectMatches(const ExactChain& chain, const typename ReferenceChain<Number>::Outlook& expected,
                   std::size_t territories, double tolerance)
{
    EXPECT_TRUE(InPromisedOrder(chain.ends));
    // Only ends that negligible states alone lead to may be missing.
    double missing = 0;
    // Adds up the reference chance of every end the chain lacks; the total may exceed what the
    // chain reports as dropped only by a relative 1e-9, and dropped must itself stay below 1e-25.
    for (const auto& [key, p] : expected.ends)
        if (std::none_of(chain.ends.begin(), chain.ends.end(), [&key = key](const ChainEnd& end) {
                return EndKey{end.territories, end.attackerLeft, end.defenderLeft} == key;
            }))
            missing += ToDouble(p);
    EXPECT_LE(missing, chain.dropped * (1 + 1e-9));
    EXPECT_LE(chain.dropped, 1e-25);
    std::vector<double> conquered(territories, 0.0);
    std::vector<double> allTakenWith;  // [k]: every territory taken, k armies left
    double taken = 0;
    double attackerLeft = 0;
    double defenderLeft = 0;
    for (const ChainEnd& end : chain.ends) {
        const auto found = expected.ends.find({end.territories, end.attackerLeft, end.defenderLeft});
        ASSERT_NE(found, expected.ends.end()) << end.territories << ": " << end.attackerLeft << " v " << end.defenderLeft;
        const double p = ToDouble(found->second);
        // The slack lies between the tolerance and twice it, growing with p.
        EXPECT_NEAR(end.probability, p, tolerance * (1 + p)) << end.territories << ": " << end.attackerLeft;
        for (std::int32_t k = 0; k < end.territories; ++k)
            conquered[static_cast<std::size_t>(k)] += p;
        if (end.territories == static_cast<std::int32_t>(territories)) {
            // Grows the table to hold the largest count of armies left seen so far.
            allTakenWith.resize(std::max(allTakenWith.size(), static_cast<std::size_t>(end.attackerLeft) + 1), 0.0);
            allTakenWith[static_cast<std::size_t>(end.attackerLeft)] += p;
        }
        taken += p * end.territories;
        attackerLeft += p * end.attackerLeft;
        defenderLeft += p * end.defenderLeft;
    }
    ASSERT_EQ(chain.conquered.size(), territories);
    for (std::size_t k = 0; k < territories; ++k)
        EXPECT_NEAR(chain.conquered[k], conquered[k], tolerance) << "territory " << k;
    // territories is the expected number of territories taken, the p-weighted sum.
    EXPECT_NEAR(chain.territories, taken, tolerance);
    // Winning means taking the last territory, so it equals conquered.back().
    EXPECT_NEAR(chain.odds.attackerWins, conquered.back(), tolerance);
    EXPECT_NEAR(chain.odds.attackerLeft, attackerLeft, tolerance);
    EXPECT_NEAR(chain.odds.defenderLeft, defenderLeft, tolerance);
    EXPECT_NEAR(chain.odds.throws, ToDouble(expected.throws), tolerance);
    // atLeast[k - 1] is the chance of taking everything with at least k armies left, for k from 1;
    // with no such end it is empty. E.g. allTakenWith {0, 0.2, 0.1} gives atLeast {0.3, 0.1}.
    ASSERT_EQ(chain.atLeast.size(), allTakenWith.empty() ? 0 : allTakenWith.size() - 1);
    double above = 0;
    // Counting down, above accumulates the chance of k or more armies left.
    for (std::size_t k = allTakenWith.size(); k-- > 1;) {
        above += allTakenWith[k];
        EXPECT_NEAR(chain.atLeast[k - 1], above, tolerance) << "at least " << k;
    }
}

// A case written as a brace list: dice, attacking armies, defenders per territory, leave and stop.
struct SmallChain {
    RunSettings dice;
    std::int32_t attacker;
    std::vector<std::int32_t> defenders;
    std::int32_t leave, stop;
};

TEST(ExactChainOdds, ShortChainsMatchExactFractions)
{
    // Every tie rule, one to three dice a side, a stop, and a leave above what some conquests
    // have left (they end with all armies staying).
    for (const SmallChain& c : {SmallChain{{3, 2, TieRule::Defender}, 3, {1, 1, 1}, 1, 0},
                                SmallChain{{3, 2, TieRule::Defender}, 6, {2, 3}, 2, 1},
                                SmallChain{{2, 2, TieRule::Nobody}, 5, {2, 1, 2}, 1, 0},
                                SmallChain{{1, 1, TieRule::Defender}, 6, {2, 2, 1}, 1, 2},
                                SmallChain{{3, 3, TieRule::Nobody}, 5, {1, 2}, 3, 0},
                                SmallChain{{1, 2, TieRule::Defender}, 4, {1, 1, 1, 1}, 1, 0},
                                SmallChain{{3, 2, TieRule::Nobody}, 7, {3, 1, 2}, 2, 1},
                                SmallChain{{3, 2, TieRule::Attacker}, 6, {2, 3}, 2, 1},
                                SmallChain{{2, 3, TieRule::Attacker}, 7, {3, 1, 2}, 1, 0}}) {
        const ChainSettings settings{c.dice, c.attacker, c.defenders, c.leave, c.stop};
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " against " << c.dice.lngDefenderDice
                                        << " dice, " << c.dice.ties << ", " << c.attacker
                                        << " armies, " << c.defenders.size() << " territories, leave " << c.leave
                                        << ", stop " << c.stop);
        ReferenceChain<Fraction> reference(settings);
        const ReferenceChain<Fraction>::Outlook* expected = nullptr;
        // Building the fraction reference must not throw for these sizes.
        ASSERT_NO_THROW(expected = &reference.FromTheStart());
        const std::optional<ExactChain> chain = ExactChainOdds(settings);
        ASSERT_TRUE(chain);
        ExpectMatches<Fraction>(*chain, *expected, c.defenders.size(), 1e-14);
        EXPECT_LT(chain->totalError, 1e-14);
        // Short chains drop nothing, so dropped must be exactly zero.
        EXPECT_EQ(chain->dropped, 0.0);
    }
}

// Larger chains than fractions can follow, against the same recursion in long double.
TEST(ExactChainOdds, MidSizedChainsMatchALongDoubleRecursion)
{
    for (const SmallChain& c :
         {SmallChain{{3, 2, TieRule::Defender}, 72, {22, 8, 2, 2, 2, 7, 1, 1, 3, 1, 2, 3, 5, 1}, 1, 0},
          SmallChain{{3, 2, TieRule::Nobody}, 60, {10, 4, 12, 6}, 2, 5},
          SmallChain{{5, 4, TieRule::Defender}, 40, {9, 3, 7}, 3, 2},
          // Starts far enough ahead to end as a shifted battle, beside others.
          SmallChain{{3, 2, TieRule::Defender}, 200, std::vector<std::int32_t>(12, 5), 1, 0},
          SmallChain{{2, 2, TieRule::Nobody}, 170, std::vector<std::int32_t>(9, 4), 2, 3}}) {
        const ChainSettings settings{c.dice, c.attacker, c.defenders, c.leave, c.stop};
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " against " << c.dice.lngDefenderDice << ", "
                                        << c.attacker << " armies, " << c.defenders.size() << " territories");
        // Built from the same settings as the chain under test.
        ReferenceChain<long double> reference(settings);
        const std::optional<ExactChain> chain = ExactChainOdds(settings);
        ASSERT_TRUE(chain);
        ExpectMatches<long double>(*chain, reference.FromTheStart(), c.defenders.size(), 1e-12);
        EXPECT_LT(chain->totalError, 1e-13);
    }
}

// Found by an independent exact computation.
TEST(ExactChainOdds, ThreeAgainstTwoWithTheAdvantageMatchesPublishedFigures)
{
    const std::optional<ExactChain> chain = ExactChainOdds({RunSettings{3, 2, TieRule::Defender}, 3, {1, 1, 1}, 1, 0});
    ASSERT_TRUE(chain);
    // The chances of taking the first, second and all three territories of one army each.
    ASSERT_EQ(chain->conquered.size(), 3U);
    EXPECT_NEAR(chain->conquered[0], 0.916374635631, 5e-13);
    EXPECT_NEAR(chain->conquered[1], 0.579641418038, 5e-13);
    EXPECT_NEAR(chain->conquered[2], 0.159076538923, 5e-13);
}

// A chain of one territory is the whole battle, figure for figure.
TEST(ExactChainOdds, OneTerritoryIsTheWholeBattle)
{
    struct Case {
        RunSettings dice;
        std::int32_t attacker, defender, stop;
    };
    for (const Case& c :
         {Case{{3, 2, TieRule::Defender}, 10, 8, 0}, Case{{3, 2, TieRule::Nobody}, 30, 25, 5},
          Case{{2, 2, TieRule::Nobody}, 200, 150, 20}, Case{{5, 4, TieRule::Defender}, 50, 60, 0},
          Case{{1, 1, TieRule::Nobody}, 40, 40, 39}, Case{{3, 2, TieRule::Defender}, 1000000, 10, 0},
          Case{{3, 2, TieRule::Defender}, 3000, 3000, 100}, Case{{3, 2, TieRule::Attacker}, 30, 25, 5}}) {
        SCOPED_TRACE(testing::Message() << c.dice.lngAttackerDice << " against " << c.dice.lngDefenderDice
                                        << " dice, " << c.dice.ties << ", " << c.attacker
                                        << " against " << c.defender << ", stop " << c.stop);
        const std::optional<mMain::ExactBattle> battle = mMain::ExactWholeBattle({c.dice, c.attacker, c.defender, c.stop});
        const std::optional<ExactChain> chain = ExactChainOdds({c.dice, c.attacker, {c.defender}, 1, c.stop});
        ASSERT_TRUE(battle);
        ASSERT_TRUE(chain);
        // The chain's ends come in the same order as the battle's, so they are compared index by
        // index.
        ASSERT_EQ(chain->ends.size(), battle->ends.size());
        for (std::size_t k = 0; k < battle->ends.size(); ++k) {
            const mMain::BattleEnd& expected = battle->ends[k];
            const ChainEnd& end = chain->ends[k];
            // A one-territory end counts 1 territory exactly when no defender is left.
            EXPECT_EQ(end.territories, expected.defenderLeft == 0 ? 1 : 0);
            EXPECT_EQ(end.attackerLeft, expected.attackerLeft);
            EXPECT_EQ(end.defenderLeft, expected.defenderLeft);
            // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the chain must
            // reproduce the battle's arithmetic, not merely come close.
            EXPECT_DOUBLE_EQ(end.probability, expected.probability);
        }
        EXPECT_DOUBLE_EQ(chain->conquered.at(0), battle->odds.attackerWins);
        EXPECT_DOUBLE_EQ(chain->territories, battle->odds.attackerWins);
        EXPECT_DOUBLE_EQ(chain->odds.attackerWins, battle->odds.attackerWins);
        EXPECT_DOUBLE_EQ(chain->odds.attackerLeft, battle->odds.attackerLeft);
        EXPECT_DOUBLE_EQ(chain->odds.defenderLeft, battle->odds.defenderLeft);
        EXPECT_DOUBLE_EQ(chain->odds.throws, battle->odds.throws);
        EXPECT_DOUBLE_EQ(chain->totalError, battle->totalError);
        EXPECT_DOUBLE_EQ(chain->dropped, battle->dropped);
        // The battle's at-least table comes from its ends and must equal the chain's entry for
        // entry.
        const std::vector<double> atLeast = mMain::WinsWithAtLeast(battle->ends);
        ASSERT_EQ(chain->atLeast.size(), atLeast.size());
        for (std::size_t k = 0; k < atLeast.size(); ++k)
            EXPECT_DOUBLE_EQ(chain->atLeast[k], atLeast[k]) << "at least " << k + 1;
    }
}

TEST(WinsWithAtLeast, SumsTheWinsFromEachCountUp)
{
    // Ends in the order a battle gives them; the defender's holding ends count for nothing.
    const std::vector<mMain::BattleEnd> ends{{2, 3, 0.125}, {0, 1, 0.25}, {1, 0, 0.375}, {2, 0, 0.0625}, {5, 0, 0.1875}};
    const std::vector<double> atLeast = mMain::WinsWithAtLeast(ends);
    const std::vector<double> expected{0.625, 0.25, 0.1875, 0.1875, 0.1875};
    EXPECT_EQ(atLeast, expected);
    // An end where the defender holds on adds no entry, so the table is empty.
    EXPECT_TRUE(mMain::WinsWithAtLeast({{0, 4, 1.0}}).empty());
}

// One die a side: every throw costs one side an army, the attacker with the same chance
// throughout, so an attack through territories of D1..Dn armies leaving L behind in each takes
// them all with k armies left exactly when a battle of A - (n - 1) L against D1 + .. + Dn armies
// is won with k left: that is, when the attacker loses A - (n - 1) L - k armies before the
// defender's last, by the negative binomial law. A check of long chains, end by end.
TEST(ExactChainOdds, OneDieASideMatchesTheNegativeBinomialLaw)
{
    struct Case {
        std::int32_t attacker, territories, each, leave;
        TieRule ties;
    };
    for (const Case& c : {Case{30000, 100, 100, 3, TieRule::Defender}, Case{5000, 40, 50, 1, TieRule::Nobody},
                          Case{2000, 300, 3, 2, TieRule::Defender}, Case{3000, 40, 50, 2, TieRule::Attacker}}) {
        SCOPED_TRACE(testing::Message() << c.attacker << " against " << c.territories << " territories of " << c.each
                                        << ", leave " << c.leave << ", " << c.ties);
        const std::vector<std::int32_t> defenders(static_cast<std::size_t>(c.territories), c.each);
        const std::optional<ExactChain> chain =
            ExactChainOdds({RunSettings{1, 1, c.ties}, c.attacker, defenders, c.leave, 0});
        ASSERT_TRUE(chain);
        EXPECT_TRUE(InPromisedOrder(chain->ends));
        EXPECT_LT(chain->totalError, 1e-9);
        EXPECT_LE(chain->dropped, 1e-18);
        // The chance a single throw costs the attacker an army: 21 of the 36 pairs when ties go to
        // the defender, 15 when they go to the attacker, and half when ties are thrown again.
        const long double attackerLoses =
            c.ties == TieRule::Defender ? 21.0L / 36 : c.ties == TieRule::Attacker ? 15.0L / 36 : 0.5L;
        // The defending armies to beat in all.
        const std::int32_t n = c.territories * c.each;
        // The armies still fighting once n - 1 territories have each kept leave armies.
        const std::int32_t fighting = c.attacker - (c.territories - 1) * c.leave;
        long double lawOfAll = 0;
        for (const ChainEnd& end : chain->ends) {
            if (end.territories < c.territories)
                continue;
            // Attacker armies lost before the last defender falls.
            const std::int32_t lost = fighting - end.attackerLeft;
            ASSERT_GE(lost, 0);
            // Negative binomial chance C(n + lost - 1, lost) q^lost (1 - q)^n in logs via lgamma,
            // since the last throw must cost the defender.
            const long double law =
                std::exp(std::lgamma(static_cast<long double>(n) + lost) - std::lgamma(static_cast<long double>(lost) + 1) -
                         std::lgamma(static_cast<long double>(n)) + n * std::log1p(-attackerLoses) +
                         lost * std::log(attackerLoses));
            lawOfAll += law;
            // A relative tolerance, plus whatever the chain dropped.
            EXPECT_NEAR(end.probability, static_cast<double>(law), 1e-9 * static_cast<double>(law) + chain->dropped)
                << end.attackerLeft;
        }
        EXPECT_NEAR(chain->odds.attackerWins, static_cast<double>(lawOfAll), 1e-10);
        // The chance of taking more territories may not rise.
        for (std::size_t k = 1; k < chain->conquered.size(); ++k)
            EXPECT_LE(chain->conquered[k], chain->conquered[k - 1] + 1e-15);
    }
}

// Beyond kMaxOutcomePairs pairs in a throw the attack can reach there is nothing; a territory it
// cannot reach does not count.
TEST(ExactChainOdds, NothingWhereAReachableThrowHasTooManyPairs)
{
    // Twelve dice a side make the number of outcome pairs per throw depend on the armies in reach.
    const RunSettings dice{12, 12, TieRule::Defender};
    // With 5 and 10 defenders the chain is computed; with 11 in reach, whether second in the chain
    // or alone, there is no result.
    EXPECT_TRUE(ExactChainOdds({dice, 30, {5, 10}, 1, 0}));
    EXPECT_FALSE(ExactChainOdds({dice, 30, {5, 11}, 1, 0}));
    EXPECT_FALSE(ExactChainOdds({dice, 11, {11}, 1, 0}));
    // Taking the first leaves nobody to fight on.
    const std::optional<ExactChain> chain = ExactChainOdds({dice, 30, {5, 11}, 30, 0});
    ASSERT_TRUE(chain);
    EXPECT_GT(chain->conquered[0], 0.0);
    EXPECT_EQ(chain->conquered[1], 0.0);
    // A territory with no armies is refused outright.
    EXPECT_THROW(ExactChainOdds({dice, 30, {5, 0}, 1, 0}), std::invalid_argument);
}

TEST(ExactChainOdds, ReportsItsProgressAndStopsWhenAsked)
{
    std::atomic<bool> stop{false};
    std::atomic<double> done{0.0};
    // Twenty territories of 500 each, a chain large enough that progress is reported along the
    // way.
    const ChainSettings settings{RunSettings{3, 2, TieRule::Defender}, 20000, std::vector<std::int32_t>(20, 500), 1, 0};
    EXPECT_TRUE(ExactChainOdds(settings, {&stop, &done}));
    // A finished run reports its progress as exactly 1.
    EXPECT_EQ(done.load(), 1.0);
    // With the stop flag set before the call, the work throws WorkStopped and the reported
    // progress stays below 1.
    stop = true;
    done = 0;
    EXPECT_THROW(ExactChainOdds(settings, {&stop, &done}), mMain::WorkStopped);
    EXPECT_LT(done.load(), 1.0);
}

}  // namespace

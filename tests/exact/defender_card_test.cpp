/*
 * Checks DefenderCard, the table CardOf builds of how many dice a defender should throw against
 * each pattern of the attacker's dice, against bestplay::Reference, a separate best-play
 * recursion. ChainOf turns a bestplay::Attack into the ChainSettings CardOf takes, so both sides
 * see one battle. ReachOf walks the reference's own choices forward to find how likely each state
 * is met, and ExpectCardMatches uses that to check each row's attacker count, chances, chosen
 * dice, gain and range of matching attacker counts. Further tests pin published choices,
 * unreachable rows, refused inputs and stopping through a shared flag.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "attack_patterns.h"
#include "best_play_recursion.h"
#include "defender_card.h"

namespace {

using bestplay::Ties;
using mMain::ChainSettings;
using mMain::DefenderChoice;
using mMain::RunSettings;

// Maps the reference's tie rule onto TieRule and carries the face counts over; the result's field
// order is dice, attacker, defenders, leave, stop.
ChainSettings ChainOf(const bestplay::Attack& a)
{
    const mMain::TieRule ties = a.rules.ties == Ties::Defender   ? mMain::TieRule::Defender
                                : a.rules.ties == Ties::Attacker ? mMain::TieRule::Attacker
                                                                 : mMain::TieRule::Nobody;
    RunSettings dice{a.rules.attackerDice, a.rules.defenderDice, ties};
    dice.attackerFaces = a.rules.attackerFaces;
    dice.defenderFaces = a.rules.defenderFaces;
    return {dice, a.attacker, a.defenders, a.leave, a.stop};
}

// Default Rules with only the tie rule set, so dice counts and faces are whatever bestplay::Rules
// starts with.
bestplay::Attack Battle(int attacker, std::vector<int> defenders, Ties ties, int leave = 1, int stop = 0)
{
    bestplay::Rules rules;
    rules.ties = ties;
    return {rules, attacker, std::move(defenders), leave, stop};
}

// The patterns against which one die is best in the card's row of this defender count, as
// "6-5".
std::set<std::string> OneDieAgainst(const mMain::DefenderCard& card, std::size_t territory, std::int32_t defender)
{
    std::set<std::string> patterns;
    // Patterns are numbered on six faces with the card's pattern dice, so index p of a row's cells
    // decodes back to its faces here.
    const mMain::AttackPatterns numbering(6, card.patternDice);
    for (const mMain::CardRow& row : card.rows) {
        if (row.territory != territory || row.defender != defender)
            continue;
        for (std::size_t p = 0; p < row.cells.size(); ++p) {
            if (row.cells[p].bestDice != 1)
                continue;
            std::vector<std::string> faces;
            for (const std::int32_t face : numbering.Dice(static_cast<std::int32_t>(p)))
                faces.push_back(std::to_string(face));
            // Two-dice patterns are joined as "6-5"; a single die stands alone.
            patterns.insert(faces.size() == 2 ? faces[0] + "-" + faces[1] : faces.front());
        }
    }
    return patterns;
}

// How likely the attack passes through each state under the reference's choices, from the
// definition: each throw of the attacker's dice, the defender's chosen dice against it, each of
// their throws; a throw that costs nobody is thrown again. [(territory, defender)][attacker].
using Reach = std::map<std::pair<int, int>, std::map<int, long double>>;
Reach ReachOf(bestplay::Reference<long double>& reference, const bestplay::Attack& attack)
{
    const bestplay::Rules& r = attack.rules;
    Reach reach;
    std::map<int, long double> start{{attack.attacker, 1.0L}};
    // Territories in order; start holds the attacker counts, with their chances, that begin
    // attacking territory t.
    for (int t = 0; t < static_cast<int>(attack.defenders.size()); ++t) {
        const int top = attack.defenders[static_cast<std::size_t>(t)];
        reach[{t, top}] = start;
        std::map<int, long double> taken;
        // Defender counts from the top down: a throw only lowers counts, so every state feeding
        // row d is complete before row d is walked.
        for (int d = top; d >= 1; --d) {
            auto& row = reach[{t, d}];
            // Within a row, attacker counts from most to fewest for the same reason; lower counts
            // inserted into this row during the walk lie ahead of the reverse iterator, since
            // std::map insertion keeps iterators valid, and are still visited.
            for (auto it = row.rbegin(); it != row.rend(); ++it) {
                const auto [a, p] = *it;
                std::map<std::pair<int, int>, long double> law;
                long double changes = 0;
                const auto attacks = bestplay::AllThrows(std::min(r.attackerDice, a), r.attackerFaces);
                for (const auto& thrown : attacks) {
                    // The number of dice the reference has the defender throw against this throw.
                    const int k = reference.Choice(t, a, d, thrown);
                    const auto defends = bestplay::AllThrows(k, r.defenderFaces);
                    for (const auto& defended : defends) {
                        const auto lost = bestplay::Losses(r, thrown, defended);
                        // A throw that costs nobody is dropped and the rest rescaled by changes
                        // below, which equals throwing again.
                        if (lost.first + lost.second == 0)
                            continue;
                        // Every pair of attacker and defender throws weighs the same.
                        const long double q = 1.0L / (attacks.size() * defends.size());
                        law[lost] += q;
                        changes += q;
                    }
                }
                for (const auto& [lost, q] : law) {
                    const int a2 = a - lost.first;
                    const int d2 = d - lost.second;
                    // Defender gone: the territory is taken with a2 armies to carry on.
                    if (d2 == 0)
                        taken[a2] += p * q / changes;
                    else if (a2 > attack.stop)
                        reach[{t, d2}][a2] += p * q / changes;  // a lower row, or this row's fewer armies
                }
            }
        }
        // Only counts still above stop after leaving leave behind move on; with leave 2 and stop
        // 1, at least 4 armies are needed to start the next territory.
        start.clear();
        for (const auto& [left, p] : taken)
            if (left - attack.leave > attack.stop)
                start[left - attack.leave] += p;
    }
    return reach;
}

// Every row of the card against the reference: the attacker count most likely met there (from
// the card's pattern dice up, the most armies where two tie), the chance with each number of
// dice against each throw of the attacker and the dice chosen, the gain, and the attacker counts
// around the row with the same choices.
void ExpectCardMatches(const bestplay::Attack& attack)
{
    bestplay::Reference<long double> reference(attack);
    const mMain::DefenderCard card = mMain::CardOf(ChainOf(attack));
    const Reach reach = ReachOf(reference, attack);
    const int patternDice = std::min(attack.rules.attackerDice, attack.rules.defenderDice);
    const mMain::AttackPatterns numbering(attack.rules.attackerFaces, patternDice);
    std::size_t expectedRows = 0;
    // One row per defender count from 2 up to the territory's armies; {4, 3, 2} gives 3 + 2 + 1 =
    // 6 rows.
    for (const int d : attack.defenders)
        expectedRows += static_cast<std::size_t>(std::max(0, d - 1));
    ASSERT_EQ(card.rows.size(), expectedRows);
    EXPECT_EQ(card.patternDice, patternDice);
    for (const mMain::CardRow& row : card.rows) {
        const int t = static_cast<int>(row.territory);
        const int d = row.defender;
        SCOPED_TRACE("territory " + std::to_string(t) + ", defender " + std::to_string(d));
        int likeliest = 0;
        long double most = 0;
        // Map order is ascending and ties pass with >=, so the larger attacker count wins a tie;
        // counts below patternDice are passed over.
        if (const auto found = reach.find({t, d}); found != reach.end())
            for (const auto& [a, p] : found->second)
                if (a >= patternDice && p >= most)
                    likeliest = a, most = p;
        // A row never met with enough attacking armies must be blank on the card.
        if (likeliest == 0) {
            EXPECT_FALSE(row.attacker);
            EXPECT_TRUE(row.cells.empty());
            continue;
        }
        ASSERT_TRUE(row.attacker);
        EXPECT_EQ(*row.attacker, likeliest);
        EXPECT_NEAR(row.reach, static_cast<double>(most), 1e-13);
        const int a = *row.attacker;
        // The defender throws at most his dice or his armies, whichever is fewer.
        const int mostDice = std::min(attack.rules.defenderDice, d);
        EXPECT_EQ(row.mostDice, mostDice);
        ASSERT_EQ(row.cells.size(), static_cast<std::size_t>(numbering.Count()));
        // The reference's choice for each six-faced throw at a given attacker count, compared as a
        // whole vector below.
        const auto choices = [&](int attacker) {
            std::vector<int> dice;
            for (const auto& thrown : bestplay::AllThrows(std::min(attack.rules.attackerDice, attacker), 6))
                dice.push_back(reference.Choice(t, attacker, d, thrown));
            return dice;
        };
        for (const auto& thrown : bestplay::AllThrows(std::min(attack.rules.attackerDice, a), 6)) {
            // Each attacker throw is looked up in its pattern's cell through the same numbering
            // the card uses.
            const mMain::CardCell& cell = row.cells[static_cast<std::size_t>(numbering.IndexOf(thrown.data()))];
            ASSERT_EQ(cell.chances.size(), static_cast<std::size_t>(mostDice));
            for (int k = 1; k <= mostDice; ++k)
                EXPECT_NEAR(cell.chances[static_cast<std::size_t>(k - 1)],
                            static_cast<double>(reference.ChanceWith(t, a, d, thrown, k)), 1e-13);
            EXPECT_EQ(cell.bestDice, reference.Choice(t, a, d, thrown));
            // The gain is the chance with the most dice less the chance with the chosen number.
            EXPECT_NEAR(cell.gain,
                        static_cast<double>(reference.ChanceWith(t, a, d, thrown, mostDice) -
                                            reference.ChanceWith(t, a, d, thrown, cell.bestDice)),
                        1e-13);
        }
        const std::vector<int> here = choices(a);
        // Only attacker counts that can be met: above stop and able to fill a pattern.
        for (int other = std::max(attack.stop + 1, patternDice); other <= attack.attacker; ++other) {
            if (other >= row.sameLow && other <= row.sameHigh) {
                EXPECT_EQ(choices(other), here) << other;
            } else if (other == row.sameLow - 1 || other == row.sameHigh + 1) {
                EXPECT_NE(choices(other), here) << other;  // the range ends where a choice differs
            }
        }
    }
}

// The published choices: ties to the defender, at the start of 10 against 8 and of 3 against 2.
TEST(DefenderCard, OneDieAgainstThePublishedPatterns)
{
    // 10 against 8 gives rows for defender counts 8 down to 2, seven in all, the first met at the
    // full 10 armies.
    const mMain::DefenderCard ten = mMain::CardOf(ChainOf(Battle(10, {8}, Ties::Defender)));
    ASSERT_EQ(ten.rows.size(), 7u);
    EXPECT_EQ(ten.rows.front().defender, 8);
    EXPECT_EQ(ten.rows.front().attacker, 10);
    EXPECT_EQ(OneDieAgainst(ten, 0, 8), (std::set<std::string>{"6-6", "6-5", "6-4", "5-5", "5-4", "4-4"}));
    const mMain::DefenderCard three = mMain::CardOf(ChainOf(Battle(3, {2}, Ties::Defender)));
    ASSERT_EQ(three.rows.size(), 1u);
    EXPECT_EQ(three.rows.front().attacker, 3);
    EXPECT_EQ(OneDieAgainst(three, 0, 2), (std::set<std::string>{"6-6", "6-5", "5-5", "4-4"}));
}

TEST(DefenderCard, EveryRowMatchesTheRecursion)
{
    // Every tie rule, for a single territory and for a chain that leaves 2 behind and stops at 1.
    for (const Ties ties : {Ties::Defender, Ties::Nobody, Ties::Attacker}) {
        SCOPED_TRACE(static_cast<int>(ties));
        ExpectCardMatches(Battle(10, {8}, ties));
        ExpectCardMatches(Battle(14, {4, 3, 2}, ties, 2, 1));
    }
}

TEST(DefenderCard, RowsNoAttackReachesHaveNoAttacker)
{
    // One army throws one die: the card's two-dice patterns never meet these defenders.
    const mMain::DefenderCard card = mMain::CardOf(ChainOf(Battle(1, {3}, Ties::Defender)));
    ASSERT_EQ(card.rows.size(), 2u);
    for (const mMain::CardRow& row : card.rows) {
        EXPECT_FALSE(row.attacker);
        EXPECT_TRUE(row.cells.empty());
    }
    // A territory of one army has no row; the rows of a chain come territory by territory.
    const mMain::DefenderCard chain = mMain::CardOf(ChainOf(Battle(9, {3, 1, 2}, Ties::Nobody)));
    ASSERT_EQ(chain.rows.size(), 3u);
    EXPECT_EQ(std::make_tuple(chain.rows[0].territory, chain.rows[0].defender), std::make_tuple(std::size_t{0}, 3));
    EXPECT_EQ(std::make_tuple(chain.rows[2].territory, chain.rows[2].defender), std::make_tuple(std::size_t{2}, 2));
}

TEST(DefenderCard, RefusesADefenderOfOneDieAndStops)
{
    // A defender of one die and an attack of 10001 armies are both refused.
    ChainSettings one = ChainOf(Battle(10, {8}, Ties::Defender));
    one.dice.lngDefenderDice = 1;
    EXPECT_THROW(mMain::CardOf(one), std::invalid_argument);
    ChainSettings big = ChainOf(Battle(10001, {8}, Ties::Defender));
    EXPECT_THROW(mMain::CardOf(big), std::invalid_argument);
    // With the stop flag already set, a large card quits with WorkStopped; once cleared, a card
    // against 20 finishes its 19 rows and reports done as 1.0.
    std::atomic<bool> stop{true};
    std::atomic<double> done{0};
    EXPECT_THROW(mMain::CardOf(ChainOf(Battle(300, {200}, Ties::Defender)), {&stop, &done}), mMain::WorkStopped);
    stop = false;
    const mMain::DefenderCard card = mMain::CardOf(ChainOf(Battle(30, {20}, Ties::Defender)), {&stop, &done});
    EXPECT_EQ(card.rows.size(), 19u);
    EXPECT_EQ(done.load(), 1.0);
}

}  // namespace

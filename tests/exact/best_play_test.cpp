/*
 * Tests the defender's best play against bestplay::Reference, a recursion run in exact fractions
 * or in long double, and against fixed figures. BestDice and ChainOf turn the reference's rules
 * and attacks into the program's RunSettings and ChainSettings with best play switched on.
 * ExpectMatches then compares the ends, the chance of each territory, the means and every chosen
 * die count, state by state. Further tests check the choices in a few states, the option tables
 * from OptionsOf, and the limits that CheckBestPlay enforces.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_odds.h"
#include "best_defence.h"
#include "best_play_recursion.h"
#include "chain_odds.h"
#include "defender_play.h"

namespace {

using bestplay::EndKey;
using bestplay::Ties;
using mMain::ChainSettings;
using mMain::DefenderChoice;
using mMain::DieBonus;
using mMain::RunSettings;

// Maps the reference's rules onto RunSettings: its Ties onto the matching TieRule, faces as they
// stand, and each side's bonus with the All flag taking precedence over the Top flag, then sets
// best play.
RunSettings BestDice(const bestplay::Rules& r)
{
    const mMain::TieRule ties = r.ties == Ties::Defender   ? mMain::TieRule::Defender
                                : r.ties == Ties::Attacker ? mMain::TieRule::Attacker
                                                           : mMain::TieRule::Nobody;
    RunSettings s{r.attackerDice, r.defenderDice, ties};
    s.attackerFaces = r.attackerFaces;
    s.defenderFaces = r.defenderFaces;
    s.attackerBonus = r.attackerAll ? DieBonus::All : r.attackerTop ? DieBonus::High : DieBonus::None;
    s.defenderBonus = r.defenderAll ? DieBonus::All : r.defenderTop ? DieBonus::High : DieBonus::None;
    s.defenderChoice = DefenderChoice::Best;
    return s;
}

// The same attack as chain settings, in the order dice, attackers, defenders, leave, stop.
ChainSettings ChainOf(const bestplay::Attack& a)
{
    return {BestDice(a.rules), a.attacker, a.defenders, a.leave, a.stop};
}

// Every figure of the exact attack under best play against the reference: each end, the chance
// of each territory, the expected armies left and throws, and the defender's choice against
// every throw of the attacker in every state of every territory.
template <class Number>
void ExpectMatches(const bestplay::Attack& attack, double tolerance)
{
    // The reference is built from the same attack, so both sides solve identical states.
    bestplay::Reference<Number> reference(attack);
    const ChainSettings settings = ChainOf(attack);
    const std::shared_ptr<const mMain::DefenderPlay> play = mMain::PlanDefence(settings);
    const std::optional<mMain::ExactChain> chain = mMain::ExactChainOdds(settings, {}, play);
    ASSERT_TRUE(chain);
    // Every end of the exact chain must exist in the reference, and the reference's probability
    // for it then feeds the expected means and territory chances below.
    const auto& expected = reference.FromTheStart();
    EXPECT_EQ(chain->ends.size(), expected.ends.size());
    double attackerLeft = 0;
    double defenderLeft = 0;
    // conquered[t] collects the chance of every end that took more than t territories.
    std::vector<double> conquered(attack.defenders.size(), 0.0);
    for (const mMain::ChainEnd& end : chain->ends) {
        const auto found = expected.ends.find({end.territories, end.attackerLeft, end.defenderLeft});
        ASSERT_NE(found, expected.ends.end())
            << end.territories << ": " << end.attackerLeft << " v " << end.defenderLeft;
        const double p = bestplay::ToDouble(found->second);
        EXPECT_NEAR(end.probability, p, tolerance) << end.territories << ": " << end.attackerLeft << " v "
                                                   << end.defenderLeft;
        attackerLeft += p * end.attackerLeft;
        defenderLeft += p * end.defenderLeft;
        for (int t = 0; t < end.territories; ++t)
            conquered[static_cast<std::size_t>(t)] += p;
    }
    for (std::size_t t = 0; t < conquered.size(); ++t)
        EXPECT_NEAR(chain->conquered[t], conquered[t], tolerance) << "territory " << t;
    // Winning the chain is compared with the reference's chance from the starting state of the
    // first territory.
    EXPECT_NEAR(chain->odds.attackerWins, bestplay::ToDouble(reference.Chance(0, attack.attacker, attack.defenders[0])),
                tolerance);
    // These means grow with the attacker's armies, so their tolerance is scaled by that count.
    EXPECT_NEAR(chain->odds.attackerLeft, attackerLeft, tolerance * attack.attacker);
    EXPECT_NEAR(chain->odds.defenderLeft, defenderLeft, tolerance * attack.attacker);
    EXPECT_NEAR(chain->odds.throws, bestplay::ToDouble(expected.throws), tolerance * attack.attacker);

    // The choices, state by state.
    const bestplay::Rules& r = attack.rules;
    // Attacker counts at or below the stop never throw, so the loop starts just above it.
    for (std::size_t t = 0; t < attack.defenders.size(); ++t)
        for (int a = attack.stop + 1; a <= attack.attacker; ++a)
            for (int d = 1; d <= attack.defenders[t]; ++d) {
                // The attacker throws at most one die per army, and the play numbers its patterns
                // separately for each dice count.
                const int dice = std::min(r.attackerDice, a);
                const mMain::AttackPatterns& patterns = play->PatternsOf(dice);
                for (const std::vector<int>& thrown : bestplay::AllThrows(dice, r.attackerFaces)) {
                    // Turns the enumerated throw into the pattern index the play stores its
                    // choices by.
                    const std::int32_t pattern = patterns.IndexOf(thrown.data());
                    ASSERT_EQ(play->DiceAt(t, a, d, pattern),
                              reference.Choice(static_cast<int>(t), a, d, thrown))
                        << "territory " << t << ", " << a << " v " << d << ", the attacker's highest " << thrown[0];
                }
            }
}

// Rules with the given dice and tie rule; every other field keeps the reference's default.
bestplay::Rules Dice(int attacker, int defender, Ties ties)
{
    bestplay::Rules r;
    r.attackerDice = attacker;
    r.defenderDice = defender;
    r.ties = ties;
    return r;
}

TEST(BestPlay, SmallBattlesAndChainsMatchExactFractions)
{
    // Unusual faces and a bonus flag, so house rules are checked along with plain dice.
    bestplay::Rules houseRules = Dice(3, 2, Ties::Defender);
    houseRules.attackerFaces = 5;
    houseRules.defenderFaces = 4;
    houseRules.defenderTop = 1;
    bestplay::Rules allBonus = Dice(2, 2, Ties::Nobody);
    allBonus.attackerAll = 1;
    allBonus.defenderFaces = 7;
    // Each case gives rules, attacking armies and defenders per territory, and optionally leave
    // and stop, which otherwise take Attack's defaults.
    const std::vector<bestplay::Attack> cases = {
        {Dice(3, 2, Ties::Defender), 5, {4}},
        {Dice(3, 2, Ties::Nobody), 4, {3}},
        {Dice(3, 3, Ties::Defender), 4, {4}},
        {Dice(2, 3, Ties::Nobody), 3, {4}},
        {Dice(3, 2, Ties::Defender), 6, {3}, 1, 2},
        {houseRules, 4, {3}},
        {allBonus, 4, {3}},
        {Dice(3, 2, Ties::Defender), 6, {2, 1, 2}, 1, 0},
        {Dice(3, 2, Ties::Nobody), 6, {2, 2}, 2, 1},
        {Dice(3, 2, Ties::Attacker), 4, {5}},
        {Dice(3, 3, Ties::Attacker), 5, {2, 3}, 1, 1},
    };
    for (const bestplay::Attack& attack : cases) {
        SCOPED_TRACE(std::to_string(attack.attacker) + " against " + std::to_string(attack.defenders.size()) +
                     " territories, " + std::to_string(attack.rules.attackerDice) + " v " +
                     std::to_string(attack.rules.defenderDice) + " dice");
        // With an exact reference only the program's own rounding remains, hence the tight
        // tolerance of 1e-15.
        ExpectMatches<fractions::Fraction>(attack, 1e-15);
    }
}

TEST(BestPlay, LargerBattlesAndAChainMatchALongDoubleRecursion)
{
    const std::vector<bestplay::Attack> cases = {
        {Dice(3, 2, Ties::Defender), 10, {8}},
        {Dice(3, 2, Ties::Nobody), 10, {8}},
        {Dice(3, 2, Ties::Defender), 20, {5, 3, 2}, 1, 0},
        {Dice(3, 2, Ties::Nobody), 14, {4, 6}, 2, 1},
        {Dice(3, 2, Ties::Attacker), 6, {12}},
        {Dice(3, 2, Ties::Attacker), 10, {3, 5, 2}, 1, 0},
    };
    for (const bestplay::Attack& attack : cases) {
        SCOPED_TRACE(std::to_string(attack.attacker) + " against " + std::to_string(attack.defenders.size()) +
                     " territories");
        // The looser tolerance allows for rounding in the long double reference.
        ExpectMatches<long double>(attack, 1e-13);
    }
}

// Win chances for 10 against 8 under each tie rule with the most dice, and under two of them with
// best play; in each pair shown, best play lowers the attacker's chance.
TEST(BestPlay, PublishedFigures)
{
    struct Case {
        mMain::TieRule ties;
        DefenderChoice choice;
        double attackerWins;
    };
    for (const Case& c : {Case{mMain::TieRule::Defender, DefenderChoice::Most, 0.7239699784664874},
                          Case{mMain::TieRule::Defender, DefenderChoice::Best, 0.635376798548798},
                          Case{mMain::TieRule::Attacker, DefenderChoice::Most, 0.9850633074371303},
                          Case{mMain::TieRule::Nobody, DefenderChoice::Most, 0.942587946525605},
                          Case{mMain::TieRule::Nobody, DefenderChoice::Best, 0.899105208743546}}) {
        RunSettings dice{3, 2, c.ties};
        dice.defenderChoice = c.choice;
        const std::optional<mMain::ExactBattle> battle = mMain::ExactWholeBattle({dice, 10, 8, 0});
        ASSERT_TRUE(battle);
        EXPECT_NEAR(battle->odds.attackerWins, c.attackerWins, 2e-15);
    }
    RunSettings dice{3, 2, mMain::TieRule::Defender};
    dice.defenderChoice = DefenderChoice::Best;
    const std::optional<mMain::ExactChain> chain = mMain::ExactChainOdds({dice, 20, {5, 3, 2}, 1, 0});
    ASSERT_TRUE(chain);
    EXPECT_NEAR(chain->odds.attackerWins, 0.943790904704734, 2e-15);
}

TEST(BestPlay, TheDefenderThrowsOneDieAgainstTheHighestDice)
{
    RunSettings dice{3, 2, mMain::TieRule::Defender};
    dice.defenderChoice = DefenderChoice::Best;
    // Planned for 10 against 8, so the queries below stay inside the planned states.
    const auto play = mMain::PlanDefence({dice, 10, {8}, 1, 0});
    // Lists the three-dice patterns against which the defender throws one die, each written as its
    // two highest dice.
    const auto oneDieAgainst = [&](std::int32_t attacker, std::int32_t defender) {
        std::vector<std::string> patterns;
        // Patterns are numbered from 0 to Count() - 1 for three attacker dice.
        const mMain::AttackPatterns& numbered = play->PatternsOf(3);
        for (std::int32_t p = 0; p < numbered.Count(); ++p)
            if (play->DiceAt(0, attacker, defender, p) == 1)
                patterns.push_back(std::to_string(numbered.Dice(p)[0]) + "-" + std::to_string(numbered.Dice(p)[1]));
        return patterns;
    };
    // In both states the list keeps the order of the pattern numbering, which the expected vectors
    // rely on.
    EXPECT_EQ(oneDieAgainst(10, 8), (std::vector<std::string>{"6-6", "6-5", "6-4", "5-5", "5-4", "4-4"}));
    EXPECT_EQ(oneDieAgainst(3, 2), (std::vector<std::string>{"6-6", "6-5", "5-5", "4-4"}));
    // With one army the defender has no choice.
    EXPECT_EQ(oneDieAgainst(10, 1).size(), 21U);
}

// The defender's card: in each state asked for, the chance with each number of dice against
// each pattern, as the reference has it, and the dice best play throws.
TEST(BestPlay, OptionsOfStatesMatchTheRecursion)
{
    const bestplay::Attack attack{Dice(3, 2, Ties::Defender), 20, {5, 3, 2}, 1, 0};
    bestplay::Reference<long double> reference(attack);
    const ChainSettings settings = ChainOf(attack);
    // Each state is territory, attacker armies and defender armies, within that territory's
    // starting armies.
    const std::vector<mMain::DefenceState> states = {{0, 20, 5}, {1, 12, 3}, {0, 3, 2}, {2, 7, 1}, {0, 9, 4}};
    const std::vector<mMain::DefenceOptions> options = mMain::OptionsOf(settings, states);
    const auto play = mMain::PlanDefence(settings);
    ASSERT_EQ(options.size(), states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        const mMain::DefenceState& s = states[i];
        EXPECT_EQ(options[i].state, s);
        const mMain::AttackPatterns& patterns = play->PatternsOf(options[i].attackerDice);
        for (const std::vector<int>& thrown : bestplay::AllThrows(options[i].attackerDice, 6)) {
            const auto p = static_cast<std::size_t>(patterns.IndexOf(thrown.data()));
            const int t = static_cast<int>(s.territory);
            // The defender may throw from one die up to the smaller of its armies and the rules' 2
            // dice, and there is one chance per option.
            ASSERT_EQ(options[i].chances[p].size(), static_cast<std::size_t>(std::min(2, s.defender)));
            for (int k = 1; k <= std::min(2, s.defender); ++k)
                EXPECT_NEAR(options[i].chances[p][static_cast<std::size_t>(k - 1)].win,
                            bestplay::ToDouble(reference.ChanceWith(t, s.attacker, s.defender, thrown, k)), 1e-13);
            EXPECT_EQ(options[i].chosen[p], reference.Choice(t, s.attacker, s.defender, thrown));
            // OptionsOf and the planned play must agree on every choice.
            EXPECT_EQ(options[i].chosen[p], play->DiceAt(s.territory, s.attacker, s.defender, static_cast<int>(p)));
        }
    }
    EXPECT_THROW(mMain::OptionsOf(settings, {{1, 20, 4}}), std::invalid_argument);  // 4 above the 3 there
}

TEST(BestPlay, RefusesBeyondItsLimits)
{
    RunSettings dice{3, 2, mMain::TieRule::Defender};
    dice.defenderChoice = DefenderChoice::Best;
    // Ten thousand a side is accepted.
    EXPECT_NO_THROW(mMain::CheckBestPlay({dice, 10000, {10000}, 1, 0}));
    // One attacker more than 10000 is refused.
    EXPECT_THROW(mMain::CheckBestPlay({dice, 10001, {5}, 1, 0}), std::invalid_argument);
    // Two territories holding 10001 defending armies between them are refused, though each alone
    // is below 10000.
    EXPECT_THROW(mMain::CheckBestPlay({dice, 50, {5000, 5001}, 1, 0}), std::invalid_argument);
    RunSettings many = dice;
    // Eleven defender dice are refused.
    many.lngDefenderDice = 11;
    EXPECT_THROW(mMain::CheckBestPlay({many, 50, {20}, 1, 0}), std::invalid_argument);
    RunSettings faces = dice;
    faces.attackerFaces = 100;
    EXPECT_NO_THROW(mMain::CheckBestPlay({faces, 50, {20}, 1, 0}));  // 5050 patterns of two dice
    // Three defender dice against 100-faced attacker dice are refused, and ExactWholeBattle
    // refuses the same settings.
    faces.lngDefenderDice = 3;
    EXPECT_THROW(mMain::CheckBestPlay({faces, 50, {20}, 1, 0}), std::invalid_argument);
    EXPECT_THROW(mMain::ExactWholeBattle({faces, 50, 20, 0}), std::invalid_argument);
}

}  // namespace

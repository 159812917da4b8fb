// The jump over many throws at once against the pass level by level, and the walk's chances in
// the strip before a line against exact fractions and exact binomial chances.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle_pass.h"
#include "battle_steps.h"
#include "exact_fraction.h"
#include "throw_jump.h"

namespace {

using mMain::JumpAxis;
using mMain::PassEnds;
using mMain::RunSettings;
using mMain::TieRule;
using Ends = std::map<std::pair<std::int32_t, std::int32_t>, double>;

// Every end of a pass by (attacker, defender) left.
Ends EndsOf(const PassEnds& pass)
{
    Ends ends;
    for (std::size_t k = 0; k < pass.wins.size(); ++k)
        ends[{pass.winsFirst + static_cast<std::int32_t>(k), 0}] += pass.wins[k];
    for (const auto& [key, p] : pass.stops)
        ends[{static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff)}] += p;
    return ends;
}

double TotalVariation(const Ends& x, Ends y)
{
    double sum = 0;
    for (const auto& [key, p] : x) {
        sum += std::abs(p - y[key]);
        y.erase(key);
    }
    for (const auto& [key, p] : y)
        sum += std::abs(p);
    return sum / 2;
}

double Total(const Ends& ends)
{
    long double sum = 0;
    for (const auto& [key, p] : ends)
        sum += p;
    return static_cast<double>(sum);
}

struct GridCase {
    const char* name;
    RunSettings dice;
    std::int32_t stop;
    std::int32_t attacker;
    std::int32_t defender;
    bool jumps;  // whether the battle is large enough for a jump
};

RunSettings Dice(std::int32_t attacker, std::int32_t defender, TieRule ties, std::int32_t faces = 6,
                 mMain::DieBonus defenderBonus = mMain::DieBonus::None)
{
    RunSettings dice{attacker, defender, ties};
    dice.attackerFaces = faces;
    dice.defenderFaces = faces;
    dice.defenderBonus = defenderBonus;
    return dice;
}

// Sizes from a single army to twenty thousand, sides unequal both ways, battles that either side
// wins and close ones; the dice, ties, stops, faces and a bonus each varied on their own.
const GridCase kGrid[] = {
    {"one army each", Dice(3, 2, TieRule::Defender), 0, 1, 1, false},
    {"small 3v2", Dice(3, 2, TieRule::Defender), 0, 7, 4, false},
    {"3v2 defender ties", Dice(3, 2, TieRule::Defender), 0, 20000, 15000, true},
    {"3v2 attacker ties", Dice(3, 2, TieRule::Attacker), 0, 9000, 12000, true},
    {"3v2 nobody's ties", Dice(3, 2, TieRule::Nobody), 0, 6000, 5000, true},
    {"1v1 defender ties", Dice(1, 1, TieRule::Defender), 0, 2000, 1500, true},
    {"1v1 close", Dice(1, 1, TieRule::Defender), 0, 1400, 1000, true},
    {"1v1 attacker ties, stop", Dice(1, 1, TieRule::Attacker), 900, 3000, 2000, true},
    {"3v2 stop near the start", Dice(3, 2, TieRule::Defender), 4990, 5000, 5000, false},
    {"3v2 stop half way", Dice(3, 2, TieRule::Defender), 2500, 5000, 2000, true},
    {"eight-sided dice", Dice(3, 2, TieRule::Defender, 8), 0, 4000, 5000, true},
    {"defender bonus", Dice(3, 2, TieRule::Nobody, 6, mMain::DieBonus::High), 0, 12000, 3000, true},
    {"3v3 nobody's ties", Dice(3, 3, TieRule::Nobody), 10, 3000, 3000, true},
    {"1v2 defender ties", Dice(1, 2, TieRule::Defender), 0, 5000, 300, true},
};

// Both ways of working out the jump's start, each against the pass level by level.
class JumpAgainstLevels : public ::testing::TestWithParam<std::tuple<GridCase, mMain::JumpRoute>> {};

TEST_P(JumpAgainstLevels, SameEndsAndThrows)
{
    const auto& [c, route] = GetParam();
    const std::optional<PassEnds> jump = mMain::JumpPass(c.dice, c.stop, c.attacker, c.defender, {}, {}, route);
    const PassEnds levels = mMain::LevelPass(c.dice, c.stop, c.attacker, {1.0}, c.defender);
    ASSERT_EQ(jump.has_value(), c.jumps);
    // Where it cannot jump, the pass forward goes level by level.
    const PassEnds jumped = jump ? *jump : mMain::ForwardPass(c.dice, c.stop, c.attacker, {1.0}, c.defender);
    const Ends jumpedEnds = EndsOf(jumped);
    EXPECT_LT(TotalVariation(jumpedEnds, EndsOf(levels)), 1e-10);
    EXPECT_NEAR(Total(jumpedEnds), 1.0, 1e-12);
    EXPECT_NEAR(jumped.throws, levels.throws, 1e-10 * levels.throws);
    EXPECT_LE(jumped.dropped, 1e-18);
}

INSTANTIATE_TEST_SUITE_P(Grid, JumpAgainstLevels,
                         ::testing::Combine(::testing::ValuesIn(kGrid),
                                            ::testing::Values(mMain::JumpRoute::Squarings, mMain::JumpRoute::Transform)),
                         [](const ::testing::TestParamInfo<std::tuple<GridCase, mMain::JumpRoute>>& tested) {
                             std::string name;
                             for (const char* p = std::get<0>(tested.param).name; *p != 0; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)) != 0)
                                     name += *p;
                             return name + (std::get<1>(tested.param) == mMain::JumpRoute::Squarings ? "BySquarings"
                                                                                                      : "ByTransform");
                         });

// A pass asked to stop stops, jump or not.
TEST(JumpAgainstLevels, StopsWhenAsked)
{
    std::atomic<bool> stop{true};
    const mMain::ExactWork work{&stop, nullptr};
    EXPECT_THROW(mMain::JumpPass(Dice(3, 2, TieRule::Defender), 0, 100000, 100000, work), mMain::WorkStopped);
}

// One die a side, ties to the defender: the attacker loses each throw with probability 7/12.
// Layered by the defender's losses, the chance of ever reaching n defender and k attacker
// armies lost is C(n + k, k) (7/12)^k (5/12)^n: the strip before a line of n + 1 is that one
// layer. In exact fractions, with few enough layers that every product is direct.
TEST(StripBeforeLine, OneDieEachInFractions)
{
    using fractions::Fraction;
    const std::int64_t layer = 10;
    const std::int64_t mostOther = 15;
    const auto strip = mMain::StripBeforeLine(mMain::MakeStep(Dice(1, 1, TieRule::Defender)), JumpAxis::Defender,
                                              layer, mostOther);
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->firstLayer, layer);
    ASSERT_EQ(strip->reached.size(), 1U);
    const mMain::Series& reached = strip->reached.front();
    EXPECT_LE(reached.Last(), mostOther);
    // Pascal's triangle of paths, each weighted by its chance.
    std::vector<std::vector<Fraction>> chance(layer + 1, std::vector<Fraction>(mostOther + 1, Fraction{0, 1}));
    chance[0][0] = Fraction{1, 1};
    for (std::int64_t n = 0; n <= layer; ++n)
        for (std::int64_t k = 0; k <= mostOther; ++k) {
            if (n > 0)
                chance[n][k] = chance[n][k] + chance[n - 1][k] * Fraction{5, 12};
            if (k > 0)
                chance[n][k] = chance[n][k] + chance[n][k - 1] * Fraction{7, 12};
        }
    for (std::int64_t k = 0; k <= mostOther; ++k) {
        const std::int64_t at = k - reached.first;
        const double got = at >= 0 && at < static_cast<std::int64_t>(reached.terms.size())
                               ? reached.terms[static_cast<std::size_t>(at)]
                               : 0.0;
        const double want = fractions::ToDouble(chance[layer][k]);
        EXPECT_NEAR(got, want, 1e-13 * want) << k;
    }
}

// The same by the walk's transform, against the binomial in long double: a transform rounds
// every chance by about the same amount, so each within 1e-13 of the largest, and the whole
// within 1e-12.
TEST(StripBeforeLine, OneDieEachByTransform)
{
    const std::int64_t layer = 3000;
    const auto strip = mMain::StripBeforeLine(mMain::MakeStep(Dice(1, 1, TieRule::Defender)), JumpAxis::Defender,
                                              layer, 1 << 20, {}, mMain::JumpRoute::Transform);
    ASSERT_TRUE(strip);
    const mMain::Series& reached = strip->reached.front();
    EXPECT_GT(reached.terms.size(), 1000U);
    const auto chance = [&](std::int64_t k) {
        const long double n = layer;
        const long double log = std::lgamma(n + k + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n + 1) +
                                k * std::log(7.0L / 12) + n * std::log(5.0L / 12);
        return static_cast<double>(std::exp(log));
    };
    const double largest = chance(layer * 7 / 5);
    double variation = 0;
    for (std::int64_t k = 0; k <= 4 * layer; ++k) {
        const std::int64_t at = k - reached.first;
        const double got = at >= 0 && at < static_cast<std::int64_t>(reached.terms.size())
                               ? reached.terms[static_cast<std::size_t>(at)]
                               : 0.0;
        const double want = chance(k);
        variation += std::abs(got - want);
        EXPECT_NEAR(got, want, 1e-13 * largest) << k;
    }
    EXPECT_LT(variation, 1e-12);
}

}  // namespace

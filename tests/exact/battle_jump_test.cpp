// The jump over many throws at once against the pass level by level, and the jump's landing
// against exact fractions and exact binomial chances.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle_pass.h"
#include "battle_steps.h"
#include "exact_fraction.h"
#include "throw_jump.h"

namespace {

using mMain::JumpLanding;
using mMain::PassEnds;
using mMain::RunSettings;
using mMain::TieRule;

// Every end of a pass by (attacker, defender) left.
std::map<std::pair<std::int32_t, std::int32_t>, double> EndsOf(const PassEnds& pass)
{
    std::map<std::pair<std::int32_t, std::int32_t>, double> ends;
    for (std::size_t k = 0; k < pass.wins.size(); ++k)
        ends[{pass.winsFirst + static_cast<std::int32_t>(k), 0}] += pass.wins[k];
    for (const auto& [key, p] : pass.stops)
        ends[{static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff)}] += p;
    return ends;
}

double TotalVariation(const std::map<std::pair<std::int32_t, std::int32_t>, double>& x,
                      std::map<std::pair<std::int32_t, std::int32_t>, double> y)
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

double Total(const std::map<std::pair<std::int32_t, std::int32_t>, double>& ends)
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

// Sizes from a single army to twenty thousand, sides unequal both ways; the dice, ties, stops,
// faces and a bonus each varied on their own.
const GridCase kGrid[] = {
    {"one army each", Dice(3, 2, TieRule::Defender), 0, 1, 1, false},
    {"small 3v2", Dice(3, 2, TieRule::Defender), 0, 7, 4, false},
    {"3v2 defender ties", Dice(3, 2, TieRule::Defender), 0, 20000, 15000, true},
    {"3v2 attacker ties", Dice(3, 2, TieRule::Attacker), 0, 9000, 12000, true},
    {"3v2 nobody's ties", Dice(3, 2, TieRule::Nobody), 0, 6000, 5000, true},
    {"1v1 defender ties", Dice(1, 1, TieRule::Defender), 0, 2000, 1500, true},
    {"1v1 attacker ties, stop", Dice(1, 1, TieRule::Attacker), 900, 3000, 2000, true},
    {"3v2 stop near the start", Dice(3, 2, TieRule::Defender), 4990, 5000, 5000, false},
    {"3v2 stop half way", Dice(3, 2, TieRule::Defender), 2500, 5000, 2000, true},
    {"eight-sided dice", Dice(3, 2, TieRule::Defender, 8), 0, 4000, 5000, true},
    {"defender bonus", Dice(3, 2, TieRule::Nobody, 6, mMain::DieBonus::High), 0, 12000, 3000, true},
    {"3v3 nobody's ties", Dice(3, 3, TieRule::Nobody), 10, 3000, 3000, true},
};

class JumpAgainstLevels : public ::testing::TestWithParam<GridCase> {};

TEST_P(JumpAgainstLevels, SameEndsAndThrows)
{
    const GridCase& c = GetParam();
    const PassEnds jumped = mMain::ForwardPass(c.dice, c.stop, c.attacker, {1.0}, c.defender);
    const PassEnds levels = mMain::LevelPass(c.dice, c.stop, c.attacker, {1.0}, c.defender);
    const auto jumpedEnds = EndsOf(jumped);
    EXPECT_LT(TotalVariation(jumpedEnds, EndsOf(levels)), 1e-10);
    EXPECT_NEAR(Total(jumpedEnds), 1.0, 1e-12);
    EXPECT_NEAR(jumped.throws, levels.throws, 1e-10 * levels.throws);
    EXPECT_LT(jumped.dropped, 1e-12);

    // The large cases do jump: the region of full dice leaves room for one.
    const mMain::Step full = mMain::MakeStep(c.dice);
    const std::int32_t pairs = std::min(c.dice.lngAttackerDice, c.dice.lngDefenderDice);
    const std::int64_t levelsJumped =
        mMain::SafeJump(full, c.attacker - std::max(c.dice.lngAttackerDice, c.stop + 1 + pairs),
                        c.defender - std::max(c.dice.lngDefenderDice, pairs + 1));
    EXPECT_EQ(levelsJumped > 0, c.jumps);
}

INSTANTIATE_TEST_SUITE_P(Grid, JumpAgainstLevels, ::testing::ValuesIn(kGrid),
                         [](const ::testing::TestParamInfo<GridCase>& tested) {
                             std::string name;
                             for (const char* p = tested.param.name; *p != 0; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)) != 0)
                                     name += *p;
                             return name;
                         });

// One die a side, ties to the defender: the attacker loses each throw with probability 21/36,
// so after n throws it has lost k with the binomial chance C(n, k) (7/12)^k (5/12)^(n - k). In
// exact fractions, with few enough throws that every product is direct.
TEST(ThrowJump, LandsOnTheBinomialInFractions)
{
    using fractions::Fraction;
    const std::int64_t throws = 30;
    const JumpLanding jump = mMain::Jump(mMain::MakeStep(Dice(1, 1, TieRule::Defender)), throws);
    ASSERT_EQ(jump.unit, 1);
    ASSERT_EQ(jump.landing.size(), 1U);
    const mMain::Series& lost = jump.landing.front();
    std::vector<Fraction> row{Fraction{1, 1}};  // the chances after so many throws, by losses
    for (std::int64_t n = 0; n < throws; ++n) {
        std::vector<Fraction> next(row.size() + 1, Fraction{0, 1});
        for (std::size_t k = 0; k < row.size(); ++k) {
            next[k] = next[k] + row[k] * Fraction{5, 12};
            next[k + 1] = next[k + 1] + row[k] * Fraction{7, 12};
        }
        row.swap(next);
    }
    for (std::size_t k = 0; k < row.size(); ++k) {
        const auto at = static_cast<std::int32_t>(k) - lost.first;
        const double got = at >= 0 && at < static_cast<std::int32_t>(lost.terms.size())
                               ? lost.terms[static_cast<std::size_t>(at)]
                               : 0.0;
        const double want = fractions::ToDouble(row[k]);
        EXPECT_NEAR(got, want, 1e-14 * want + 1e-300) << k;
    }
    EXPECT_DOUBLE_EQ(jump.throws, static_cast<double>(throws));
}

// The same over enough throws that the products go by transform: every chance above 1e-12 of
// the largest within 1e-11 of itself, against the binomial in long double.
TEST(ThrowJump, LandsOnTheBinomialByTransform)
{
    const std::int64_t throws = 5000;
    const JumpLanding jump = mMain::Jump(mMain::MakeStep(Dice(1, 1, TieRule::Defender)), throws);
    const mMain::Series& lost = jump.landing.front();
    const auto binomial = [&](std::int64_t k) {
        const long double n = throws;
        const long double log = std::lgamma(n + 1) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1) +
                                k * std::log(7.0L / 12) + (n - k) * std::log(5.0L / 12);
        return static_cast<double>(std::exp(log));
    };
    const double largest = binomial(throws * 7 / 12);
    double variation = 0;
    for (std::int64_t k = 0; k <= throws; ++k) {
        const std::int64_t at = k - lost.first;
        const double got = at >= 0 && at < static_cast<std::int64_t>(lost.terms.size())
                               ? lost.terms[static_cast<std::size_t>(at)]
                               : 0.0;
        const double want = binomial(k);
        variation += std::abs(got - want);
        if (want > 1e-12 * largest)
            EXPECT_NEAR(got, want, 1e-11 * want) << k;
    }
    EXPECT_LT(variation / 2, 1e-13);
    EXPECT_GT(lost.terms.size(), 200U);  // long enough for a transform
}

}  // namespace

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "literal_quicksort.h"
#include "run_model.h"

namespace {

using mMain::BoundedArray;
using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using mMain::TieRule;

// A run owner that never needs to do anything: these tests call single iterations.
class SilentView final : public mMain::RunView {
public:
    void YieldToEvents() override {}
    void ShowDone() override {}
    void ShowState() override {}
};

std::int32_t DieFrom(float r)
{
    RandomSource random(1);
    random.Script({r});
    return mMain::DieValue(random);
}

// The largest float below k/6 and the smallest one at or above it.
float Below(int k)
{
    float f = static_cast<float>(k / 6.0);
    while (static_cast<double>(f) >= k / 6.0)
        f = std::nextafter(f, 0.0f);
    return f;
}
float AtOrAbove(int k) { return std::nextafter(Below(k), 1.0f); }

TEST(DieValue, EveryFaceTakesASixthOfTheDraws)
{
    const float faces[] = {0.05f, 0.2f, 0.4f, 0.55f, 0.75f, 0.95f};
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(DieFrom(faces[face - 1]), face) << "r = " << faces[face - 1];
    EXPECT_EQ(DieFrom(0.0f), 1);
    EXPECT_EQ(DieFrom(0x1.fffffep-1f), 6);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(DieFrom(Below(k)), k) << "just below " << k << "/6";
        EXPECT_EQ(DieFrom(AtOrAbove(k)), k + 1) << "at " << k << "/6";
    }
}

TEST(DieValue, FromTheGeneratorsBitsMatchesTheFaceOfItsDraw)
{
    // Every value the generator can give, as the top 24 of its 32 bits.
    for (std::uint32_t k = 0; k < (1u << 24); ++k) {
        const std::uint32_t bits = (k << 8) | (k & 0xff);
        ASSERT_EQ(mMain::DieFaceFromBits(bits), mMain::DieFace(mMain::UnitFromBits(bits))) << "bits " << bits;
    }
    RandomSource dice(5);
    RandomSource units(5);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(mMain::DieValue(dice), mMain::DieFace(units.Next()));
}

TEST(RandomSourceValues, BurstDrawsTheSameSequenceAsTheSource)
{
    // The burst steps its own copy of the generator; it must hand out exactly what the
    // generator itself would, skips and jumps included.
    RandomSource direct(77);
    RandomSource burst(77);
    std::vector<std::int64_t> expected;
    for (int i = 0; i < 500; ++i) {
        expected.push_back(direct.NextDie());
        expected.push_back(direct.NextIndex(-3, 1 << 20));
        direct.SkipIf(i % 3 == 0);
        for (int k = 0; k < i % 40; ++k)
            direct.Skip();  // one value at a time, as the generator steps
    }
    std::vector<std::int64_t> actual;
    burst.Burst([&](auto& draws) {
        for (int i = 0; i < 500; ++i) {
            actual.push_back(draws.NextDie());
            actual.push_back(draws.NextIndex(-3, 1 << 20));
            draws.SkipIf(i % 3 == 0);
            draws.Discard(static_cast<std::uint64_t>(i % 40));  // jumps ahead from 16 on
        }
    });
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(burst.Next(), direct.Next());
}

TEST(RandomSourceValues, StayBelowOne)
{
    // The top of the generator's range must not round up to 1 in single precision.
    RandomSource random(99);
    float largest = 0.0f;
    for (int i = 0; i < 1 << 22; ++i)
        largest = std::max(largest, random.Next());
    EXPECT_LT(largest, 1.0f);
    EXPECT_GT(largest, 0.999f);
}

// Script for one iteration: the given dice first, then enough pivot draws.
std::vector<float> Script(const std::vector<std::int32_t>& dice, const std::vector<float>& pivots)
{
    std::vector<float> script;
    for (const std::int32_t face : dice)
        script.push_back((face - 0.5f) / 6.0f);
    script.insert(script.end(), pivots.begin(), pivots.end());
    return script;
}

TEST(Iteration, PairsHighestDiceAndChargesTheLowerSide)
{
    struct Case {
        TieRule ties;
        std::int64_t attackerLosses;
        std::int64_t defenderLosses;
    };
    // Attacker 6, 2, 6 against defender 6, 5: the pairs are (6, 6) and (6, 5); the 2 sits out.
    for (const Case c : {Case{TieRule::Nobody, 0, 1}, Case{TieRule::Defender, 1, 1}, Case{TieRule::Attacker, 0, 2}}) {
        RandomSource random(1);
        random.Script(Script({6, 2, 6, 6, 5}, std::vector<float>(4, 0.5f)));
        SilentView view;
        RunModel model(RunSettings{3, 2, c.ties}, view, random);
        model.Iterate();
        EXPECT_EQ(model.AttackRanked().Values(), (std::vector<std::int32_t>{6, 6, 2}));
        EXPECT_EQ(model.DefendRanked().Values(), (std::vector<std::int32_t>{6, 5}));
        EXPECT_EQ(model.Tallies().lngAttackerLosses, c.attackerLosses) << "ties " << static_cast<int>(c.ties);
        EXPECT_EQ(model.Tallies().lngDefenderLosses, c.defenderLosses) << "ties " << static_cast<int>(c.ties);
        EXPECT_EQ(model.Tallies().lngIterations, 1);
    }
}

TEST(Iteration, DrawsAttackerDiceThenDefenderDiceThenEachSortsPivots)
{
    // Distinct pivot draws after the dice: the attacker's sort must take the first of them.
    // The literal sort, fed the same remainder of the script, tells how many each side takes.
    const std::vector<std::int32_t> attack = {2, 5, 1, 4, 3, 5, 2};
    const std::vector<std::int32_t> defend = {6, 1, 3, 3};
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> pivots(12);
    for (float& p : pivots)
        p = unit(gen);

    RandomSource expected(1);
    expected.Script(pivots);
    BoundedArray attackSorted(1, attack);
    BoundedArray defendSorted(1, defend);
    literal::SortArray(attackSorted, expected);
    literal::SortArray(defendSorted, expected);

    std::vector<std::int32_t> dice = attack;
    dice.insert(dice.end(), defend.begin(), defend.end());
    RandomSource random(1);
    random.Script(Script(dice, pivots));
    SilentView view;
    RunModel model(RunSettings{7, 4, TieRule::Nobody}, view, random);
    model.Iterate();
    EXPECT_EQ(model.AttackRanked().Values(), (std::vector<std::int32_t>{5, 5, 4, 3, 2, 2, 1}));
    EXPECT_EQ(model.DefendRanked().Values(), (std::vector<std::int32_t>{6, 3, 3, 1}));
    EXPECT_EQ(random.ScriptedDrawn(), dice.size() + expected.ScriptedDrawn());
}

TEST(Iteration, CountsOnceAndChargesAtMostOneSidePerPair)
{
    // Where a tie costs someone every pair costs exactly one side; where it costs nobody, at most one.
    for (const TieRule ties : {TieRule::Nobody, TieRule::Defender, TieRule::Attacker}) {
        RandomSource random(11);
        SilentView view;
        RunModel model(RunSettings{4, 9, ties}, view, random);
        for (std::int64_t i = 1; i <= 2000; ++i) {
            const mMain::RunTallies before = model.Tallies();
            model.Iterate();
            const mMain::RunTallies& after = model.Tallies();
            const std::int64_t charged = after.lngAttackerLosses - before.lngAttackerLosses +
                                         after.lngDefenderLosses - before.lngDefenderLosses;
            ASSERT_EQ(after.lngIterations, i);
            if (ties != TieRule::Nobody)
                ASSERT_EQ(charged, 4);
            else
                ASSERT_LE(charged, 4);
        }
    }
}

void ExpectSameTallies(const mMain::RunTallies& actual, const mMain::RunTallies& expected)
{
    ASSERT_EQ(actual.lngIterations, expected.lngIterations);
    EXPECT_EQ(actual.lngAttackerLosses, expected.lngAttackerLosses);
    EXPECT_EQ(actual.lngDefenderLosses, expected.lngDefenderLosses);
    EXPECT_EQ(actual.attackerSquares, expected.attackerSquares);
    EXPECT_EQ(actual.defenderSquares, expected.defenderSquares);
    EXPECT_EQ(actual.lossProducts, expected.lossProducts);
    EXPECT_EQ(actual.outcomes, expected.outcomes);
}

TEST(Iteration, TalliesTheSpreadAndTheOutcomeOfEveryThrow)
{
    // Each throw's losses recounted from its ranked dice, and summed here as the run should.
    struct Case {
        RunSettings settings;
        bool keepsOutcomes;
    };
    for (const Case& c : {Case{{3, 2, TieRule::Defender}, true}, Case{{2, 3, TieRule::Nobody}, true},
                          Case{{7, 12, TieRule::Nobody}, true}, Case{{12, 10, TieRule::Defender}, true},
                          Case{{11, 11, TieRule::Nobody}, false}, Case{{40, 25, TieRule::Defender}, false},
                          Case{{3, 2, TieRule::Attacker}, true}, Case{{40, 25, TieRule::Attacker}, false}}) {
        const RunSettings& s = c.settings;
        SCOPED_TRACE(testing::Message() << s.lngAttackerDice << " against " << s.lngDefenderDice << ", ties "
                                        << static_cast<int>(s.ties));
        RandomSource random(31);
        SilentView view;
        RunModel model(s, view, random);
        mMain::RunTallies expected;
        for (int i = 0; i < 3000; ++i) {
            model.Iterate();
            const std::vector<std::int32_t>& attack = model.AttackRanked().Values();
            const std::vector<std::int32_t>& defend = model.DefendRanked().Values();
            std::int64_t a = 0;
            std::int64_t d = 0;
            for (std::size_t k = 0; k < std::min(attack.size(), defend.size()); ++k) {
                const bool tie = attack[k] == defend[k];
                d += attack[k] > defend[k] || (tie && s.ties == TieRule::Attacker);
                a += attack[k] < defend[k] || (tie && s.ties == TieRule::Defender);
            }
            ++expected.lngIterations;
            expected.lngAttackerLosses += a;
            expected.lngDefenderLosses += d;
            expected.attackerSquares += a * a;
            expected.defenderSquares += d * d;
            expected.lossProducts += a * d;
            if (c.keepsOutcomes)
                ++expected.outcomes.at(static_cast<std::size_t>(a)).at(static_cast<std::size_t>(d));
            // Checked along the way too: the tallies hold whenever they are read.
            if (i % 1000 == 0 || i == 2999)
                ExpectSameTallies(model.Tallies(), expected);
        }
        const mMain::RunTallies& t = model.Tallies();
        std::int64_t tabled = 0;
        for (const auto& row : t.outcomes)
            for (const std::int64_t count : row)
                tabled += count;
        EXPECT_EQ(tabled, c.keepsOutcomes ? t.lngIterations : 0);
        // The run's spread is not degenerate: the test would notice squares left out.
        EXPECT_GT(t.attackerSquares, t.lngAttackerLosses);
    }
}

TEST(RunModelSettings, RefusesDiceCountsTheSortCannotTake)
{
    SilentView view;
    for (const std::int32_t bad : {0, -1, 32768, INT32_MAX}) {
        EXPECT_THROW(RunModel(RunSettings{bad, 1, TieRule::Nobody}, view), std::invalid_argument) << bad;
        EXPECT_THROW(RunModel(RunSettings{1, bad, TieRule::Nobody}, view), std::invalid_argument) << bad;
    }
    EXPECT_NO_THROW(RunModel(RunSettings{32767, 1, TieRule::Nobody}, view));
}

}  // namespace

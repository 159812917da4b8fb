/*
 * Checks mMain's sort of a BoundedArray, whose indices may start anywhere, against a literal
 * transcription in literal_quicksort.h. Both sorts read the same scripted unit draws from
 * RandomSource, so matching values and a matching count of draws means they took the same pivots.
 * Whole arrays and sub-ranges are tried, with narrow and full-width values, up to the largest
 * array of 32767. The pivot mapping from a unit draw, and from the generator's bits, is checked
 * separately.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "dice_sort.h"
#include "literal_quicksort.h"

namespace {

using mMain::BoundedArray;
using mMain::RandomSource;
using Index = BoundedArray::Index;

// About one value in twenty is 0 and one is the largest float below 1, so both ends of the pivot
// range get picked. The min keeps every uniform value below 1.
std::vector<float> RandomUnits(std::mt19937& gen, std::size_t n)
{
    // Mostly uniform values, with the two extremes mixed in.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> pick(0, 19);
    std::vector<float> values(n);
    for (float& v : values) {
        const int k = pick(gen);
        v = k == 0 ? 0.0f : k == 1 ? 0x1.fffffep-1f : std::min(unit(gen), 0x1.fffffep-1f);
    }
    return values;
}

struct SortOutcome {
    std::vector<std::int32_t> values;
    std::size_t draws;
};

// Takes the array by value, so each sort works on its own copy of the same input. ScriptedDrawn
// reports how many scripted draws the sort consumed.
template <typename Sort>
SortOutcome SortScripted(BoundedArray ary, const std::vector<float>& script, Sort sort)
{
    RandomSource random(1);
    random.Script(script);
    sort(ary, random);
    return {ary.Values(), random.ScriptedDrawn()};
}

// Holds the sort against the literal transcription: the same array afterwards and the same
// number of draws from the same script (so the same draws), for whole arrays and sub-ranges.
void ExpectSameAsLiteral(std::mt19937& gen, std::int32_t minValue, std::int32_t maxValue, Index maxLength)
{
    std::uniform_int_distribution<std::int32_t> value(minValue, maxValue);
    std::uniform_int_distribution<Index> length(1, maxLength);
    // Lower bounds from -300 to 300 make sure nothing assumes indices start at 1. With lengths up
    // to 3000, every index still fits the int16_t that the literal QuickSort takes.
    std::uniform_int_distribution<Index> lowerBound(-300, 300);
    const Index n = length(gen);
    const Index lower = lowerBound(gen);
    std::vector<std::int32_t> values(static_cast<std::size_t>(n));
    std::generate(values.begin(), values.end(), [&] { return value(gen); });
    const BoundedArray ary(lower, values);
    const std::vector<float> script = RandomUnits(gen, static_cast<std::size_t>(n));

    // Both ends lie inside the array and are swapped so that from is not after to. Half the time
    // the whole array is sorted instead.
    std::uniform_int_distribution<Index> index(lower, lower + n - 1);
    Index from = index(gen);
    Index to = index(gen);
    if (from > to)
        std::swap(from, to);
    const bool whole = std::bernoulli_distribution(0.5)(gen);

    const SortOutcome expected = SortScripted(ary, script, [&](BoundedArray& a, RandomSource& r) {
        if (whole)
            literal::SortArray(a, r);
        else
            literal::QuickSort(a, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), r);
    });
    const SortOutcome actual = SortScripted(ary, script, [&](BoundedArray& a, RandomSource& r) {
        if (whole)
            mMain::SortArray(a, r);
        else
            mMain::QuickSort(a, from, to, r);
    });
    ASSERT_EQ(actual.values, expected.values) << "length " << n << ", bounds from " << lower;
    ASSERT_EQ(actual.draws, expected.draws) << "length " << n << ", bounds from " << lower;
}

TEST(DiceSort, MatchesLiteralAlgorithmOnDieValues)
{
    std::mt19937 gen(20261213);
    // 2900 rounds of short arrays up to 40 long, then 100 rounds up to 3000.
    for (int round = 0; round < 3000; ++round)
        ExpectSameAsLiteral(gen, 1, 6, round < 2900 ? 40 : 3000);
}

TEST(DiceSort, MatchesLiteralAlgorithmOnWideValues)
{
    std::mt19937 gen(7);
    for (int round = 0; round < 3000; ++round)
        ExpectSameAsLiteral(gen, INT32_MIN, INT32_MAX, 60);
    // Few distinct values, also at the ends of the integer range.
    for (int round = 0; round < 1000; ++round) {
        ExpectSameAsLiteral(gen, -3, 3, 200);
        ExpectSameAsLiteral(gen, INT32_MIN, INT32_MIN + 5, 200);
        ExpectSameAsLiteral(gen, INT32_MAX - 9, INT32_MAX, 200);
    }
}

TEST(DiceSort, LargestArrayMatchesLiteralAlgorithm)
{
    std::mt19937 gen(32767);
    std::uniform_int_distribution<std::int32_t> die(1, 6);
    std::vector<std::int32_t> values(32767);
    std::generate(values.begin(), values.end(), [&] { return die(gen); });
    const BoundedArray ary(1, values);
    // 32767 elements from index 1 reach the int16_t limit for the upper bound.
    ASSERT_EQ(ary.UpperBound(), 32767);
    const std::vector<float> script = RandomUnits(gen, values.size());

    const SortOutcome expected = SortScripted(ary, script, literal::SortArray);
    const SortOutcome actual =
        SortScripted(ary, script, [](BoundedArray& a, RandomSource& r) { mMain::SortArray(a, r); });
    // Checks that the literal sort itself sorts ascending before trusting it as the reference.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(expected.values, values);
    EXPECT_EQ(actual.values, expected.values);
    EXPECT_EQ(actual.draws, expected.draws);
}

TEST(DiceSort, SingleElementDrawsNothing)
{
    const SortOutcome outcome =
        SortScripted(BoundedArray(1, {4}), {}, [](BoundedArray& a, RandomSource& r) { mMain::SortArray(a, r); });
    EXPECT_EQ(outcome.values, std::vector<std::int32_t>{4});
    // An empty script works here only because one element needs no pivot.
    EXPECT_EQ(outcome.draws, 0u);
}

TEST(DiceSort, EqualValuesStayAndDrawOncePerElementButOne)
{
    for (const std::size_t n : {2u, 3u, 17u, 32767u}) {
        const std::vector<std::int32_t> values(n, 5);
        // All values equal: the sort leaves them as they are and takes n - 1 draws, one per
        // element but one.
        const SortOutcome outcome = SortScripted(BoundedArray(1, values), std::vector<float>(n - 1, 0.5f),
                                                 [](BoundedArray& a, RandomSource& r) { mMain::SortArray(a, r); });
        EXPECT_EQ(outcome.values, values);
        EXPECT_EQ(outcome.draws, n - 1) << n << " equal values";
    }
}

TEST(DiceSort, ThreeValuesSortWhateverTheDraws)
{
    // Covers both ends of the draw range and three values between them.
    for (const float r : {0.0f, 0.3f, 0.5f, 0.7f, 0x1.fffffep-1f}) {
        const SortOutcome outcome = SortScripted(BoundedArray(1, {3, 1, 2}), {r, r, r},
                                                 [](BoundedArray& a, RandomSource& r) { mMain::SortArray(a, r); });
        EXPECT_EQ(outcome.values, (std::vector<std::int32_t>{1, 2, 3})) << "r = " << r;
    }
}

TEST(PivotIndex, FollowsTheDraw)
{
    struct Case {
        float r;
        Index pivot;
    };
    // For indices 1..5, a draw r lands on index 1 + floor(5r): 0.1999999 gives 1, while 0.2 gives
    // 2. Just below 1 still gives 5.
    for (const Case c : {Case{0.0f, 1}, Case{0.1999999f, 1}, Case{0.2f, 2}, Case{0.3999999f, 2}, Case{0.4f, 3},
                         Case{0.7999999f, 4}, Case{0.8f, 5}, Case{0x1.fffffep-1f, 5}}) {
        EXPECT_EQ(mMain::IndexFromUnit(1, 5, c.r), c.pivot) << "r = " << c.r;
        // Where the indices start does not matter.
        EXPECT_EQ(mMain::IndexFromUnit(-32768, -32764, c.r), c.pivot - 32769) << "r = " << c.r;
    }
}

TEST(PivotIndex, FromTheGeneratorsBitsMatchesTheIndexOfItsDraw)
{
    // Every value the generator can give, for the smallest ranges and the largest.
    for (const Index upper : {2, 3, 5, 32767}) {
        for (std::uint32_t k = 0; k < (1u << 24); k += upper == 32767 ? 1 : 7) {
            // Only the top 24 bits vary, and the low 8 are zero. Every one of the 2^24 patterns is
            // tried for the 32767 range, and every seventh pattern for the small ranges.
            const std::uint32_t bits = k << 8;
            ASSERT_EQ(mMain::IndexFromBits(1, upper, bits), mMain::IndexFromUnit(1, upper, mMain::UnitFromBits(bits)))
                << "bits " << bits << ", range 1.." << upper;
        }
    }
}

}  // namespace

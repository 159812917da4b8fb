#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "battle_seed.h"

namespace {

using mMain::BattleSeed;

constexpr std::uint64_t kSweepSeeds[] = {0, 1, 2026, 0x9E3779B97F4A7C15u, std::numeric_limits<std::uint64_t>::max()};

TEST(BattleSeed, TheFirstBattleRunsOnTheSweepSeedItself)
{
    for (std::uint64_t seed : kSweepSeeds)
        EXPECT_EQ(BattleSeed(seed, 0), seed) << "sweep seed " << seed;
}

TEST(BattleSeed, NoTwoBattlesOfASweepOrOfNeighbouringSweepsShareASeed)
{
    // A sweep of 1-32767 against 1-3 dice has about 10^5 battles; the sweeps seeded S and S + 1
    // must not reuse each other's streams either.
    constexpr std::uint64_t kPlaces = 100000;
    for (std::uint64_t seed : kSweepSeeds) {
        std::unordered_set<std::uint64_t> seen;
        for (std::uint64_t sweep : {seed, seed + 1})
            for (std::uint64_t place = 0; place < kPlaces; ++place)
                seen.insert(BattleSeed(sweep, place));
        EXPECT_EQ(seen.size(), 2 * kPlaces) << "sweep seed " << seed;
    }
}

TEST(BattleSeed, NeighbouringPlacesDifferInHalfTheirBitsOnAverage)
{
    // Unrelated 64-bit words differ in a Binomial(64, 1/2) number of bits: mean 32, standard
    // deviation 4. The mean over n pairs may stray from 32 by its standard error 4 / sqrt(n);
    // a counter added without mixing would differ in one or two bits.
    constexpr int kPairs = 20000;
    for (std::uint64_t seed : kSweepSeeds) {
        double sum = 0;
        for (std::uint64_t place = 1; place <= kPairs; ++place)
            sum += std::popcount(BattleSeed(seed, place) ^ BattleSeed(seed, place + 1));
        const double standardError = 4.0 / std::sqrt(double{kPairs});
        EXPECT_NEAR(sum / kPairs, 32.0, 5 * standardError) << "sweep seed " << seed;
    }
}

}  // namespace

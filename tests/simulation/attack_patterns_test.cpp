/*
 * Checks AttackPatterns, which numbers every throw of a given number of dice as a list sorted from
 * the highest face down. Each index must give a sorted throw within 1..faces that IndexOf maps
 * back to the same index, and the throws must come in strictly falling lexicographic order. The
 * static count must match the table's count, and sizes past its limit must be refused.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "attack_patterns.h"

namespace {

using mMain::AttackPatterns;

// Every pattern in turn, highest first, numbered 0, 1, ...: the numbers name the patterns both
// ways, and their order is the order of the faces from the highest down.
TEST(AttackPatterns, NumberEveryPatternFromTheHighestDown)
{
    struct Case {
        std::int32_t faces, size, count;
    };
    // The counts are multisets of size dice from faces values, C(faces + size - 1, size): 6 and 2
    // give C(7, 2) = 21, 2 and 10 give C(11, 10) = 11, and 100 and 2 give C(101, 2) = 5050.
    for (const Case& c : {Case{6, 1, 6}, Case{6, 2, 21}, Case{6, 3, 56}, Case{2, 10, 11}, Case{100, 2, 5050}}) {
        const AttackPatterns patterns(c.faces, c.size);
        ASSERT_EQ(patterns.Count(), c.count);
        std::vector<std::int32_t> before;
        for (std::int32_t i = 0; i < patterns.Count(); ++i) {
            const std::vector<std::int32_t> dice = patterns.Dice(i);
            ASSERT_EQ(dice.size(), static_cast<std::size_t>(c.size));
            EXPECT_TRUE(std::is_sorted(dice.begin(), dice.end(), std::greater<>()));
            EXPECT_GE(dice.back(), 1);
            EXPECT_LE(dice.front(), c.faces);
            EXPECT_EQ(patterns.IndexOf(dice.data()), i);
            if (i > 0) {
                EXPECT_TRUE(std::lexicographical_compare(dice.begin(), dice.end(), before.begin(), before.end()));
            }
            before = dice;
        }
    }
    const AttackPatterns two(6, 2);
    EXPECT_EQ(two.Dice(0), (std::vector<std::int32_t>{6, 6}));
    // Indices 0 to 5 are 66, 65, ..., 61, so index 6 is the first throw led by a 5.
    EXPECT_EQ(two.Dice(6), (std::vector<std::int32_t>{5, 5}));
    EXPECT_EQ(two.Dice(20), (std::vector<std::int32_t>{1, 1}));
}

TEST(AttackPatterns, RefuseMoreThanBestPlayTables)
{
    EXPECT_EQ(AttackPatterns::CountOf(100, 2), 5050);
    // A count past the limit comes back as -1, and the constructor throws for those same settings;
    // 11 dice and 0 faces are refused as well.
    EXPECT_EQ(AttackPatterns::CountOf(100, 3), -1);
    EXPECT_THROW(AttackPatterns(100, 3), std::invalid_argument);
    EXPECT_THROW(AttackPatterns(6, 11), std::invalid_argument);
    EXPECT_THROW(AttackPatterns(0, 2), std::invalid_argument);
}

}  // namespace

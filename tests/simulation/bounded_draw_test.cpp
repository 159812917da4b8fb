#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "random_source.h"

namespace {

// The bounded method on 16-bit words, over every word: each value of every range from 2 to 100
// comes from exactly as many words, and just the 2^16 mod range surplus words are drawn again.
TEST(BoundedDraw, EveryValueFromEquallyManyWords)
{
    constexpr std::uint32_t kWords = 1u << 16;
    for (std::uint32_t range = 2; range <= 100; ++range) {
        std::vector<std::uint32_t> hits(range, 0);
        std::uint32_t redrawn = 0;
        for (std::uint32_t word = 0; word < kWords; ++word) {
            int calls = 0;
            // The first word, then one that is always kept: 0xFFFF, whose low half 2^16 - range
            // is never below 2^16 mod range.
            const auto value = mMain::BoundedDraw<std::uint16_t, std::uint32_t>(
                static_cast<std::uint16_t>(range),
                [&] { return static_cast<std::uint16_t>(calls++ == 0 ? word : 0xFFFF); });
            ASSERT_LT(value, range);
            if (calls > 1)
                ++redrawn;
            else
                ++hits[value];
        }
        EXPECT_EQ(redrawn, kWords % range) << range;
        for (std::uint32_t v = 0; v < range; ++v)
            EXPECT_EQ(hits[v], kWords / range) << range << ": " << v;
    }
}

// Faces drawn from the generator: all of 1..faces and nothing else, each about equally often
// (within 5 standard errors, seed fixed).
TEST(BoundedDraw, FacesOfTheGeneratorAreEvenlySpread)
{
    for (const std::int32_t faces : {2, 7, 8, 100}) {
        mMain::RandomSource random(99 + static_cast<std::uint64_t>(faces));
        constexpr std::int64_t kDraws = 400000;
        std::vector<std::int64_t> counts(static_cast<std::size_t>(faces) + 1, 0);
        for (std::int64_t i = 0; i < kDraws; ++i) {
            const std::int32_t face = random.NextFace(faces);
            ASSERT_GE(face, 1);
            ASSERT_LE(face, faces);
            ++counts[static_cast<std::size_t>(face)];
        }
        const double p = 1.0 / faces;
        const double se = std::sqrt(kDraws * p * (1 - p));
        for (std::int32_t f = 1; f <= faces; ++f)
            EXPECT_NEAR(static_cast<double>(counts[static_cast<std::size_t>(f)]), kDraws * p, 5 * se) << faces;
    }
}

}  // namespace

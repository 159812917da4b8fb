#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmoran::plots {

// A share for one count of armies left, exact and simulated where they exist.
struct CountShare {
    std::int32_t count = 0;
    std::optional<double> exact;
    std::optional<double> simulated;
};

// Counts gathered into bins of the smallest width of 1, 2 or 5 times a power of ten that keeps
// them to `most` bins, each from a multiple of its width (or the fewest counts), lowest first:
// a bar each that a reader can still tell apart, labelled at round counts.
struct CountBins {
    int width = 1;
    std::vector<std::int32_t> round;  // [bin] the multiple of width it starts from
    std::vector<std::int32_t> first;  // [bin] the first count in it: round, or the fewest counts
    std::vector<std::optional<double>> exact;      // [bin] the sum of its exact shares, if any
    std::vector<std::optional<double>> simulated;  // [bin] the sum of its simulated shares, if any
};

CountBins BinCounts(const std::vector<CountShare>& shares, std::size_t most);

}  // namespace velmoran::plots

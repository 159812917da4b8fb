#pragma once

#include <cstdint>

namespace mMain {

// The seed of the battle at place k (counted from 0) of a sweep whose seed is S. The first
// battle uses S itself, so a sweep of one battle is that battle run alone. Every later one
// gets S and k mixed as SplitMix64 mixes its counter: neighbouring places, and neighbouring
// sweep seeds, give unrelated streams, so a battle's figures depend only on S and its place,
// never on which thread ran it or when.
constexpr std::uint64_t BattleSeed(std::uint64_t sweepSeed, std::uint64_t place)
{
    if (place == 0)
        return sweepSeed;
    std::uint64_t z = sweepSeed + place * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace mMain

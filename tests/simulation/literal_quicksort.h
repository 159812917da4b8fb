#pragma once

// A plain, step-by-step transcription of the sort as designed, with its 16-bit range
// arguments and recursion on both parts. Slow on runs of equal values; the tests hold the
// real sort against it.

#include <cmath>
#include <cstdint>

#include "bounded_array.h"
#include "random_source.h"

namespace literal {

inline void QuickSort(mMain::BoundedArray& ary, std::int16_t lower, std::int16_t upper, mMain::RandomSource& random)
{
    if (upper <= lower)
        return;
    const float r = random.Next();
    const std::int16_t count = static_cast<std::int16_t>(upper - lower + 1);
    const auto p = static_cast<std::int16_t>(std::floor(static_cast<double>(count) * static_cast<double>(r) + lower));
    const std::int32_t pivot = ary(p);
    ary(p) = ary(lower);
    std::int16_t lo = lower;
    std::int16_t hi = upper;
    for (;;) {
        while (ary(hi) >= pivot) {
            --hi;
            if (hi <= lo)
                break;
        }
        if (hi <= lo) {
            ary(lo) = pivot;
            break;
        }
        ary(lo) = ary(hi);
        ++lo;
        while (ary(lo) < pivot) {
            ++lo;
            if (lo >= hi)
                break;
        }
        if (lo >= hi) {
            lo = hi;
            ary(hi) = pivot;
            break;
        }
        ary(hi) = ary(lo);
    }
    QuickSort(ary, lower, static_cast<std::int16_t>(lo - 1), random);
    QuickSort(ary, static_cast<std::int16_t>(lo + 1), upper, random);
}

inline void SortArray(mMain::BoundedArray& ary, mMain::RandomSource& random)
{
    QuickSort(ary, static_cast<std::int16_t>(ary.LowerBound()), static_cast<std::int16_t>(ary.UpperBound()), random);
}

}  // namespace literal

#pragma once

#include "bounded_array.h"
#include "random_source.h"

namespace mMain {

// The index of the pivot that the draw r picks from lower..upper: floor(count * r + lower),
// taken as lower + floor(count * r). The two agree, since count * r is exact in double
// precision and lower is whole; the second form does not depend on where the array starts.
inline BoundedArray::Index PivotIndex(BoundedArray::Index lower, BoundedArray::Index upper, float r)
{
    const BoundedArray::Index count = upper - lower + 1;
    return lower + static_cast<BoundedArray::Index>(static_cast<double>(count) * static_cast<double>(r));
}

// Sorts the whole array ascending, in place.
void SortArray(BoundedArray& ary, RandomSource& random = RandomSource::Process());

// Sorts ary(lower)..ary(upper) ascending, in place, leaving the rest alone. A quicksort with a
// random pivot and a moving hole: every range of two or more elements draws exactly one value,
// in pre-order (a range, then all of its left part, then its right part), and every element
// equal to the pivot ends up right of it.
void QuickSort(BoundedArray& ary, BoundedArray::Index lower, BoundedArray::Index upper,
               RandomSource& random = RandomSource::Process());

}  // namespace mMain

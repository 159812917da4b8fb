#pragma once

#include "bounded_array.h"
#include "random_source.h"

namespace mMain {

// Sorts the whole array ascending, in place.
void SortArray(BoundedArray& ary, RandomSource& random = RandomSource::Process());

// Sorts ary(lower)..ary(upper) ascending, in place, leaving the rest alone. A quicksort with a
// random pivot and a moving hole: every range of two or more elements draws exactly one value,
// in pre-order (a range, then all of its left part, then its right part), and every element
// equal to the pivot ends up right of it.
void QuickSort(BoundedArray& ary, BoundedArray::Index lower, BoundedArray::Index upper,
               RandomSource& random = RandomSource::Process());

}  // namespace mMain

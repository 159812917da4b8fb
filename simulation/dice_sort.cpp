#include "dice_sort.h"

#include <algorithm>

namespace mMain {

namespace {

using Index = BoundedArray::Index;

bool AllEqual(const std::int32_t* a, Index lower, Index upper)
{
    const std::int32_t first = a[lower];
    return std::all_of(a + lower + 1, a + upper + 1, [first](std::int32_t v) { return v == first; });
}

// a points at the array's first element; lower and upper are offsets from it.
void SortRange(std::int32_t* a, Index lower, Index upper, RandomSource& random)
{
    // The right part is handled by this loop rather than by recursion, so runs of equal
    // values (which peel off one pivot per level) cost no stack.
    while (upper > lower) {
        // On a range of equal values every level draws once and moves nothing but its own
        // pivot back into place: count - 1 draws and an unchanged range. Skipping straight to
        // that end turns the quadratic work on runs of equal dice into a linear scan.
        if (AllEqual(a, lower, upper)) {
            random.Discard(static_cast<std::uint64_t>(upper - lower));
            return;
        }

        const Index p = PivotIndex(lower, upper, random.Next());

        const std::int32_t pivot = a[p];
        a[p] = a[lower];  // a[lower] is now the hole
        Index lo = lower;
        Index hi = upper;
        for (;;) {
            while (a[hi] >= pivot) {
                if (--hi <= lo)
                    break;
            }
            if (hi <= lo) {
                a[lo] = pivot;
                break;
            }
            a[lo] = a[hi];  // the hole moves to hi
            ++lo;
            while (a[lo] < pivot) {
                if (++lo >= hi)
                    break;
            }
            if (lo >= hi) {
                lo = hi;
                a[hi] = pivot;
                break;
            }
            a[hi] = a[lo];  // the hole moves to lo
        }

        SortRange(a, lower, lo - 1, random);
        lower = lo + 1;
    }
}

}  // namespace

void SortArray(BoundedArray& ary, RandomSource& random)
{
    QuickSort(ary, ary.LowerBound(), ary.UpperBound(), random);
}

void QuickSort(BoundedArray& ary, Index lower, Index upper, RandomSource& random)
{
    if (upper <= lower)
        return;
    const Index origin = ary.LowerBound();
    SortRange(ary.data(), lower - origin, upper - origin, random);
}

}  // namespace mMain

#pragma once

// The sort's inner workings, shared by SortArray and by the simulation's iteration, which
// sorts inside one burst of draws (RandomSource::Burst). Every routine here works on a
// pointer to an array's first element, with offsets from it.

#include <algorithm>
#include <array>
#include <cstdint>

#include "bounded_array.h"

namespace mMain::sort_detail {

using Index = BoundedArray::Index;

// Ranges of this size or more whose values all lie within kSpan / 2 of their first one are
// sorted with their values counted (SortCounted): dice are such arrays.
inline constexpr Index kCountedFrom = 32;
inline constexpr int kSpan = 16;

// Sorts three elements in place.
inline void SortThree(std::int32_t* a)
{
    std::int32_t x = a[0];
    std::int32_t y = a[1];
    std::int32_t z = a[2];
    // A network of three compare-exchanges, written as selects so no branch depends on the data.
    const std::int32_t lowXY = x < y ? x : y;
    y = x < y ? y : x;
    x = lowXY;
    const std::int32_t highYZ = y < z ? z : y;
    y = y < z ? y : z;
    z = highYZ;
    a[0] = x < y ? x : y;
    a[1] = x < y ? y : x;
    a[2] = z;
}

// The scans that move the hole through a[lower..upper], the pivot taken out and a[lower] the
// hole; returns the pivot's final place.
Index PartitionByScans(std::int32_t* a, Index lower, Index upper, std::int32_t pivot);

// The same arrangement as PartitionByScans, for a pivot whose final place mid is known.
// Seen whole, the scans pair the values >= pivot left of mid, from the left, with the values
// < pivot from mid on, from the right, and rotate each pair through the hole: the first small
// value fills the hole at lower, the first large one its place, the second small one the
// first large one's place, and so on. One small value more than large ones stands right of
// mid; the last of them fills the last hole, and if it was not at mid itself, the large value
// at mid takes its place. Collecting the positions in blocks, without a branch per element,
// is several times faster on random data than scanning.
void PartitionAround(std::int32_t* a, Index lower, Index upper, std::int32_t pivot, Index mid);

// How many of each value a range holds, for values base .. base + kSpan - 1.
struct ValueCounts {
    std::int64_t base = 0;  // wider than the values: the window may reach below the smallest int
    std::array<Index, kSpan> count{};
    int first = 0;  // slot of the smallest value present
    int last = -1;  // slot of the largest value present

    bool OneValue() const { return first >= last; }
    std::int32_t Value(int slot) const { return static_cast<std::int32_t>(base + slot); }
    void Trim()
    {
        while (first <= last && count[static_cast<std::size_t>(first)] == 0)
            ++first;
        while (last >= first && count[static_cast<std::size_t>(last)] == 0)
            --last;
    }
};

// Counts the values of a[lower..upper] if they all lie in a[lower] - kSpan / 2 ..
// a[lower] + kSpan / 2 - 1.
bool CountValues(const std::int32_t* a, Index lower, Index upper, ValueCounts& counts);

// The draws of a range whose values are all equal: every level takes one pivot and puts it
// straight back, so count - 1 draws and nothing moves.
template <typename Draws>
void DrawForEqualValues(Index lower, Index upper, Draws& random)
{
    if (upper > lower)
        random.Discard(static_cast<std::uint64_t>(upper - lower));
}

// The sort for ranges with few distinct values, knowing how many of each the range holds:
// the pivot's final place comes from the counts, a pivot that is the smallest value only
// swaps with a[lower] (nothing else moves), and a split whose two parts each hold a single
// value needs no moving at all, as no later draw depends on their order.
template <typename Draws>
void SortCounted(std::int32_t* a, Index lower, Index upper, ValueCounts counts, Draws& random)
{
    while (upper > lower) {
        if (counts.OneValue()) {
            DrawForEqualValues(lower, upper, random);
            return;
        }
        const Index p = random.NextIndex(lower, upper);
        const std::int32_t pivot = a[p];
        const int slot = static_cast<int>(pivot - counts.base);
        Index smaller = 0;
        for (int k = counts.first; k < slot; ++k)
            smaller += counts.count[static_cast<std::size_t>(k)];

        if (smaller == 0) {
            a[p] = a[lower];
            a[lower] = pivot;
            --counts.count[static_cast<std::size_t>(slot)];
            counts.Trim();
            ++lower;
            continue;
        }

        ValueCounts left = counts;
        std::fill(left.count.begin() + slot, left.count.end(), 0);
        left.last = slot - 1;
        left.Trim();
        ValueCounts right = counts;
        std::fill(right.count.begin(), right.count.begin() + slot, 0);
        --right.count[static_cast<std::size_t>(slot)];
        right.first = slot;
        right.Trim();

        const Index mid = lower + smaller;
        a[p] = a[lower];
        if (left.OneValue() && right.OneValue()) {
            std::fill(a + lower, a + mid, left.Value(left.first));
            a[mid] = pivot;
            std::fill(a + mid + 1, a + upper + 1, right.Value(right.first));
            DrawForEqualValues(lower, mid - 1, random);
            DrawForEqualValues(mid + 1, upper, random);
            return;
        }
        PartitionAround(a, lower, upper, pivot, mid);
        SortCounted(a, lower, mid - 1, left, random);
        lower = mid + 1;
        counts = right;
    }
}

template <typename Draws>
void SortRangeLoop(std::int32_t* a, Index lower, Index upper, Draws& random);

// Ranges of at most three elements, settled without the general machinery; false for larger ones.
template <typename Draws>
inline bool SortTiny(std::int32_t* a, Index lower, Index upper, Draws& random)
{
    const Index count = upper - lower + 1;
    if (count <= 1)
        return true;
    if (count == 2) {
        // Whichever element the draw picks, both parts end up with at most one element.
        random.Skip();
        const std::int32_t x = a[lower];
        const std::int32_t y = a[upper];
        a[lower] = x < y ? x : y;
        a[upper] = x < y ? y : x;
        return true;
    }
    if (count == 3) {
        // The pivot leaves a part of two elements, which draws once more, unless exactly one
        // other element is smaller than it. The answer for each possible pivot is looked up by
        // the drawn index rather than branched on: the draws that follow wait for it, and a
        // branch on a random index is mispredicted two times in three.
        const std::int32_t x = a[lower];
        const std::int32_t y = a[lower + 1];
        const std::int32_t z = a[upper];
        const unsigned drawsAgain = static_cast<unsigned>((y < x) + (z < x) != 1) |
                                    static_cast<unsigned>((x < y) + (z < y) != 1) << 1 |
                                    static_cast<unsigned>((x < z) + (y < z) != 1) << 2;
        random.SkipIf((drawsAgain >> random.NextIndex(0, 2)) & 1u);
        SortThree(a + lower);
        return true;
    }
    return false;
}

// Sorts a[lower..upper] ascending with exactly the draws of the hole-moving quicksort.
template <typename Draws>
void SortRange(std::int32_t* a, Index lower, Index upper, Draws& random)
{
    if (!SortTiny(a, lower, upper, random))
        SortRangeLoop(a, lower, upper, random);
}

// For ranges of four elements or more.
template <typename Draws>
void SortRangeLoop(std::int32_t* a, Index lower, Index upper, Draws& random)
{
    // The right part is handled by this loop rather than by recursion, so runs of equal
    // values (which peel off one pivot per level) cost no stack.
    do {
        const Index count = upper - lower + 1;
        if (count >= kCountedFrom) {
            ValueCounts counts;
            if (CountValues(a, lower, upper, counts)) {
                SortCounted(a, lower, upper, counts, random);
                return;
            }
        }
        if (std::all_of(a + lower + 1, a + upper + 1, [first = a[lower]](std::int32_t v) { return v == first; })) {
            DrawForEqualValues(lower, upper, random);
            return;
        }

        const Index p = random.NextIndex(lower, upper);
        const std::int32_t pivot = a[p];
        a[p] = a[lower];
        const Index mid = PartitionByScans(a, lower, upper, pivot);
        SortRange(a, lower, mid - 1, random);
        lower = mid + 1;
    } while (!SortTiny(a, lower, upper, random));
}

}  // namespace mMain::sort_detail

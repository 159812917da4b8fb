#include "dice_sort.h"

#include <algorithm>
#include <array>

namespace mMain {

namespace {

using Index = BoundedArray::Index;

// All routines below work on a pointer to the array's first element, with offsets from it.

// Ranges of this size or more whose values span fewer than kSpan are sorted with their values
// counted (SortCounted): dice are such arrays.
constexpr Index kCountedFrom = 32;
constexpr int kSpan = 16;

// Sorts three elements in place.
void SortThree(std::int32_t* a)
{
    const std::int32_t lo01 = std::min(a[0], a[1]);
    const std::int32_t hi01 = std::max(a[0], a[1]);
    const std::int32_t hi = std::max(hi01, a[2]);
    const std::int32_t lo = std::min(lo01, a[2]);
    a[1] = lo01 + hi01 + a[2] - hi - lo;
    a[0] = lo;
    a[2] = hi;
}

// The scans that move the hole through a[lower..upper], the pivot taken out and a[lower] the
// hole; returns the pivot's final place.
Index PartitionByScans(std::int32_t* a, Index lower, Index upper, std::int32_t pivot)
{
    Index lo = lower;
    Index hi = upper;
    for (;;) {
        while (a[hi] >= pivot) {
            if (--hi <= lo)
                break;
        }
        if (hi <= lo) {
            a[lo] = pivot;
            return lo;
        }
        a[lo] = a[hi];  // the hole moves to hi
        ++lo;
        while (a[lo] < pivot) {
            if (++lo >= hi)
                break;
        }
        if (lo >= hi) {
            a[hi] = pivot;
            return hi;
        }
        a[hi] = a[lo];  // the hole moves to lo
    }
}

// The same arrangement as PartitionByScans, for a pivot whose final place mid is known.
// Seen whole, the scans pair the values >= pivot left of mid, from the left, with the values
// < pivot from mid on, from the right, and rotate each pair through the hole: the first small
// value fills the hole at lower, the first large one its place, the second small one the
// first large one's place, and so on. One small value more than large ones stands right of
// mid; the last of them fills the last hole, and if it was not at mid itself, the large value
// at mid takes its place. Collecting the positions in blocks, without a branch per element,
// is several times faster on random data than scanning.
void PartitionAround(std::int32_t* a, Index lower, Index upper, std::int32_t pivot, Index mid)
{
    if (mid == lower) {
        a[lower] = pivot;
        return;
    }
    constexpr Index kBlock = 256;
    std::array<Index, kBlock> larges;
    std::array<Index, kBlock> smalls;
    Index largeCount = 0, largeNext = 0, smallCount = 0, smallNext = 0;
    Index leftScan = lower + 1;  // next of (lower, mid) to look at, upwards
    Index rightScan = upper;     // next of [mid, upper] to look at, downwards
    Index hole = lower;
    for (;;) {
        while (smallNext == smallCount) {  // there is always one more small value from mid on
            smallCount = smallNext = 0;
            const Index stop = std::max(mid, rightScan - kBlock + 1);
            for (Index i = rightScan; i >= stop; --i) {
                smalls[static_cast<std::size_t>(smallCount)] = i;
                smallCount += a[i] < pivot;
            }
            rightScan = stop - 1;
        }
        const Index s = smalls[static_cast<std::size_t>(smallNext++)];
        a[hole] = a[s];

        while (largeNext == largeCount && leftScan < mid) {
            largeCount = largeNext = 0;
            const Index stop = std::min(mid, leftScan + kBlock);
            for (Index i = leftScan; i < stop; ++i) {
                larges[static_cast<std::size_t>(largeCount)] = i;
                largeCount += a[i] >= pivot;
            }
            leftScan = stop;
        }
        if (largeNext == largeCount) {
            a[s] = a[mid];
            a[mid] = pivot;
            return;
        }
        const Index g = larges[static_cast<std::size_t>(largeNext++)];
        a[s] = a[g];
        hole = g;
    }
}

// How many of each value a range holds, for values base .. base + kSpan - 1.
struct ValueCounts {
    std::int32_t base = 0;
    std::array<Index, kSpan> count{};
    int first = 0;  // slot of the smallest value present
    int last = -1;  // slot of the largest value present

    bool OneValue() const { return first >= last; }
    std::int32_t Value(int slot) const { return base + slot; }
    void Trim()
    {
        while (first <= last && count[static_cast<std::size_t>(first)] == 0)
            ++first;
        while (last >= first && count[static_cast<std::size_t>(last)] == 0)
            --last;
    }
};

// Counts the values of a[lower..upper] if they span fewer than kSpan.
bool CountValues(const std::int32_t* a, Index lower, Index upper, ValueCounts& counts)
{
    std::int32_t min = a[lower];
    std::int32_t max = a[lower];
    for (Index i = lower + 1; i <= upper; ++i) {
        min = std::min(min, a[i]);
        max = std::max(max, a[i]);
    }
    if (static_cast<std::int64_t>(max) - min >= kSpan)
        return false;
    counts.base = min;
    counts.first = 0;
    counts.last = max - min;
    for (int slot = 0; slot <= counts.last; ++slot) {
        const std::int32_t value = min + slot;
        Index n = 0;
        for (Index i = lower; i <= upper; ++i)
            n += a[i] == value;
        counts.count[static_cast<std::size_t>(slot)] = n;
    }
    return true;
}

// The draws of a range whose values are all equal: every level takes one pivot and puts it
// straight back, so count - 1 draws and nothing moves.
void DrawForEqualValues(Index lower, Index upper, RandomSource& random)
{
    if (upper > lower)
        random.Discard(static_cast<std::uint64_t>(upper - lower));
}

// The sort for ranges with few distinct values, knowing how many of each the range holds:
// the pivot's final place comes from the counts, a pivot that is the smallest value only
// swaps with a[lower] (nothing else moves), and a split whose two parts each hold a single
// value needs no moving at all, as no later draw depends on their order.
void SortCounted(std::int32_t* a, Index lower, Index upper, ValueCounts counts, RandomSource& random)
{
    while (upper > lower) {
        if (counts.OneValue()) {
            DrawForEqualValues(lower, upper, random);
            return;
        }
        const Index p = PivotIndex(lower, upper, random.Next());
        const std::int32_t pivot = a[p];
        const int slot = pivot - counts.base;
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

void SortRange(std::int32_t* a, Index lower, Index upper, RandomSource& random)
{
    // The right part is handled by this loop rather than by recursion, so runs of equal
    // values (which peel off one pivot per level) cost no stack.
    while (upper > lower) {
        const Index count = upper - lower + 1;
        if (count == 2) {
            // Whichever element the draw picks, both parts end up with at most one element.
            random.Skip();
            if (a[lower] > a[upper])
                std::swap(a[lower], a[upper]);
            return;
        }
        if (count == 3) {
            // The pivot leaves a part of two elements, which draws once more, unless exactly
            // one other element is smaller than it.
            const std::int32_t pivot = a[PivotIndex(lower, upper, random.Next())];
            const int smaller = (a[lower] < pivot) + (a[lower + 1] < pivot) + (a[upper] < pivot);
            if (smaller != 1)
                random.Skip();
            SortThree(a + lower);
            return;
        }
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

        const Index p = PivotIndex(lower, upper, random.Next());
        const std::int32_t pivot = a[p];
        a[p] = a[lower];
        const Index mid = PartitionByScans(a, lower, upper, pivot);
        SortRange(a, lower, mid - 1, random);
        lower = mid + 1;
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

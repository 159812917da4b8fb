#include "dice_sort.h"

#include "sort_ranges.h"

namespace mMain {

namespace sort_detail {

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

// Counts the values of a[lower..upper] if they span fewer than kSpan.
bool CountValues(const std::int32_t* a, Index lower, Index upper, ValueCounts& counts)
{
    // One pass into four tables, so that runs of equal values do not wait on one another's
    // increments; a value outside the window sends the range to the general sort.
    const std::int64_t base = std::int64_t{a[lower]} - kSpan / 2;
    std::array<std::array<std::uint32_t, kSpan>, 4> tables{};
    bool outside = false;
    const auto put = [&](std::array<std::uint32_t, kSpan>& table, std::int32_t value) {
        const auto slot = static_cast<std::uint64_t>(value - base);
        const bool inside = slot < kSpan;
        table[slot % kSpan] += inside ? 1u : 0u;
        outside |= !inside;
    };
    Index i = lower;
    for (; i + 3 <= upper; i += 4) {
        put(tables[0], a[i]);
        put(tables[1], a[i + 1]);
        put(tables[2], a[i + 2]);
        put(tables[3], a[i + 3]);
    }
    for (; i <= upper; ++i)
        put(tables[0], a[i]);
    if (outside)
        return false;

    counts.base = base;
    // Summed in 32 bits (a range holds at most kMaxDice values), then made an Index, which has
    // only 32 bits in WebAssembly.
    for (std::size_t slot = 0; slot < kSpan; ++slot)
        counts.count[slot] = static_cast<Index>(tables[0][slot] + tables[1][slot] + tables[2][slot] + tables[3][slot]);
    counts.first = 0;
    counts.last = kSpan - 1;
    counts.Trim();
    return true;
}

}  // namespace sort_detail

void SortArray(BoundedArray& ary, RandomSource& random)
{
    QuickSort(ary, ary.LowerBound(), ary.UpperBound(), random);
}

void QuickSort(BoundedArray& ary, BoundedArray::Index lower, BoundedArray::Index upper, RandomSource& random)
{
    if (upper <= lower)
        return;
    const BoundedArray::Index origin = ary.LowerBound();
    random.Burst([&](auto& draws) { sort_detail::SortRange(ary.data(), lower - origin, upper - origin, draws); });
}

}  // namespace mMain

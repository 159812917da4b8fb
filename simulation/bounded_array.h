#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mMain {

// A one-dimensional array of 32-bit integers whose indices run from a chosen lower bound
// (the die arrays count from 1).
class BoundedArray {
public:
    using Index = std::ptrdiff_t;

    BoundedArray() = default;
    BoundedArray(Index lower, std::vector<std::int32_t> values)
        : lower_(lower), values_(std::move(values))
    {
    }

    // Indices lower..upper, all elements 0.
    static BoundedArray WithBounds(Index lower, Index upper)
    {
        return BoundedArray(lower, std::vector<std::int32_t>(static_cast<std::size_t>(upper - lower + 1)));
    }

    Index LowerBound() const { return lower_; }
    Index UpperBound() const { return lower_ + static_cast<Index>(values_.size()) - 1; }

    std::int32_t& operator()(Index i) { return values_[static_cast<std::size_t>(i - lower_)]; }

    // The elements in index order, for bulk work that does not care about bounds.
    std::int32_t* data() { return values_.data(); }
    const std::vector<std::int32_t>& Values() const { return values_; }

private:
    Index lower_ = 1;
    std::vector<std::int32_t> values_;
};

}  // namespace mMain

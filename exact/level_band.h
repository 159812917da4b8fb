#pragma once

// The states of one level of a whole battle (attacker plus defender armies), and how a pass
// forward hands their probabilities on to the levels below.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle_steps.h"

namespace mMain {

// The states of one level (attacker plus defender armies) that a throw can have reached: a range
// of attacker armies with their probabilities. It grows at either end as throws reach it, into
// room kept on both sides, so that it moves only now and then.
class Band {
public:
    bool Empty() const { return size_ == 0; }
    std::int32_t First() const { return first_; }
    std::int32_t Last() const { return first_ + size_ - 1; }
    double* At(std::int32_t attackerArmies) { return buffer_.data() + start_ + (attackerArmies - first_); }

    // Makes room for the attacker armies low..high, the new ones at 0.
    void Cover(std::int32_t low, std::int32_t high)
    {
        if (Empty()) {
            const auto size = static_cast<std::size_t>(high - low + 1);
            if (buffer_.size() < size + 64)
                buffer_.assign(4 * size + 256, 0.0);
            start_ = (buffer_.size() - size) * 3 / 4;  // the range moves mostly to fewer attacker armies
            first_ = low;
            size_ = high - low + 1;
            return;
        }
        const std::int32_t newFirst = std::min(first_, low);
        const std::int32_t newLast = std::max(Last(), high);
        const auto front = static_cast<std::size_t>(first_ - newFirst);
        const auto newSize = static_cast<std::size_t>(newLast - newFirst + 1);
        if (front > start_ || start_ - front + newSize > buffer_.size()) {
            std::vector<double> moved(4 * newSize + 256, 0.0);
            const std::size_t newStart = (moved.size() - newSize) * 3 / 4;
            std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), size_,
                        moved.begin() + static_cast<std::ptrdiff_t>(newStart + front));
            buffer_.swap(moved);
            start_ = newStart;
        } else {
            start_ -= front;
        }
        first_ = newFirst;
        size_ = static_cast<std::int32_t>(newSize);
    }

    // Gives up the states at either end whose probability is below kNegligibleState; returns
    // their sum.
    double TrimNegligible()
    {
        double dropped = 0;
        while (size_ > 0 && *At(first_) < kNegligibleState) {
            dropped += *At(first_);
            *At(first_) = 0;
            ++first_;
            ++start_;
            --size_;
        }
        while (size_ > 0 && *At(Last()) < kNegligibleState) {
            dropped += *At(Last());
            *At(Last()) = 0;
            --size_;
        }
        return dropped;
    }

    // Empties the band, its room all 0 again.
    void Clear()
    {
        std::fill_n(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), size_, 0.0);
        size_ = 0;
    }

private:
    std::vector<double> buffer_;
    std::size_t start_ = 0;   // where first_ lies in buffer_
    std::int32_t first_ = 0;  // the lowest attacker armies held
    std::int32_t size_ = 0;
};

// The sum of count numbers in eight running sums: one running sum would wait for each addition
// to finish before the next, and take most of the time of a whole battle.
double SumOf(const double* x, std::size_t count);

// Passes the probabilities of the attacker armies low..high on to a level below, by outcomes
// that all lead there. Where every outcome's source lies within low..high, each target is
// worked out at once from all of them, a block at a time: one pass over the target rather than
// one per outcome.
void PassOn(const double* from, std::int32_t low, std::int32_t high, const std::vector<Outcome>& outcomes, Band& to);

}  // namespace mMain

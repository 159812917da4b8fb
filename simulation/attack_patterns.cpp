#include "attack_patterns.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "run_model.h"
#include "run_settings.h"

namespace mMain {

namespace {

// The patterns of l dice whose highest is at most v, for l 0..size and v 0..faces: C(v + l - 1, l),
// 1 for no dice. Capped just above kMaxBestPatterns, beyond which nothing is counted exactly.
std::vector<std::int64_t> AtMost(std::int32_t faces, std::int32_t size)
{
    constexpr std::int64_t kCap = std::int64_t{kMaxBestPatterns} + 1;
    const auto width = static_cast<std::size_t>(faces + 1);
    std::vector<std::int64_t> n(static_cast<std::size_t>(size + 1) * width, 0);
    for (std::size_t v = 0; v < width; ++v)
        n[v] = 1;
    for (std::size_t l = 1; l <= static_cast<std::size_t>(size); ++l)
        for (std::size_t v = 1; v < width; ++v)  // the highest is v, or at most v - 1
            n[l * width + v] = std::min(kCap, n[(l - 1) * width + v] + n[l * width + v - 1]);
    return n;
}

}  // namespace

std::int64_t AttackPatterns::CountOf(std::int32_t faces, std::int32_t size)
{
    const std::int64_t count = AtMost(faces, size).back();
    return count > kMaxBestPatterns ? -1 : count;
}

AttackPatterns::AttackPatterns(std::int32_t faces, std::int32_t size) : faces_(faces), size_(size)
{
    if (faces < 1 || faces > kMaxFaces || size < 1 || size > kMaxOutcomePairs)
        throw std::invalid_argument("Patterns of " + std::to_string(size) + " dice of " + std::to_string(faces) +
                                    " faces are out of range");
    const std::int64_t count = CountOf(faces, size);
    if (count < 0)
        throw std::invalid_argument("The attacker's " + std::to_string(size) + " highest dice of " +
                                    std::to_string(faces) + " faces show more than " +
                                    std::to_string(kMaxBestPatterns) + " patterns");
    count_ = static_cast<std::int32_t>(count);
    const std::vector<std::int64_t> atMost = AtMost(faces, size);
    const auto width = static_cast<std::size_t>(faces + 1);
    after_.assign(static_cast<std::size_t>(size) * width, 0);
    for (std::size_t l = 0; l < static_cast<std::size_t>(size); ++l)
        for (std::size_t v = 1; v < width; ++v)
            after_[l * width + v] = after_[l * width + v - 1] + static_cast<std::int32_t>(atMost[l * width + v]);

    // Every pattern in its order: each next one lowers the last face that can go lower and raises
    // every face after it as high as the one before allows.
    std::vector<std::int32_t> pattern(static_cast<std::size_t>(size), faces);
    dice_.reserve(static_cast<std::size_t>(count_ * size));
    for (std::int32_t k = 0; k < count_; ++k) {
        dice_.insert(dice_.end(), pattern.begin(), pattern.end());
        std::int32_t i = size - 1;
        while (i >= 0 && pattern[static_cast<std::size_t>(i)] == 1)
            --i;
        if (i < 0)
            break;
        --pattern[static_cast<std::size_t>(i)];
        for (std::int32_t j = i + 1; j < size; ++j)
            pattern[static_cast<std::size_t>(j)] = pattern[static_cast<std::size_t>(i)];
    }
}

std::vector<std::int32_t> AttackPatterns::Dice(std::int32_t index) const
{
    const auto from = dice_.begin() + static_cast<std::ptrdiff_t>(index) * size_;
    return {from, from + size_};
}

}  // namespace mMain

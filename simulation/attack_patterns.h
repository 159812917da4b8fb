#pragma once

// What the defender sees of a throw before choosing its dice: the attacker's highest dice. Only
// as many of them as the defender may throw can meet a defender's die, so its choice depends on
// those alone: a "pattern", the attacker's `size` highest faces, highest first.

#include <cstdint>
#include <vector>

namespace mMain {

// The patterns of `size` dice of `faces` faces, numbered from the highest down: with two
// six-sided dice 6-6 is 0, 6-5 is 1, ..., 6-1 is 5, 5-5 is 6, ..., 1-1 is 20.
class AttackPatterns {
public:
    // faces 1..kMaxFaces, size 1..kMaxOutcomePairs; throws std::invalid_argument otherwise or
    // beyond kMaxBestPatterns patterns.
    AttackPatterns(std::int32_t faces, std::int32_t size);

    std::int32_t Faces() const { return faces_; }
    std::int32_t Size() const { return size_; }
    std::int32_t Count() const { return count_; }

    // The number of the pattern whose faces are highestFirst[0] >= highestFirst[1] >= ...
    // (Size() of them, each 1..Faces()).
    std::int32_t IndexOf(const std::int32_t* highestFirst) const
    {
        std::int32_t index = 0;
        std::int32_t above = faces_;
        for (std::int32_t i = 0; i < size_; ++i) {
            const std::int32_t* after = after_.data() + static_cast<std::size_t>((size_ - 1 - i) * (faces_ + 1));
            index += after[above] - after[highestFirst[i]];
            above = highestFirst[i];
        }
        return index;
    }

    // The faces of a pattern, highest first.
    std::vector<std::int32_t> Dice(std::int32_t index) const;

    // How many patterns `size` dice of `faces` faces have, or -1 beyond kMaxBestPatterns.
    static std::int64_t CountOf(std::int32_t faces, std::int32_t size);

private:
    std::int32_t faces_;
    std::int32_t size_;
    std::int32_t count_;
    // after_[l * (faces + 1) + v]: the patterns of l dice whose highest is at most v, summed
    // over the highest from 1 to v (so a difference counts the patterns between two highest).
    std::vector<std::int32_t> after_;
    std::vector<std::int32_t> dice_;  // every pattern's faces, Size() each
};

// The most patterns best play works with: what the defender's choice is tabled by.
inline constexpr std::int32_t kMaxBestPatterns = 5050;

}  // namespace mMain

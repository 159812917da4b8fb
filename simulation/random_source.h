#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <pcg_random.hpp>

namespace mMain {

// A sequence of single-precision values r with 0 <= r < 1. The dice and the sort draw from
// the same sequence, so its order of draws is part of what a run computes.
class RandomSource {
public:
    RandomSource();                            // started from std::random_device
    explicit RandomSource(std::uint64_t seed);  // a repeatable sequence

    // The one source of the whole process; nothing ever reseeds it.
    static RandomSource& Process();

    float Next()
    {
        if (scripted_) [[unlikely]]
            return NextScripted();
        // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
        return static_cast<float>(engine_() >> 8) * 0x1p-24f;
    }

    // Draws and throws away n values; costs far less than n draws.
    void Discard(std::uint64_t n);

    // From now on hand out exactly these values, in order; running past the end throws.
    void Script(std::vector<float> values);
    std::size_t ScriptedDrawn() const { return scriptPos_; }

private:
    float NextScripted();

    pcg32 engine_;
    bool scripted_ = false;
    std::vector<float> script_;
    std::size_t scriptPos_ = 0;
};

// One die: floor(6 r) + 1, every face equally likely. The product is exact in double
// precision, so a value just below k/6 still gives face k.
inline std::int32_t DieValue(RandomSource& random)
{
    return static_cast<std::int32_t>(6.0 * static_cast<double>(random.Next())) + 1;
}

}  // namespace mMain

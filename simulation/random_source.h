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
        return ToUnit(engine_());
    }

    // n draws in a row, handed to use(i, r) for i = 0 .. n - 1: the same values as n calls of
    // Next, with the generator kept in registers meanwhile.
    template <typename Use>
    void Draw(std::size_t n, Use use)
    {
        if (scripted_) [[unlikely]] {
            for (std::size_t i = 0; i < n; ++i)
                use(i, NextScripted());
            return;
        }
        pcg32 engine = engine_;
        for (std::size_t i = 0; i < n; ++i)
            use(i, ToUnit(engine()));
        engine_ = engine;
    }

    // Draws and throws away one value.
    void Skip()
    {
        if (scripted_) [[unlikely]]
            NextScripted();
        else
            engine_();
    }

    // Draws and throws away n values; costs far less than n draws when n is large.
    void Discard(std::uint64_t n);

    // From now on hand out exactly these values, in order; running past the end throws.
    void Script(std::vector<float> values);
    std::size_t ScriptedDrawn() const { return scriptPos_; }

private:
    // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    static float ToUnit(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }
    float NextScripted();

    pcg32 engine_;
    bool scripted_ = false;
    std::vector<float> script_;
    std::size_t scriptPos_ = 0;
};

// The face a draw r gives: floor(6 r) + 1, every face equally likely. The product is exact in
// double precision, so a value just below k/6 still gives face k.
inline std::int32_t DieFace(float r)
{
    return static_cast<std::int32_t>(6.0 * static_cast<double>(r)) + 1;
}

// One die, one draw.
inline std::int32_t DieValue(RandomSource& random) { return DieFace(random.Next()); }

// n dice in a row into faces[0 .. n - 1].
inline void ThrowDice(std::int32_t* faces, std::size_t n, RandomSource& random)
{
    random.Draw(n, [faces](std::size_t i, float r) { faces[i] = DieFace(r); });
}

}  // namespace mMain

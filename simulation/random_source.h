#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <pcg_random.hpp>

namespace mMain {

// The top 24 bits of a 32-bit draw fill a float's mantissa exactly, so the result is never 1.
inline float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

// The face a draw r gives: floor(6 r) + 1, every face equally likely. The product is exact in
// double precision, so a value just below k/6 still gives face k.
inline std::int32_t DieFace(float r)
{
    return static_cast<std::int32_t>(6.0 * static_cast<double>(r)) + 1;
}

// The same face, straight from the generator's 32 bits: r = k / 2^24 with k the top 24 bits,
// so floor(6 r) = floor(6 k / 2^24), an exact integer shift.
inline std::int32_t DieFaceFromBits(std::uint32_t bits)
{
    return static_cast<std::int32_t>(((bits >> 8) * 6u) >> 24) + 1;
}

// The index that a draw r picks from lower..upper: floor(count * r + lower), taken as
// lower + floor(count * r). The two agree, since count * r is exact in double precision for
// any count below 2^29 and lower is whole; the second form does not depend on where the
// indices start.
inline std::ptrdiff_t IndexFromUnit(std::ptrdiff_t lower, std::ptrdiff_t upper, float r)
{
    const std::ptrdiff_t count = upper - lower + 1;
    return lower + static_cast<std::ptrdiff_t>(static_cast<double>(count) * static_cast<double>(r));
}

// The same index, straight from the generator's 32 bits: floor(count * k / 2^24) for the top
// 24 bits k, in exact integer arithmetic.
inline std::ptrdiff_t IndexFromBits(std::ptrdiff_t lower, std::ptrdiff_t upper, std::uint32_t bits)
{
    const auto count = static_cast<std::uint64_t>(upper - lower + 1);
    return lower + static_cast<std::ptrdiff_t>(((bits >> 8) * count) >> 24);
}

// A value 0..range - 1 from words of the generator, every value alike: Lemire's bounded method.
// The product of a word and the range, taken as a fixed-point number, gives the value in its
// high half; of the 2^w words, 2^w mod range would make the low values likelier, and those are
// exactly the words whose low half falls below 2^w mod range, which are drawn again. The
// remainder is worked out only when the low half is below the range at all, which is rare.
template <typename Word, typename Wide, typename Next>
inline Word BoundedDraw(Word range, Next next)
{
    Wide product = static_cast<Wide>(next()) * range;
    auto low = static_cast<Word>(product);
    if (low < range) [[unlikely]] {
        const auto threshold = static_cast<Word>(static_cast<Word>(static_cast<Word>(0) - range) % range);
        while (low < threshold) {
            product = static_cast<Wide>(next()) * range;
            low = static_cast<Word>(product);
        }
    }
    return static_cast<Word>(product >> (8 * sizeof(Word)));
}

// A face 1..faces of a die, from 32-bit words.
template <typename Next>
inline std::int32_t FaceFromWords(std::int32_t faces, Next next)
{
    return static_cast<std::int32_t>(
               BoundedDraw<std::uint32_t, std::uint64_t>(static_cast<std::uint32_t>(faces), next)) +
           1;
}

// PCG32 with its parts within reach, so that a burst of draws (EngineDraws) can step a copy of
// its state in registers with the generator's own step and output functions.
class Pcg32 : public pcg32 {
public:
    using pcg32::pcg32;
    using State = pcg32::state_type;

    State GetState() const { return state_; }
    void SetState(State state) { state_ = state; }
    State Increment() const { return increment(); }

    static State Step(State state, State increment) { return state * multiplier() + increment; }
    static State Jump(State state, State increment, State steps)
    {
        return advance(state, steps, multiplier(), increment);
    }
    static std::uint32_t Output(State state) { return output(state); }
};

// Draws straight from a copy of the generator's state: what a burst of draws works on
// (RandomSource::Burst). Copying the two words one by one, and writing back only the state,
// keeps the copy in registers and clear of stalls on the memory it came from.
class EngineDraws {
public:
    using State = Pcg32::State;

    explicit EngineDraws(const Pcg32& engine) : state_(engine.GetState()), increment_(engine.Increment()) {}

    std::uint32_t NextBits()
    {
        const State drawn = state_;  // PCG32 outputs from the state before its step
        state_ = Pcg32::Step(state_, increment_);
        return Pcg32::Output(drawn);
    }
    std::int32_t NextDie() { return DieFaceFromBits(NextBits()); }
    // A die of any faces, unbiased; may take more than one value.
    std::int32_t NextFace(std::int32_t faces)
    {
        return FaceFromWords(faces, [this] { return NextBits(); });
    }
    std::ptrdiff_t NextIndex(std::ptrdiff_t lower, std::ptrdiff_t upper)
    {
        return IndexFromBits(lower, upper, NextBits());
    }
    void Skip() { state_ = Pcg32::Step(state_, increment_); }
    // Skips one value when the condition holds. A select, not a branch: the branch would be
    // mispredicted about a third of the time on dice.
    void SkipIf(bool condition)
    {
        const State stepped = Pcg32::Step(state_, increment_);
        state_ ^= (state_ ^ stepped) & (State{0} - static_cast<State>(condition));
    }
    void Discard(std::uint64_t n)
    {
        if (n >= 16) {
            state_ = Pcg32::Jump(state_, increment_, n);  // about log2(n) steps
            return;
        }
        for (; n > 0; --n)
            Skip();
    }
    State GetState() const { return state_; }

private:
    State state_;
    State increment_;
};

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
        return UnitFromBits(engine_());
    }

    // One die: DieFace(Next()).
    std::int32_t NextDie()
    {
        if (scripted_) [[unlikely]]
            return DieFace(NextScripted());
        return DieFaceFromBits(engine_());
    }

    // A die of any faces, unbiased (FaceFromWords); scripted, floor(faces r) + 1.
    std::int32_t NextFace(std::int32_t faces)
    {
        if (scripted_) [[unlikely]]
            return static_cast<std::int32_t>(faces * static_cast<double>(NextScripted())) + 1;
        return FaceFromWords(faces, [this] { return static_cast<std::uint32_t>(engine_()); });
    }

    // An index from lower..upper: IndexFromUnit(lower, upper, Next()).
    std::ptrdiff_t NextIndex(std::ptrdiff_t lower, std::ptrdiff_t upper)
    {
        if (scripted_) [[unlikely]]
            return IndexFromUnit(lower, upper, NextScripted());
        return IndexFromBits(lower, upper, engine_());
    }

    // Draws and throws away one value.
    void Skip()
    {
        if (scripted_) [[unlikely]]
            NextScripted();
        else
            engine_();
    }

    void SkipIf(bool condition)
    {
        if (condition)
            Skip();
    }

    // Draws and throws away n values; costs far less than n draws when n is large.
    void Discard(std::uint64_t n);

    // Calls work(draws) once, where draws (this source, or EngineDraws on a copy of its
    // generator that is written back afterwards) hands out the same values as this source
    // would. Many draws in a row then cost no memory traffic for the generator's state.
    template <typename Work>
    [[gnu::always_inline]] void Burst(Work work)
    {
        if (scripted_) [[unlikely]] {
            work(*this);
            return;
        }
        EngineDraws draws(engine_);
        work(draws);
        engine_.SetState(draws.GetState());
    }

    // From now on hand out exactly these values, in order; running past the end throws.
    void Script(std::vector<float> values);
    std::size_t ScriptedDrawn() const { return scriptPos_; }

private:
    float NextScripted();

    Pcg32 engine_;
    bool scripted_ = false;
    std::vector<float> script_;
    std::size_t scriptPos_ = 0;
};

// One die, one draw (from a RandomSource or the draws of one of its bursts).
template <typename Draws>
std::int32_t DieValue(Draws& draws)
{
    return draws.NextDie();
}

// n dice of the given faces in a row into faces[0 .. n - 1].
template <typename Draws>
void ThrowDiceOf(std::int32_t* faces, std::size_t n, std::int32_t sides, Draws& draws)
{
    for (std::size_t i = 0; i < n; ++i)
        faces[i] = draws.NextFace(sides);
}

// n dice in a row into faces[0 .. n - 1].
template <typename Draws>
void ThrowDice(std::int32_t* faces, std::size_t n, Draws& draws)
{
    for (std::size_t i = 0; i < n; ++i)
        faces[i] = draws.NextDie();
}

}  // namespace mMain

/*
 * Builds the generator from random_device or a seed, keeps one process-wide source, and lets a
 * script of fixed values replace the generator for every later draw.
 */
#include "random_source.h"

#include <random>
#include <stdexcept>
#include <utility>

namespace mMain {

RandomSource::RandomSource() : engine_(pcg_extras::seed_seq_from<std::random_device>{}) {}

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

RandomSource& RandomSource::Process()
{
    static RandomSource process;
    return process;
}

void RandomSource::Discard(std::uint64_t n)
{
    if (scripted_) {
        for (; n > 0; --n)
            NextScripted();
        return;
    }
    // Jumping a copy and writing its state back advances the generator by n without drawing each
    // value.
    EngineDraws draws(engine_);
    draws.Discard(n);
    engine_.SetState(draws.GetState());
}

void RandomSource::Script(std::vector<float> values)
{
    script_ = std::move(values);
    scriptPos_ = 0;
    scripted_ = true;
}

float RandomSource::NextScripted()
{
    if (scriptPos_ >= script_.size())
        throw std::out_of_range("scripted random values used up");
    return script_[scriptPos_++];
}

}  // namespace mMain

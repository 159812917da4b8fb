#pragma once

#include <cstdint>
#include <optional>

#include "picture_data.h"
#include "run_model.h"

namespace velmoran::plots {

// A run of single throws as its picture: a bar per split of a throw's losses, the run's share
// of it with its Wilson interval beside the exact share. Every front end draws it from here.
ThrowOutcomes OutcomesPicture(const mMain::RunSettings& settings, const mMain::RunTallies& tallies,
                              std::optional<std::uint64_t> seed, bool partial);

}  // namespace velmoran::plots

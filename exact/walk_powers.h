#pragma once

// Many layers of a whole battle's walk at once by its transform. Layer by layer the walk's
// state (what has entered the next few layers) is multiplied by the same matrix of series; at
// each frequency that is a small matrix of numbers, whose power for many layers is a few
// squarings, so that the state many layers on is one transform back away.

#include <cstdint>
#include <optional>
#include <vector>

#include "exact_work.h"
#include "series_product.h"

namespace mMain {

// One layer of a walk, by the other side's losses: `stay` the chance of each move that keeps
// the walk within its layer, stepBy[e] of each move on by e + 1 layers.
struct LayerWalk {
    std::vector<double> stay;
    std::vector<Series> stepBy;
};

// Where the walk is `layers` layers on from nothing lost: slot 0 the chance of first entering
// that layer, slot e what has passed on into the layer e on, by the other side's losses. The
// losses' `mean` and `spread` there place the terms worked out; each term is known to about
// 1e-15 of the largest. Nothing where a walk's chances do not fade within kWidestWalk terms.
std::optional<std::vector<Series>> WalkAfter(const LayerWalk& walk, std::int64_t layers, double mean, double spread,
                                             SeriesLoss& loss, const ExactWork& work = {});

// The terms worked out for a walk of that spread: a power of two (what WalkAfter costs grows
// with it).
std::size_t WalkTerms(double spread);

inline constexpr std::size_t kWidestWalk = std::size_t{1} << 22;

}  // namespace mMain

#pragma once

// Many throws of a whole battle at once. Where both sides throw all their dice and no throw can
// reach an end, every throw is the same random step whatever the armies, and a state is in that
// region exactly when every state before it was (armies only fall). The chance of reaching a
// state there is then that of an unbounded walk of the step, and the walk's states many armies
// down follow from powers of the step, squared again and again, rather than from every state
// between.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_steps.h"
#include "exact_work.h"
#include "series_product.h"

namespace mMain {

// The side whose armies lost count a walk's layers: its states are taken a layer at a time,
// the other side's losses within a layer.
enum class JumpAxis : std::uint8_t { Defender, Attacker };

// How a strip's start is worked out: by squarings up to kDirectJumpWork, by the walk's transform
// beyond (Cheaper); or one way whatever it costs, as tests compare them. Where the walk's chances
// do not fade within its window, by squarings in any case.
enum class JumpRoute : std::uint8_t { Cheaper, Squarings, Transform };

// The chances of reaching the walk's states in its last layers before a line: layer
// firstLayer + k (in units of `unit` armies of the axis side lost) holds reached[k], by armies of
// the other side lost.
struct LayerStrip {
    std::int32_t unit = 1;
    std::int64_t firstLayer = 0;
    std::vector<Series> reached;
    double dropped = 0;  // the probability given up on the way as negligible (kNegligibleState)
};

// The walk of `step` from nothing lost, in the layers from which one throw can take the axis
// side beyond `room` armies lost, with the other side's losses at most `otherRoom`: every state
// from which one throw can cross the line. Nothing where the axis side loses nothing in any
// outcome, or a throw can cost it more than a few units, or the other side loses too much
// within one layer for a short series. Checks work between products.
std::optional<LayerStrip> StripBeforeLine(const Step& step, JumpAxis axis, std::int64_t room, std::int64_t otherRoom,
                                          const ExactWork& work = {}, JumpRoute route = JumpRoute::Cheaper);

// Where a walk of `step` is once the axis side has lost `room` armies: the other side's losses,
// their mean and standard deviation (nothing reached where the axis side never loses).
struct LineOutlook {
    bool reached = false;
    double otherLost = 0;
    double spread = 0;
};
LineOutlook OutlookAt(const Step& step, JumpAxis axis, std::int64_t room);

// Up to about so many multiplications, a strip's start goes by squarings of the one-layer step,
// whose direct products keep the chances far below the largest to nearly their last digit;
// beyond, by the walk's transform, which rounds every chance by about the same amount and costs
// far less.
inline constexpr double kDirectJumpWork = 2e8;

// About what StripBeforeLine costs: the terms of a layer of its strip, whether its products go
// directly, and the multiplications in all.
struct StripCost {
    double terms = 0;
    bool direct = true;
    double work = 0;
};
StripCost EstimateStrip(const Step& step, JumpAxis axis, std::int64_t room);

// Whether a walk of `step` can cross `room` armies of the axis side lost while the other side
// has lost at most `otherRoom`, with a probability that is not negligible: false only where the
// walk's mean is many standard deviations away from that.
bool CanCross(const Step& step, JumpAxis axis, std::int64_t room, std::int64_t otherRoom);

}  // namespace mMain

#pragma once

#include "picture_data.h"

class QPainter;

namespace velmoran::plots {

// Each picture painted on the logical canvas (chart_style.h), whatever the painter draws on.
void PaintThrowOutcomes(QPainter& painter, const ThrowOutcomes& picture);
void PaintThrowSweep(QPainter& painter, const ThrowSweep& picture);
void PaintWholeBattle(QPainter& painter, const WholeBattle& picture);
void PaintWholeBattleSweep(QPainter& painter, const WholeBattleSweep& picture);

// The span of the ratio heatmap's colour scale: the power of two that holds every ratio of the
// sweep and its inverse, at least 2.
double RatioSpan(const SweepGrid& ratios);

}  // namespace velmoran::plots

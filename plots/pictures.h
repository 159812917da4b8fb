#pragma once

#include <variant>
#include <vector>

#include "chart_style.h"
#include "picture_data.h"

class QPainter;
class QRectF;
class QSizeF;

namespace velmoran::plots {

// Each picture painted on the logical canvas (chart_style.h), whatever the painter draws on.
void PaintThrowOutcomes(QPainter& painter, const ThrowOutcomes& picture);
void PaintThrowSweep(QPainter& painter, const ThrowSweep& picture);
void PaintWholeBattle(QPainter& painter, const WholeBattle& picture, const Canvas& canvas = {});
void PaintWholeBattleSweep(QPainter& painter, const WholeBattleSweep& picture);
void PaintChain(QPainter& painter, const Chain& picture, const Canvas& canvas = {});
void PaintGoalTable(QPainter& painter, const GoalTable& picture);

// Any one of the pictures, for a front end that shows whichever it has.
using Picture = std::variant<ThrowOutcomes, ThrowSweep, WholeBattle, WholeBattleSweep, Chain, GoalTable>;

// Paints the picture into target (in the painter's coordinates, a widget's rectangle say),
// scaled from the logical canvas to fit it whole, its proportions kept and centred: the same
// drawing as the files get, at any size.
void PaintPicture(QPainter& painter, const QRectF& target, const Picture& picture);

// Paints the picture into target as a window shows it, laid out on target's own size with its
// words at textScale times the files' (a window passes its font's size over LabelFont()'s), as
// an analog clock is painted in logical coordinates; the bars' spots go into spots. A whole
// battle and a chain lay themselves out so; the other pictures keep the files' canvas, scaled
// to fit.
void PaintPictureAt(QPainter& painter, const QRectF& target, const Picture& picture, double textScale,
                    std::vector<BarSpot>* spots = nullptr);

// The least canvas, in the pictures' units, on which PaintPictureAt lays the picture out with
// room for its bars.
QSizeF LeastCanvas(const Picture& picture);

// The span of the ratio heatmap's colour scale: the power of two that holds every ratio of the
// sweep and its inverse, at least 2.
double RatioSpan(const SweepGrid& ratios);

}  // namespace velmoran::plots

#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QString>

class QPainter;

namespace velmoran::plots {

// A curve over the bars on an axis of its own on the right, from 0 to 100 %: a value per bar
// (or none), drawn through the bars' centres; the exact curve as a line, the simulated as dots.
struct CurveOverlay {
    std::vector<std::optional<double>> line;    // [bar]
    std::vector<std::optional<double>> points;  // [bar]
    QString axisTitle;
    QString lineLegend;
    QString pointsLegend;
};

// The overlay's curve over bars of the given pitch in plot, and its axis on plot's right.
void PaintCurveOverlay(QPainter& painter, const CurveOverlay& overlay, const QRectF& plot, double pitch);

}  // namespace velmoran::plots

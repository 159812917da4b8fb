#pragma once

#include <QRectF>

#include "bar_chart_painter.h"

class QPainter;

namespace velmoran::plots {

// The overlay's curve over bars of the given pitch in plot, and its axis on plot's right.
void PaintCurveOverlay(QPainter& painter, const CurveOverlay& overlay, const QRectF& plot, double pitch);

}  // namespace velmoran::plots

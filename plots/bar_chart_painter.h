#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QString>

#include "chart_style.h"
#include "curve_overlay.h"
#include "intervals.h"

class QPainter;

namespace velmoran::plots {

// A bar with an optional whisker (an interval) and an optional marker (a second figure for
// the same thing: the exact value over a simulated bar, or the reverse).
struct Bar {
    QString label;
    std::optional<double> value;
    std::optional<mMain::Interval> whisker;
    std::optional<double> marker;
    QColor colour;
    std::optional<std::int64_t> count;  // the number the label stands for: thinned, the round ones stay
};

// Bars side by side that share an axis title below them.
struct BarGroup {
    QString title;
    std::size_t first = 0;
    std::size_t count = 0;
};

struct BarChart {
    QString title;
    QString subtitle;
    QString yTitle;
    std::vector<Bar> bars;
    std::vector<BarGroup> groups;
    QString barLegend;     // what the bars show
    QString markerLegend;  // what the markers show; empty: no legend entry
    std::optional<CurveOverlay> overlay;
};

// The plot area of a chart that fills the canvas alone.
QRectF FullBarPlot(bool overlay, const Canvas& canvas = {});

// Bars are QPainter paths, one per bar with a value (nothing else is drawn as a path), so that
// the vector formats can be counted. Values are shares, labelled in per cent.
void PaintBarChart(QPainter& painter, const BarChart& chart, const Canvas& canvas = {});

// The chart without the background and the title, its bars in plot: for a canvas that holds
// more than one chart. Its legend goes in the 60 units above plot, its labels below it. Each
// bar's spot, with its figures, goes into spots when given.
void PaintBarPanel(QPainter& painter, const BarChart& chart, const QRectF& plot, std::vector<BarSpot>* spots = nullptr);

// A share as the spots tell it: "12.34 %", "< 0.01 %" for one above 0 that rounds to 0.
QString SpotPercent(double share);

}  // namespace velmoran::plots

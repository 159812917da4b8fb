#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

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
};

// Bars are QPainter paths, one per bar with a value (nothing else is drawn as a path), so that
// the vector formats can be counted. Values are shares, labelled in per cent.
void PaintBarChart(QPainter& painter, const BarChart& chart);

}  // namespace velmoran::plots

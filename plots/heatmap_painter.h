#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QFont>
#include <QRectF>
#include <QString>

#include "colour_scales.h"
#include "picture_data.h"

class QPainter;

namespace velmoran::plots {

// Where a heatmap's parts lie on the canvas: attacker counts along x (low on the left),
// defender counts up y (low at the bottom), the colour bar on the right.
struct HeatmapLayout {
    QRectF grid;
    QRectF colourBar;
    int columns = 1;
    int rows = 1;

    // column: attacker - attackerLow; row: defender - defenderLow.
    QRectF Cell(int column, int row) const;
};
HeatmapLayout LayOutHeatmap(int columns, int rows);

// A sweep as a heatmap: each value coloured by where it lies on the scale.
struct Heatmap {
    QString title;
    QString subtitle;
    QString xTitle;
    QString yTitle;
    QString scaleTitle;
    const SweepGrid* grid = nullptr;
    const ColourScale* scale = nullptr;
    std::function<double(double)> position;    // a value's place on the scale, 0 to 1
    std::function<QString(double)> cellText;   // a value as written in its cell
    // Shorter, for cells too small for cellText (the unit left to the scale's title), and the
    // scale's title then; none: such cells stay unwritten.
    std::function<QString(double)> compactText;
    QString compactScaleTitle;
    std::vector<std::pair<double, QString>> scaleTicks;  // a place on the scale and its label
    std::optional<double> boundary;  // a line between the cells below this value and the rest
};

// How the values are written in the cells: in the label font where it fits, else smaller down
// to kSmallestCellText, then compact; not at all where even that does not fit.
inline constexpr int kSmallestCellText = 14;
struct CellWriting {
    bool written = false;
    bool compact = false;
    QFont font;
};
CellWriting ChooseCellWriting(const Heatmap& heatmap, const HeatmapLayout& layout);

// Cells are QPainter paths, one per value (and nothing else is drawn as a path), so that the
// vector formats can be counted.
void PaintHeatmap(QPainter& painter, const Heatmap& heatmap);

}  // namespace velmoran::plots

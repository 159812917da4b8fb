/*
 * Paints a sweep grid as a heatmap on the files' canvas. Column c is attacker count attackerLow +
 * c and row r is defender count defenderLow + r, with rows rising from the bottom. LayOutHeatmap
 * fixes the grid and the colour bar to its right, and ChooseCellWriting decides whether and how
 * cells carry text. PaintHeatmap then paints background, title, frame, cells, boundary, axes and
 * colour bar in that order, so the boundary lies over the cells; each step saves and restores the
 * painter around its changes.
 */
#include "heatmap_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "chart_style.h"

namespace velmoran::plots {

namespace {

constexpr double kLeft = 170;
constexpr double kTop = 130;
// With these margins the grid is 1180 by 940. The bar starts 40 past it, at 1390, and its title
// sits at 1584.
constexpr double kRight = 250;   // the colour bar, its labels and title
constexpr double kBottom = 130;
constexpr double kBarWidth = 44;

void PaintCells(QPainter& painter, const Heatmap& h, const HeatmapLayout& layout, const CellWriting& writing)
{
    const SweepGrid& grid = *h.grid;
    // Both are functions from a value to its text, and the compact one is used only when
    // ChooseCellWriting settled on it.
    const auto text = writing.compact ? h.compactText : h.cellText;
    painter.save();
    painter.setFont(writing.font);
    for (int column = 0; column < layout.columns; ++column) {
        for (int row = 0; row < layout.rows; ++row) {
            const auto& value = grid.At(grid.attackerLow + column, grid.defenderLow + row);
            // Cells with no value are skipped, so the background and frame show through.
            if (!value)
                continue;
            const QColor fill = h.scale->At(h.position(*value));
            const QRectF cell = layout.Cell(column, row);
            QPainterPath path;
            // A hair over the next cells, which paint over it: no seams where a vector
            // reader smooths the edges.
            path.addRect(cell.adjusted(0, -0.6, 0.6, 0));
            // Antialiasing is set anew for each cell, because the text below turns it on again.
            painter.setRenderHint(QPainter::Antialiasing, false);  // no seams between cells
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawPath(path);
            if (writing.written) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(TextOn(fill));
                painter.drawText(cell, Qt::AlignCenter, text(*value));
            }
        }
    }
    painter.restore();
}

// The boundary: every edge between two neighbouring cells on either side of the value.
void PaintBoundary(QPainter& painter, const Heatmap& h, const HeatmapLayout& layout)
{
    if (!h.boundary)
        return;
    const SweepGrid& grid = *h.grid;
    // This tells which side of the boundary a cell lies on. A cell exactly at the value counts as
    // above, and a cell with no value has no side.
    const auto above = [&](int column, int row) -> std::optional<bool> {
        const auto& value = grid.At(grid.attackerLow + column, grid.defenderLow + row);
        if (!value)
            return std::nullopt;
        return *value >= *h.boundary;
    };
    QList<QLineF> edges;
    for (int column = 0; column < layout.columns; ++column) {
        for (int row = 0; row < layout.rows; ++row) {
            const auto here = above(column, row);
            if (!here)
                continue;
            const QRectF cell = layout.Cell(column, row);
            // Only the right and upper neighbours are checked, so each shared edge is added once,
            // and no edge is drawn next to an empty cell or along the grid's rim. Row plus one
            // lies above, so the shared edge is this cell's top.
            if (column + 1 < layout.columns) {
                const auto right = above(column + 1, row);
                if (right && *right != *here)
                    edges << QLineF(cell.topRight(), cell.bottomRight());
            }
            if (row + 1 < layout.rows) {
                const auto up = above(column, row + 1);
                if (up && *up != *here)
                    edges << QLineF(cell.topLeft(), cell.topRight());
            }
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A wide white line under a narrow ink one keeps the boundary visible on both dark and light
    // cells. Square caps close the corners where segments meet.
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(edges);
    painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(edges);
    painter.restore();
}

// Tick labels along both axes, thinned so that none touches the next.
void PaintAxes(QPainter& painter, const Heatmap& h, const HeatmapLayout& layout)
{
    const SweepGrid& grid = *h.grid;
    const QFontMetricsF metrics(LabelFont());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kInk);
    painter.setFont(LabelFont());
    const double cellWidth = layout.grid.width() / layout.columns;
    const double cellHeight = layout.grid.height() / layout.rows;
    const double widestX = metrics.horizontalAdvance(QString::number(grid.attackerHigh));
    // The step is sized for attackerHigh's label plus 14. With 100 columns each is 11.8 wide; a
    // 40-wide label then needs 54, so steps 1 and 2 fall short and step 5 (59) is chosen.
    const int xStep = LabelStep(cellWidth, widestX + 14);
    for (int column = 0; column < layout.columns; ++column) {
        const int count = grid.attackerLow + column;
        // Labels go on counts that are multiples of the step, not on every step-th column, so they
        // fall on round numbers.
        if (count % xStep != 0 && xStep > 1)
            continue;
        const QRectF cell = layout.Cell(column, 0);
        painter.drawLine(QPointF(cell.center().x(), layout.grid.bottom()),
                         QPointF(cell.center().x(), layout.grid.bottom() + 8));
        painter.drawText(QRectF(cell.center().x() - 60, layout.grid.bottom() + 10, 120, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(count));
    }
    // Row labels must be at least a line of text plus 4 apart.
    const int yStep = LabelStep(cellHeight, metrics.height() + 4);
    for (int row = 0; row < layout.rows; ++row) {
        const int count = grid.defenderLow + row;
        if (count % yStep != 0 && yStep > 1)
            continue;
        const QRectF cell = layout.Cell(0, row);
        painter.drawLine(QPointF(layout.grid.left() - 8, cell.center().y()),
                         QPointF(layout.grid.left(), cell.center().y()));
        painter.drawText(QRectF(layout.grid.left() - 120, cell.center().y() - metrics.height() / 2, 108,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(count));
    }
    painter.setFont(AxisTitleFont());
    painter.drawText(QRectF(layout.grid.left(), layout.grid.bottom() + 50, layout.grid.width(), 50),
                     Qt::AlignCenter, h.xTitle);
    painter.translate(40, layout.grid.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-layout.grid.height() / 2, -25, layout.grid.height(), 50), Qt::AlignCenter, h.yTitle);
    painter.restore();
}

void PaintColourBar(QPainter& painter, const Heatmap& h, const HeatmapLayout& layout, const QString& title)
{
    const QRectF bar = layout.colourBar;
    painter.save();
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    const auto& stops = h.scale->Stops();
    // Stop i is placed at i/(n-1), the same even spacing that ColourScale::At uses, so the bar
    // shows the same colours as the cells.
    for (std::size_t i = 0; i < stops.size(); ++i)
        gradient.setColorAt(double(i) / double(stops.size() - 1), stops[i]);
    painter.fillRect(bar, gradient);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kInk);
    painter.setFont(LabelFont());
    const QFontMetricsF metrics(LabelFont());
    for (const auto& [place, label] : h.scaleTicks) {
        // Tick places are scale positions, from 0 at the bar's bottom to 1 at its top.
        const double y = bar.bottom() - place * bar.height();
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 8, y));
        painter.drawText(QRectF(bar.right() + 12, y - metrics.height() / 2, 120, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    if (h.boundary) {
        // The boundary value is marked across the bar in the same white-under-ink style as on the
        // grid.
        const double y = bar.bottom() - h.position(*h.boundary) * bar.height();
        painter.setPen(QPen(Qt::white, 7));
        painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right(), y));
        painter.setPen(QPen(kInk, 3));
        painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right(), y));
    }
    painter.setPen(kInk);
    // The title is turned to read upwards and shrunk to fit the bar's height.
    painter.translate(bar.right() + 150, bar.center().y());
    painter.rotate(-90);
    PaintFitted(painter, QRectF(-bar.height() / 2, -25, bar.height(), 50), AxisTitleFont(), title);
    painter.restore();
}

}  // namespace

CellWriting ChooseCellWriting(const Heatmap& h, const HeatmapLayout& layout)
{
    const double cellWidth = layout.grid.width() / layout.columns;
    const double cellHeight = layout.grid.height() / layout.rows;
    // Room on either side of the text, so that it stays clear of the cell's edges.
    constexpr double kPadding = 6;
    // A font fits when a line plus 2 fits the cell's height and the text of every present value,
    // plus 6, fits its width.
    const auto fits = [&](const std::function<QString(double)>& text, const QFont& font) {
        const QFontMetricsF metrics(font);
        if (metrics.height() + 2 > cellHeight)
            return false;
        for (const auto& value : h.grid->values)
            if (value && metrics.horizontalAdvance(text(*value)) + kPadding > cellWidth)
                return false;
        return true;
    };
    CellWriting writing;
    writing.font = LabelFont();
    // The full text is tried before the compact one, each from the label font's size down to
    // kSmallestCellText, and the first fit wins. A missing text function is passed over. If
    // nothing fits, the writing is returned without being marked written.
    for (const bool compact : {false, true}) {
        const auto& text = compact ? h.compactText : h.cellText;
        if (!text)
            continue;
        for (int pixels = LabelFont().pixelSize(); pixels >= kSmallestCellText; --pixels) {
            writing.font.setPixelSize(pixels);
            if (fits(text, writing.font)) {
                writing.written = true;
                writing.compact = compact;
                return writing;
            }
        }
    }
    return writing;
}

QRectF HeatmapLayout::Cell(int column, int row) const
{
    const double width = grid.width() / columns;
    const double height = grid.height() / rows;
    // Row 0 is the bottom row. With the grid from 130 to 1070 and 10 rows, each 94 high, row 0
    // spans 976 to 1070.
    return QRectF(grid.left() + column * width, grid.bottom() - (row + 1) * height, width, height);
}

HeatmapLayout LayOutHeatmap(int columns, int rows)
{
    HeatmapLayout layout;
    // There is at least one column and one row, so Cell and the axes never divide by zero on an
    // empty grid.
    layout.columns = std::max(columns, 1);
    layout.rows = std::max(rows, 1);
    layout.grid = QRectF(kLeft, kTop, kCanvasWidth - kLeft - kRight, kCanvasHeight - kTop - kBottom);
    layout.colourBar = QRectF(layout.grid.right() + 40, kTop, kBarWidth, layout.grid.height());
    return layout;
}

void PaintHeatmap(QPainter& painter, const Heatmap& heatmap)
{
    // The grid must be set, since it is dereferenced here and in each painting step.
    const SweepGrid& grid = *heatmap.grid;
    const HeatmapLayout layout = LayOutHeatmap(grid.Attackers(), grid.Defenders());
    painter.save();
    painter.fillRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), kBackground);
    painter.restore();
    PaintTitle(painter, heatmap.title, heatmap.subtitle);
    // Where nothing was computed the grid shows a pale frame.
    painter.save();
    painter.setPen(QPen(kGridLine, 1));
    painter.drawRect(layout.grid);
    painter.restore();
    // The colour bar's title follows the same choice, so compact cell text is read against the
    // compact title.
    const CellWriting writing = ChooseCellWriting(heatmap, layout);
    PaintCells(painter, heatmap, layout, writing);
    PaintBoundary(painter, heatmap, layout);
    PaintAxes(painter, heatmap, layout);
    PaintColourBar(painter, heatmap, layout, writing.compact ? heatmap.compactScaleTitle : heatmap.scaleTitle);
}

}  // namespace velmoran::plots

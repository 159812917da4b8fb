/*
 * Paints a 0 to 100 % curve over a bar chart: first its own axis on the plot's right, then the
 * exact values as a solid line and the simulated ones as dots or a dashed line. Bar i is centred
 * at (i + 0.5) times pitch from the plot's left. A value above 1 or below 0 is drawn at the axis's
 * end.
 */
#include "curve_overlay.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include "chart_legend.h"
#include "chart_style.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

void PaintRightAxis(QPainter& painter, const CurveOverlay& overlay, const QRectF& plot)
{
    const QFontMetricsF metrics(LabelFont());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kCurve, 2));
    painter.drawLine(plot.topRight(), plot.bottomRight());
    painter.setFont(LabelFont());
    // There are six ticks, at 0, 20, and so on up to 100, measured up from the plot's bottom.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 8, y));
        painter.drawText(QRectF(plot.right() + 12, y - metrics.height() / 2, 90, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         PlotText::tr("%1 %").arg(QLocale::system().toString(percent)));
    }
    // The title is turned a quarter clockwise and set 130 right of the plot, past the tick labels,
    // which end 102 out.
    painter.translate(plot.right() + 130, plot.center().y());
    painter.rotate(90);
    PaintFitted(painter, QRectF(-plot.height() / 2, -25, plot.height(), 50), AxisTitleFont(), overlay.axisTitle);
    painter.restore();
}

// The runs of the curve between missing values, as polylines through the bars' centres.
std::vector<QPolygonF> Runs(const std::vector<std::optional<double>>& values, const QRectF& plot, double pitch)
{
    // A gap opens a new run only when the current run holds points. So values {0.2, none, none,
    // 0.4, 0.5} give runs of one and two points, and a trailing gap leaves an empty last run.
    std::vector<QPolygonF> runs(1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) {
            if (!runs.back().isEmpty())
                runs.emplace_back();
            continue;
        }
        const double share = std::clamp(*values[i], 0.0, 1.0);
        runs.back() << QPointF(plot.left() + (double(i) + 0.5) * pitch, plot.bottom() - share * plot.height());
    }
    return runs;
}

}  // namespace

void PaintCurveOverlay(QPainter& painter, const CurveOverlay& overlay, const QRectF& plot, double pitch)
{
    PaintRightAxis(painter, overlay, plot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kCurve, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& run : Runs(overlay.line, plot, pitch)) {
        // A lone value between gaps shows as a point, and empty runs draw nothing.
        if (run.size() == 1)
            painter.drawPoint(run.front());
        else if (run.size() > 1)
            painter.drawPolyline(run);
    }
    // Dots while they stand apart; closer than that, a dashed line through them.
    if (pitch >= 12) {
        painter.setPen(QPen(kCurve, 2));
        painter.setBrush(Qt::white);
        // At pitch 12 the radius is 3; from pitch 20 up it is 5.
        const double radius = std::min(5.0, pitch / 4);
        for (const QPolygonF& run : Runs(overlay.points, plot, pitch))
            for (const QPointF& point : run)
                painter.drawEllipse(point, radius, radius);
    } else {
        // In dashed form a lone simulated value between gaps is not drawn.
        painter.setPen(QPen(kCurve, 2, Qt::DashLine));
        for (const QPolygonF& run : Runs(overlay.points, plot, pitch))
            if (run.size() > 1)
                painter.drawPolyline(run);
    }
    painter.restore();
}

}  // namespace velmoran::plots

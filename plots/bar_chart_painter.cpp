#include "bar_chart_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "chart_style.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

const QRectF kPlot(170, 190, kCanvasWidth - 170 - 60, kCanvasHeight - 190 - 200);
const QColor kWhisker{0x11, 0x11, 0x11};
const QColor kMarker{0xd9, 0x5f, 0x02};  // stands out from the bars and the whiskers

// The top of the axis and its tick step: 1, 2 or 5 times a power of ten, at most ten ticks.
std::pair<double, double> Axis(double largest)
{
    largest = std::max(largest, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double factor : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * power;
        const double top = std::ceil(largest / step - 1e-9) * step;
        if (top / step <= 10)
            return {top, step};
    }
    return {largest, largest};
}

QString Percent(double share, double step)
{
    const int decimals = std::clamp(int(std::ceil(-std::log10(step * 100) - 1e-9)), 0, 6);
    return PlotText::tr("%1 %").arg(QLocale::system().toString(share * 100, 'f', decimals));
}

void PaintYAxis(QPainter& painter, const BarChart& chart, double top, double step)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(LabelFont());
    const QFontMetricsF metrics(LabelFont());
    for (int i = 0; i * step <= top * (1 + 1e-9); ++i) {
        const double y = kPlot.bottom() - i * step / top * kPlot.height();
        painter.setPen(QPen(kGridLine, 1));
        painter.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        painter.setPen(kInk);
        painter.drawText(QRectF(kPlot.left() - 140, y - metrics.height() / 2, 128, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Percent(i * step, step));
    }
    painter.setFont(AxisTitleFont());
    painter.translate(40, kPlot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-kPlot.height() / 2, -25, kPlot.height(), 50), Qt::AlignCenter, chart.yTitle);
    painter.restore();
}

// The labels under the bars: level, turned upright when they do not fit, thinned when even
// then they would touch.
void PaintLabels(QPainter& painter, const BarChart& chart, double pitch)
{
    const QFontMetricsF metrics(LabelFont());
    double widest = 0;
    for (const Bar& bar : chart.bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    const bool upright = widest + 10 > pitch;
    const int step = upright ? LabelStep(pitch, metrics.height() + 4) : 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kInk);
    painter.setFont(LabelFont());
    for (std::size_t i = 0; i < chart.bars.size(); i += std::size_t(step)) {
        const double x = kPlot.left() + (double(i) + 0.5) * pitch;
        if (upright) {
            painter.save();
            painter.translate(x, kPlot.bottom() + 8);
            painter.rotate(-90);
            painter.drawText(QRectF(-widest, -metrics.height() / 2, widest, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, chart.bars[i].label);
            painter.restore();
        } else {
            painter.drawText(QRectF(x - pitch / 2, kPlot.bottom() + 8, pitch, metrics.height()), Qt::AlignCenter,
                             chart.bars[i].label);
        }
    }
    const double below = kPlot.bottom() + 16 + (upright ? widest : metrics.height());
    painter.setFont(AxisTitleFont());
    for (const BarGroup& group : chart.groups) {
        const QRectF under(kPlot.left() + double(group.first) * pitch, below, double(group.count) * pitch, 44);
        painter.drawText(under.adjusted(-60, 0, 60, 0), Qt::AlignHCenter | Qt::AlignTop, group.title);
    }
    painter.restore();
}

void PaintBars(QPainter& painter, const BarChart& chart, double top, double pitch)
{
    const auto y = [top](double value) { return kPlot.bottom() - std::min(value, top) / top * kPlot.height(); };
    const double width = pitch * 0.7;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const Bar& bar = chart.bars[i];
        const double left = kPlot.left() + double(i) * pitch + (pitch - width) / 2;
        if (bar.value) {
            QPainterPath path;
            path.addRect(QRectF(QPointF(left, y(*bar.value)), QPointF(left + width, kPlot.bottom())));
            painter.setPen(Qt::NoPen);
            painter.setBrush(bar.colour);
            painter.drawPath(path);
        }
        const double centre = left + width / 2;
        if (bar.whisker) {
            painter.setPen(QPen(kWhisker, 2));
            const double cap = std::min(width / 4, 12.0);
            painter.drawLine(QPointF(centre, y(bar.whisker->low)), QPointF(centre, y(bar.whisker->high)));
            painter.drawLine(QPointF(centre - cap, y(bar.whisker->low)), QPointF(centre + cap, y(bar.whisker->low)));
            painter.drawLine(QPointF(centre - cap, y(bar.whisker->high)), QPointF(centre + cap, y(bar.whisker->high)));
        }
        if (bar.marker) {
            painter.setPen(QPen(kMarker, 4, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(left - pitch * 0.1, y(*bar.marker)), QPointF(left + width + pitch * 0.1, y(*bar.marker)));
        }
    }
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(kPlot.bottomLeft(), kPlot.bottomRight());
    painter.restore();
}

void PaintLegend(QPainter& painter, const BarChart& chart)
{
    const QFontMetricsF metrics(LabelFont());
    const double row = metrics.height() + 8;
    const double textWidth = std::max(metrics.horizontalAdvance(chart.barLegend),
                                      metrics.horizontalAdvance(chart.markerLegend));
    const QRectF box(kPlot.right() - textWidth - 90, kPlot.top() - 70, textWidth + 80,
                     chart.markerLegend.isEmpty() ? row : 2 * row);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(LabelFont());
    // The swatch in the colours of the first and the last bar (the two sides of a whole battle).
    const QRectF swatch(box.left() + 10, box.top() + 6, 40, row - 12);
    if (!chart.bars.empty()) {
        painter.fillRect(swatch.adjusted(0, 0, -20, 0), chart.bars.front().colour);
        painter.fillRect(swatch.adjusted(20, 0, 0, 0), chart.bars.back().colour);
    }
    painter.setPen(kInk);
    painter.drawText(QRectF(box.left() + 64, box.top(), textWidth + 10, row), Qt::AlignLeft | Qt::AlignVCenter,
                     chart.barLegend);
    if (!chart.markerLegend.isEmpty()) {
        const double middle = box.top() + row * 1.5;
        painter.setPen(QPen(kMarker, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(box.left() + 6, middle), QPointF(box.left() + 54, middle));
        painter.setPen(kInk);
        painter.drawText(QRectF(box.left() + 64, box.top() + row, textWidth + 10, row),
                         Qt::AlignLeft | Qt::AlignVCenter, chart.markerLegend);
    }
    painter.restore();
}

}  // namespace

void PaintBarChart(QPainter& painter, const BarChart& chart)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), kBackground);
    painter.restore();
    PaintTitle(painter, chart.title, chart.subtitle);
    double largest = 0;
    for (const Bar& bar : chart.bars) {
        largest = std::max({largest, bar.value.value_or(0), bar.marker.value_or(0)});
        if (bar.whisker)
            largest = std::max(largest, bar.whisker->high);
    }
    const auto [top, step] = Axis(largest);
    const double pitch = kPlot.width() / double(std::max<std::size_t>(chart.bars.size(), 1));
    PaintYAxis(painter, chart, top, step);
    PaintBars(painter, chart, top, pitch);
    PaintLabels(painter, chart, pitch);
    PaintLegend(painter, chart);
}

}  // namespace velmoran::plots

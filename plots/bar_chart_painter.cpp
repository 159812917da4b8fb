#include "bar_chart_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "chart_legend.h"
#include "chart_style.h"
#include "curve_overlay.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

const QColor kWhisker{0x11, 0x11, 0x11};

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
    const int decimals = std::max(0, int(std::ceil(-std::log10(step * 100) - 1e-9)));
    // Past four decimals (the far end of a long chain) a row of zeros says little: 2E-07 %.
    if (decimals > 4)
        return PlotText::tr("%1 %").arg(QLocale::system().toString(share * 100, 'G', 2));
    return PlotText::tr("%1 %").arg(QLocale::system().toString(share * 100, 'f', decimals));
}

void PaintYAxis(QPainter& painter, const BarChart& chart, const QRectF& plot, double top, double step)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(LabelFont());
    const QFontMetricsF metrics(LabelFont());
    for (int i = 0; i * step <= top * (1 + 1e-9); ++i) {
        const double y = plot.bottom() - i * step / top * plot.height();
        painter.setPen(QPen(kGridLine, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kInk);
        painter.drawText(QRectF(plot.left() - 140, y - metrics.height() / 2, 128, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Percent(i * step, step));
    }
    painter.translate(plot.left() - 130, plot.center().y());
    painter.rotate(-90);
    PaintFitted(painter, QRectF(-plot.height() / 2, -25, plot.height(), 50), AxisTitleFont(), chart.yTitle);
    painter.restore();
}

// The smallest size a group's title is set in to keep to its own group.
constexpr int kSmallestTitle = 10;

// The least room between two labels under the bars, as their thinning keeps it.
constexpr double kLabelGap = 4;

// The labels under the bars: level, turned upright when they do not fit, thinned when even
// then they would touch.
void PaintLabels(QPainter& painter, const BarChart& chart, const QRectF& plot, double pitch)
{
    const QFontMetricsF metrics(LabelFont());
    double widest = 0;
    for (const Bar& bar : chart.bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    const bool upright = widest + 10 > pitch;
    // Thinned, the labels that stand for counts keep the round ones (in steps of counts, where a
    // bar may hold several: as many as in its group, which may count down), the others every step-th.
    const bool counted = !chart.bars.empty() && std::all_of(chart.bars.begin(), chart.bars.end(),
                                                            [](const Bar& bar) { return bar.count.has_value(); });
    const auto stepOver = [&](std::size_t first, std::size_t count) {
        const std::int64_t apart = count > 1 && counted ? std::abs(*chart.bars[first + 1].count - *chart.bars[first].count) : 1;
        const double countsPerBar = double(std::max<std::int64_t>(1, apart));
        return upright ? LabelStep(pitch / countsPerBar, metrics.height() + kLabelGap) : 1;
    };
    std::vector<int> steps(chart.bars.size(), stepOver(0, chart.bars.size()));
    for (const BarGroup& group : chart.groups)
        if (group.first < steps.size())
            std::fill_n(steps.begin() + std::ptrdiff_t(group.first), std::min(group.count, steps.size() - group.first),
                        stepOver(group.first, group.count));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kInk);
    painter.setFont(LabelFont());
    // Where two groups meet, each may start its count with a label of its own; one that would
    // still touch the last one drawn gives way, measured along the axis as it is set.
    double reached = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const int step = steps[i];
        if (step > 1 && (counted ? *chart.bars[i].count % step != 0 : i % std::size_t(step) != 0))
            continue;
        const double x = plot.left() + (double(i) + 0.5) * pitch;
        const double half = (upright ? metrics.height() : metrics.horizontalAdvance(chart.bars[i].label)) / 2;
        if (x - half < reached + kLabelGap)
            continue;
        reached = x + half;
        if (upright) {
            painter.save();
            painter.translate(x, plot.bottom() + 8);
            painter.rotate(-90);
            painter.drawText(QRectF(-widest, -metrics.height() / 2, widest, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, chart.bars[i].label);
            painter.restore();
        } else {
            painter.drawText(QRectF(x - pitch / 2, plot.bottom() + 8, pitch, metrics.height()), Qt::AlignCenter,
                             chart.bars[i].label);
        }
    }
    const double below = plot.bottom() + 16 + (upright ? widest : metrics.height());
    painter.setFont(AxisTitleFont());
    const QFontMetricsF titles(AxisTitleFont());
    const auto under = [&](const BarGroup& group) {
        return QRectF(plot.left() + double(group.first) * pitch, below, double(group.count) * pitch, 44);
    };
    // Where a title's text reaches, centred under its group.
    const auto reach = [&](const BarGroup& group) {
        const double half = titles.horizontalAdvance(group.title) / 2;
        return std::pair{under(group).center().x() - half, under(group).center().x() + half};
    };
    for (std::size_t g = 0; g < chart.groups.size(); ++g) {
        const BarGroup& group = chart.groups[g];
        const QRectF span = under(group);
        // Two titles that would run into each other (a narrow canvas, a longer language) each
        // keep to their own group and take a second line.
        const bool meetsLeft = g > 0 && reach(chart.groups[g - 1]).second + 20 > reach(group).first;
        const bool meetsRight = g + 1 < chart.groups.size() && reach(group).second + 20 > reach(chart.groups[g + 1]).first;
        if (meetsLeft || meetsRight) {
            // A gap where two groups meet, and a smaller size where two lines do not hold the title.
            const double gap = 12;
            const QRectF side(span.left() + (meetsLeft ? gap : 0), span.top(),
                              std::max(1.0, span.width() - (meetsLeft ? gap : 0) - (meetsRight ? gap : 0)),
                              2 * titles.height() + 4);
            QFont font = AxisTitleFont();
            const auto holds = [&](const QFont& f) {
                const QRectF needed = QFontMetricsF(f).boundingRect(QRectF(0, 0, side.width(), 1e6),
                                                                     Qt::AlignHCenter | Qt::TextWordWrap, group.title);
                return needed.width() <= side.width() + 0.5 && needed.height() <= side.height() + 0.5;
            };
            while (font.pixelSize() > kSmallestTitle && !holds(font))
                font.setPixelSize(font.pixelSize() - 1);
            painter.setFont(font);
            painter.drawText(side, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, group.title);
            painter.setFont(AxisTitleFont());
            continue;
        }
        // As wide as its text, over a group of a few narrow bars too.
        const double width = std::max(span.width() + 120, titles.horizontalAdvance(group.title) + 20);
        painter.drawText(QRectF(span.center().x() - width / 2, span.top(), width, span.height()),
                         Qt::AlignHCenter | Qt::AlignTop, group.title);
    }
    painter.restore();
}

void PaintBars(QPainter& painter, const BarChart& chart, const QRectF& plot, double top, double pitch)
{
    const auto y = [&](double value) { return plot.bottom() - std::min(value, top) / top * plot.height(); };
    // Bars too narrow for a gap between them close up into one area; their whiskers and
    // markers thin out with them, so that a thousand of them still read as a shape.
    const bool closed = pitch < 4;
    const double width = closed ? pitch : pitch * 0.7;
    const double whiskerPen = std::clamp(pitch * 0.25, 0.6, 2.0);
    const double markerPen = std::clamp(pitch * 0.4, 1.5, 4.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const Bar& bar = chart.bars[i];
        const double left = plot.left() + double(i) * pitch + (pitch - width) / 2;
        if (bar.value) {
            QPainterPath path;
            // Closed up, a hair over the next bar, which paints over it: no seams between them.
            path.addRect(QRectF(QPointF(left, y(*bar.value)), QPointF(left + width + (closed ? 0.6 : 0), plot.bottom())));
            painter.setPen(Qt::NoPen);
            painter.setBrush(bar.colour);
            painter.drawPath(path);
        }
        const double centre = left + width / 2;
        if (bar.whisker) {
            painter.setPen(QPen(kWhisker, whiskerPen));
            const double cap = std::min(width / 4, 12.0);
            painter.drawLine(QPointF(centre, y(bar.whisker->low)), QPointF(centre, y(bar.whisker->high)));
            painter.drawLine(QPointF(centre - cap, y(bar.whisker->low)), QPointF(centre + cap, y(bar.whisker->low)));
            painter.drawLine(QPointF(centre - cap, y(bar.whisker->high)), QPointF(centre + cap, y(bar.whisker->high)));
        }
        if (bar.marker) {
            painter.setPen(QPen(kMarker, markerPen, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(left - pitch * 0.1, y(*bar.marker)), QPointF(left + width + pitch * 0.1, y(*bar.marker)));
        }
    }
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.restore();
}

// What each kind of mark means, in the 60 units above the plot: a column of two entries at
// most, else one row.
void PaintLegend(QPainter& painter, const BarChart& chart, const QRectF& plot)
{
    std::vector<LegendEntry> entries;
    if (!chart.bars.empty())
        entries.push_back({LegendEntry::Kind::Swatch, chart.barLegend, chart.bars.front().colour, chart.bars.back().colour});
    else
        entries.push_back({LegendEntry::Kind::Swatch, chart.barLegend, kInk, kInk});
    if (!chart.markerLegend.isEmpty())
        entries.push_back({LegendEntry::Kind::Marker, chart.markerLegend, kMarker, kMarker});
    if (chart.overlay) {
        if (!chart.overlay->lineLegend.isEmpty())
            entries.push_back({LegendEntry::Kind::Line, chart.overlay->lineLegend, kCurve, kCurve});
        if (!chart.overlay->pointsLegend.isEmpty())
            entries.push_back({LegendEntry::Kind::Points, chart.overlay->pointsLegend, kCurve, kCurve});
    }
    PaintLegendEntries(painter, entries, QPointF(plot.right(), plot.top() - 70), entries.size() > 2);
}

// What a bar shows, told when the pointer rests on it: its group and label, then each figure
// by its legend's name.
QString SpotText(const BarChart& chart, std::size_t i)
{
    const Bar& bar = chart.bars[i];
    QStringList lines;
    QString place = bar.label;
    for (const BarGroup& group : chart.groups)
        if (i >= group.first && i < group.first + group.count)
            place = PlotText::tr("%1: %2").arg(group.title, bar.label);
    lines << place;
    const auto line = [&](const QString& name, std::optional<double> value) {
        if (value && !name.isEmpty())
            lines << PlotText::tr("%1: %2").arg(name, SpotPercent(*value));
    };
    line(chart.barLegend, bar.value);
    if (bar.whisker)
        lines << PlotText::tr("95 %: %1 to %2").arg(SpotPercent(bar.whisker->low), SpotPercent(bar.whisker->high));
    line(chart.markerLegend, bar.marker);
    if (chart.overlay) {
        const auto at = [i](const std::vector<std::optional<double>>& values) {
            return i < values.size() ? values[i] : std::nullopt;
        };
        line(chart.overlay->lineLegend, at(chart.overlay->line));
        line(chart.overlay->pointsLegend, at(chart.overlay->points));
    }
    return lines.join(QLatin1Char('\n'));
}

// Each bar's column, from the axis to the top of the plot, as a spot: thin bars are found too.
void AddSpots(const QPainter& painter, const BarChart& chart, const QRectF& plot, double pitch,
              std::vector<BarSpot>& spots)
{
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const QRectF column(plot.left() + double(i) * pitch, plot.top(), pitch, plot.height());
        spots.push_back({painter.transform().mapRect(column), SpotText(chart, i)});
    }
}

}  // namespace

QRectF FullBarPlot(bool overlay, const Canvas& canvas)
{
    const double right = overlay ? 170 : 60;  // room for the curve's axis
    return QRectF(170, 190, canvas.width - 170 - right, canvas.height - 190 - 200);
}

void PaintBarChart(QPainter& painter, const BarChart& chart, const Canvas& canvas)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, canvas.width, canvas.height), kBackground);
    painter.restore();
    PaintTitle(painter, chart.title, chart.subtitle, canvas);
    PaintBarPanel(painter, chart, FullBarPlot(chart.overlay.has_value(), canvas), canvas.spots);
}

QString SpotPercent(double share)
{
    if (share > 0 && share < 0.00005)
        return PlotText::tr("< 0.01 %");
    if (share < 1 && share > 0.99995)
        return PlotText::tr("> 99.99 %");
    return PlotText::tr("%1 %").arg(QLocale::system().toString(share * 100, 'f', 2));
}

void PaintBarPanel(QPainter& painter, const BarChart& chart, const QRectF& plot, std::vector<BarSpot>* spots)
{
    double largest = 0;
    for (const Bar& bar : chart.bars) {
        largest = std::max({largest, bar.value.value_or(0), bar.marker.value_or(0)});
        if (bar.whisker)
            largest = std::max(largest, bar.whisker->high);
    }
    const auto [top, step] = Axis(largest > 0 ? largest : 1);  // nothing to show: the whole scale
    const double pitch = plot.width() / double(std::max<std::size_t>(chart.bars.size(), 1));
    PaintYAxis(painter, chart, plot, top, step);
    PaintBars(painter, chart, plot, top, pitch);
    if (chart.overlay)
        PaintCurveOverlay(painter, *chart.overlay, plot, pitch);
    PaintLabels(painter, chart, plot, pitch);
    PaintLegend(painter, chart, plot);
    if (spots)
        AddSpots(painter, chart, plot, pitch, *spots);
}

}  // namespace velmoran::plots

// An attack through a chain of territories: the chance to take each, and the armies left at
// the end of the attacks that took them all, with the at-least curve over them.
#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "bar_chart_painter.h"
#include "chart_legend.h"
#include "chart_style.h"
#include "count_bins.h"
#include "picture_text.h"
#include "pictures.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

// The two panels, one above the other, each with its legend above and its labels below: on
// the files' canvas 280 and 290 units tall, sharing any other height alike. A window's shorter
// canvas keeps less room between and below them, and more for the bars.
constexpr double kPanelsTop = 190;

double BetweenPanels(const Canvas& canvas) { return canvas.height < kCanvasHeight ? 170 : 210; }
double BelowPanels(const Canvas& canvas) { return canvas.height < kCanvasHeight ? 140 : 230; }

QRectF TerritoryPanel(const Canvas& canvas)
{
    const double room = canvas.height - kPanelsTop - BetweenPanels(canvas) - BelowPanels(canvas);
    return QRectF(170, kPanelsTop, canvas.width - 170 - 170, room * 280 / 570);
}

QRectF ArmiesPanel(const Canvas& canvas)
{
    const QRectF above = TerritoryPanel(canvas);
    const double room = canvas.height - kPanelsTop - BetweenPanels(canvas) - BelowPanels(canvas);
    return QRectF(170, above.bottom() + BetweenPanels(canvas), above.width(), room * 290 / 570);
}

// Bars no wider than this: one territory, or three counts left, are not a wall.
constexpr double kWidestBar = 160;

// More armies-left counts than this are gathered into bins of 2, 5, 10, ... counts.
constexpr std::size_t kMostArmyBars = 120;

QString Against(const Chain& p)
{
    constexpr std::size_t kListed = 8;
    if (p.territories.size() <= kListed) {
        QStringList counts;
        for (const TerritoryBar& territory : p.territories)
            counts << Number(territory.defenderArmies);
        return counts.join(PlotText::tr(", "));
    }
    std::int64_t defenders = 0;
    for (const TerritoryBar& territory : p.territories)
        defenders += territory.defenderArmies;
    return PlotText::tr("%1 territories of %2 armies in all").arg(Number(std::int64_t(p.territories.size())), Number(defenders));
}

// The panel's plot narrowed, about its centre, to bars of at most kWidestBar.
QRectF Narrowed(const QRectF& plot, std::size_t bars)
{
    const double width = std::min(plot.width(), double(std::max<std::size_t>(bars, 3)) * kWidestBar);
    return QRectF(plot.center().x() - width / 2, plot.top(), width, plot.height());
}

QRectF TerritoryPlot(const Chain& p, const Canvas& canvas) { return Narrowed(TerritoryPanel(canvas), p.territories.size()); }

BarChart TerritoryChart(const Chain& p, const Canvas& canvas)
{
    BarChart chart;
    chart.yTitle = PlotText::tr("Chance to take it");
    bool exact = false;
    bool simulated = false;
    for (const TerritoryBar& territory : p.territories) {
        Bar bar;
        bar.colour = kAttackerBar;
        bar.value = territory.exact ? territory.exact : territory.simulated;
        if (territory.exact)
            bar.marker = territory.simulated;
        if (territory.simulated)
            bar.whisker = territory.simulated95;
        exact = exact || territory.exact;
        simulated = simulated || territory.simulated;
        chart.bars.push_back(bar);
    }
    // Each territory's defenders under its bar while they fit level; else its place in the chain.
    const QFontMetricsF metrics(LabelFont());
    const double pitch = TerritoryPlot(p, canvas).width() / double(std::max<std::size_t>(p.territories.size(), 1));
    bool fit = true;
    for (const TerritoryBar& territory : p.territories)
        fit = fit && metrics.horizontalAdvance(Number(territory.defenderArmies)) + 10 <= pitch;
    for (std::size_t i = 0; i < p.territories.size(); ++i) {
        chart.bars[i].label = fit ? Number(p.territories[i].defenderArmies) : Number(std::int64_t(i + 1));
        if (!fit)
            chart.bars[i].count = std::int64_t(i + 1);
    }
    chart.groups.push_back({fit ? PlotText::tr("The territories in the order attacked: their defending armies")
                                : PlotText::tr("The territories in the order attacked"),
                            0, chart.bars.size()});
    const bool intervals = std::any_of(p.territories.begin(), p.territories.end(),
                                       [](const TerritoryBar& t) { return t.simulated95.has_value(); });
    const QString simulatedText = intervals ? PlotText::tr("Simulated, with its 95 % interval") : PlotText::tr("Simulated");
    chart.barLegend = exact ? PlotText::tr("Exact") : simulatedText;
    chart.markerLegend = exact && simulated ? simulatedText : QString();
    return chart;
}

// A chance to one decimal, but one too small to round above 0 is not written as none.
QString Chance(double share)
{
    return share > 0 && share < 0.0005 ? PlotText::tr("<0.1 %") : Percent(share, 1);
}

std::optional<double> AtLeast(const std::vector<std::optional<double>>& values, std::int32_t k)
{
    return k >= 1 && std::size_t(k) <= values.size() ? values[std::size_t(k - 1)] : std::nullopt;
}

// The armies left, in round bins of at most kMostArmyBars, each labelled with where it starts;
// the curve at that start (at least so many left).
BarChart ArmiesChart(const Chain& p)
{
    BarChart chart;
    chart.yTitle = PlotText::tr("Chance");
    std::vector<CountShare> shares;
    shares.reserve(p.armiesLeft.size());
    bool exact = false;
    bool simulated = false;
    for (const ArmiesLeftBar& left : p.armiesLeft) {
        shares.push_back({left.attackerLeft, left.exact, left.simulated});
        exact = exact || left.exact;
        simulated = simulated || left.simulated;
    }
    const CountBins binned = BinCounts(shares, kMostArmyBars);
    const int width = binned.width;
    const std::size_t bins = binned.round.size();
    chart.bars.resize(bins);
    CurveOverlay overlay;
    for (std::size_t bin = 0; bin < bins; ++bin) {
        Bar& bar = chart.bars[bin];
        bar.colour = kAttackerBar;
        bar.label = Number(binned.first[bin]);
        bar.count = binned.round[bin];
        bar.value = binned.exact[bin] ? binned.exact[bin] : binned.simulated[bin];
        if (binned.exact[bin])
            bar.marker = binned.simulated[bin];
        overlay.line.push_back(AtLeast(p.atLeast.exact, binned.first[bin]));
        overlay.points.push_back(AtLeast(p.atLeast.simulated, binned.first[bin]));
    }
    chart.groups.push_back({width == 1 ? PlotText::tr("The attacker's armies left after taking every territory")
                                       : PlotText::tr("The attacker's armies left after taking every territory, "
                                                      "in bars of %1 from the count under each")
                                             .arg(Number(width)),
                            0, bins});
    chart.barLegend = exact ? PlotText::tr("Exact") : PlotText::tr("Simulated");
    chart.markerLegend = exact && simulated ? PlotText::tr("Simulated") : QString();
    const bool curveExact = std::any_of(overlay.line.begin(), overlay.line.end(), [](auto v) { return v.has_value(); });
    const bool curveSimulated = std::any_of(overlay.points.begin(), overlay.points.end(), [](auto v) { return v.has_value(); });
    overlay.axisTitle = PlotText::tr("At least so many left");
    overlay.lineLegend = curveExact ? PlotText::tr("At least so many, exact") : QString();
    overlay.pointsLegend = curveSimulated ? PlotText::tr("At least so many, simulated") : QString();
    chart.overlay = overlay;
    return chart;
}

}  // namespace

void PaintChain(QPainter& painter, const Chain& p, const Canvas& canvas)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, canvas.width, canvas.height), kBackground);
    painter.restore();
    std::optional<double> all;
    if (!p.territories.empty())
        all = p.territories.back().exact ? p.territories.back().exact : p.territories.back().simulated;
    const QString title = PlotText::tr("Chain: %1 attacker armies against %2; the attacker takes all %3")
                              .arg(Number(p.attackerArmies), Against(p), all ? Chance(*all) : PlotText::tr("n/a"));
    const QString subtitle = PlotText::tr("%1; leaves %2 in each territory taken; stops at %3; %4")
                                 .arg(DiceLimits(p.dice), Number(p.leave), Number(p.stopAt),
                                      Runs(p.run, PlotText::tr("attacks: %1")));
    PaintTitle(painter, Titled(title, p.run.partial), subtitle, canvas);
    PaintBarPanel(painter, TerritoryChart(p, canvas), TerritoryPlot(p, canvas), canvas.spots);
    // Where no attack takes every territory (or so few that the exact figures keep none of
    // them) there are no armies left to chart: said in words rather than an empty chart with a
    // legend for what is not there.
    const bool reached = std::any_of(p.armiesLeft.begin(), p.armiesLeft.end(), [](const ArmiesLeftBar& bar) {
        return bar.exact.value_or(0) > 0 || bar.simulated.value_or(0) > 0;
    });
    if (!reached) {
        painter.save();
        painter.setPen(kInk);
        painter.setFont(AxisTitleFont());
        painter.drawText(ArmiesPanel(canvas), Qt::AlignCenter | Qt::TextWordWrap,
                         PlotText::tr("No attack takes every territory: nothing reaches the end, and there are "
                                      "no armies left after the last one to chart."));
        painter.restore();
        return;
    }
    const BarChart armies = ArmiesChart(p);
    PaintBarPanel(painter, armies, Narrowed(ArmiesPanel(canvas), armies.bars.size()), canvas.spots);
}

}  // namespace velmoran::plots

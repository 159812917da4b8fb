/*
 * Turns the figures of throws and whole battles into bar charts and heatmaps: each Paint function
 * fills a BarChart or a Heatmap with titles, bars or grid, legends and ticks, then hands it to
 * PaintBarChart or PaintHeatmap. A whole battle's ends are split into the defender's holding ends
 * and the attacker's winning ends. EndBars makes each side into bars, gathered into bins when
 * BinCounts gives a width above one, and AtLeastOverlay lays the at-least curve over the winning
 * bars. In a whole battle an exact figure is the bar and the simulated one its marker; in a single
 * throw it is the other way round, the simulated share with its interval as the bar and the exact
 * one as the marker.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QPainter>

#include "bar_chart_painter.h"
#include "chart_legend.h"
#include "colour_scales.h"
#include "count_bins.h"
#include "heatmap_painter.h"
#include "picture_text.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

// Past this many counts a side, a side's ends are gathered into round bins: thousands of bars
// a pixel or less wide tell a reader no more than a bar per bin, and cost far more to paint.
constexpr std::size_t kMostEndBars = 120;

// One side's ends as bars in the picture's order (the defender's most left first, the
// attacker's fewest), each end or each bin of them, and the count each bar starts from.
struct SideBars {
    // One bar per end, or one per bin once BinCounts gathers them, in the order they are painted.
    std::vector<Bar> bars;
    // The count each bar starts from, index for index with bars: AtLeastOverlay reads the curve at
    // these.
    std::vector<std::int32_t> firsts;
    // How many counts each bar covers; 1 means one bar per end and no binning.
    int width = 1;
};

// Gives each end its own bar in the order of ends when BinCounts leaves the width at 1; otherwise
// one bar per bin, walked from the last bin when mostFirst is set. A bar's value is the exact
// chance where there is one, else the simulated one, which becomes a marker only beside an exact
// value.
SideBars EndBars(const std::vector<CountShare>& ends, const QColor& colour, bool mostFirst)
{
    SideBars side;
    const auto add = [&](std::int32_t first, std::int32_t count, std::optional<double> exact,
                         std::optional<double> simulated) {
        Bar bar;
        bar.label = Number(first);
        bar.colour = colour;
        bar.value = exact ? exact : simulated;
        if (exact)
            bar.marker = simulated;
        // The count a binned bar starts from; PaintWholeBattle clears it again when neither side
        // is binned.
        bar.count = count;
        side.bars.push_back(bar);
        side.firsts.push_back(first);
    };
    const CountBins binned = BinCounts(ends, kMostEndBars);
    side.width = binned.width;
    if (binned.width == 1) {
        for (const CountShare& end : ends)
            add(end.count, end.count, end.exact, end.simulated);
        return side;
    }
    const std::size_t bins = binned.round.size();
    for (std::size_t i = 0; i < bins; ++i) {
        // mostFirst reverses the bins: with 4 bins, i = 0 reads bin 3.
        const std::size_t bin = mostFirst ? bins - 1 - i : i;
        add(binned.first[bin], binned.round[bin], binned.exact[bin], binned.simulated[bin]);
    }
    return side;
}

// The at-least curve over the attacker's winning ends, read at the count each bar starts from.
std::optional<CurveOverlay> AtLeastOverlay(const AtLeastCurve& curve, std::size_t holds, const SideBars& wins)
{
    // With no curve at all the chart gets no overlay.
    if (curve.exact.empty() && curve.simulated.empty())
        return std::nullopt;
    // Curve values are indexed from one: k = 3 reads values[2], while a count of 0 or one past the
    // curve's end gives no point.
    const auto at = [](const std::vector<std::optional<double>>& values, std::int32_t k) {
        return k >= 1 && std::size_t(k) <= values.size() ? values[std::size_t(k - 1)] : std::nullopt;
    };
    CurveOverlay overlay;
    // Starts with holds empty entries so the overlay lines up with the chart, whose defender bars
    // come before the attacker's; push_back then adds one entry per winning bar.
    overlay.line.resize(holds);
    overlay.points.resize(holds);
    bool exact = false;
    bool simulated = false;
    for (const std::int32_t first : wins.firsts) {
        overlay.line.push_back(at(curve.exact, first));
        overlay.points.push_back(at(curve.simulated, first));
        // Each legend is written only if its series has at least one point.
        exact = exact || overlay.line.back();
        simulated = simulated || overlay.points.back();
    }
    overlay.axisTitle = PlotText::tr("Wins with at least so many left");
    overlay.lineLegend = exact ? PlotText::tr("At least so many left, exact") : QString();
    overlay.pointsLegend = simulated ? PlotText::tr("At least so many left, simulated") : QString();
    return overlay;
}

}  // namespace

// A bar per split of a throw's losses, labelled attacker–defender. Where a simulated share exists
// it is the bar, with its 95 % whisker and the exact share as a marker; otherwise the exact share
// alone is the bar, and the legend says so.
void PaintThrowOutcomes(QPainter& painter, const ThrowOutcomes& p)
{
    BarChart chart;
    chart.title = Titled(PlotText::tr("One throw: %1 attacker dice against %2 defender dice")
                             .arg(Number(p.dice.attacker), Number(p.dice.defender)),
                         p.run.partial);
    chart.subtitle = PlotText::tr("%1; %2").arg(Ties(p.dice), Runs(p.run, PlotText::tr("throws: %1")));
    chart.yTitle = PlotText::tr("Share of the throws");
    bool simulated = false;
    bool exact = false;
    for (const OutcomeBar& outcome : p.bars) {
        Bar bar;
        bar.label = PlotText::tr("%1–%2").arg(outcome.attackerLosses).arg(outcome.defenderLosses);
        bar.colour = kSimulatedBar;
        if (outcome.simulated) {
            bar.value = outcome.simulated;
            bar.whisker = outcome.simulated95;
            bar.marker = outcome.exact;
        } else {
            bar.value = outcome.exact;
        }
        simulated = simulated || outcome.simulated;
        exact = exact || outcome.exact;
        chart.bars.push_back(bar);
    }
    // One group under all the bars, from bar 0 across all chart.bars.size() of them.
    chart.groups.push_back({PlotText::tr("Dice lost in the throw: attacker–defender"), 0, chart.bars.size()});
    if (simulated) {
        chart.barLegend = PlotText::tr("Simulated, with its 95 % interval");
        chart.markerLegend = exact ? PlotText::tr("Exact") : QString();
    } else {
        chart.barLegend = PlotText::tr("Exact");
    }
    PaintBarChart(painter, chart);
}

// Takes the largest ratio or inverse, skipping empty and non-positive cells, then rounds it up to
// a power of two. For ratios 0.3 and 2.5 the largest is 1/0.3 ≈ 3.33, log2 ≈ 1.74, ceil 2, so the
// span is 4. The 1e-9 keeps an exact power in place: a largest of 4 gives 4, not 8.
double RatioSpan(const SweepGrid& ratios)
{
    double largest = 1;
    for (const auto& ratio : ratios.values)
        if (ratio && *ratio > 0)
            largest = std::max({largest, *ratio, 1 / *ratio});
    return std::max(2.0, std::exp2(std::ceil(std::log2(largest) - 1e-9)));
}

void PaintThrowSweep(QPainter& painter, const ThrowSweep& p)
{
    const double span = RatioSpan(p.attackerPerDefender);
    Heatmap heatmap;
    heatmap.title = Titled(PlotText::tr("Attacker losses per defender loss (A per D)"), p.run.partial);
    heatmap.subtitle =
        PlotText::tr("%1; %2; exact where it exists")
            .arg(Ties(p.rules), Runs(p.run, PlotText::tr("throws per battle: %1")));
    heatmap.xTitle = PlotText::tr("Attacker dice");
    heatmap.yTitle = PlotText::tr("Defender dice");
    heatmap.scaleTitle = PlotText::tr("A per D (logarithmic)");
    heatmap.grid = &p.attackerPerDefender;
    heatmap.scale = &ColourScale::Diverging();
    // The same RatioPosition and span place both the cells and the scale's ticks.
    heatmap.position = [span](double ratio) { return RatioPosition(ratio, span); };
    heatmap.cellText = [](double ratio) { return QLocale::system().toString(ratio, 'f', 2); };
    // Powers of two from 1/span to span; over a wider span, powers of ten: at most nine labels.
    const auto label = [](double ratio) {
        // Ratios of 1 and above print as whole numbers, smaller ones as 1/n: 0.25 gives "1/4".
        return ratio >= 1 ? QLocale::system().toString(qlonglong(std::llround(ratio)))
                          : PlotText::tr("1/%1").arg(QLocale::system().toString(qlonglong(std::llround(1 / ratio))));
    };
    // Span 8 keeps base 2, powers = 3, every = 1, so ticks fall at 1/8, 1/4, 1/2, 1, 2, 4 and 8.
    // Span 64 turns to base 10, powers = floor(1.81) = 1, giving 1/10, 1 and 10.
    const double base = span <= 16 ? 2 : 10;
    const int powers = int(std::floor(std::log(span) / std::log(base) + 1e-9));
    // Above four powers a side, every skips powers between ticks. k % every is also 0 for the
    // matching negative k, so the ticks stay symmetric about 1.
    const int every = std::max(1, (powers + 3) / 4);
    for (int k = -powers; k <= powers; ++k)
        if (k % every == 0)
            heatmap.scaleTicks.emplace_back(RatioPosition(std::pow(base, k), span), label(std::pow(base, k)));
    PaintHeatmap(painter, heatmap);
}

// Splits the battle's ends by who is left: an end with defenders left goes to the holding side,
// counted by the defender's armies, and any other to the winning side, counted by the attacker's.
// Holding bars come first, their bins in reverse order, then winning bars. The title's chance is
// exact where there is one, else simulated.
void PaintWholeBattle(QPainter& painter, const WholeBattle& p, const Canvas& canvas)
{
    const std::optional<double> win = p.exactWin ? p.exactWin : p.simulatedWin;
    BarChart chart;
    chart.title = Titled(PlotText::tr("Whole battle: %1 attacker armies against %2; the attacker wins %3")
                             .arg(Number(p.attackerArmies), Number(p.defenderArmies),
                                  win ? Percent(*win, 1) : PlotText::tr("n/a")),
                         p.run.partial);
    chart.subtitle = PlotText::tr("At most %1 against %2 dice; %3; the attacker stops at %4; %5")
                         .arg(Number(p.dice.attacker), Number(p.dice.defender), Ties(p.dice),
                              Number(p.stopAt), Runs(p.run, PlotText::tr("battles: %1")));
    chart.yTitle = PlotText::tr("Chance of the end");
    std::vector<CountShare> holding;
    std::vector<CountShare> winning;
    bool exact = false;
    bool simulated = false;
    for (const BattleEndBar& end : p.ends) {
        if (end.defenderLeft > 0)
            holding.push_back({end.defenderLeft, end.exact, end.simulated});
        else
            winning.push_back({end.attackerLeft, end.exact, end.simulated});
        exact = exact || end.exact;
        simulated = simulated || end.simulated;
    }
    const SideBars holds = EndBars(holding, kDefenderBar, true);
    const SideBars wins = EndBars(winning, kAttackerBar, false);
    chart.bars = holds.bars;
    chart.bars.insert(chart.bars.end(), wins.bars.begin(), wins.bars.end());
    // Unbinned, the labels thin out by place as they always have; binned, to round counts.
    if (holds.width == 1 && wins.width == 1)
        for (Bar& bar : chart.bars)
            bar.count.reset();
    // held is both the index where the winning group starts and the number of empty entries that
    // pad the overlay.
    const std::size_t held = holds.bars.size();
    if (held > 0)
        chart.groups.push_back({holds.width == 1 ? PlotText::tr("Defender's armies left: it holds")
                                                 : PlotText::tr("Defender's armies left in groups of %1: it holds")
                                                       .arg(Number(holds.width)),
                                0, held});
    if (!wins.bars.empty())
        chart.groups.push_back({wins.width == 1 ? PlotText::tr("Attacker's armies left: it wins")
                                                : PlotText::tr("Attacker's armies left in groups of %1: it wins")
                                                      .arg(Number(wins.width)),
                                held, wins.bars.size()});
    // An exact figure anywhere makes the bars exact; the simulated figures are then markers, named
    // in the legend only when both kinds occur.
    chart.barLegend = exact ? PlotText::tr("Exact") : PlotText::tr("Simulated");
    chart.markerLegend = exact && simulated ? PlotText::tr("Simulated") : QString();
    chart.overlay = AtLeastOverlay(p.atLeast, held, wins);
    PaintBarChart(painter, chart, canvas);
}

void PaintWholeBattleSweep(QPainter& painter, const WholeBattleSweep& p)
{
    Heatmap heatmap;
    heatmap.title = Titled(PlotText::tr("The attacker's chance to win a whole battle"), p.run.partial);
    heatmap.subtitle = PlotText::tr("At most %1 against %2 dice; %3; the attacker stops at %4; %5")
                           .arg(Number(p.dice.attacker), Number(p.dice.defender), Ties(p.dice),
                                Number(p.stopAt), Runs(p.run, PlotText::tr("battles each: %1")));
    heatmap.xTitle = PlotText::tr("Attacker armies");
    heatmap.yTitle = PlotText::tr("Defender armies");
    heatmap.scaleTitle = PlotText::tr("The attacker wins (line: 50 %)");
    heatmap.grid = &p.attackerWins;
    heatmap.scale = &ColourScale::Viridis();
    // Chances already lie in 0..1, so the position is the chance itself; the ticks go every tenth
    // from 0 % to 100 %, and boundary marks the 50 % line the scale's title names.
    heatmap.position = [](double chance) { return chance; };
    // A chance that only rounds to 0 or 100 % is not written as a certainty.
    heatmap.cellText = [](double chance) {
        // Percent(chance, 0) would print 0.004 as 0 % and 0.996 as 100 %, so they read "<1 %" and
        // ">99 %"; exactly 0 and 1 still print as 0 % and 100 %.
        if (chance > 0 && chance < 0.005)
            return PlotText::tr("<1 %");
        if (chance < 1 && chance >= 0.995)
            return PlotText::tr(">99 %");
        return Percent(chance, 0);
    };
    // In small cells (a 30 × 30 sweep) the number alone, the scale's title giving the unit.
    heatmap.compactText = [](double chance) {
        if (chance > 0 && chance < 0.005)
            return PlotText::tr("<1");
        if (chance < 1 && chance >= 0.995)
            return PlotText::tr(">99");
        // Whole percent without the sign: 0.734 prints "73".
        return QLocale::system().toString(chance * 100, 'f', 0);
    };
    heatmap.compactScaleTitle = PlotText::tr("The attacker wins, in % (line: 50 %)");
    for (int percent = 0; percent <= 100; percent += 10)
        heatmap.scaleTicks.emplace_back(percent / 100.0, Percent(percent / 100.0, 0));
    heatmap.boundary = 0.5;
    PaintHeatmap(painter, heatmap);
}

}  // namespace velmoran::plots
